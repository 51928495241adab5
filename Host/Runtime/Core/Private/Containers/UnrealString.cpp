/*
 * Implements FString on top of a TCHAR array, together with its hash and the text-to-number
 * parsers. The array is either completely empty or holds the text plus one terminating zero, and
 * nearly every special case here exists to keep that rule. Text from the constructors and from
 * most building methods passes through AppendChars, which stops at an embedded zero so that Len()
 * and the C-string length agree. The const methods build a new string or copy and call their
 * inline twin, while the inline ones edit the array in place or replace it. Lengths and indexes
 * count TCHARs, which are single bytes here.
 */
#include "Containers/UnrealString.h"

#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <limits>

namespace
{
	bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
	}

	bool RangeEquals(const TCHAR* A, const TCHAR* B, int32 Count, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::CaseSensitive ? FCString::Strncmp(A, B, SIZE_T(Count)) == 0
														: FCString::Strnicmp(A, B, SIZE_T(Count)) == 0;
	}

	int32 ClampInt(int32 Value, int32 Lo, int32 Hi)
	{
		return Value < Lo ? Lo : (Value > Hi ? Hi : Value);
	}

	// Walks text and pattern together and remembers only the latest '*'. On a mismatch that star
	// takes one more character and matching resumes behind it. For "abcb" against "a*b", the star
	// first takes nothing, fails at 'c', then grows to "bc" and the final 'b' matches. A '?' takes
	// exactly one TCHAR.
	bool WildcardMatches(const TCHAR* Text, const TCHAR* Pattern, ESearchCase::Type SearchCase)
	{
		// Iterative matcher with single-star backtracking.
		const TCHAR* StarPattern = nullptr;
		const TCHAR* StarText = nullptr;
		while (*Text)
		{
			if (*Pattern == '*')
			{
				// Tested before the literal comparison, so a '*' in the pattern is always a
				// wildcard, even when the text has a '*' at that place.
				StarPattern = ++Pattern;
				StarText = Text;
			}
			else if (*Pattern == '?' || (*Pattern && CharsEqual(*Pattern, *Text, SearchCase)))
			{
				++Pattern;
				++Text;
			}
			else if (StarPattern)
			{
				Pattern = StarPattern;
				Text = ++StarText;
			}
			else
			{
				return false;
			}
		}
		// The text is used up, so only stars, which may match nothing, can remain in a matching
		// pattern.
		while (*Pattern == '*')
		{
			++Pattern;
		}
		return *Pattern == 0;
	}
} // namespace

FString::FString(const ANSICHAR* Str)
{
	if (Str && *Str)
	{
		AppendChars(Str, FCString::Strlen(Str));
	}
}

FString::FString(const WIDECHAR* Str)
{
	if (Str && *Str)
	{
		const std::string Utf8 = UE::Core::Utf16ToUtf8(Str);
		AppendChars(Utf8.data(), int32(Utf8.size()));
	}
}

FString::FString(int32 InCount, const TCHAR* InSrc)
{
	if (InSrc && InCount > 0)
	{
		AppendChars(InSrc, InCount);
	}
}

FString::FString(std::string_view Str)
{
	if (!Str.empty())
	{
		AppendChars(Str.data(), int32(Str.size()));
	}
}

FString::FString(const FString& Other, int32 ExtraSlack)
{
	// Num() counts the terminator, except in an empty string, which has none; the extra 1 makes
	// room for it. "abc" with slack 5 reserves 4 + 5 = 9, an empty string reserves 0 + 5 + 1 = 6.
	Data.Reserve(Other.Data.Num() + ExtraSlack + (Other.Data.Num() == 0 && ExtraSlack > 0 ? 1 : 0));
	Data.Append(Other.Data);
}

FString::FString(FString&& Other, int32 ExtraSlack)
	: Data(MoveTemp(Other.Data))
{
	Data.Reserve(Data.Num() + ExtraSlack + (Data.Num() == 0 && ExtraSlack > 0 ? 1 : 0));
}

FString& FString::operator=(const TCHAR* Other)
{
	// Other may point into this string's buffer, which the Reset and Append below would overwrite
	// while reading from it.
	if (Other >= Data.GetData() && Data.GetData() && Other < Data.GetData() + Data.Num())
	{
		// Assigning a piece of ourselves.
		FString Copy(Other);
		*this = MoveTemp(Copy);
		return *this;
	}
	const int32 Length = FCString::Strlen(Other);
	// An empty source leaves the array without elements, not with a lone terminator.
	Data.Reset(Length ? Length + 1 : 0);
	if (Length)
	{
		Data.Append(Other, Length);
		Data.Add(0);
	}
	return *this;
}

