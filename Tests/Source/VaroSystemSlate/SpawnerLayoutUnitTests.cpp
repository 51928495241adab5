// The spawner layout on a fake layout builder, for what a real Details panel never produces: a
// tag-table handle that has become invalid, a container handle with no edited object or a null
// first address, selector handles that are not valid; and a tag list that spells the square tag in
// other letter case. The fakes record rows and their visibility;
// every other call into them fails the test.
#include "CustomSlate/BaseQueueSlate.h"
#include "InterfaceStubs.h"

#include "GameplayTagContainer.h"
#include "GameplayTagsManager.h"
#include "Host/OutputDeviceCapture.h"
#include "Host/CodeGen.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

void UnexpectedInterfaceCall(const char* Function)
{
	ADD_FAILURE() << "unexpected call of " << Function;
	std::abort();
}

namespace
{
	constexpr bool bReducedForm = VAROTEST_REDUCED_FORM != 0;

	class FFakeHandle : public FStubPropertyHandle
	{
	public:
		bool bValid = true;
		// What AccessRawData hands out: one address per edited object.
		TArray<void*> Addresses;
		uint8 Byte = 0;
		TArray<FSimpleDelegate> OnChanged;

		bool IsValidHandle() const override { return bValid; }
		FPropertyAccess::Result GetValue(uint8& OutValue) const override
		{
			OutValue = Byte;
			return FPropertyAccess::Success;
		}
		void SetOnPropertyValueChanged(const FSimpleDelegate& Delegate) override { OnChanged.Add(Delegate); }
		void AccessRawData(TArray<void*>& OutRawData) override { OutRawData = Addresses; }

		// What the panel does after the designer changed the value.
		void Change()
		{
			for (const FSimpleDelegate& Delegate : OnChanged)
			{
				Delegate.ExecuteIfBound();
			}
		}
	};

	class FFakeRow : public FStubDetailPropertyRow
	{
	public:
		explicit FFakeRow(FName InName) : Name(InName) {}

		IDetailPropertyRow& Visibility(TAttribute<EVisibility> InVisibility) override
		{
			VisibilityAttribute = InVisibility;
			return *this;
		}

		FName Name;
		TAttribute<EVisibility> VisibilityAttribute;
	};

	class FFakeLayout;

	class FFakeGroup : public FStubDetailGroup
	{
	public:
		FFakeGroup(FFakeLayout& InLayout, FName InName, bool bInAdvanced) : Layout(InLayout), Name(InName), bAdvanced(bInAdvanced) {}

		IDetailPropertyRow& AddPropertyRow(TSharedRef<IPropertyHandle> PropertyHandle) override;
		IDetailGroup& AddGroup(FName GroupName, const FText& DisplayName, bool bStartExpanded) override;

		FFakeLayout& Layout;
		FName Name;
		bool bAdvanced;
		std::vector<std::unique_ptr<FFakeRow>> Rows;
		std::vector<std::unique_ptr<FFakeGroup>> Groups;
	};

	class FFakeCategory : public FStubDetailCategoryBuilder
	{
	public:
		explicit FFakeCategory(FFakeLayout& InLayout) : Layout(InLayout) {}

		IDetailGroup& AddGroup(FName GroupName, const FText& /*DisplayName*/, bool bForAdvanced, bool /*bStartExpanded*/) override
		{
			Groups.push_back(std::make_unique<FFakeGroup>(Layout, GroupName, bForAdvanced));
			return *Groups.back();
		}

		FFakeLayout& Layout;
		std::vector<std::unique_ptr<FFakeGroup>> Groups;
	};

	class FFakeLayout : public FStubDetailLayoutBuilder
	{
	public:
		IDetailCategoryBuilder& EditCategory(FName CategoryName, const FText& /*DisplayName*/, ECategoryPriority::Type /*Priority*/) override
		{
			EXPECT_EQ(CategoryName, FName("Varo"));
			if (!Category)
			{
				Category = std::make_unique<FFakeCategory>(*this);
			}
			return *Category;
		}

		TSharedRef<IPropertyHandle> GetProperty(const FName PropertyPath, const UStruct* /*ClassOutermost*/, FName /*InstanceName*/) const override
		{
			return Handle(PropertyPath);
		}

		TSharedRef<FFakeHandle> Handle(FName PropertyName) const
		{
			if (TSharedRef<FFakeHandle>* Found = Handles.Find(PropertyName))
			{
				return *Found;
			}
			return Handles.Add(PropertyName, MakeShared<FFakeHandle>());
		}

