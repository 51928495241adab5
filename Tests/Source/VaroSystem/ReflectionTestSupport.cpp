/*
 * Registers the module's reflected types once before the tests and provides the comparisons behind
 * the enum and struct tables. A case is checked from the outside in: the type's name, package and
 * path, then its metadata, then each enumerator or property. Struct defaults are read from a
 * temporary FStructValue, which owns raw memory and runs the struct's reflected construction and
 * destruction on it. An ASSERT_ in these helpers leaves only the helper, so the calling test
 * carries on after it.
 */
#include "ReflectionTestSupport.h"

#include "ObjectFlags.h"

#include "Host/CodeGen.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>


namespace
{
	// The module's types queue themselves while its library loads; the engine registers them
	// before first use. The tests run in a plain program, so they ask for it once here.
	class FVaroSystemEnvironment : public ::testing::Environment
	{
	public:
		void SetUp() override { ProcessNewlyLoadedUObjects(); }
	};

	// The initialiser runs before main, early enough for GoogleTest to call SetUp ahead of the
	// first test. GoogleTest takes ownership of the object, so it must not be deleted here.
	[[maybe_unused]] ::testing::Environment* const GVaroSystemEnvironment
		= ::testing::AddGlobalTestEnvironment(new FVaroSystemEnvironment);

	// Joins package and name with a dot, for example "/Script/VaroSystem.EPreviewType", the full
	// path that FindObject needs when it gets no outer.
	FString ObjectPath(const char* Name)
	{
		return FString(VaroTest::PackageName) + TEXT(".") + FString(Name);
	}

	// A null Expected demands that the key is absent, while an empty string demands that it is
	// present with an empty value. That is why presence is passed separately from the value.
	void ExpectMetaData(const std::string& Key, bool bHasValue, const std::string& Value, const char* Expected)
	{
		SCOPED_TRACE(Key);
		if (Expected)
		{
			EXPECT_TRUE(bHasValue);
			EXPECT_EQ(Value, Expected);
		}
		else
		{
			EXPECT_FALSE(bHasValue) << "unexpected value: " << Value;
		}
	}
} // namespace

namespace VaroTest
{
	FStructValue::FStructValue(const UScriptStruct* InStruct)
		: Struct(InStruct)
		, Memory(static_cast<uint8*>(FMemory::Malloc(InStruct->GetStructureSize(), InStruct->GetMinAlignment())))
	{
		// The fill has to come before InitializeStruct; afterwards it would overwrite the
		// constructed fields.
		FMemory::Memset(Memory, 0xA5, InStruct->GetStructureSize());
		Struct->InitializeStruct(Memory);
	}

	// Destruction comes before the release because fields such as arrays and strings may own
	// memory of their own.
	FStructValue::~FStructValue()
	{
		Struct->DestroyStruct(Memory);
		FMemory::Free(Memory);
	}

	std::string ExportValue(const FProperty* Property, const void* Container)
	{
		FString Text;
		Property->ExportTextItem(Text, Property->ContainerPtrToValuePtr<void>(Container), nullptr, nullptr, PPF_None);
		return ToUtf8(Text);
	}

	// Enumerators are compared by index, so the rows must follow declaration order, and the case
	// must hold at least one row because the last one is read at the end.
	void ExpectEnumMatches(const FEnumCase& Case)
	{
		SCOPED_TRACE(Case.Name);
		const UEnum* Enum = Case.Enum;
		ASSERT_NE(Enum, nullptr);

		EXPECT_EQ(ToUtf8(Enum->GetName()), Case.Name);
		EXPECT_EQ(ToUtf8(Enum->GetOutermost()->GetName()), ToUtf8(PackageName));
		EXPECT_EQ(FindObject<UEnum>(nullptr, *ObjectPath(Case.Name)), Enum);
		EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
		EXPECT_EQ(ToUtf8(Enum->GetMetaData(TEXT("BlueprintType"))), "true");
		ExpectMetaData("ToolTip", Enum->HasMetaData(TEXT("ToolTip")), ToUtf8(Enum->GetMetaData(TEXT("ToolTip"))),
			Case.ToolTip);

		const int32 NumDeclared = static_cast<int32>(Case.Enumerators.size());
		// Stops before the indexed reads when the counts differ. Three declared enumerators give
		// four entries, the last being the generated one.
		ASSERT_EQ(Enum->NumEnums(), NumDeclared + 1) << "the declared enumerators and the hidden _MAX";
		for (int32 Index = 0; Index < NumDeclared; ++Index)
		{
			const FEnumeratorRow& Row = Case.Enumerators[Index];
			SCOPED_TRACE(Row.ShortName);
			EXPECT_EQ(Enum->GetValueByIndex(Index), Row.Value);
			EXPECT_EQ(ToUtf8(Enum->GetNameByIndex(Index).ToString()), Row.Name);
			EXPECT_EQ(ToUtf8(Enum->GetNameStringByIndex(Index)), Row.ShortName);
			EXPECT_EQ(ToUtf8(Enum->GetDisplayNameTextByIndex(Index)), Row.DisplayName);
			// Stored data names a value by its full name; text import also accepts the short one.
			EXPECT_EQ(Enum->GetValueByNameString(FString(Row.Name)), Row.Value);
			EXPECT_EQ(Enum->GetValueByNameString(FString(Row.ShortName)), Row.Value);
		}

		// For EPreviewType this yields "EPreviewType::EPreviewType_MAX".
		const std::string MaxName = std::string(Case.Name) + "::" + Case.Name + "_MAX";
		EXPECT_EQ(ToUtf8(Enum->GetNameByIndex(NumDeclared).ToString()), MaxName);
		// The generated entry is one above the highest value, so the last row also has to hold the
		// highest: if it is 2, the entry is 3.
		EXPECT_EQ(Enum->GetValueByIndex(NumDeclared), Case.Enumerators.back().Value + 1);
	}

