// The reflected form of tags and containers: their members, and their text through the property
// system (FProperty::ExportTextItem / ImportText), as level files and the Details panel use it.
#include "GameplayTagsTestFixture.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <memory>

using VaroTest::ToUtf8;

namespace
{
	// A struct property standing alone at offset 0, so that a value is its own container.
	std::unique_ptr<FStructProperty> MakeStructProperty(UScriptStruct* Struct)
	{
		return std::make_unique<FStructProperty>(FFieldVariant(), FName(TEXT("Value")), RF_NoFlags, 0, CPF_Edit, Struct);
	}

	std::vector<std::string> PropertyNames(const UStruct* Struct)
	{
		std::vector<std::string> Names;
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			Names.push_back(ToUtf8(It->GetName()));
		}
		return Names;
	}

	class GameplayTagTextTest : public GameplayTagTest
	{
	protected:
		void SetUp() override
		{
			GameplayTagTest::SetUp();
			ContainerProperty = MakeStructProperty(FGameplayTagContainer::StaticStruct());
			TagProperty = MakeStructProperty(FGameplayTag::StaticStruct());
		}

		FString Export(const FGameplayTagContainer& Value, const FGameplayTagContainer* Defaults = nullptr) const
		{
			FString Text;
			ContainerProperty->ExportTextItem(Text, &Value, Defaults, nullptr, PPF_None);
			return Text;
		}

		// Imports Text into Value; the text left over, or null on failure (errors in ErrorText).
		const TCHAR* Import(const TCHAR* Text, FGameplayTagContainer& Value, FOutputDevice* ErrorText) const
		{
			return ContainerProperty->ImportText(Text, &Value, PPF_None, nullptr, ErrorText);
		}

		std::unique_ptr<FStructProperty> ContainerProperty;
		std::unique_ptr<FStructProperty> TagProperty;
	};
} // namespace

TEST_F(GameplayTagTextTest, TheReflectedMembersAreTheEngineOnes)
{
	UScriptStruct* TagStruct = FGameplayTag::StaticStruct();
	UScriptStruct* ContainerStruct = FGameplayTagContainer::StaticStruct();
	ASSERT_NE(TagStruct, nullptr);
	ASSERT_NE(ContainerStruct, nullptr);
	EXPECT_EQ(ToUtf8(TagStruct->GetName()), "GameplayTag");
	EXPECT_EQ(ToUtf8(ContainerStruct->GetName()), "GameplayTagContainer");
	EXPECT_EQ(ToUtf8(ContainerStruct->GetOutermost()->GetName()), "/Script/GameplayTags");

	EXPECT_EQ(PropertyNames(TagStruct), std::vector<std::string>{"TagName"});
	EXPECT_NE(CastField<FNameProperty>(TagStruct->FindPropertyByName(FName(TEXT("TagName")))), nullptr);

	// Only the explicit tags are reflected: nothing else reaches level files or the Details panel.
	EXPECT_EQ(PropertyNames(ContainerStruct), std::vector<std::string>{"GameplayTags"});
	const FArrayProperty* Array = CastField<FArrayProperty>(ContainerStruct->FindPropertyByName(FName(TEXT("GameplayTags"))));
	ASSERT_NE(Array, nullptr);
	const FStructProperty* Inner = CastField<FStructProperty>(Array->Inner);
	ASSERT_NE(Inner, nullptr);
	EXPECT_EQ(Inner->Struct, TagStruct);

	EXPECT_EQ(PropertyNames(FGameplayTagTableRow::StaticStruct()), (std::vector<std::string>{"Tag", "DevComment"}));
}

TEST_F(GameplayTagTextTest, AContainerExportsInTheEngineForm)
{
	const FGameplayTagContainer One = Tags({TEXT("Spawn.Type.Square")});
	EXPECT_EQ(ToUtf8(Export(One)), "(GameplayTags=((TagName=\"Spawn.Type.Square\")))");

	const FGameplayTagContainer Two = Tags({TEXT("Spawn.Type.Square"), TEXT("Effect.Burn")});
	EXPECT_EQ(ToUtf8(Export(Two)), "(GameplayTags=((TagName=\"Spawn.Type.Square\"),(TagName=\"Effect.Burn\")))");
	EXPECT_EQ(ToUtf8(Export(Two, &FGameplayTagContainer::EmptyContainer)), ToUtf8(Two.ToString()));

	EXPECT_EQ(ToUtf8(Export(FGameplayTagContainer())), "()") << "nothing differs from a new container";
}