		// The row a handle was added as, or null.
		FFakeRow* Row(FName PropertyName) const
		{
			const auto Search = [&](const FFakeGroup& Group, const auto& Recurse) -> FFakeRow* {
				for (const std::unique_ptr<FFakeRow>& Row : Group.Rows)
				{
					if (Row->Name == PropertyName)
					{
						return Row.get();
					}
				}
				for (const std::unique_ptr<FFakeGroup>& Child : Group.Groups)
				{
					if (FFakeRow* Found = Recurse(*Child, Recurse))
					{
						return Found;
					}
				}
				return nullptr;
			};
			if (!Category)
			{
				return nullptr;
			}
			for (const std::unique_ptr<FFakeGroup>& Group : Category->Groups)
			{
				if (FFakeRow* Found = Search(*Group, Search))
				{
					return Found;
				}
			}
			return nullptr;
		}

		FName NameOf(const IPropertyHandle& PropertyHandle) const
		{
			for (const TPair<FName, TSharedRef<FFakeHandle>>& Entry : Handles)
			{
				if (&Entry.Value.Get() == &PropertyHandle)
				{
					return Entry.Key;
				}
			}
			return NAME_None;
		}

		std::unique_ptr<FFakeCategory> Category;
		mutable TMap<FName, TSharedRef<FFakeHandle>> Handles;
	};

	IDetailPropertyRow& FFakeGroup::AddPropertyRow(TSharedRef<IPropertyHandle> PropertyHandle)
	{
		Rows.push_back(std::make_unique<FFakeRow>(Layout.NameOf(*PropertyHandle)));
		return *Rows.back();
	}

	IDetailGroup& FFakeGroup::AddGroup(FName GroupName, const FText& /*DisplayName*/, bool /*bStartExpanded*/)
	{
		Groups.push_back(std::make_unique<FFakeGroup>(Layout, GroupName, bAdvanced));
		return *Groups.back();
	}

	FGameplayTag Tag(const TCHAR* Name)
	{
		return UGameplayTagsManager::Get().AddNativeGameplayTag(FName(Name));
	}

	const char* VisibilityName(const EVisibility& Visibility)
	{
		return Visibility == EVisibility::Visible ? "Visible"
			: Visibility == EVisibility::Hidden	  ? "Hidden"
			: Visibility == EVisibility::Collapsed ? "Collapsed"
												   : "other";
	}

	class SpawnerLayoutUnitTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ProcessNewlyLoadedUObjects();
			SquareTag = Tag(TEXT("Spawn.Type.Square"));
			Layout.Handle("SpawnContainer")->Addresses.Add(&Container);
		}

		// Lays the spawner out on the fake builder, as the panel does.
		void Customize()
		{
			Customization = FBaseQueueCppSlate::MakeInstance();
			Customization->CustomizeDetails(Layout);
		}

		std::string Visibility(FName Row) const
		{
			const FFakeRow* Found = Layout.Row(Row);
			return Found ? VisibilityName(Found->VisibilityAttribute.Get()) : "no row";
		}

		void ChangeContainer(std::initializer_list<const TCHAR*> TagNames)
		{
			Container.Reset();
			for (const TCHAR* Name : TagNames)
			{
				Container.AddTag(Tag(Name));
			}
			Layout.Handle("SpawnContainer")->Change();
		}

		int32 Warnings() const { return Capture.Count(TEXT("LogTemp"), ELogVerbosity::Warning); }

		FOutputDeviceCapture Capture;
		FFakeLayout Layout;
		FGameplayTagContainer Container;
		FGameplayTag SquareTag;
		TSharedPtr<IDetailCustomization> Customization;
	};
} // namespace

TEST_F(SpawnerLayoutUnitTest, AnInvalidTagHandleWarnsOnceAndHidesTheRowUntilTheTagLeavesAndReturns)
{
	Customize();
	ASSERT_EQ(Visibility("Square"), "Hidden");
	Layout.Handle("Square")->bValid = false;

	ChangeContainer({TEXT("Spawn.Type.Square")});
	EXPECT_EQ(Visibility("Square"), "Hidden");
	EXPECT_EQ(Warnings(), 1);
	EXPECT_TRUE(Capture.Contains(TEXT("Handle fuck"))) << *Capture.ToString();
	const TArray<FOutputDeviceCapture::FLine> Lines = Capture.GetLines();
	ASSERT_EQ(Lines.Num(), 1);
	EXPECT_STREQ(*Lines[0].Message, "Handle fuck");

	// Still there: recorded at the previous evaluation, so neither shown nor warned about again,
	// even once the handle is valid again.
	ChangeContainer({TEXT("Spawn.Type.Square"), TEXT("Role.Soldier")});
	Layout.Handle("Square")->bValid = true;
	ChangeContainer({TEXT("Role.Soldier"), TEXT("Spawn.Type.Square")});
	EXPECT_EQ(Visibility("Square"), "Hidden");
	EXPECT_EQ(Warnings(), 1);

	// Gone once, then back with a valid handle: shown.
	ChangeContainer({TEXT("Role.Soldier")});
	ChangeContainer({TEXT("Spawn.Type.Square")});
	EXPECT_EQ(Visibility("Square"), "Visible");

	// Gone and back with an invalid handle: warned about again.
	ChangeContainer({});
	Layout.Handle("Square")->bValid = false;
	ChangeContainer({TEXT("Spawn.Type.Square")});
	EXPECT_EQ(Visibility("Square"), "Hidden");
	EXPECT_EQ(Warnings(), 2);
}

