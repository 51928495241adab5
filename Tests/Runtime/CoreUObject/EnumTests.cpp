// UEnum: the declared enumerators plus the hidden _MAX, lookups by index, value and name (short and
// full), and display names from metadata or made from the enumerator name.
#include "TestTypes/ReflectionTestTypes.h"

#include "UObject/Class.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace
{
	// All but the last test read this one reflected enum, reached through StaticEnum, and none of
	// them changes it, so their tables hold in whatever order the tests run. The test that
	// replaces entries builds an enum of its own instead.
	UEnum* KindEnum()
	{
		return StaticEnum<ETestKind>();
	}
} // namespace

TEST(CoreUObjectEnumTest, EntriesIncludeTheHiddenMax)
{
	struct FRow
	{
		const TCHAR* FullName;
		const TCHAR* ShortName;
		int64 Value;
		const TCHAR* DisplayName;
		const TCHAR* ToolTip;
	};
	// The position of a row is also the enumerator's index. Alpha's display name comes from
	// metadata. The others are made from the short name: underscores become spaces, and a capital
	// after a small letter starts a new word, so ETestKind_MAX reads "ETest Kind MAX" while its
	// leading "ET" stays together.
	const FRow Rows[] = {
		{TEXT("ETestKind::E_Kind_Alpha"), TEXT("E_Kind_Alpha"), 0, TEXT("甲"), TEXT("")},
		{TEXT("ETestKind::E_Kind_Beta"), TEXT("E_Kind_Beta"), 1, TEXT("E Kind Beta"), TEXT("The second kind See: ETestKind")},
		{TEXT("ETestKind::E_Kind_Gamma"), TEXT("E_Kind_Gamma"), 2, TEXT("E Kind Gamma"), TEXT("")},
		{TEXT("ETestKind::ETestKind_MAX"), TEXT("ETestKind_MAX"), 3, TEXT("ETest Kind MAX"), TEXT("")},
	};
	UEnum* Enum = KindEnum();
	// Fatal on purpose: the loop runs to NumEnums() and indexes Rows with it, so a larger count
	// would read past the end of the table.
	ASSERT_EQ(Enum->NumEnums(), (int32)UE_ARRAY_COUNT(Rows));
	for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
	{
		const FRow& Row = Rows[Index];
		SCOPED_TRACE(Row.FullName);
		EXPECT_STREQ(*Enum->GetNameByIndex(Index).ToString(), Row.FullName);
		EXPECT_STREQ(*Enum->GetNameStringByIndex(Index), Row.ShortName);
		EXPECT_EQ(Enum->GetValueByIndex(Index), Row.Value);
		// Going back from value to index gives the same index only because the four values are
		// distinct.
		EXPECT_EQ(Enum->GetIndexByValue(Row.Value), Index);
		EXPECT_STREQ(*Enum->GetNameStringByValue(Row.Value), Row.ShortName);
		EXPECT_EQ(Enum->GetNameByValue(Row.Value), FName(Row.FullName));
		// The full and the short name must both lead to the same index, although GetNameByIndex
		// hands out only the full one.
		EXPECT_EQ(Enum->GetIndexByName(FName(Row.FullName)), Index);
		EXPECT_EQ(Enum->GetIndexByName(FName(Row.ShortName)), Index);
		EXPECT_STREQ(*Enum->GetDisplayNameTextByIndex(Index).ToString(), Row.DisplayName);
		EXPECT_STREQ(*Enum->GetDisplayNameTextByValue(Row.Value).ToString(), Row.DisplayName);
		EXPECT_STREQ(*Enum->GetToolTipTextByIndex(Index).ToString(), Row.ToolTip);
	}
	// The hidden entry counts here: the highest declared value is 2 for Gamma, and _MAX is one
	// above it.
	EXPECT_EQ(Enum->GetMaxEnumValue(), 3);
	EXPECT_TRUE(Enum->ContainsExistingMax());
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
	EXPECT_STREQ(*Enum->CppType, TEXT("ETestKind"));
}

// Indices and values both run from 0 to 3 here, so 4, 7, 9 and -1 all miss. Names come back as
// None, strings and texts as empty, and numbers as INDEX_NONE.
TEST(CoreUObjectEnumTest, OutOfRangeLookupsAnswerNothing)
{
	UEnum* Enum = KindEnum();
	EXPECT_TRUE(Enum->GetNameByIndex(4).IsNone());
	EXPECT_TRUE(Enum->GetNameStringByIndex(-1).IsEmpty());
	EXPECT_TRUE(Enum->GetNameStringByValue(9).IsEmpty());
	EXPECT_TRUE(Enum->GetNameByValue(9).IsNone());
	EXPECT_EQ(Enum->GetIndexByValue(9), INDEX_NONE);
	// INDEX_NONE is -1, so from this result alone a caller could not tell a bad index from an
	// enumerator whose value is -1.
	EXPECT_EQ(Enum->GetValueByIndex(7), INDEX_NONE);
	EXPECT_TRUE(Enum->GetDisplayNameTextByIndex(7).IsEmpty());
	EXPECT_TRUE(Enum->IsValidEnumValue(3)) << "the _MAX value is a registered value";
	EXPECT_FALSE(Enum->IsValidEnumValue(4));
	EXPECT_FALSE(Enum->IsValidEnumValue(-1));
}

