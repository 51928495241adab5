/*
 * Checks names: text kept in a table shared by the process, compared without regard to case but
 * printed with the spelling each was built from. The tests cover the empty name, lookup without
 * adding, ordering, conversion from other text forms and use as a map key. The last one runs a
 * table of identifiers through the conversion to readable labels.
 */
#include "CoreMinimal.h"
#include "CoreTestPrinters.h"

#include <gtest/gtest.h>

// The name table is shared by the whole process, so each test uses spellings no other test uses.

TEST(NameTests, NamesKeepTheirSpellingAndCompareIgnoringCase)
{
	const FName Upper(TEXT("NameTests_FIRSTSpelling"));
	const FName Lower(TEXT("nametests_firstspelling"));

	EXPECT_EQ(Upper, Lower);
	// Equal names must hash alike, or a map could hold both spellings as separate keys.
	EXPECT_EQ(GetTypeHash(Upper), GetTypeHash(Lower));
	EXPECT_STREQ(*Upper.ToString(), "NameTests_FIRSTSpelling");
	EXPECT_STREQ(*Lower.ToString(), "nametests_firstspelling");
	EXPECT_STREQ(*FName(TEXT("nametests_firstspelling")).ToString(), "nametests_firstspelling");
	// Case-sensitive comparison has to be asked for; the == operator ignores case, also against
	// plain text.
	EXPECT_FALSE(Lower.IsEqual(Upper, ENameCase::CaseSensitive));
	EXPECT_TRUE(Lower.IsEqual(FName(TEXT("nametests_firstspelling")), ENameCase::CaseSensitive));
	EXPECT_TRUE(Lower.IsEqual(Upper, ENameCase::IgnoreCase));
	EXPECT_TRUE(Lower == TEXT("NAMETESTS_firstspelling"));
	EXPECT_TRUE(TEXT("nametests_FirstSpelling") == Lower);
	EXPECT_FALSE(Lower == TEXT("NameTests_FirstSpellin"));
}

TEST(NameTests, NoneIsTheEmptyNameWhateverItIsBuiltFrom)
{
	// Default, explicit, empty, differently cased and null input all have to end up as the same
	// name.
	const FName Empties[] = {FName(), FName(NAME_None), FName(TEXT("")), FName(TEXT("None")), FName(TEXT("nOnE")),
		FName(static_cast<const TCHAR*>(nullptr))};
	for (const FName& Name : Empties)
	{
		EXPECT_TRUE(Name.IsNone());
		// None still counts as valid, so IsValid cannot be used to test for an empty name.
		EXPECT_TRUE(Name.IsValid());
		EXPECT_EQ(Name, NAME_None);
		EXPECT_STREQ(*Name.ToString(), "None");
	}
	EXPECT_FALSE(FName(TEXT("NoneSuch")).IsNone());
}

TEST(NameTests, FindDoesNotAddToTheTable)
{
	// Taken before the lookup, so that any entry made by a failed find would show as growth.
	const int32 SizeBefore = FName::GetNameTableSize();
	EXPECT_TRUE(FName(TEXT("NameTests_NeverAdded"), FNAME_Find).IsNone());
	EXPECT_EQ(FName::GetNameTableSize(), SizeBefore);

	const FName Added(TEXT("NameTests_AddedOnce"));
	EXPECT_EQ(FName(TEXT("NAMETESTS_ADDEDONCE"), FNAME_Find), Added);
	// One entry for the added name and none for the two finds. This holds only while nothing
	// earlier in the process has used that spelling.
	EXPECT_EQ(FName::GetNameTableSize(), SizeBefore + 1);
}

TEST(NameTests, TrailingDigitsArePartOfThePlainName)
{
	const FName Numbered(TEXT("NameTests_Actor_3"));
	EXPECT_STREQ(*Numbered.ToString(), "NameTests_Actor_3");
	// The suffix stays in the text and no number is split off, so _3 and _03 are different names.
	EXPECT_EQ(Numbered.GetNumber(), NAME_NO_NUMBER_INTERNAL);
	EXPECT_NE(Numbered, FName(TEXT("NameTests_Actor")));
	EXPECT_NE(Numbered, FName(TEXT("NameTests_Actor_03")));
}

TEST(NameTests, ConstructionFromOtherTextForms)
{
	const FName FromLiteral(TEXT("NameTests_Forms"));
	EXPECT_EQ(FName(FString(TEXT("NAMETESTS_FORMS"))), FromLiteral);
	// The count limits how much is read: the first 9 characters of the text are NameTests.
	EXPECT_EQ(FName(9, TEXT("NameTestsXYZ")), FName(TEXT("NAMETESTS")));
	EXPECT_EQ(FName(u"NameTests_Forms"), FromLiteral);
	// The two escapes are UTF-16 units, converted to UTF-8 on the way in.
	EXPECT_STREQ(*FName(u"NameTests_\u4e2d\u6587").ToString(), "NameTests_中文");

	FString Appended(TEXT(">"));
	FromLiteral.AppendString(Appended);
	EXPECT_STREQ(*Appended, ">NameTests_Forms");
}

