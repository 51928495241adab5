// The test helpers that name flags on failure (Tests/Common/FlagNames.h, ObjectFlags.h): what a
// failing check prints, for named and unnamed bits and the empty set, and the messages of the
// assertions on objects and reflected types.
#include "TestTypes/ReflectionTestTypes.h"

#include "ObjectFlags.h"

#include <gtest/gtest.h>

#include <string>

// Pins down the exact text that the flag helpers produce. The first test prints flag sets through
// gtest's PrintToString, the second compares the result and message of the all, none and any
// checks on such sets, and the third runs the same checks on reflected types and objects, where
// the type of the argument decides which family of names applies. Messages are mostly compared
// whole, so a change of wording, order or number format in the helpers has to be made here too.
TEST(FlagNamesTest, SetsPrintByNameLowestBitFirst)
{
	struct FRow
	{
		// Owns its text, because PrintToString returns a temporary that is gone once the row has
		// been built.
		std::string Printed;
		const char* Expected;
	};
	using ::testing::PrintToString;
	// FlagSet takes the family from the type of its argument, while PropertyFlags, FunctionFlags,
	// StructFlags and ClassFlags name it for a plain number. In the first row the order of writing
	// does not matter: 0x4 and 0x1 print with 0x1 first, then the total 0x5. With unnamed bits,
	// 0x1000 and bit 63 are joined into 0x8000000000001000, and the parentheses still show the
	// full value including CPF_Edit.
	const FRow Rows[] = {
		{PrintToString(VaroTest::FlagSet(CPF_BlueprintVisible | CPF_Edit)), "CPF_Edit | CPF_BlueprintVisible (0x5)"},
		{PrintToString(VaroTest::FlagSet(CPF_SkipSerialization)), "CPF_SkipSerialization (0x80000000000000)"},
		{PrintToString(VaroTest::FlagSet(FUNC_NetValidate | FUNC_Final)), "FUNC_Final | FUNC_NetValidate (0x80000001)"},
		{PrintToString(VaroTest::FlagSet(CLASS_Abstract | CLASS_Native)), "CLASS_Abstract | CLASS_Native (0x81)"},
		{PrintToString(VaroTest::FlagSet(STRUCT_Trashed)), "STRUCT_Trashed (0x800000)"},
		{PrintToString(VaroTest::FlagSet(RF_Transient | RF_Public)), "RF_Public | RF_Transient (0x41)"},
		// Bits without a name in the family's list follow as one number.
		{PrintToString(VaroTest::PropertyFlags(CPF_Edit | 0x1000 | (1ull << 63))), "CPF_Edit | 0x8000000000001000 (0x8000000000001001)"},
		{PrintToString(VaroTest::PropertyFlags(0x1000)), "0x1000 (0x1000)"},
		{PrintToString(VaroTest::FunctionFlags(0x30)), "0x30 (0x30)"},
		{PrintToString(VaroTest::StructFlags(STRUCT_Native | 0x100)), "STRUCT_Native | 0x100 (0x101)"},
		// The same bit is a different flag in another family.
		{PrintToString(VaroTest::ClassFlags(0x4)), "CLASS_Config (0x4)"},
		{PrintToString(VaroTest::StructFlags(0x4)), "STRUCT_HasInstancedReference (0x4)"},
		// The empty set by the family's own name for it.
		{PrintToString(VaroTest::FlagSet(CPF_None)), "CPF_None"},
		{PrintToString(VaroTest::FlagSet(FUNC_None)), "FUNC_None"},
		{PrintToString(VaroTest::FlagSet(CLASS_None)), "CLASS_None"},
		{PrintToString(VaroTest::FlagSet(STRUCT_NoFlags)), "STRUCT_NoFlags"},
		{PrintToString(VaroTest::FlagSet(RF_NoFlags)), "RF_NoFlags"},
	};
	for (const FRow& Row : Rows)
	{
		EXPECT_EQ(Row.Printed, Row.Expected);
	}
}