void FString::Empty(int32 Slack)
{
	// Slack is in characters, so one more element is asked for to hold the terminator; zero slack
	// asks for no storage at all.
	Data.Empty(Slack ? Slack + 1 : 0);
}

void FString::Reset(int32 NewReservedSize)
{
	Data.Reset(NewReservedSize ? NewReservedSize + 1 : 0);
}

void FString::Reserve(int32 CharacterCount)
{
	check(CharacterCount >= 0);
	if (CharacterCount > 0)
	{
		Data.Reserve(CharacterCount + 1);
	}
}

FString& FString::AppendChar(TCHAR InChar)
{
	check(InChar != 0);
	if (Data.Num() == 0)
	{
		Data.Add(InChar);
		Data.Add(0);
	}
	else
	{
		// The old terminator's place takes the new character and a fresh terminator goes behind
		// it.
		Data.Last() = InChar;
		Data.Add(0);
	}
	return *this;
}

namespace
{
	// Where the first terminator of Str[0, Count) is, or Count. Most appends are a few characters
	// (a name, an indent, a line end): those are checked a word at a time without a library call.
	int32 LengthBeforeTerminator(const TCHAR* Str, int32 Count)
	{
		static_assert(sizeof(TCHAR) == 1, "the word test below assumes one-byte characters");
		if (Count > 32)
		{
			// Long runs go to memchr, where the cost of the call no longer matters.
			const void* Terminator = std::memchr(Str, 0, SIZE_T(Count));
			return Terminator ? int32(static_cast<const TCHAR*>(Terminator) - Str) : Count;
		}
		auto HasZeroByte = [](const TCHAR* At) {
			constexpr uint64 Ones = 0x0101010101010101ull;
			constexpr uint64 Highs = 0x8080808080808080ull;
			uint64 Word;
			// memcpy allows the word to be read from any address, aligned or not.
			std::memcpy(&Word, At, sizeof(Word));
			// A zero byte borrows when 1 is subtracted and so gets its high bit set, while ~Word
			// rules out bytes that had that bit already. 0x00 leaves 0x80, 0x41 leaves 0 and 0xC3
			// leaves 0. A borrow can mark a byte above a real zero too, so the test says whether
			// there is a zero, not where.
			return ((Word - Ones) & ~Word & Highs) != 0;
		};
		auto FirstZeroFrom = [Str, Count](int32 Index) {
			while (Index < Count && Str[Index] != 0)
			{
				++Index;
			}
			return Index;
		};
		// There is no full word to read, and reading one would run past the range.
		if (Count < 8)
		{
			return FirstZeroFrom(0);
		}
		int32 Index = 0;
		for (; Index + 8 <= Count; Index += 8)
		{
			if (HasZeroByte(Str + Index))
			{
				return FirstZeroFrom(Index);
			}
		}
		// The last few characters, as the (overlapping) last word: what it shares with the words
		// before holds no zero, so its first zero is the string's.
		return Index < Count && HasZeroByte(Str + Count - 8) ? FirstZeroFrom(Count - 8) : Count;
	}
} // namespace

FString& FString::AppendChars(const TCHAR* Str, int32 Count)
{
	check(Count >= 0);
	if (Count == 0 || Str == nullptr)
	{
		return *this;
	}
	// Stop at an embedded terminator so Len() always equals the C-string length.
	Count = LengthBeforeTerminator(Str, Count);
	if (Count == 0)
	{
		return *this;
	}
	// The source lies in this string's own buffer, which growing may move, so it is copied out
	// first. The copy starts with an empty array and therefore does not come back to this branch.
	if (Data.Num() && Str >= Data.GetData() && Str < Data.GetData() + Data.Num())
	{
		FString Copy(Count, Str);
		return Append(Copy);
	}
	const int32 OldLen = Len();
	// Room for old text, new text and terminator. Appending "cd" to "ab" sizes the array to 5,
	// writes at index 2 over the old terminator and puts the new one at index 4.
	Data.SetNumUninitialized(OldLen + Count + 1, false);
	FMemory::Memcpy(Data.GetData() + OldLen, Str, SIZE_T(Count));
	Data.GetData()[OldLen + Count] = 0;
	return *this;
}

// AppendChars without the search for a zero. The caller must guarantee that the range holds none,
// or Len() would no longer equal the C-string length.
FString& FString::AppendCharsWithoutZero(const TCHAR* Str, int32 Count)
{
	if (Count == 0 || (Data.Num() && Str >= Data.GetData() && Str < Data.GetData() + Data.Num()))
	{
		// Nothing, or this string's own text, which growing may move: the careful way.
		return AppendChars(Str, Count);
	}
	const int32 OldLen = Len();
	Data.SetNumUninitialized(OldLen + Count + 1, false);
	FMemory::Memcpy(Data.GetData() + OldLen, Str, SIZE_T(Count));
	Data.GetData()[OldLen + Count] = 0;
	return *this;
}

