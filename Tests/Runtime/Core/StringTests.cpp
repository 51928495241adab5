/*
 * Checks FString and the character, number and C-string helpers around it: UTF-8 storage, case
 * rules, clamped ranges, in-place edits, splitting and conversion. The tests build their own
 * strings and share no state, so their order does not matter. Result text is mostly compared with
 * EXPECT_STREQ on the dereferenced string, because the == of FString ignores case and would hide a
 * wrong letter case. Tables of cases name the current row through SCOPED_TRACE, so a failure in a
 * loop can be traced to its input.
 */
#include "CoreMinimal.h"
#include "CoreTestPrinters.h"

#include <gtest/gtest.h>

TEST(StringTest, EqualityOperatorsIgnoreCaseButEqualsIsCaseSensitiveByDefault)
{
	const FString Mixed(TEXT("Spawn.Type.Square"));
	const FString Lower(TEXT("spawn.type.square"));

	EXPECT_TRUE(Mixed == Lower);
	EXPECT_TRUE(Mixed == TEXT("SPAWN.TYPE.SQUARE"));
	EXPECT_TRUE(TEXT("spawn.TYPE.square") == Mixed);
	EXPECT_FALSE(Mixed != Lower);
	EXPECT_FALSE(Mixed.Equals(Lower));
	EXPECT_TRUE(Mixed.Equals(Lower, ESearchCase::IgnoreCase));
	EXPECT_TRUE(Mixed.Equals(FString(TEXT("Spawn.Type.Square"))));
	// Compare looks at case unless told otherwise, so it can be nonzero for two strings that ==
	// calls equal.
	EXPECT_NE(Mixed.Compare(Lower), 0);
	EXPECT_EQ(Mixed.Compare(Lower, ESearchCase::IgnoreCase), 0);
	// Strings that are equal under == must share a hash, or a set or map would miss a key that
	// differs only in case.
	EXPECT_EQ(GetTypeHash(Mixed), GetTypeHash(Lower));
	// Neither sorts before the other, so the order agrees with == and a sorted search treats them
	// as one key.
	EXPECT_FALSE(Mixed < Lower || Lower < Mixed);
}

TEST(StringTest, LenCountsUtf8BytesAndEmptyStringsStillGiveText)
{
	const FString Chinese(TEXT("清除预览Actor"));
	// Length is in bytes: four Chinese characters of three bytes each plus the five letters of
	// "Actor" make 17, not 9.
	EXPECT_EQ(Chinese.Len(), 4 * 3 + 5);
	EXPECT_STREQ(*Chinese, "清除预览Actor");

	const FString Empty;
	ASSERT_NE(*Empty, nullptr);
	EXPECT_STREQ(*Empty, "");
	EXPECT_TRUE(Empty.IsEmpty());
	EXPECT_EQ(Empty.Len(), 0);
	// An empty string stores no element, not even a terminator, so operator * cannot count on the
	// array to supply its text.
	EXPECT_TRUE(FString(TEXT("")).GetCharArray().IsEmpty());

	// Upper-casing leaves multi-byte characters alone.
	EXPECT_STREQ(*FString(TEXT("ab中c")).ToUpper(), "AB中C");
}

TEST(StringTest, PrintfFormatsUtf8AndLongOutput)
{
	const FString Name(TEXT("方块"));
	EXPECT_STREQ(*FString::Printf(TEXT("%s=%d (%.2f)"), *Name, 42, 1.5), "方块=42 (1.50)");

	// The result is far longer than a small format buffer. Indices 599 and 600 lie on either side
	// of the seam between the two runs, so a cut or shifted copy would show.
	const FString Long = FString::Printf(TEXT("%s%s"), *FString::ChrN(600, 'a'), *FString::ChrN(600, 'b'));
	EXPECT_EQ(Long.Len(), 1200);
	EXPECT_EQ(Long[599], 'a');
	EXPECT_EQ(Long[600], 'b');

	FString Appended(TEXT("x"));
	Appended.Appendf(TEXT("%d%s"), 7, TEXT("y"));
	EXPECT_STREQ(*Appended, "x7y");
}