TEST_F(SpawnerLayoutUnitTest, WithoutAnEditedObjectTheEvaluationChangesNothing)
{
	Container.AddTag(SquareTag);
	Customize();
	ASSERT_EQ(Visibility("Square"), "Visible");

	Layout.Handle("SpawnContainer")->Addresses.Empty();
	ChangeContainer({});
	EXPECT_EQ(Visibility("Square"), "Visible") << "no address: no row changes";

	// The recorded tags were kept: the tag counts as still present, so an invalid handle now is
	// neither looked at nor warned about.
	Layout.Handle("SpawnContainer")->Addresses.Add(&Container);
	Layout.Handle("Square")->bValid = false;
	ChangeContainer({TEXT("Spawn.Type.Square")});
	EXPECT_EQ(Visibility("Square"), "Visible");
	EXPECT_EQ(Warnings(), 0);
}

TEST_F(SpawnerLayoutUnitTest, ANullFirstAddressHidesTheRowAndForgetsTheRecordedTags)
{
	Container.AddTag(SquareTag);
	Customize();
	ASSERT_EQ(Visibility("Square"), "Visible");

	FGameplayTagContainer Second;
	Second.AddTag(SquareTag);
	Layout.Handle("SpawnContainer")->Addresses = {nullptr, &Second};
	Layout.Handle("SpawnContainer")->Change();
	EXPECT_EQ(Visibility("Square"), "Hidden") << "only the first edited object decides";

	// Forgotten: the tag is new at the next evaluation, and shown again.
	Layout.Handle("SpawnContainer")->Addresses = {&Container, nullptr};
	Layout.Handle("SpawnContainer")->Change();
	EXPECT_EQ(Visibility("Square"), "Visible");
	EXPECT_EQ(Warnings(), 0);
}

TEST_F(SpawnerLayoutUnitTest, TheInitialEvaluationReadsOnlyTheFirstEditedObjectAndNeverNull)
{
	for (const bool bFirstHoldsTheTag : {true, false})
	{
		SCOPED_TRACE(bFirstHoldsTheTag);
		FFakeLayout Fresh;
		FGameplayTagContainer First;
		FGameplayTagContainer Other;
		(bFirstHoldsTheTag ? First : Other).AddTag(SquareTag);
		Fresh.Handle("SpawnContainer")->Addresses = {&First, &Other};
		TSharedRef<IDetailCustomization> Instance = FBaseQueueCppSlate::MakeInstance();
		Instance->CustomizeDetails(Fresh);
		EXPECT_EQ(VisibilityName(Fresh.Row("Square")->VisibilityAttribute.Get()), std::string(bFirstHoldsTheTag ? "Visible" : "Hidden"));
	}
	for (const TArray<void*>& Addresses : {TArray<void*>{}, TArray<void*>{nullptr}})
	{
		FFakeLayout Fresh;
		Fresh.Handle("SpawnContainer")->Addresses = Addresses;
		TSharedRef<IDetailCustomization> Instance = FBaseQueueCppSlate::MakeInstance();
		Instance->CustomizeDetails(Fresh);
		EXPECT_EQ(VisibilityName(Fresh.Row("Square")->VisibilityAttribute.Get()), std::string("Hidden"));
	}
}

TEST_F(SpawnerLayoutUnitTest, TheTagSpelledInOtherLetterCaseRevealsTheRowAtOpeningAndOnChange)
{
	// A project whose tag list spells the tag only this way: the container's tag then carries this
	// spelling, so the opening's comparison of the text sees the other letter case.
	UGameplayTagsManager::ResetManager();
	const FGameplayTag OtherCase = Tag(TEXT("spawn.TYPE.square"));
	ASSERT_EQ(OtherCase.ToString(), FString(TEXT("spawn.TYPE.square")));

	Container.AddTag(OtherCase);
	Customize();
	EXPECT_EQ(Visibility("Square"), "Visible") << "at opening";

	ChangeContainer({});
	ASSERT_EQ(Visibility("Square"), "Hidden");
	ChangeContainer({TEXT("spawn.TYPE.square")});
	EXPECT_EQ(Visibility("Square"), "Visible") << "on a change";
	EXPECT_EQ(Warnings(), 0);

	UGameplayTagsManager::ResetManager();
}