FString& FString::Appendf(const TCHAR* Fmt, ...)
{
	va_list Args;
	va_start(Args, Fmt);
	// Formatting finishes before this string is touched, so the arguments may point at its own
	// text.
	FString Formatted = PrintfImpl(Fmt, Args);
	va_end(Args);
	return Append(Formatted);
}

// Joins two path parts with exactly one slash between them where they meet: "a" and "b", "a/" and
// "b", or "a/" and "/b" all give "a/b". An empty right side adds nothing, not even a slash, and an
// empty left side takes the right one as it is, leading slash included.
FString& FString::operator/=(const TCHAR* Str)
{
	if (Str == nullptr || *Str == 0)
	{
		return *this;
	}
	if (Len() > 0)
	{
		const bool bLeftHasSlash = Data.GetData()[Len() - 1] == '/';
		const bool bRightHasSlash = *Str == '/';
		if (!bLeftHasSlash && !bRightHasSlash)
		{
			AppendChar('/');
		}
		else if (bLeftHasSlash && bRightHasSlash)
		{
			++Str;
		}
	}
	return Append(Str);
}

void FString::InsertAt(int32 Index, TCHAR Character)
{
	check(Character != 0);
	checkf(Index >= 0 && Index <= Len(), TEXT("String insert index %d out of range 0..%d"), int(Index), int(Len()));
	if (Data.Num() == 0)
	{
		// An empty string has no terminator for the new character to go in front of; AppendChar
		// writes both.
		AppendChar(Character);
	}
	else
	{
		Data.Insert(Character, Index);
	}
}

void FString::InsertAt(int32 Index, const FString& Characters)
{
	checkf(Index >= 0 && Index <= Len(), TEXT("String insert index %d out of range 0..%d"), int(Index), int(Len()));
	if (Characters.IsEmpty())
	{
		return;
	}
	if (Data.Num() == 0)
	{
		*this = Characters;
	}
	else
	{
		Data.Insert(Characters.Data.GetData(), Characters.Len(), Index);
	}
}

void FString::RemoveAt(int32 Index, int32 Count, bool bAllowShrinking)
{
	// The limit is Len(), not the array size, so the terminator can never be removed.
	checkf(Index >= 0 && Count >= 0 && Index + Count <= Len(), TEXT("String RemoveAt(%d, %d) out of range for length %d"),
		int(Index), int(Count), int(Len()));
	if (Count == 0)
	{
		return;
	}
	Data.RemoveAt(Index, Count, bAllowShrinking);
	// Only the terminator is left. It is dropped as well to return to the empty form, keeping the
	// capacity if shrinking is not allowed.
	if (Data.Num() == 1)
	{
		Data.Empty(bAllowShrinking ? 0 : Data.Max());
	}
}

bool FString::RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase)
{
	// An empty prefix removes nothing and reports false, in line with StartsWith.
	if (InPrefix == nullptr || *InPrefix == 0)
	{
		return false;
	}
	if (StartsWith(InPrefix, SearchCase))
	{
		RemoveAt(0, FCString::Strlen(InPrefix));
		return true;
	}
	return false;
}

bool FString::RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase)
{
	if (InSuffix == nullptr || *InSuffix == 0)
	{
		return false;
	}
	if (EndsWith(InSuffix, SearchCase))
	{
		const int32 SuffixLen = FCString::Strlen(InSuffix);
		RemoveAt(Len() - SuffixLen, SuffixLen);
		return true;
	}
	return false;
}

FString FString::Left(int32 Count) const
{
	return FString(ClampInt(Count, 0, Len()), **this);
}

FString FString::LeftChop(int32 Count) const
{
	// Chopping more than there is gives a negative length, which the clamp turns into an empty
	// result.
	return FString(ClampInt(Len() - Count, 0, Len()), **this);
}

FString FString::Right(int32 Count) const
{
	const int32 Length = Len();
	const int32 Start = Length - ClampInt(Count, 0, Length);
	return FString(Length - Start, **this + Start);
}

FString FString::RightChop(int32 Count) const
{
	const int32 Length = Len();
	const int32 Start = ClampInt(Count, 0, Length);
	return FString(Length - Start, **this + Start);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	const int32 Length = Len();
	if (Count < 0)
	{
		return FString();
	}
	// Summed in 64 bits, so a Count of the largest int32 can mean "to the end" without
	// overflowing. A negative Start uses up part of Count: Mid(-2, 5) of "abcdef" ends at 3 and
	// gives "abc".
	int64 End = int64(Start) + Count;
	const int32 ClampedStart = ClampInt(Start, 0, Length);
	End = End < ClampedStart ? ClampedStart : (End > Length ? Length : End);
	return FString(int32(End) - ClampedStart, **this + ClampedStart);
}