TEST_F(GameplayTagTextTest, ExportedTextImportsBackWithParents)
{
	const FGameplayTagContainer Source = Tags({TEXT("Spawn.Type.Square"), TEXT("Effect.Burn")});
	const FString Text = Export(Source);

	struct FParentRow
	{
		const TCHAR* Name;
		bool bHasTag;
	};
	const FParentRow ParentRows[] = {
		{TEXT("Spawn"), true}, {TEXT("Spawn.Type"), true}, {TEXT("Effect"), true}, {TEXT("Role"), false}, {TEXT("Spawn.Typed"), false}};

	// Into a new container, and over one whose old tags (and so their parents) must not linger.
	FGameplayTagContainer Fresh;
	FGameplayTagContainer Reused = Tags({TEXT("Role.Enemy"), TEXT("Spawn.Typed")});
	for (FGameplayTagContainer* Target : {&Fresh, &Reused})
	{
		SCOPED_TRACE(Target == &Fresh ? "new container" : "reused container");
		FOutputDeviceCapture Errors;
		const TCHAR* End = Import(*Text, *Target, &Errors);
		ASSERT_NE(End, nullptr) << *Errors.ToString();
		EXPECT_EQ(*End, TEXT('\0'));
		EXPECT_EQ(*Target, Source);
		EXPECT_EQ(ToUtf8(Target->ToStringSimple()), "Spawn.Type.Square, Effect.Burn") << "in the same order";
		for (const FParentRow& Row : ParentRows)
		{
			SCOPED_TRACE(Row.Name);
			EXPECT_EQ(Target->HasTag(Tag(Row.Name)), Row.bHasTag);
		}
		// A copy of the imported container answers the same.
		const FGameplayTagContainer Copy = *Target;
		EXPECT_TRUE(Copy.HasTag(Tag(TEXT("Spawn.Type"))));
	}
	EXPECT_TRUE(ContainerProperty->Identical(&Fresh, &Source));
}

namespace
{
	struct FImportRow
	{
		const char* Name;
		const TCHAR* Text;
		const char* Tags; // ToStringSimple of the result
	};
} // namespace

TEST_F(GameplayTagTextTest, AContainerImportsTheFormsTheEngineWrites)
{
	const FImportRow Rows[] = {
		{"quoted names", TEXT("(GameplayTags=((TagName=\"Spawn.Type.Square\"),(TagName=\"Effect.Burn\")))"),
			"Spawn.Type.Square, Effect.Burn"},
		{"bare names, any case", TEXT("(GameplayTags=((TagName=spawn.type.square),(TagName=\"EFFECT.BURN\")))"),
			"Spawn.Type.Square, Effect.Burn"},
		{"tags written as names", TEXT("(GameplayTags=(Spawn.Type.Square,\"Effect.Burn\"))"), "Spawn.Type.Square, Effect.Burn"},
		{"one tag", TEXT("(GameplayTags=((TagName=\"Role.Enemy\")))"), "Role.Enemy"},
		{"no tags", TEXT("(GameplayTags=())"), ""},
		{"nothing set", TEXT("()"), ""},
	};
	for (const FImportRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		FGameplayTagContainer Value = Tags({TEXT("Spawn.Typed")});
		FOutputDeviceCapture Errors;
		const TCHAR* End = Import(Row.Text, Value, &Errors);
		ASSERT_NE(End, nullptr) << *Errors.ToString();
		EXPECT_EQ(*End, TEXT('\0'));
		if (FCString::Strcmp(Row.Text, TEXT("()")) == 0)
		{
			// Members the text leaves out keep their value, as for every struct.
			EXPECT_EQ(ToUtf8(Value.ToStringSimple()), "Spawn.Typed");
		}
		else
		{
			EXPECT_EQ(ToUtf8(Value.ToStringSimple()), Row.Tags);
		}
	}
}

namespace
{
	struct FTagImportRow
	{
		const char* Name;
		const TCHAR* Text;
		const char* Tag;  // the tag's name; "None" for the empty tag
		const char* Rest; // the text after the value
	};
} // namespace