TEST(FlagNamesTest, FailuresNameTheFlagsThatDiffer)
{
	struct FRow
	{
		const char* Label;
		::testing::AssertionResult Result;
		// Checks that pass are listed with their messages as well, since gtest prints the message
		// of a success when EXPECT_FALSE meets one.
		bool bExpected;
		const char* Message;
	};
	// The set most rows are checked against. It stays fixed, so the "has" part of their messages
	// is the same and only the named difference changes.
	const VaroTest::FPropertyFlagSet Held = VaroTest::FlagSet(CPF_Edit | CPF_Transient);
	// Only the flags that decide the result are named. Asking for all of Edit and Config reports
	// just Config as missing, and forbidding Transient and Net reports just Transient. The sets
	// asked for are sorted too: Net | Edit comes back as "CPF_Edit of CPF_Edit | CPF_Net".
	const FRow Rows[] = {
		{"all, one missing", VaroTest::HasAllFlags(Held, VaroTest::FlagSet(CPF_Edit | CPF_Config)), false,
			"missing CPF_Config (has CPF_Edit | CPF_Transient)"},
		{"all, none held", VaroTest::HasAllFlags(VaroTest::PropertyFlags(0), VaroTest::FlagSet(CPF_Edit)), false,
			"missing CPF_Edit (has CPF_None)"},
		{"all held", VaroTest::HasAllFlags(Held, VaroTest::FlagSet(CPF_Transient)), true,
			"has all of CPF_Transient (has CPF_Edit | CPF_Transient)"},
		{"none, one held", VaroTest::HasNoFlags(Held, VaroTest::FlagSet(CPF_Transient | CPF_Net)), false,
			"unexpected CPF_Transient (has CPF_Edit | CPF_Transient)"},
		{"none held", VaroTest::HasNoFlags(Held, VaroTest::FlagSet(CPF_Net)), true,
			"has none of CPF_Net (has CPF_Edit | CPF_Transient)"},
		{"any, none held", VaroTest::HasAnyFlags(Held, VaroTest::FlagSet(CPF_Net | CPF_Config)), false,
			"has none of CPF_Net | CPF_Config (has CPF_Edit | CPF_Transient)"},
		{"any, one held", VaroTest::HasAnyFlags(Held, VaroTest::FlagSet(CPF_Net | CPF_Edit)), true, "has CPF_Edit of CPF_Edit | CPF_Net"},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		// Compared as plain bools, because some rows expect failure and neither EXPECT_TRUE nor
		// EXPECT_FALSE would fit them all.
		EXPECT_EQ(bool(Row.Result), Row.bExpected);
		EXPECT_STREQ(Row.Result.message(), Row.Message);
	}
}

TEST(FlagNamesTest, ReflectedTypesAreCheckedByTheirOwnFamily)
{
	const UClass* Class = UTestBaseObject::StaticClass();
	const FProperty* Health = Class->FindPropertyByName(TEXT("Health"));
	const ::testing::AssertionResult Missing = VaroTest::HasAllFlags(Health, CPF_Edit | CPF_Transient);
	EXPECT_FALSE(Missing);
	// Calling rfind with position 0 can only match at the start, so this tests a prefix. What
	// follows CPF_Edit depends on how Health is declared and is left open.
	EXPECT_EQ(std::string(Missing.message()).rfind("missing CPF_Transient (has CPF_Edit | ", 0), 0u) << Missing.message();

	EXPECT_TRUE(VaroTest::HasAllFlags(Class->FindFunctionByName(TEXT("Compute")), FUNC_Native | FUNC_Event));
	// A UClass is an object too, but it is checked by its class flags here, not by its object
	// flags.
	EXPECT_FALSE(VaroTest::HasNoFlags(Class, CLASS_Config));
	// One of the two flags is enough for this check, unlike HasAllFlags above.
	EXPECT_TRUE(VaroTest::HasAnyFlags(FTestPlain::StaticStruct(), STRUCT_IsPlainOldData | STRUCT_Trashed));

	// An object by its object flags.
	const UObject* Default = GetDefault<UTestBaseObject>();
	EXPECT_TRUE(VaroTest::HasAllFlags(Default, RF_ClassDefaultObject | RF_ArchetypeObject));
	// Of the two forbidden flags the default object holds only RF_ClassDefaultObject, so the
	// message must leave RF_Transient out.
	const ::testing::AssertionResult Unexpected = VaroTest::HasNoFlags(Default, RF_Transient | RF_ClassDefaultObject);
	EXPECT_FALSE(Unexpected);
	EXPECT_EQ(std::string(Unexpected.message()).rfind("unexpected RF_ClassDefaultObject (has ", 0), 0u) << Unexpected.message();

	// A missing object is a failure that says so, not a crash.
	const FProperty* Nothing = Class->FindPropertyByName(TEXT("NoSuchProperty"));
	// The pointer is null, but its static type still selects the property family, which is how the
	// message can name CPF_Edit. The check fails even though nothing holds the flag, so a mistyped
	// property name cannot pass as "flag not set".
	const ::testing::AssertionResult OfNothing = VaroTest::HasNoFlags(Nothing, CPF_Edit);
	EXPECT_FALSE(OfNothing);
	EXPECT_STREQ(OfNothing.message(), "no object to check for CPF_Edit");
}