void FString::LeftInline(int32 Count, bool bAllowShrinking)
{
	const int32 Length = Len();
	Count = ClampInt(Count, 0, Length);
	RemoveAt(Count, Length - Count, bAllowShrinking);
}

void FString::LeftChopInline(int32 Count, bool bAllowShrinking)
{
	const int32 Length = Len();
	const int32 Keep = ClampInt(Length - Count, 0, Length);
	RemoveAt(Keep, Length - Keep, bAllowShrinking);
}

void FString::RightInline(int32 Count, bool bAllowShrinking)
{
	const int32 Length = Len();
	const int32 Keep = ClampInt(Count, 0, Length);
	RemoveAt(0, Length - Keep, bAllowShrinking);
}

void FString::RightChopInline(int32 Count, bool bAllowShrinking)
{
	const int32 Length = Len();
	RemoveAt(0, ClampInt(Count, 0, Length), bAllowShrinking);
}

void FString::MidInline(int32 Start, int32 Count, bool bAllowShrinking)
{
	*this = Mid(Start, Count);
	if (bAllowShrinking)
	{
		Shrink();
	}
}

int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	if (SubStr == nullptr)
	{
		return INDEX_NONE;
	}
	const int32 Length = Len();
	const int32 SubLen = FCString::Strlen(SubStr);
	const TCHAR* Text = **this;
	if (SearchDir == ESearchDir::FromStart)
	{
		const int32 Start = StartPosition == INDEX_NONE ? 0 : ClampInt(StartPosition, 0, Length);
		for (int32 Index = Start; Index + SubLen <= Length; ++Index)
		{
			if (RangeEquals(Text + Index, SubStr, SubLen, SearchCase))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	// From the end: the match must start before StartPosition (the whole string by default).
	const int32 End = (StartPosition == INDEX_NONE || StartPosition > Length) ? Length : StartPosition;
	// Starting at End - SubLen means that a match has to fit completely before End. In "a/b/c",
	// searching for "/" gives 3, and with StartPosition 3 it gives 1.
	for (int32 Index = End - SubLen; Index >= 0; --Index)
	{
		if (RangeEquals(Text + Index, SubStr, SubLen, SearchCase))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool FString::FindChar(TCHAR InChar, int32& Index) const
{
	const int32 Length = Len();
	for (int32 Cursor = 0; Cursor < Length; ++Cursor)
	{
		if (Data.GetData()[Cursor] == InChar)
		{
			Index = Cursor;
			return true;
		}
	}
	// Index is written on failure too, so a caller's earlier value does not survive.
	Index = INDEX_NONE;
	return false;
}

bool FString::FindLastChar(TCHAR InChar, int32& Index) const
{
	for (int32 Cursor = Len() - 1; Cursor >= 0; --Cursor)
	{
		if (Data.GetData()[Cursor] == InChar)
		{
			Index = Cursor;
			return true;
		}
	}
	Index = INDEX_NONE;
	return false;
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	// Strings of different length cannot be equal, and knowing the lengths match lets one count
	// serve for both sides.
	if (Len() != Other.Len())
	{
		return false;
	}
	return RangeEquals(**this, *Other, Len(), SearchCase);
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other) : FCString::Stricmp(**this, *Other);
}

bool FString::StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase) const
{
	// An empty prefix counts as no match, not as a match with everything; EndsWith follows the
	// same rule.
	if (InPrefix == nullptr || *InPrefix == 0)
	{
		return false;
	}
	const int32 PrefixLen = FCString::Strlen(InPrefix);
	return PrefixLen <= Len() && RangeEquals(**this, InPrefix, PrefixLen, SearchCase);
}

bool FString::StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase) const
{
	return StartsWith(*InPrefix, SearchCase);
}

bool FString::EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase) const
{
	if (InSuffix == nullptr || *InSuffix == 0)
	{
		return false;
	}
	const int32 SuffixLen = FCString::Strlen(InSuffix);
	// The length test comes first, because a longer suffix would put the start of the comparison
	// before the text.
	return SuffixLen <= Len() && RangeEquals(**this + Len() - SuffixLen, InSuffix, SuffixLen, SearchCase);
}

bool FString::EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase) const
{
	return EndsWith(*InSuffix, SearchCase);
}