TEST(CoreUObjectEnumTest, ValueByNameStringAcceptsShortAndFullNames)
{
	struct FRow
	{
		const TCHAR* Text;
		int64 Expected;
	};
	// The whole name has to match. A wrong qualifier is not stripped to find E_Kind_Beta behind
	// it, and E_Kind is not accepted as the start of a longer name.
	const FRow Rows[] = {
		{TEXT("E_Kind_Beta"), 1},
		{TEXT("ETestKind::E_Kind_Gamma"), 2},
		{TEXT("e_kind_alpha"), 0}, // names compare without case, as FName does
		{TEXT("ETestKind_MAX"), 3},
		{TEXT("E_Kind_Delta"), INDEX_NONE},
		{TEXT("EOther::E_Kind_Beta"), INDEX_NONE},
		{TEXT("E_Kind"), INDEX_NONE},
		{TEXT(""), INDEX_NONE},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Text);
		EXPECT_EQ(KindEnum()->GetValueByNameString(Row.Text), Row.Expected);
		EXPECT_EQ(KindEnum()->GetValueByName(FName(Row.Text)), Row.Expected);
	}
	// The same text gave 0 in the table above; only the flag turns it into a miss.
	EXPECT_EQ(KindEnum()->GetValueByNameString(TEXT("e_kind_alpha"), EGetByNameFlags::CaseSensitive), INDEX_NONE);
}

TEST(CoreUObjectEnumTest, MetaDataPerEnumeratorAndForTheEnum)
{
	UEnum* Enum = KindEnum();
	// The second argument picks the enumerator by index. Without it, as in the ToolTip and
	// BlueprintType checks below, the lookup reads the metadata of the enum itself.
	EXPECT_STREQ(*Enum->GetMetaData(TEXT("DisplayName"), 0), TEXT("甲"));
	EXPECT_TRUE(Enum->HasMetaData(TEXT("ToolTip"), 1));
	EXPECT_FALSE(Enum->HasMetaData(TEXT("ToolTip"), 2));
	EXPECT_STREQ(*Enum->GetMetaData(TEXT("Name"), 2), TEXT("ETestKind::E_Kind_Gamma"));
	EXPECT_STREQ(*Enum->GetMetaData(TEXT("ToolTip")), TEXT("测试用的种类"));
	EXPECT_STREQ(*Enum->GetMetaData(TEXT("BlueprintType")), TEXT("true"));
	EXPECT_TRUE(Enum->GetMetaData(TEXT("DisplayName"), 9).IsEmpty());
}

TEST(CoreUObjectEnumTest, ValueHelpersAndPrefix)
{
	EXPECT_STREQ(*UEnum::GetValueAsString(ETestKind::E_Kind_Beta), TEXT("E_Kind_Beta"));
	EXPECT_STREQ(*UEnum::GetDisplayValueAsText(ETestKind::E_Kind_Alpha).ToString(), TEXT("甲"));
	// The reverse of the short form above: the enum's name and "::" are put in front.
	EXPECT_STREQ(*KindEnum()->GenerateFullEnumName(TEXT("E_Kind_Beta")), TEXT("ETestKind::E_Kind_Beta"));
	// No shared prefix ending in "_" across all names (the _MAX one included): the enum name.
	EXPECT_STREQ(*KindEnum()->GenerateEnumPrefix(), TEXT("ETestKind"));
}

TEST(CoreUObjectEnumTest, SetEnumsAddsMaxOnlyWhenMissing)
{
	struct FRow
	{
		const TCHAR* Label;
		TArray<TPair<FName, int64>> Names;
		UEnum::ECppForm Form;
		int32 ExpectedNum;
		const TCHAR* ExpectedLastName;
		int64 ExpectedLastValue;
	};
	TArray<FRow> Rows;
	// The added _MAX is the highest value plus one, not the number of entries: values 2 and 7 give
	// 8, at index 2 of 3.
	Rows.Add(FRow{TEXT("gaps in the values"),
		{TPair<FName, int64>(FName(TEXT("EScratch::A")), 2), TPair<FName, int64>(FName(TEXT("EScratch::B")), 7)},
		UEnum::ECppForm::EnumClass, 3, TEXT("EScratch::EScratch_MAX"), 8});
	// An entry called plain MAX already counts as the maximum, so the count stays at 2 and its own
	// value 1 is kept.
	Rows.Add(FRow{TEXT("declared MAX"),
		{TPair<FName, int64>(FName(TEXT("EScratch::A")), 0), TPair<FName, int64>(FName(TEXT("EScratch::MAX")), 1)},
		UEnum::ECppForm::EnumClass, 2, TEXT("EScratch::MAX"), 1});
	// A regular enum's added entry has no "EScratch::" in front, since such enumerators are not
	// scoped. Its value is 0 + 1.
	Rows.Add(FRow{TEXT("regular enum"), {TPair<FName, int64>(FName(TEXT("SCRATCH_One")), 0)}, UEnum::ECppForm::Regular, 2,
		TEXT("EScratch_MAX"), 1});
	Rows.Add(FRow{TEXT("empty"), {}, UEnum::ECppForm::EnumClass, 1, TEXT("EScratch::EScratch_MAX"), 0});

	UPackage* Package = CreatePackage(TEXT("/Temp/CoreUObjectEnumTest"));
	// One object serves all rows, so SetEnums must replace the earlier entries rather than add to
	// them; otherwise the expected counts 3, 2, 2 and 1 would not come out.
	UEnum* Scratch = NewObject<UEnum>(Package, TEXT("EScratch"));
	for (FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		Scratch->SetEnums(Row.Names, Row.Form);
		ASSERT_EQ(Scratch->NumEnums(), Row.ExpectedNum);
		EXPECT_STREQ(*Scratch->GetNameByIndex(Row.ExpectedNum - 1).ToString(), Row.ExpectedLastName);
		EXPECT_EQ(Scratch->GetValueByIndex(Row.ExpectedNum - 1), Row.ExpectedLastValue);
	}
	// Marking the package is enough to free the scratch enum as well, because an object goes
	// together with what is inside it.
	Package->MarkPendingKill();
	CollectGarbage(RF_NoFlags);
}