TEST_F(SpawnerLayoutUnitTest, InvalidSelectorHandlesLeaveTheirCachesAtZeroAndBindNothing)
{
	if (bReducedForm)
	{
		GTEST_SKIP() << "the reduced form has no selector rules";
	}
	Layout.Handle("PreviewType")->bValid = false;
	Layout.Handle("PreviewType")->Byte = 2;
	Layout.Handle("RoleEventCpp")->bValid = false;
	Layout.Handle("RoleEventCpp")->Byte = 1;
	Customize();
	EXPECT_EQ(Layout.Handle("PreviewType")->OnChanged.Num(), 0);
	EXPECT_EQ(Layout.Handle("RoleEventCpp")->OnChanged.Num(), 0);
	// The rows are still there: the static mesh one shown, both event rows collapsed.
	EXPECT_EQ(Visibility("PreviewStaticMesh"), "Visible");
	EXPECT_EQ(Visibility("PreviewActorClass"), "Collapsed");
	EXPECT_EQ(Visibility("SplineMoveData"), "Collapsed");
	EXPECT_EQ(Visibility("ForwardData"), "Collapsed");
}

TEST_F(SpawnerLayoutUnitTest, CallbacksAndGettersOfAReleasedLayoutDoNothing)
{
	Customize();
	FFakeRow* Square = Layout.Row("Square");
	ASSERT_NE(Square, nullptr);
	const TSharedRef<FFakeHandle> SpawnContainer = Layout.Handle("SpawnContainer");
	ASSERT_EQ(SpawnContainer->OnChanged.Num(), 1);
	Customization.Reset();
	EXPECT_FALSE(SpawnContainer->OnChanged[0].IsBound()) << "bound to the instance, not to its memory";
	if (!bReducedForm)
	{
		EXPECT_FALSE(Layout.Row("PreviewStaticMesh")->VisibilityAttribute.IsBound());
		EXPECT_FALSE(Layout.Handle("PreviewType")->OnChanged[0].IsBound());
	}
	ChangeContainer({TEXT("Spawn.Type.Square")});
	EXPECT_EQ(Visibility("Square"), "Hidden");
}

TEST(CacheTagHandleTest, ACopyInTheTableRefersToTheSamePropertyAndRowsButKeepsItsOwnFlag)
{
	const FCacheTagHandle Empty;
	EXPECT_FALSE(Empty.PropertyHandle.IsValid());
	EXPECT_EQ(Empty.PropertyRows.Num(), 0);
	EXPECT_FALSE(Empty.bTagPresent);

	TSharedPtr<FFakeHandle> Square = MakeShared<FFakeHandle>();
	FFakeRow First("Square");
	FFakeRow Second("Square");
	FCacheTagHandle Entry;
	Entry.PropertyHandle = Square;
	Entry.PropertyRows = {&First, &Second};

	TMap<FName, FCacheTagHandle> Table;
	Table.Add(TEXT("Spawn.Type.Square"), Entry);
	FCacheTagHandle* Stored = Table.Find(TEXT("spawn.type.square"));
	ASSERT_NE(Stored, nullptr) << "names compare without letter case";
	Stored->bTagPresent = true;
	EXPECT_FALSE(Entry.bTagPresent) << "the table holds a copy";
	EXPECT_EQ(Stored->PropertyHandle.Pin(), TSharedPtr<IPropertyHandle>(Square));

	// Showing a row through either copy shows the same row.
	Stored->PropertyRows[0]->Visibility(EVisibility::Visible);
	Entry.PropertyRows[1]->Visibility(EVisibility::Collapsed);
	EXPECT_TRUE(First.VisibilityAttribute.Get() == EVisibility::Visible);
	EXPECT_TRUE(Second.VisibilityAttribute.Get() == EVisibility::Collapsed);

	FCacheTagHandle Assigned;
	Assigned = *Stored;
	EXPECT_TRUE(Assigned.bTagPresent);
	EXPECT_EQ(Assigned.PropertyRows, Entry.PropertyRows);

	// Weak: the entries do not keep the handle alive.
	Square.Reset();
	EXPECT_FALSE(Stored->PropertyHandle.Pin().IsValid());
	EXPECT_FALSE(Assigned.PropertyHandle.Pin().IsValid());
}