TEST(StringTest, SearchHonoursCaseAndDirection)
{
	const FString Text(TEXT("Alpha beta ALPHA"));
	EXPECT_EQ(Text.Find(TEXT("alpha")), 0);
	EXPECT_EQ(Text.Find(TEXT("alpha"), ESearchCase::CaseSensitive), INDEX_NONE);
	// The text has matches at 0 and 11. Searching from the end finds the later one, but the index
	// returned still counts from the start.
	EXPECT_EQ(Text.Find(TEXT("alpha"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 11);
	EXPECT_EQ(Text.Find(TEXT("alpha"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 1), 11);
	// A backward search started at 11 passes over the match that begins there and goes on to 0, so
	// a caller can walk back by handing in the previous result.
	EXPECT_EQ(Text.Find(TEXT("alpha"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, 11), 0);
	EXPECT_TRUE(Text.Contains(TEXT("BETA")));
	EXPECT_FALSE(Text.Contains(TEXT("BETA"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Text.StartsWith(TEXT("alp")));
	EXPECT_FALSE(Text.StartsWith(TEXT("alp"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Text.EndsWith(TEXT("Pha")));
	// An empty suffix is not treated as a match.
	EXPECT_FALSE(Text.EndsWith(TEXT("")));

	int32 Index = 0;
	// Unlike Find, the character searches respect case: the last lowercase 'a' is at 9, in "beta",
	// although 'A' occurs at 11 and 15.
	EXPECT_TRUE(Text.FindLastChar('a', Index));
	EXPECT_EQ(Index, 9);
	// A failed search overwrites the output, so the 9 from the previous call does not survive.
	EXPECT_FALSE(Text.FindChar('z', Index));
	EXPECT_EQ(Index, INDEX_NONE);
}

TEST(StringTest, PiecesClampToTheString)
{
	const FString Text(TEXT("Hello"));
	struct FCase
	{
		const char* Name;
		// Holds the piece itself, because a pointer into the temporary would dangle before the
		// loop reads it.
		FString Actual;
		const TCHAR* Expected;
	};
	// Counts and starts outside the string are cut to what exists instead of failing. A negative
	// start uses up part of the count: Mid(-2, 4) covers positions -2 to 1, of which only 0 and 1
	// exist, giving "He".
	const FCase Cases[] = {
		{"Left", Text.Left(2), TEXT("He")},
		{"LeftTooMany", Text.Left(99), TEXT("Hello")},
		{"LeftNegative", Text.Left(-1), TEXT("")},
		{"LeftChop", Text.LeftChop(2), TEXT("Hel")},
		{"Right", Text.Right(2), TEXT("lo")},
		{"RightChop", Text.RightChop(2), TEXT("llo")},
		{"RightChopTooMany", Text.RightChop(9), TEXT("")},
		{"Mid", Text.Mid(1, 3), TEXT("ell")},
		{"MidToEnd", Text.Mid(3), TEXT("lo")},
		{"MidNegativeStart", Text.Mid(-2, 4), TEXT("He")},
		{"MidPastEnd", Text.Mid(7, 2), TEXT("")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_STREQ(*Case.Actual, Case.Expected);
	}
}

TEST(StringTest, EditingInPlace)
{
	FString Text(TEXT("abc"));
	Text.InsertAt(1, 'X');
	EXPECT_STREQ(*Text, "aXbc");
	// Index 4 equals the length of "aXbc", which is allowed and appends.
	Text.InsertAt(4, FString(TEXT("yz")));
	EXPECT_STREQ(*Text, "aXbcyz");
	Text.RemoveAt(0, 2);
	EXPECT_STREQ(*Text, "bcyz");
	Text += TEXT("!");
	Text += FString(TEXT("?"));
	Text.AppendChar('.');
	EXPECT_STREQ(*Text, "bcyz!?.");
	// Prefix removal ignores case by default, so "BC" takes off "bc", and the result tells that
	// something was removed.
	EXPECT_TRUE(Text.RemoveFromStart(TEXT("BC")));
	EXPECT_TRUE(Text.RemoveFromEnd(TEXT("?.")));
	EXPECT_STREQ(*Text, "yz!");
	Text.RemoveAt(0, 3);
	EXPECT_TRUE(Text.IsEmpty());
	EXPECT_STREQ(*Text, "");

	// Appending a piece of itself.
	FString Self(TEXT("ab"));
	// The source points into the buffer that is about to grow, so the append must cope with that
	// buffer moving. "ab" becomes "abab"; adding the text from offset 1, "bab", then gives
	// "ababbab".
	Self.Append(*Self);
	Self += *Self + 1;
	EXPECT_STREQ(*Self, "ababbab");
	Self += Self; // the whole string, as a string: its storage moves as it grows
	EXPECT_STREQ(*Self, "ababbabababbab");
	FString Empty;
	// Appending nothing must not leave a lone terminator in the array.
	Empty += Empty;
	EXPECT_TRUE(Empty.GetCharArray().IsEmpty());

	// The path operator adds a slash only where one is lacking, so "/Level" does not produce a
	// double slash.
	EXPECT_STREQ(*(FString(TEXT("Game")) / TEXT("Maps") / FString(TEXT("/Level"))), "Game/Maps/Level");
	EXPECT_STREQ(*(TEXT("a") + FString(TEXT("b")) + TEXT("c")), "abc");
}

TEST(StringTest, EmptyReleasesStorageAndResetKeepsIt)
{
	FString Text = FString::ChrN(100, 'x');
	Text.Reset();
	EXPECT_TRUE(Text.IsEmpty());
	// The kept buffer needs room for 100 characters and the terminator; it may be larger, hence
	// the lower bound.
	EXPECT_GE(Text.GetAllocatedSize(), SIZE_T(101));
	Text.Empty();
	EXPECT_EQ(Text.GetAllocatedSize(), SIZE_T(0));
}

TEST(StringTest, SplitAndParseIntoArray)
{
	FString Left, Right;
	// The cut is at the first separator and later ones stay in the right part; searching from the
	// end cuts at the last one instead.
	EXPECT_TRUE(FString(TEXT("Key=Value=More")).Split(TEXT("="), &Left, &Right));
	EXPECT_STREQ(*Left, "Key");
	EXPECT_STREQ(*Right, "Value=More");
	EXPECT_TRUE(FString(TEXT("Key=Value=More")).Split(TEXT("="), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_STREQ(*Left, "Key=Value");
	EXPECT_STREQ(*Right, "More");
	EXPECT_FALSE(FString(TEXT("NoSeparator")).Split(TEXT("="), &Left, &Right));

	TArray<FString> Parts;
	// The last argument drops empty pieces. "a,,b," has four: "a", an empty one, "b" and an empty
	// one after the final comma, so culling leaves two. The array is reused, and the counts show
	// that each call replaces its old contents.
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(","), true), 2);
	EXPECT_EQ(Parts, (TArray<FString>{TEXT("a"), TEXT("b")}));
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(","), false), 4);
	EXPECT_EQ(Parts, (TArray<FString>{TEXT("a"), TEXT(""), TEXT("b"), TEXT("")}));
	// The \r\n pair must not add an empty piece between "one" and "two".
	EXPECT_EQ(FString(TEXT("one\r\ntwo\nthree")).ParseIntoArrayLines(Parts), 3);
	EXPECT_STREQ(*Parts[1], "two");
	// A run of mixed whitespace acts as one separator, and whitespace at either end adds no piece.
	EXPECT_EQ(FString(TEXT("  x \t y\n")).ParseIntoArrayWS(Parts), 2);
	EXPECT_EQ(FString().ParseIntoArray(Parts, TEXT(",")), 0);
}

TEST(StringTest, ReplaceIgnoresCaseByDefault)
{
	const FString Text(TEXT("Cat cat CAT"));
	EXPECT_STREQ(*Text.Replace(TEXT("cat"), TEXT("dog")), "dog dog dog");
	EXPECT_STREQ(*Text.Replace(TEXT("cat"), TEXT("dog"), ESearchCase::CaseSensitive), "Cat dog CAT");
	// An empty search text changes nothing; it would otherwise match at each position.
	EXPECT_STREQ(*Text.Replace(TEXT(""), TEXT("dog")), "Cat cat CAT");

	FString Inline(TEXT("aaa"));
	// Returns the number of replacements, 3, not the new length, 6. The string has to grow because
	// each piece is longer than the one it replaces.
	EXPECT_EQ(Inline.ReplaceInline(TEXT("a"), TEXT("bb")), 3);
	EXPECT_STREQ(*Inline, "bbbbbb");

	const FString Quoted(TEXT("say \"hi\"\n"));
	EXPECT_STREQ(*Quoted.ReplaceCharWithEscapedChar(), "say \\\"hi\\\"\\n");
	EXPECT_STREQ(*Quoted.ReplaceCharWithEscapedChar().ReplaceEscapedCharWithChar(), *Quoted);
	// Only the quotes are escaped here; the newline stays a raw character, unlike with
	// ReplaceCharWithEscapedChar.
	EXPECT_STREQ(*Quoted.ReplaceQuotesWithEscapedQuotes(), "say \\\"hi\\\"\n");
}

TEST(StringTest, TrimmingAndCase)
{
	EXPECT_STREQ(*FString(TEXT(" \t x y \r\n")).TrimStartAndEnd(), "x y");
	EXPECT_STREQ(*FString(TEXT("  x ")).TrimStart(), "x ");
	EXPECT_STREQ(*FString(TEXT("  x ")).TrimEnd(), "  x");
	// With nothing but whitespace the scans from both ends meet, and the result must be empty.
	EXPECT_STREQ(*FString(TEXT("   ")).TrimStartAndEnd(), "");
	bool bQuotesRemoved = false;
	EXPECT_STREQ(*FString(TEXT("\"q\"")).TrimQuotes(&bQuotesRemoved), "q");
	EXPECT_TRUE(bQuotesRemoved);
	EXPECT_STREQ(*FString(TEXT("MiXeD")).ToLower(), "mixed");
	EXPECT_STREQ(*FString(TEXT("MiXeD")).ToUpper(), "MIXED");
	EXPECT_TRUE(FString(TEXT("Actor_12")).MatchesWildcard(TEXT("actor_*")));
	EXPECT_TRUE(FString(TEXT("Actor_12")).MatchesWildcard(TEXT("*_1?")));
	// The pattern must cover the whole string: "*_1" leaves the final 2 unmatched, while the ? in
	// "*_1?" takes exactly that one character.
	EXPECT_FALSE(FString(TEXT("Actor_12")).MatchesWildcard(TEXT("*_1")));
}

TEST(StringTest, NumbersToAndFromText)
{
	struct FFloatCase
	{
		double Value;
		int32 MinDigits;
		const TCHAR* Expected;
	};
	// MinDigits is a lower limit for the decimals, so 3.0 prints as "3" with 0 and "3.0" with 1.
	// Negative zero loses its sign. 0.1f is slightly more than 0.1 once widened to double, and
	// that excess must not be printed.
	const FFloatCase FloatCases[] = {
		{1.5, 1, TEXT("1.5")},
		{3.0, 1, TEXT("3.0")},
		{3.0, 0, TEXT("3")},
		{-0.0, 1, TEXT("0.0")},
		{0.1f, 1, TEXT("0.1")},
		{-2.25, 3, TEXT("-2.250")},
		{100.0, 2, TEXT("100.00")},
	};
	for (const FFloatCase& Case : FloatCases)
	{
		SCOPED_TRACE(Case.Expected);
		EXPECT_STREQ(*FString::SanitizeFloat(Case.Value, Case.MinDigits), Case.Expected);
	}

	struct FNumericCase
	{
		const TCHAR* Text;
		bool bIsNumeric;
	};
	// An optional sign, digits and at most one point are accepted. Exponents, leading spaces, a
	// lone sign and empty text are not.
	const FNumericCase NumericCases[] = {{TEXT("12"), true}, {TEXT("-1.5"), true}, {TEXT("+.5"), true},
		{TEXT("1.2.3"), false}, {TEXT("1e5"), false}, {TEXT(""), false}, {TEXT("-"), false}, {TEXT(" 1"), false}};
	for (const FNumericCase& Case : NumericCases)
	{
		SCOPED_TRACE(Case.Text);
		EXPECT_EQ(FString(Case.Text).IsNumeric(), Case.bIsNumeric);
	}

	EXPECT_STREQ(*FString::FromInt(-42), "-42");
	EXPECT_STREQ(*LexToString(true), "true");
	// The operand is widened before the shift, since a 32-bit value cannot be shifted by 40.
	EXPECT_STREQ(*LexToString(int64(1) << 40), "1099511627776");
	// Six decimals are written here, unlike SanitizeFloat, which drops the trailing zeros it does
	// not need.
	EXPECT_STREQ(*LexToString(1.5f), "1.500000");
	EXPECT_STREQ(*FString::Join(TArray<int32>{1, 2, 3}, TEXT(", ")), "1, 2, 3");

	int32 IntValue = 0;
	LexFromString(IntValue, TEXT("17"));
	EXPECT_EQ(IntValue, 17);
	float FloatValue = 0.f;
	Lex::FromString(FloatValue, TEXT("2.5"));
	EXPECT_EQ(FloatValue, 2.5f);
	bool bValue = false;
	LexFromString(bValue, TEXT("True"));
	EXPECT_TRUE(bValue);

	EXPECT_TRUE(LexTryParseString(IntValue, TEXT("-8")));
	EXPECT_EQ(IntValue, -8);
	// The whole text must be a number that fits the type: trailing letters, a fraction, and a
	// value above 2147483647 are refused.
	EXPECT_FALSE(LexTryParseString(IntValue, TEXT("8x")));
	EXPECT_FALSE(LexTryParseString(IntValue, TEXT("1.5")));
	EXPECT_FALSE(LexTryParseString(IntValue, TEXT("99999999999")));
	// The failed attempts left the value from the last successful parse in place.
	EXPECT_EQ(IntValue, -8);
	uint8 ByteValue = 0;
	EXPECT_FALSE(LexTryParseString(ByteValue, TEXT("256")));
	// A negative number must be refused for an unsigned type, not wrapped to 255.
	EXPECT_FALSE(LexTryParseString(ByteValue, TEXT("-1")));
	EXPECT_TRUE(LexTryParseString(FloatValue, TEXT("-0.25")));
	EXPECT_EQ(FloatValue, -0.25f);
	EXPECT_FALSE(LexTryParseString(bValue, TEXT("maybe")));
}

TEST(StringTest, CStringHelpers)
{
	struct FBoolCase
	{
		const TCHAR* Text;
		bool bExpected;
	};
	// Known words match in any case and nonzero numbers are true; an unknown word counts as false,
	// not as an error.
	const FBoolCase BoolCases[] = {{TEXT("true"), true}, {TEXT("YES"), true}, {TEXT("On"), true}, {TEXT("1"), true},
		{TEXT("7"), true}, {TEXT("false"), false}, {TEXT("no"), false}, {TEXT("off"), false}, {TEXT("0"), false},
		{TEXT("banana"), false}};
	for (const FBoolCase& Case : BoolCases)
	{
		SCOPED_TRACE(Case.Text);
		EXPECT_EQ(FCString::ToBool(Case.Text), Case.bExpected);
	}
	// Parsing stops at the first character that is not a digit, whereas LexTryParseString refuses
	// such text.
	EXPECT_EQ(FCString::Atoi(TEXT("12abc")), 12);
	EXPECT_EQ(FCString::Atoi64(TEXT("-9000000000")), -9000000000LL);
	EXPECT_DOUBLE_EQ(FCString::Atod(TEXT("0.125")), 0.125);
	// This holds only when case is ignored: by byte value 'a' is 97 and 'B' is 66.
	EXPECT_LT(FCString::Stricmp(TEXT("apple"), TEXT("BANANA")), 0);
	EXPECT_EQ(FCString::Strnicmp(TEXT("HelloWorld"), TEXT("helloTHERE"), 5), 0);
	// The result points into the searched text, so it shows that text's case, not the pattern's.
	EXPECT_STREQ(FCString::Stristr(TEXT("find the NEEDLE here"), TEXT("needle")), "NEEDLE here");
	EXPECT_EQ(FCString::Stristr(TEXT("abc"), TEXT("d")), nullptr);

	EXPECT_TRUE(FChar::IsAlpha('a'));
	// A byte above 0x7F is only part of a UTF-8 character. Treating 0xE4 as a Latin-1 letter and
	// changing its case would corrupt the character it belongs to.
	EXPECT_FALSE(FChar::IsAlpha(TCHAR(0xE4)));
	EXPECT_FALSE(FChar::IsUpper(TCHAR(0xC3)));
	EXPECT_EQ(FChar::ToUpper(TCHAR(0xE4)), TCHAR(0xE4));
	EXPECT_TRUE(FChar::IsWhitespace('\t'));
}

TEST(StringTest, OutOfRangeIndexStops)
{
	const FString Text(TEXT("ab"));
	// Valid indices are 0 and 1. Index 2, just past the last character, must fail the check even
	// though a terminator follows the text.
	EXPECT_DEATH((void)Text[2], "IsValidIndex\\(Index\\)");
}