	// Compares the full name sequence before the single rows, so missing, extra and reordered
	// properties are reported even when each row passes by itself.
	void ExpectStructMatches(const FStructCase& Case)
	{
		SCOPED_TRACE(Case.Name);
		const UScriptStruct* Struct = Case.Struct;
		ASSERT_NE(Struct, nullptr);

		EXPECT_EQ(ToUtf8(Struct->GetName()), Case.Name);
		EXPECT_EQ(ToUtf8(Struct->GetOutermost()->GetName()), ToUtf8(PackageName));
		EXPECT_EQ(FindObject<UScriptStruct>(nullptr, *ObjectPath(Case.Name)), Struct);
		EXPECT_EQ(ToUtf8(Struct->GetMetaData(TEXT("BlueprintType"))), "true");
		ExpectMetaData("ToolTip", Struct->HasMetaData(TEXT("ToolTip")), ToUtf8(Struct->GetMetaData(TEXT("ToolTip"))),
			Case.ToolTip);
		EXPECT_EQ((Struct->StructFlags & STRUCT_HasInstancedReference) != 0, Case.bHasInstancedReference);

		std::vector<std::string> ExpectedNames;
		for (const FPropertyRow& Row : Case.Properties)
		{
			ExpectedNames.push_back(Row.Name);
		}
		std::vector<std::string> ReflectedNames;
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			ReflectedNames.push_back(ToUtf8(It->GetName()));
		}
		EXPECT_EQ(ReflectedNames, ExpectedNames);

		// One value serves all rows and is only read, so no row can affect the default another one
		// sees.
		const FStructValue Value(Struct);
		for (const FPropertyRow& Row : Case.Properties)
		{
			SCOPED_TRACE(Row.Name);
			const FProperty* Property = FindFProperty<FProperty>(Struct, FName(Row.Name));
			// Records the failure and goes on, so one missing property does not hide the results
			// of the remaining rows.
			if (!Property)
			{
				ADD_FAILURE() << "no reflected property of that name";
				continue;
			}

			FString ExtendedType;
			const FString Type = Property->GetCPPType(&ExtendedType, 0);
			EXPECT_EQ(ToUtf8(Type + ExtendedType), Row.CppType);
			EXPECT_EQ(ToUtf8(Property->GetMetaData(TEXT("Category"))), Row.Category);
			EXPECT_EQ(ToUtf8(Property->GetDisplayNameText()), Row.DisplayName);
			ExpectMetaData("ToolTip", Property->HasMetaData(TEXT("ToolTip")),
				ToUtf8(Property->GetMetaData(TEXT("ToolTip"))), Row.ToolTip);
			// GetToolTipText falls back to a derived text when no tip is given, so it is compared
			// only for rows that have one.
			if (Row.ToolTip)
			{
				EXPECT_EQ(ToUtf8(Property->GetToolTipText()), Row.ToolTip);
			}
			EXPECT_EQ(FlagsOf(Property) & SpecifierFlagsMask, FlagSet(Row.Flags));
			if (Row.Default)
			{
				EXPECT_EQ(ExportValue(Property, Value.GetMemory()), Row.Default);
			}
		}
	}
} // namespace VaroTest