TEST(NameTests, OrderingIsLexicalIgnoringCaseOrFastByEntry)
{
	const FName Apple(TEXT("NameTests_apple"));
	const FName Banana(TEXT("NameTests_BANANA"));
	EXPECT_TRUE(Apple.LexicalLess(Banana));
	EXPECT_FALSE(Banana.LexicalLess(Apple));
	// A name is not less than itself, which sorting requires of a strict order.
	EXPECT_FALSE(Apple.LexicalLess(Apple));
	// The fast order says nothing about the alphabet, so the test asks only that one direction
	// holds and not both.
	EXPECT_NE(Apple.FastLess(Banana), Banana.FastLess(Apple));

	TArray<FName> Names = {FName(TEXT("NameTests_c")), Banana, Apple};
	Names.Sort(FNameLexicalLess());
	EXPECT_EQ(Names, (TArray<FName>{Apple, Banana, FName(TEXT("NameTests_c"))}));
}

TEST(NameTests, WorksAsMapKeyIgnoringCase)
{
	TMap<FName, int32> Map;
	Map.Add(TEXT("NameTests_Key"), 1);
	Map.Add(TEXT("NAMETESTS_KEY"), 2);
	ASSERT_EQ(Map.Num(), 1);
	EXPECT_EQ(Map.FindRef(TEXT("nametests_key")), 2);
	// Adding an equal key replaces the whole pair, key spelling included, as the engine's map does.
	EXPECT_STREQ(*Map.begin()->Key.ToString(), "NAMETESTS_KEY");
}

// One identifier, whether it belongs to a boolean, and its label. The flag decides the leading b:
// bTest becomes Test with it, bVisible becomes B Visible without it, and bvisible keeps its b
// because no capital follows.
struct FDisplayNameCase
{
	const TCHAR* Name;
	bool bIsBool;
	const TCHAR* Expected;
};

TEST(NameTests, NameToDisplayStringFollowsTheEditorRules)
{
	// A space goes before a capital or digit that follows a lower-case letter, and underscores
	// become spaces. Runs of capitals stay together, so MaxHP gives Max HP but HPValue is not
	// split. Small words such as to, at and the are lowered except at the start: Time to Live, but
	// To Live. Text in other scripts and empty text pass through unchanged.
	const FDisplayNameCase Cases[] = {
		{TEXT("MoveDirection"), false, TEXT("Move Direction")},
		{TEXT("SplineComponent"), false, TEXT("Spline Component")},
		{TEXT("IsRandomIdle"), false, TEXT("Is Random Idle")},
		{TEXT("IsRandom1"), false, TEXT("Is Random 1")},
		{TEXT("Rotspeed"), false, TEXT("Rotspeed")},
		{TEXT("BuildNormaData"), false, TEXT("Build Norma Data")},
		{TEXT("LocVectorCurve"), false, TEXT("Loc Vector Curve")},
		{TEXT("IsRandomOneSpeed"), false, TEXT("Is Random One Speed")},
		{TEXT("SquareXInterval"), false, TEXT("Square XInterval")},
		{TEXT("EvetnID"), false, TEXT("Evetn ID")},
		{TEXT("MaxHp"), false, TEXT("Max Hp")},
		{TEXT("MaxHP"), false, TEXT("Max HP")},
		{TEXT("HPValue"), false, TEXT("HPValue")},
		{TEXT("Value2D"), false, TEXT("Value 2D")},
		{TEXT("bTest"), true, TEXT("Test")},
		{TEXT("bVisible"), false, TEXT("B Visible")},
		{TEXT("bvisible"), true, TEXT("Bvisible")},
		{TEXT("E_Preview_StaticMesh"), false, TEXT("E Preview Static Mesh")},
		{TEXT("Speed_Max"), false, TEXT("Speed Max")},
		{TEXT("TimeToLive"), false, TEXT("Time to Live")},
		{TEXT("ToLive"), false, TEXT("To Live")},
		{TEXT("TimeTotal"), false, TEXT("Time Total")},
		{TEXT("LookAtTheEnd"), false, TEXT("Look at the End")},
		{TEXT("OffsetMinus-1.5"), false, TEXT("Offset Minus-1.5")},
		{TEXT("Scale(X)"), false, TEXT("Scale(X)")},
		{TEXT("Offset(Max)"), false, TEXT("Offset(Max)")},
		{TEXT("lowerStart"), false, TEXT("Lower Start")},
		{TEXT("预览的类型"), false, TEXT("预览的类型")},
		{TEXT(""), false, TEXT("")},
	};
	for (const FDisplayNameCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_STREQ(*FName::NameToDisplayString(Case.Name, Case.bIsBool), Case.Expected);
	}
}