bool FString::MatchesWildcard(const TCHAR* Wildcard, ESearchCase::Type SearchCase) const
{
	return WildcardMatches(**this, Wildcard ? Wildcard : TEXT(""), SearchCase);
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase,
	ESearchDir::Type SearchDir) const
{
	const int32 Index = Find(InS, SearchCase, SearchDir);
	// An empty separator is refused, even though Find can report a position for it. On failure
	// neither output is written.
	if (Index == INDEX_NONE || InS.IsEmpty())
	{
		return false;
	}
	// Copy first: an output may be this string.
	FString LeftPart = Left(Index);
	FString RightPart = Mid(Index + InS.Len());
	if (LeftS)
	{
		*LeftS = MoveTemp(LeftPart);
	}
	if (RightS)
	{
		*RightS = MoveTemp(RightPart);
	}
	return true;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* pchDelim, bool InCullEmpty) const
{
	check(pchDelim != nullptr);
	return ParseIntoArray(OutArray, &pchDelim, 1, InCullEmpty);
}

// Cuts at each delimiter, compared with case. "a,,b" at "," gives "a", "" and "b", or just "a" and
// "b" when culling. A delimiter at the end adds a last empty piece unless culled, but an empty
// string gives no pieces in either mode.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims,
	bool InCullEmpty) const
{
	OutArray.Reset();
	const TCHAR* Text = **this;
	const int32 Length = Len();
	if (Length == 0)
	{
		return 0;
	}
	int32 PieceStart = 0;
	int32 Cursor = 0;
	while (Cursor < Length)
	{
		int32 MatchLength = 0;
		for (int32 DelimIndex = 0; DelimIndex < NumDelims; ++DelimIndex)
		{
			const int32 DelimLength = FCString::Strlen(DelimArray[DelimIndex]);
			// Delimiters are tried in array order and the first match wins, so a longer one must
			// be listed before its own prefix. Empty ones are skipped, as they would match without
			// advancing.
			if (DelimLength > 0 && FCString::Strncmp(Text + Cursor, DelimArray[DelimIndex], SIZE_T(DelimLength)) == 0)
			{
				MatchLength = DelimLength;
				break;
			}
		}
		if (MatchLength > 0)
		{
			if (!InCullEmpty || Cursor > PieceStart)
			{
				OutArray.Emplace(Cursor - PieceStart, Text + PieceStart);
			}
			Cursor += MatchLength;
			PieceStart = Cursor;
		}
		else
		{
			++Cursor;
		}
	}
	if (!InCullEmpty || Length > PieceStart)
	{
		OutArray.Emplace(Length - PieceStart, Text + PieceStart);
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* pchExtraDelim, bool InCullEmpty) const
{
	const TCHAR* Delims[] = {TEXT(" "), TEXT("\t"), TEXT("\r"), TEXT("\n"), pchExtraDelim ? pchExtraDelim : TEXT("")};
	// The fifth delimiter is passed only if the caller gave a non-empty one.
	return ParseIntoArray(OutArray, Delims, pchExtraDelim && *pchExtraDelim ? 5 : 4, InCullEmpty);
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool InCullEmpty) const
{
	// "\r\n" has to come before "\r", or each CRLF would be cut twice and yield an extra empty
	// line.
	const TCHAR* Delims[] = {TEXT("\r\n"), TEXT("\n"), TEXT("\r")};
	return ParseIntoArray(OutArray, Delims, 3, InCullEmpty);
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

// Works from left to right and does not search the replaced text again, so replacing "aa" by "b"
// in "aaa" gives "ba" and returns 1. The result is built separately, which keeps Text valid during
// the loop.
int32 FString::ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText, ESearchCase::Type SearchCase)
{
	if (SearchText == nullptr || *SearchText == 0 || IsEmpty())
	{
		return 0;
	}
	const int32 SearchLen = FCString::Strlen(SearchText);
	const FString Replacement(ReplacementText ? ReplacementText : TEXT(""));
	FString Result;
	Result.Reserve(Len());
	int32 NumReplacements = 0;
	int32 Cursor = 0;
	const int32 Length = Len();
	const TCHAR* Text = **this;
	while (Cursor < Length)
	{
		if (Cursor + SearchLen <= Length && RangeEquals(Text + Cursor, SearchText, SearchLen, SearchCase))
		{
			Result.Append(Replacement);
			Cursor += SearchLen;
			++NumReplacements;
		}
		else
		{
			Result.AppendChar(Text[Cursor]);
			++Cursor;
		}
	}
	// Without a match this string keeps its own buffer untouched.
	if (NumReplacements)
	{
		*this = MoveTemp(Result);
	}
	return NumReplacements;
}

void FString::ReplaceCharInline(TCHAR SearchChar, TCHAR ReplacementChar, ESearchCase::Type SearchCase)
{
	// Writing a zero into the text would end the C string early while Len() stayed the same.
	check(ReplacementChar != 0);
	for (TCHAR& Char : *this)
	{
		if (CharsEqual(Char, SearchChar, SearchCase))
		{
			Char = ReplacementChar;
		}
	}
}

FString FString::ReplaceQuotesWithEscapedQuotes() const
{
	FString Result;
	bool bEscaped = false;
	for (TCHAR Char : *this)
	{
		if (Char == '"' && !bEscaped)
		{
			Result.AppendChar('\\');
		}
		// True only after an odd number of backslashes. A quote behind one backslash is already
		// escaped and stays as it is; behind two, the pair is a literal backslash and the quote
		// gets its own.
		bEscaped = (Char == '\\') && !bEscaped;
		Result.AppendChar(Char);
	}
	return Result;
}

namespace
{
	struct FEscapePair
	{
		TCHAR Char;
		TCHAR Code;
	};
	// Backslash first, so that escaping does not re-escape the backslashes it wrote.
	constexpr FEscapePair EscapePairs[] = {{'\\', '\\'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}, {'\'', '\''}, {'"', '"'}};

	// A null list selects every pair in the table.
	bool IsSelected(const TArray<TCHAR>* Chars, TCHAR Char)
	{
		return Chars == nullptr || Chars->Contains(Char);
	}
} // namespace

FString FString::ReplaceCharWithEscapedChar(const TArray<TCHAR>* Chars) const
{
	FString Result;
	Result.Reserve(Len());
	for (TCHAR Char : *this)
	{
		bool bEscaped = false;
		for (const FEscapePair& Pair : EscapePairs)
		{
			if (Pair.Char == Char && IsSelected(Chars, Char))
			{
				Result.AppendChar('\\');
				Result.AppendChar(Pair.Code);
				bEscaped = true;
				break;
			}
		}
		if (!bEscaped)
		{
			Result.AppendChar(Char);
		}
	}
	return Result;
}

FString FString::ReplaceEscapedCharWithChar(const TArray<TCHAR>* Chars) const
{
	FString Result;
	Result.Reserve(Len());
	const int32 Length = Len();
	const TCHAR* Text = **this;
	for (int32 Index = 0; Index < Length; ++Index)
	{
		// A backslash at the very end has nothing to escape and is copied like any other
		// character.
		if (Text[Index] == '\\' && Index + 1 < Length)
		{
			bool bReplaced = false;
			for (const FEscapePair& Pair : EscapePairs)
			{
				if (Pair.Code == Text[Index + 1] && IsSelected(Chars, Pair.Char))
				{
					Result.AppendChar(Pair.Char);
					// Skips the code character, so the second backslash of a pair cannot start
					// another escape: two backslashes and an 'n' become one backslash and an 'n',
					// not a line break. An unknown code such as \q keeps both characters.
					++Index;
					bReplaced = true;
					break;
				}
			}
			if (bReplaced)
			{
				continue;
			}
		}
		Result.AppendChar(Text[Index]);
	}
	return Result;
}

FString FString::TrimStartAndEnd() const
{
	FString Result(*this);
	Result.TrimStartAndEndInline();
	return Result;
}

void FString::TrimStartAndEndInline()
{
	// The end goes first so that removing the start has fewer characters to move.
	TrimEndInline();
	TrimStartInline();
}

FString FString::TrimStart() const
{
	FString Result(*this);
	Result.TrimStartInline();
	return Result;
}

void FString::TrimStartInline()
{
	int32 Count = 0;
	while (Count < Len() && FChar::IsWhitespace(Data.GetData()[Count]))
	{
		++Count;
	}
	// Shrinking is off in the trim methods, so the allocation is kept for later growth.
	RemoveAt(0, Count, false);
}

FString FString::TrimEnd() const
{
	FString Result(*this);
	Result.TrimEndInline();
	return Result;
}

void FString::TrimEndInline()
{
	int32 End = Len();
	while (End > 0 && FChar::IsWhitespace(Data.GetData()[End - 1]))
	{
		--End;
	}
	RemoveAt(End, Len() - End, false);
}

FString FString::TrimQuotes(bool* bQuotesRemoved) const
{
	FString Result(*this);
	Result.TrimQuotesInline(bQuotesRemoved);
	return Result;
}

// Takes at most one quote from each side, and each side independently, so a quote at just one end
// is removed too. The length is tested again for the second side because a lone quote has already
// gone by then.
void FString::TrimQuotesInline(bool* bQuotesRemoved)
{
	bool bRemoved = false;
	if (Len() > 0 && Data.GetData()[0] == '"')
	{
		RemoveAt(0, 1, false);
		bRemoved = true;
	}
	if (Len() > 0 && Data.GetData()[Len() - 1] == '"')
	{
		RemoveAt(Len() - 1, 1, false);
		bRemoved = true;
	}
	if (bQuotesRemoved)
	{
		*bQuotesRemoved = bRemoved;
	}
}

FString FString::ToUpper() const
{
	FString Result(*this);
	Result.ToUpperInline();
	return Result;
}

void FString::ToUpperInline()
{
	for (TCHAR& Char : *this)
	{
		Char = FChar::ToUpper(Char);
	}
}

FString FString::ToLower() const
{
	FString Result(*this);
	Result.ToLowerInline();
	return Result;
}

void FString::ToLowerInline()
{
	for (TCHAR& Char : *this)
	{
		Char = FChar::ToLower(Char);
	}
}

FString FString::LeftPad(int32 ChCount) const
{
	// Zero or negative when the string is already wide enough; it is then returned whole, never
	// cut. "42" padded to 5 gets three spaces.
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? ChrN(Pad, ' ') + *this : *this;
}

FString FString::RightPad(int32 ChCount) const
{
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? *this + ChrN(Pad, ' ') : *this;
}

FString FString::Reverse() const
{
	FString Result(*this);
	Result.ReverseString();
	return Result;
}

void FString::ReverseString()
{
	// Byte order reversal, as the engine reverses code units.
	const int32 Length = Len();
	for (int32 Index = 0; Index < Length / 2; ++Index)
	{
		::Swap(Data.GetData()[Index], Data.GetData()[Length - 1 - Index]);
	}
}

FString FString::Printf(const TCHAR* Fmt, ...)
{
	va_list Args;
	va_start(Args, Fmt);
	FString Result = PrintfImpl(Fmt, Args);
	va_end(Args);
	return Result;
}

FString FString::PrintfImpl(const TCHAR* Fmt, va_list Args)
{
	TCHAR Buffer[512];
	va_list ArgsCopy;
	// vsnprintf uses up its argument list, so the measuring pass works on a copy and Args remains
	// fresh for a second pass.
	va_copy(ArgsCopy, Args);
	const int Needed = std::vsnprintf(Buffer, sizeof(Buffer), Fmt, ArgsCopy);
	va_end(ArgsCopy);
	// Covers both an empty result and a formatting error.
	if (Needed <= 0)
	{
		return FString();
	}
	// Needed leaves out the terminator: 511 characters still fit the buffer, 512 need the second
	// pass.
	if (SIZE_T(Needed) < sizeof(Buffer))
	{
		return FString(Needed, Buffer);
	}
	FString Result;
	Result.Data.SetNumUninitialized(Needed + 1);
	std::vsnprintf(Result.Data.GetData(), SIZE_T(Needed) + 1, Fmt, Args);
	return Result;
}

FString FString::FromInt(int32 Num)
{
	return Printf(TEXT("%d"), Num);
}

// Prints six decimals, strips trailing zeros, then pads back to the minimum. 1.5 goes from
// "1.500000" to "1.5". 3.0 is stripped to "3." and becomes "3.0" with a minimum of 1, or "3" with
// a minimum of 0.
FString FString::SanitizeFloat(double InFloat, const int32 InMinFractionalDigits)
{
	// Avoid printing "-0.0".
	const double Value = InFloat == 0.0 ? 0.0 : InFloat;
	FString Result = Printf(TEXT("%f"), Value);
	if (!Result.IsNumeric())
	{
		return Result; // inf, nan
	}
	int32 DotIndex = INDEX_NONE;
	if (!Result.FindChar('.', DotIndex))
	{
		return Result;
	}
	int32 End = Result.Len();
	while (End > DotIndex + 1 && Result[End - 1] == '0')
	{
		--End;
	}
	int32 FractionalDigits = End - DotIndex - 1;
	Result.LeftInline(End, false);
	while (FractionalDigits < InMinFractionalDigits)
	{
		Result.AppendChar('0');
		++FractionalDigits;
	}
	// No digit follows the dot, so the dot goes as well.
	if (FractionalDigits == 0)
	{
		Result.LeftInline(DotIndex, false);
	}
	return Result;
}

FString FString::Chr(TCHAR Ch)
{
	FString Result;
	if (Ch != 0)
	{
		Result.AppendChar(Ch);
	}
	return Result;
}

FString FString::ChrN(int32 NumCharacters, TCHAR Char)
{
	FString Result;
	if (NumCharacters > 0 && Char != 0)
	{
		// Fills one element more than asked for and turns the last into the terminator: three 'x'
		// take four elements.
		Result.Data.Init(Char, NumCharacters + 1);
		Result.Data.Last() = 0;
	}
	return Result;
}

FString FString::Concat(const FString& Lhs, const TCHAR* Rhs, int32 RhsLen)
{
	FString Result;
	// One reservation for both parts avoids growing the buffer a second time.
	Result.Reserve(Lhs.Len() + RhsLen);
	Result.Append(Lhs);
	Result.AppendChars(Rhs, RhsLen);
	return Result;
}

uint32 GetTypeHash(const FString& String)
{
	// FNV-1a over lower-cased bytes: equal under operator== means equal hash.
	uint32 Hash = 2166136261u;
	for (TCHAR Char : String)
	{
		// Lower-casing first gives "Abc" and "aBC" the same hash.
		Hash ^= uint8(FChar::ToLower(Char));
		Hash *= 16777619u;
	}
	return Hash;
}

namespace
{
	template <typename T>
	bool TryParseSigned(T& OutValue, const TCHAR* Buffer)
	{
		// strtoll would skip leading whitespace by itself, so it is refused here; trailing
		// characters are caught by the *End test. OutValue is left alone on every failure.
		if (Buffer == nullptr || *Buffer == 0 || FChar::IsWhitespace(*Buffer))
		{
			return false;
		}
		// strtoll sets errno on overflow but does not clear it, so an older error would otherwise
		// look like a failure of this call.
		errno = 0;
		TCHAR* End = nullptr;
		const long long Value = std::strtoll(Buffer, &End, 10);
		if (errno != 0 || End == Buffer || *End != 0)
		{
			return false;
		}
		// Parsing is done in 64 bits and narrowed only after this test: "300" is a valid number
		// but does not fit an int8.
		if (Value < (long long)std::numeric_limits<T>::min() || Value > (long long)std::numeric_limits<T>::max())
		{
			return false;
		}
		OutValue = T(Value);
		return true;
	}

	template <typename T>
	bool TryParseUnsigned(T& OutValue, const TCHAR* Buffer)
	{
		// The minus sign is refused up front because strtoull accepts it and wraps, turning "-1"
		// into the largest value.
		if (Buffer == nullptr || *Buffer == 0 || FChar::IsWhitespace(*Buffer) || *Buffer == '-')
		{
			return false;
		}
		errno = 0;
		TCHAR* End = nullptr;
		const unsigned long long Value = std::strtoull(Buffer, &End, 10);
		if (errno != 0 || End == Buffer || *End != 0 || Value > (unsigned long long)std::numeric_limits<T>::max())
		{
			return false;
		}
		OutValue = T(Value);
		return true;
	}

	template <typename T>
	bool TryParseFloat(T& OutValue, const TCHAR* Buffer)
	{
		if (Buffer == nullptr || *Buffer == 0 || FChar::IsWhitespace(*Buffer))
		{
			return false;
		}
		TCHAR* End = nullptr;
		const double Value = std::strtod(Buffer, &End);
		// The whole text must be consumed, so "1.5f" fails at the 'f'.
		if (End == Buffer || *End != 0)
		{
			return false;
		}
		OutValue = T(Value);
		return true;
	}
} // namespace

bool LexTryParseString(int8& OutValue, const TCHAR* Buffer) { return TryParseSigned(OutValue, Buffer); }
bool LexTryParseString(int16& OutValue, const TCHAR* Buffer) { return TryParseSigned(OutValue, Buffer); }
bool LexTryParseString(int32& OutValue, const TCHAR* Buffer) { return TryParseSigned(OutValue, Buffer); }
bool LexTryParseString(int64& OutValue, const TCHAR* Buffer) { return TryParseSigned(OutValue, Buffer); }
bool LexTryParseString(uint8& OutValue, const TCHAR* Buffer) { return TryParseUnsigned(OutValue, Buffer); }
bool LexTryParseString(uint16& OutValue, const TCHAR* Buffer) { return TryParseUnsigned(OutValue, Buffer); }
bool LexTryParseString(uint32& OutValue, const TCHAR* Buffer) { return TryParseUnsigned(OutValue, Buffer); }
bool LexTryParseString(uint64& OutValue, const TCHAR* Buffer) { return TryParseUnsigned(OutValue, Buffer); }
bool LexTryParseString(float& OutValue, const TCHAR* Buffer) { return TryParseFloat(OutValue, Buffer); }
bool LexTryParseString(double& OutValue, const TCHAR* Buffer) { return TryParseFloat(OutValue, Buffer); }

bool LexTryParseString(bool& OutValue, const TCHAR* Buffer)
{
	if (Buffer == nullptr)
	{
		return false;
	}
	// Words match in any case, digits exactly. Other text, such as "yes" or "2", fails and leaves
	// OutValue unchanged.
	if (FCString::Stricmp(Buffer, TEXT("true")) == 0 || FCString::Strcmp(Buffer, TEXT("1")) == 0)
	{
		OutValue = true;
		return true;
	}
	if (FCString::Stricmp(Buffer, TEXT("false")) == 0 || FCString::Strcmp(Buffer, TEXT("0")) == 0)
	{
		OutValue = false;
		return true;
	}
	return false;
}
