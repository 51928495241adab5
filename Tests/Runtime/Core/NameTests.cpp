/*
 * Pins how FName treats text: each spelling is kept, while equality, hashing and map lookup ignore
 * case, and a suffix such as _12 is split off and stored as a number. The table-size tests read
 * GetNameTableSize before and after making names, which shows that a new spelling costs one entry
 * and a new number none. Those counts hold only while nothing else adds names in between.
 * Ordering, use as map keys and the conversion to display text are checked at the end.
 */
#include "CoreMinimal.h"
#include "CoreTestPrinters.h"

#include <gtest/gtest.h>

// The name table is shared by the whole process, so each test uses spellings no other test uses.

TEST(NameTest, NamesKeepTheirSpellingAndCompareIgnoringCase)
{
	const FName Upper(TEXT("NameTests_FIRSTSpelling"));
	const FName Lower(TEXT("nametests_firstspelling"));

	EXPECT_EQ(Upper, Lower);
	// Equal names must hash alike, or a map could search the wrong bucket for the second spelling.
	EXPECT_EQ(GetTypeHash(Upper), GetTypeHash(Lower));
	EXPECT_STREQ(*Upper.ToString(), "NameTests_FIRSTSpelling");
	EXPECT_STREQ(*Lower.ToString(), "nametests_firstspelling");
	// Building the name again must find its own spelling, not the one registered first.
	EXPECT_STREQ(*FName(TEXT("nametests_firstspelling")).ToString(), "nametests_firstspelling");
	EXPECT_FALSE(Lower.IsEqual(Upper, ENameCase::CaseSensitive));
	EXPECT_TRUE(Lower.IsEqual(FName(TEXT("nametests_firstspelling")), ENameCase::CaseSensitive));
	EXPECT_TRUE(Lower.IsEqual(Upper, ENameCase::IgnoreCase));
	EXPECT_TRUE(Lower == TEXT("NAMETESTS_firstspelling"));
	EXPECT_TRUE(TEXT("nametests_FirstSpelling") == Lower);
	// The text lacks the final g: a matching beginning is not enough.
	EXPECT_FALSE(Lower == TEXT("NameTests_FirstSpellin"));
}

TEST(NameTest, NoneIsTheEmptyNameWhateverItIsBuiltFrom)
{
	// The cast selects the constructor that takes a text pointer; null text must give None as
	// well.
	const FName Empties[] = {FName(), FName(NAME_None), FName(TEXT("")), FName(TEXT("None")), FName(TEXT("nOnE")),
		FName(static_cast<const TCHAR*>(nullptr))};
	for (const FName& Name : Empties)
	{
		EXPECT_TRUE(Name.IsNone());
		// None counts as a valid name, so IsValid cannot be used to test for it.
		EXPECT_TRUE(Name.IsValid());
		EXPECT_EQ(Name, NAME_None);
		EXPECT_STREQ(*Name.ToString(), "None");
	}
	EXPECT_FALSE(FName(TEXT("NoneSuch")).IsNone());
}

TEST(NameTest, FindDoesNotAddToTheTable)
{
	const int32 SizeBefore = FName::GetNameTableSize();
	// With FNAME_Find, unknown text gives None, so the caller cannot tell it from a name that
	// really is None.
	EXPECT_TRUE(FName(TEXT("NameTests_NeverAdded"), FNAME_Find).IsNone());
	EXPECT_EQ(FName::GetNameTableSize(), SizeBefore);

	const FName Added(TEXT("NameTests_AddedOnce"));
	// The lookup finds the entry under another case without storing the new spelling, so the table
	// grows by one in total.
	EXPECT_EQ(FName(TEXT("NAMETESTS_ADDEDONCE"), FNAME_Find), Added);
	EXPECT_EQ(FName::GetNameTableSize(), SizeBefore + 1);
}

// Text must come back unchanged from ToString, while Plain and Number are the two parts it is held
// as.
struct FNumberSplitCase
{
	const TCHAR* Text;
	const TCHAR* Plain; // GetPlainNameString
	int32 Number;       // the stored number
};