TEST_F(GameplayTagTextTest, ATagImportsItsStructFormAndAPlainName)
{
	const FTagImportRow Rows[] = {
		{"struct form", TEXT("(TagName=\"Spawn.Type.Square\")"), "Spawn.Type.Square", ""},
		{"quoted name", TEXT("\"Spawn.Type.Square\""), "Spawn.Type.Square", ""},
		{"bare name", TEXT("Spawn.Type.Square"), "Spawn.Type.Square", ""},
		{"other case", TEXT("spawn.TYPE.square"), "Spawn.Type.Square", ""},
		{"leading spaces", TEXT("  Spawn.Type.Square"), "Spawn.Type.Square", ""},
		{"followed by more", TEXT("Spawn.Type.Square,(TagName=\"Effect.Burn\")"), "Spawn.Type.Square", ",(TagName=\"Effect.Burn\")"},
		{"quoted and followed", TEXT("\"Effect.Burn\" ,Next"), "Effect.Burn", " ,Next"},
		{"None", TEXT("None"), "None", ""},
		{"empty quotes", TEXT("\"\""), "None", ""},
	};
	for (const FTagImportRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		FGameplayTag Value = Tag(TEXT("Role.Enemy"));
		FOutputDeviceCapture Errors;
		const TCHAR* End = TagProperty->ImportText(Row.Text, &Value, PPF_None, nullptr, &Errors);
		ASSERT_NE(End, nullptr) << *Errors.ToString();
		EXPECT_STREQ(End, Row.Rest);
		EXPECT_EQ(ToUtf8(Value.ToString()), Row.Tag);
	}

	FString Text;
	const FGameplayTag Square = Tag(TEXT("Spawn.Type.Square"));
	TagProperty->ExportTextItem(Text, &Square, nullptr, nullptr, PPF_None);
	EXPECT_EQ(ToUtf8(Text), "(TagName=\"Spawn.Type.Square\")");
}

TEST_F(GameplayTagTextTest, AnUnlistedNameIsKeptAsItIs)
{
	// As in the engine, text naming a tag the project no longer lists keeps the name, so that saving
	// writes it back; it is a tag by name only and the manager still does not know it.
	FGameplayTagContainer Value;
	FOutputDeviceCapture Errors;
	ASSERT_NE(Import(TEXT("(GameplayTags=((TagName=\"Gone.Tag.Name\")))"), Value, &Errors), nullptr) << *Errors.ToString();
	ASSERT_EQ(Value.Num(), 1);
	EXPECT_EQ(ToUtf8(Value.GetByIndex(0).ToString()), "Gone.Tag.Name");
	EXPECT_EQ(ToUtf8(Value.GetByIndex(0).RequestDirectParent().ToString()), "Gone.Tag");
	EXPECT_EQ(ToUtf8(Export(Value)), "(GameplayTags=((TagName=\"Gone.Tag.Name\")))");
	EXPECT_FALSE(UGameplayTagsManager::Get().RequestGameplayTag(FName(TEXT("Gone.Tag.Name")), false).IsValid());
}

TEST_F(GameplayTagTextTest, MalformedTextFailsWithAnError)
{
	const TCHAR* const Texts[] = {
		TEXT("(GameplayTags=((TagName=\"Spawn.Type.Square\")"),
		TEXT("GameplayTags=()"),
		TEXT("(GameplayTags=((TagName=\"Spawn.Type.Square\"))"),
	};
	for (const TCHAR* Text : Texts)
	{
		SCOPED_TRACE(Text);
		FGameplayTagContainer Value;
		FOutputDeviceCapture Errors;
		EXPECT_EQ(Import(Text, Value, &Errors), nullptr);
		EXPECT_GT(Errors.GetLines().Num(), 0) << "the failure is reported";
	}
	FGameplayTag TagValue;
	FOutputDeviceCapture Errors;
	EXPECT_EQ(TagProperty->ImportText(TEXT("\"Unclosed.Quote"), &TagValue, PPF_None, nullptr, &Errors), nullptr);
	EXPECT_FALSE(TagValue.IsValid());
	TakeWarnings(); // whatever the object system logged beside the error texts
}