TEST(NameTest, TextSplitsIntoPlainPartAndNumberAndJoinsBack)
{
	// The stored number is the suffix plus one, because 0 means that there is none: A_0 is held as
	// 1 and StaticMeshActor_12 as 13. Only the last underscore and the digits after it split off,
	// so A_3_4 keeps A_3 as its plain part. The largest suffix that splits is 2147483646, which
	// becomes the int32 maximum once one is added.
	const FNumberSplitCase Cases[] = {
		{TEXT("A"), TEXT("A"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("A_0"), TEXT("A"), 1},
		{TEXT("A_1"), TEXT("A"), 2},
		{TEXT("StaticMeshActor_12"), TEXT("StaticMeshActor"), 13},
		{TEXT("A_01"), TEXT("A_01"), NAME_NO_NUMBER_INTERNAL}, // a leading zero keeps the text whole
		{TEXT("A_00"), TEXT("A_00"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("A_"), TEXT("A_"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("A1"), TEXT("A1"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("12"), TEXT("12"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("A__3"), TEXT("A_"), 4},
		{TEXT("A_3_4"), TEXT("A_3"), 5},
		{TEXT("A_2147483646"), TEXT("A"), 2147483647},
		{TEXT("A_2147483647"), TEXT("A_2147483647"), NAME_NO_NUMBER_INTERNAL}, // the stored number would not fit
		{TEXT("A_4294967297"), TEXT("A_4294967297"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("A_99999999999"), TEXT("A_99999999999"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("None_2"), TEXT("None"), 3},
	};
	for (const FNumberSplitCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		const FName Name(Case.Text);
		EXPECT_STREQ(*Name.GetPlainNameString(), Case.Plain);
		EXPECT_EQ(Name.GetNumber(), Case.Number);
		EXPECT_STREQ(*Name.ToString(), Case.Text);
		// The length includes the underscore and digits, not just the plain part.
		EXPECT_EQ(Name.GetStringLength(), uint32(FCString::Strlen(Case.Text)));
		// Starting from non-empty text shows that AppendString adds to the string and does not
		// overwrite it.
		FString Appended(TEXT(">"));
		Name.AppendString(Appended);
		EXPECT_STREQ(*Appended, *(FString(TEXT(">")) + Case.Text));
		TCHAR Buffer[FName::StringBufferSize];
		// The return value is the count of characters written, without the terminator.
		EXPECT_EQ(Name.ToString(Buffer), uint32(FCString::Strlen(Case.Text)));
		EXPECT_STREQ(Buffer, Case.Text);
		// Every form of the text makes the same name.
		EXPECT_EQ(FName(FString(Case.Text)), Name);
		// Passing a length still splits the number off when no number is given.
		EXPECT_EQ(FName(FCString::Strlen(Case.Text), Case.Text), Name);
		EXPECT_TRUE(Name == Case.Text);
	}
	// Nothing before the number: an empty plain part, which is None (the number goes with it).
	EXPECT_TRUE(FName(TEXT("_1")).IsNone());
	EXPECT_EQ(FName(TEXT("_1")).GetNumber(), NAME_NO_NUMBER_INTERNAL);
	EXPECT_STREQ(*FName(TEXT("_1")).ToString(), "None");
	// A number on None is not None.
	EXPECT_FALSE(FName(TEXT("None_2")).IsNone());
}

TEST(NameTest, NamesWithNumbersCompareIgnoringCaseAndHashByNumber)
{
	const FName One(TEXT("NameTests_Crate_1"));
	EXPECT_EQ(One, FName(TEXT("nametests_CRATE_1")));
	EXPECT_EQ(GetTypeHash(One), GetTypeHash(FName(TEXT("nametests_CRATE_1"))));
	EXPECT_STREQ(*FName(TEXT("nametests_CRATE_1")).ToString(), "nametests_CRATE_1");
	EXPECT_NE(One, FName(TEXT("NameTests_Crate_2")));
	EXPECT_NE(One, FName(TEXT("NameTests_Crate")));
	// A leading zero keeps the digits in the plain part, so this is a different name from One.
	EXPECT_NE(One, FName(TEXT("NameTests_Crate_01")));
	EXPECT_NE(GetTypeHash(One), GetTypeHash(FName(TEXT("NameTests_Crate_2"))));
	// The last argument, false, leaves the numbers out, so _1 and _7 match.
	EXPECT_TRUE(One.IsEqual(FName(TEXT("NameTests_Crate_7")), ENameCase::IgnoreCase, false));
	EXPECT_FALSE(One.IsEqual(FName(TEXT("NameTests_Crate_7"))));
	EXPECT_FALSE(One.IsEqual(FName(TEXT("NAMETESTS_Crate_1")), ENameCase::CaseSensitive));
	EXPECT_TRUE(One.IsEqual(FName(TEXT("NameTests_Crate_1")), ENameCase::CaseSensitive));
	// The comparison index stands for the plain part without regard to case, so different numbers
	// and spellings share it.
	EXPECT_EQ(One.GetComparisonIndex(), FName(TEXT("NAMETESTS_CRATE_5")).GetComparisonIndex());
	EXPECT_NE(FName(NAME_Actor, 1), NAME_Actor);
	// The number passed is the stored one, so 1 prints as _0.
	EXPECT_EQ(FName(NAME_Actor, 1), FName(TEXT("actor_0")));

	// Text is compared without the table: the plain part ignoring case, then the number's value.
	const struct
	{
		const TCHAR* Text;
		bool bEqual;
	} TextCases[] = {
		{TEXT("NameTests_Crate_1"), true},
		{TEXT("NAMETESTS_CRATE_1"), true},
		{TEXT("NameTests_Crate_01"), true},
		{TEXT("NameTests_Crate_2"), false},
		{TEXT("NameTests_Crate"), false},
		{TEXT("NameTests_Crate_"), false},
		{TEXT("NameTests_Crate_1x"), false},
		{TEXT("NameTests_Crate_4294967297"), false},
		{TEXT("NameTests_Crat_1"), false},
		{TEXT(""), false},
	};
	// Compared as text, _01 has the value 1 and matches, although an FName built from it does not
	// equal One. 4294967297 is 2^32 + 1, which would wrap round to 1 in 32 bits and must not
	// match.
	for (const auto& Case : TextCases)
	{
		SCOPED_TRACE(Case.Text);
		EXPECT_EQ(One == Case.Text, Case.bEqual);
		EXPECT_EQ(Case.Text == One, Case.bEqual);
	}

	// As map keys, names of one plain part are as many keys as numbers.
	TMap<FName, int32> Map;
	for (int32 Number = 0; Number < 1000; ++Number)
	{
		// The inner FName supplies the plain part, and the macro turns the printed number into the
		// stored one by adding one.
		Map.Add(FName(FName(TEXT("NameTests_Crate")), NAME_EXTERNAL_TO_INTERNAL(Number)), Number);
	}
	// Equals the key made for 17, so the count stays at 1000; the negative value shows that the
	// pair was replaced.
	Map.Add(FName(TEXT("NAMETESTS_CRATE_17")), -17);
	ASSERT_EQ(Map.Num(), 1000);
	EXPECT_EQ(Map.FindRef(FName(TEXT("nametests_crate_17"))), -17);
	EXPECT_EQ(Map.FindRef(FName(TEXT("NameTests_Crate_999"))), 999);
	EXPECT_EQ(Map.Find(FName(TEXT("NameTests_Crate_1000"))), nullptr);
	EXPECT_EQ(Map.Find(FName(TEXT("NameTests_Crate"))), nullptr);
}

TEST(NameTest, NumbersAreGivenNotParsedWhenPassedAlongTheText)
{
	// The stored number is the printed one plus one; the text is taken as the plain part.
	EXPECT_STREQ(*FName(TEXT("NameTests_Given"), 13).ToString(), "NameTests_Given_12");
	// A number of 0 means none and the text is not split, so the whole text is the plain part. It
	// prints just like the parsed name, yet the two are not equal, as the check two lines down
	// shows.
	EXPECT_STREQ(*FName(TEXT("NameTests_Given_3"), 0).ToString(), "NameTests_Given_3");
	EXPECT_EQ(FName(TEXT("NameTests_Given_3"), 0).GetNumber(), NAME_NO_NUMBER_INTERNAL);
	EXPECT_NE(FName(TEXT("NameTests_Given_3"), 0), FName(TEXT("NameTests_Given_3")));
	// The last argument, true, asks for the text to be split after all.
	EXPECT_EQ(FName(TEXT("NameTests_Given_3"), 0, FNAME_Add, true), FName(TEXT("NameTests_Given_3")));
	EXPECT_EQ(FName(18, TEXT("NameTests_Given_3"), 0), FName(TEXT("NameTests_Given_3")));
	// The length of 15 cuts the text to NameTests_Given, and the stored 8 prints as _7.
	EXPECT_STREQ(*FName(15, TEXT("NameTests_Given_3"), 8).ToString(), "NameTests_Given_7");

	// FName(Name, Number) keeps the plain part and its spelling, and replaces the number.
	const FName Seven(TEXT("nameTESTS_given_7"));
	// Seven holds 8, which is replaced by 3 and so prints as _2.
	EXPECT_STREQ(*FName(Seven, 3).ToString(), "nameTESTS_given_2");
	EXPECT_STREQ(*FName(Seven, NAME_NO_NUMBER_INTERNAL).ToString(), "nameTESTS_given");
	EXPECT_STREQ(*FName(NAME_Actor, 5).ToString(), "Actor_4");

	// A copy, so setting its number leaves Seven as it was.
	FName Changed = Seven;
	Changed.SetNumber(NAME_EXTERNAL_TO_INTERNAL(41));
	EXPECT_STREQ(*Changed.ToString(), "nameTESTS_given_41");
	EXPECT_STREQ(*Changed.GetPlainNameString(), "nameTESTS_given");
	EXPECT_STREQ(Changed.GetPlainNameCStr(), "nameTESTS_given");

	// The largest stored number prints in full; a short buffer gets as much as fits.
	const FName Largest(TEXT("NameTests_Given"), MAX_int32);
	// MAX_int32 is 2147483647, and the printed number is one less.
	EXPECT_STREQ(*Largest.ToString(), "NameTests_Given_2147483646");
	EXPECT_EQ(FName(TEXT("NameTests_Given_2147483646")), Largest);
	// There is room for 17 characters and the terminator, so only the first digit of the number
	// fits. The returned length is what was written, not what the full name would need.
	TCHAR Short[18];
	EXPECT_EQ(Largest.ToString(Short), 17u);
	EXPECT_STREQ(Short, "NameTests_Given_2");
}

TEST(NameTest, NumbersAddNoTableEntries)
{
	// Made before the size is read, so its own entry is not counted.
	const FName Base(TEXT("NameTests_Counted"));
	const int32 SizeBefore = FName::GetNameTableSize();
	for (int32 Number = 0; Number < 10000; ++Number)
	{
		const FName Numbered(*FString::Printf(TEXT("NameTests_Counted_%d"), Number));
		// ASSERT stops at the first mismatch instead of reporting up to 10000 of them.
		ASSERT_EQ(Numbered, FName(Base, NAME_EXTERNAL_TO_INTERNAL(Number)));
	}
	EXPECT_EQ(FName(TEXT("NameTests_Counted_123456")), FName(Base, 123457));
	EXPECT_EQ(FName::GetNameTableSize(), SizeBefore);
	// Another spelling of the plain part is one entry more, whatever its numbers.
	EXPECT_EQ(FName(TEXT("NAMETESTS_COUNTED_5")), FName(Base, 6));
	// Reuses the entry that the upper-case spelling added with number 5, so the two lines cost one
	// entry together.
	EXPECT_EQ(FName(TEXT("NAMETESTS_COUNTED_6")), FName(Base, 7));
	EXPECT_EQ(FName::GetNameTableSize(), SizeBefore + 1);

	// Finding a numbered name needs only its plain part in the table.
	EXPECT_EQ(FName(TEXT("NameTests_Counted_77"), FNAME_Find), FName(Base, 78));
	// The plain part was never added, so the result is None, and the 77 must be dropped too;
	// otherwise the name would be a numbered None, which is not None.
	EXPECT_TRUE(FName(TEXT("NameTests_Uncounted_77"), FNAME_Find).IsNone());
	EXPECT_EQ(FName(TEXT("NameTests_Uncounted_77"), FNAME_Find).GetNumber(), NAME_NO_NUMBER_INTERNAL);
	EXPECT_EQ(FName::GetNameTableSize(), SizeBefore + 1);
}

TEST(NameTest, ConstructionFromOtherTextForms)
{
	const FName FromLiteral(TEXT("NameTests_Forms"));
	EXPECT_EQ(FName(FString(TEXT("NAMETESTS_FORMS"))), FromLiteral);
	// The length of 9 ends the text after NameTests, so XYZ is not read.
	EXPECT_EQ(FName(9, TEXT("NameTestsXYZ")), FName(TEXT("NAMETESTS")));
	EXPECT_EQ(FName(u"NameTests_Forms"), FromLiteral);
	// The UTF-16 input must come out as the same two characters in the narrow text.
	EXPECT_STREQ(*FName(u"NameTests_\u4e2d\u6587").ToString(), "NameTests_中文");

	FString Appended(TEXT(">"));
	FromLiteral.AppendString(Appended);
	EXPECT_STREQ(*Appended, ">NameTests_Forms");
}

TEST(NameTest, OrderingIsLexicalIgnoringCaseOrFastByEntry)
{
	const FName Apple(TEXT("NameTests_apple"));
	const FName Banana(TEXT("NameTests_BANANA"));
	EXPECT_TRUE(Apple.LexicalLess(Banana));
	EXPECT_FALSE(Banana.LexicalLess(Apple));
	// A name must not be less than itself, as sorting needs a strict order.
	EXPECT_FALSE(Apple.LexicalLess(Apple));
	// Which of the two comes first is left open; exactly one comparison must be true.
	EXPECT_NE(Apple.FastLess(Banana), Banana.FastLess(Apple));

	TArray<FName> Names = {FName(TEXT("NameTests_c")), Banana, Apple};
	// Ignoring case puts apple before BANANA; by character code the capital B would come first.
	Names.Sort(FNameLexicalLess());
	EXPECT_EQ(Names, (TArray<FName>{Apple, Banana, FName(TEXT("NameTests_c"))}));

	// One plain part orders by number, as numbers (2 before 10); different plain parts by the
	// plain parts alone.
	EXPECT_TRUE(FName(TEXT("NameTests_apple_2")).LexicalLess(FName(TEXT("NameTests_APPLE_10"))));
	EXPECT_FALSE(FName(TEXT("NameTests_apple_10")).LexicalLess(FName(TEXT("NameTests_apple_2"))));
	// A name without a number holds 0 and _0 holds 1, so the bare name sorts first.
	EXPECT_TRUE(Apple.LexicalLess(FName(TEXT("NameTests_apple_0"))));
	// The plain parts differ, so 9 against 1 plays no part.
	EXPECT_TRUE(FName(TEXT("NameTests_apple_9")).LexicalLess(FName(TEXT("NameTests_BANANA_1"))));
	EXPECT_EQ(FName(TEXT("NameTests_apple_3")).Compare(FName(TEXT("NAMETESTS_APPLE_3"))), 0);
	const FName Two(TEXT("NameTests_apple_2"));
	const FName Ten(TEXT("NameTests_apple_10"));
	EXPECT_NE(Two.FastLess(Ten), Ten.FastLess(Two));
	EXPECT_EQ(Two.CompareIndexes(FName(TEXT("NameTests_APPLE_2"))), 0);
}

TEST(NameTest, WorksAsMapKeyIgnoringCase)
{
	TMap<FName, int32> Map;
	Map.Add(TEXT("NameTests_Key"), 1);
	Map.Add(TEXT("NAMETESTS_KEY"), 2);
	ASSERT_EQ(Map.Num(), 1);
	EXPECT_EQ(Map.FindRef(TEXT("nametests_key")), 2);
	// Adding an equal key replaces the whole pair, key spelling included, as the engine's map does.
	EXPECT_STREQ(*Map.begin()->Key.ToString(), "NAMETESTS_KEY");
}

// When bIsBool is true, a leading b followed by a capital is dropped as a prefix: bTest becomes
// Test, but bvisible only gets its first letter raised.
struct FDisplayNameCase
{
	const TCHAR* Name;
	bool bIsBool;
	const TCHAR* Expected;
};

TEST(NameTest, NameToDisplayStringFollowsTheEditorRules)
{
	// A capital after a lower-case letter starts a word, and capitals in a row stay together, so
	// MaxHP splits once and HPValue not at all. A digit after a letter also starts a word, and
	// underscores turn into spaces. Small words such as to, at and the become lower case unless
	// they come first, so ToLive keeps its capital; TimeTotal keeps it too, because To is only
	// part of a word there. An opening bracket gets no space before it.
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
