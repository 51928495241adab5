// FString: a growable string of TCHAR.
//
// Text is UTF-8 (TCHAR is char), so Len() is the number of bytes, not of characters, and indices
// are byte offsets. operator== and the relational operators ignore case (ASCII letters only) and
// so does GetTypeHash, as in the engine; Equals and Compare are case-sensitive by default.
// Storage is a TArray<TCHAR> holding the text and a terminating zero (nothing when empty), and
// operator* never returns null.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/StringConv.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <string>
#include <string_view>

// Owns an editable run of text and offers searching, slicing, splitting, joining and formatting on
// top of one array, Data. Lengths, iteration and bounds checks read Data's element count, while
// the comparison operators and several overloads taking another FString pass on its C string, so
// those see text only up to the first zero. String appends go through AppendChars or
// AppendCharsWithoutZero. The free functions after the class build on it: LexToString turns values
// into text (numbers through Printf), LexFromString parses without reporting errors, and
// LexTryParseString reports failure. Join reaches the LexToString overloads through a private
// template defined at the end.
class CORE_API FString
{
public:
	using ElementType = TCHAR;
	using DataType = TArray<TCHAR>;

	// Data is the only member and manages its own storage, so the defaulted copy, move and
	// assignment carry over the whole state of the string.
	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) = default;

	// Left implicit so that a literal can be passed where a const FString& is expected, as for
	// Split's InS. Where a method also has a const TCHAR* overload, a literal picks that one and
	// no temporary string is built.
	FString(const ANSICHAR* Str);
	// Explicit, like the std::string_view constructor below, so that text of another kind becomes
	// an FString only where the caller asks for it.
	explicit FString(const WIDECHAR* Str);
	// The count comes first here, the reverse of Append(Text, Count).
	FString(int32 InCount, const TCHAR* InSrc);
	explicit FString(std::string_view Str);
	FString(const FString& Other, int32 ExtraSlack);
	FString(FString&& Other, int32 ExtraSlack);

	// Lets a C string be assigned directly; without it the assignment would first build a
	// temporary FString.
	FString& operator=(const TCHAR* Other);

	// -----------------------------------------------------------------------------------------
	// Access
	// -----------------------------------------------------------------------------------------
	FORCEINLINE const TCHAR* operator*() const { return Data.Num() ? Data.GetData() : TEXT(""); }
	// Gives write access to the raw storage, terminator included. Whoever edits it must leave the
	// array either empty or ending in one zero, because Len() subtracts one from Num() without
	// looking at the last element: "cat" is four elements and Len() 3, but the three letters alone
	// would report 2.
	FORCEINLINE DataType& GetCharArray() { return Data; }
	FORCEINLINE const DataType& GetCharArray() const { return Data; }

	// Number of TCHAR (UTF-8 bytes) before the terminator.
	FORCEINLINE int32 Len() const { return Data.Num() ? Data.Num() - 1 : 0; }
	// Two states count as empty: no storage in use (Num() 0) and a lone terminator (Num() 1).
	FORCEINLINE bool IsEmpty() const { return Data.Num() <= 1; }
	// The terminator's position, Len(), is not a valid index, so an empty string has no valid
	// index at all.
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }
	FORCEINLINE SIZE_T GetAllocatedSize() const { return Data.GetAllocatedSize(); }

	// Reads or writes one byte, not one character: "é" takes two bytes in UTF-8, so its index 1 is
	// the second half of the letter. Writing a zero into the middle leaves Len() unchanged but
	// cuts the text short for code that reads it as a C string.
	FORCEINLINE TCHAR& operator[](int32 Index)
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: Index %d from a string with a length of %d"), int(Index),
			int(Len()));
		return Data.GetData()[Index];
	}
	FORCEINLINE const TCHAR& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: Index %d from a string with a length of %d"), int(Index),
			int(Len()));
		return Data.GetData()[Index];
	}

	// Ranged-for over the characters (not the terminator).
	FORCEINLINE TCHAR* begin() { return Data.GetData(); }
	FORCEINLINE const TCHAR* begin() const { return Data.GetData(); }
	// Uses Len() rather than Num() to keep the terminator out of the loop. With no storage Len()
	// is 0, so begin() equals end() and the loop body does not run.
	FORCEINLINE TCHAR* end() { return Data.GetData() + Len(); }
	FORCEINLINE const TCHAR* end() const { return Data.GetData() + Len(); }

	// Goes through operator*, so an empty string yields a zero-length view of "" rather than one
	// with a null pointer. The view borrows the characters: it must not be used once the string is
	// changed or destroyed.
	std::string_view ToView() const { return std::string_view(**this, SIZE_T(Len())); }

	// -----------------------------------------------------------------------------------------
	// Size
	// -----------------------------------------------------------------------------------------
	// Removes the text; the storage is freed unless Slack characters are asked for.
	void Empty(int32 Slack = 0);
	// Removes the text and keeps the storage.
	void Reset(int32 NewReservedSize = 0);
	void Shrink() { Data.Shrink(); }
	void Reserve(int32 CharacterCount);

	// -----------------------------------------------------------------------------------------
	// Appending and editing
	// -----------------------------------------------------------------------------------------
	FString& AppendChar(TCHAR InChar);
	FString& AppendChars(const TCHAR* Str, int32 Count);
	FString& Append(const TCHAR* Text, int32 Count) { return AppendChars(Text, Count); }
	// A null Text is given length 0 here, so Strlen is not called on it.
	FString& Append(const TCHAR* Text) { return AppendChars(Text, Text ? FCString::Strlen(Text) : 0); }
	// Takes the length from Text.Len() instead of scanning, and uses the variant that does not
	// look for a zero.
	FString& Append(const FString& Text) { return AppendCharsWithoutZero(*Text, Text.Len()); }
	FString& Appendf(const TCHAR* Fmt, ...) UE_PRINTF_FORMAT(2, 3);

	FString& operator+=(const TCHAR* Str) { return Append(Str); }
	FString& operator+=(const FString& Str) { return Append(Str); }
	FString& operator+=(TCHAR InChar) { return AppendChar(InChar); }

	// Path joining: adds a '/' between the parts when neither side has one.
	FString& operator/=(const TCHAR* Str);
	// Passes only the C string on, so the part is measured by its terminator and not by Str.Len().
	FString& operator/=(const FString& Str) { return *this /= *Str; }

	void InsertAt(int32 Index, TCHAR Character);
	void InsertAt(int32 Index, const FString& Characters);
	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true);
	bool RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromStart(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase)
	{
		return RemoveFromStart(*InPrefix, SearchCase);
	}
	bool RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromEnd(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase)
	{
		return RemoveFromEnd(*InSuffix, SearchCase);
	}

	// -----------------------------------------------------------------------------------------
	// Pieces (counts are clamped to the string)
	// -----------------------------------------------------------------------------------------
	FString Left(int32 Count) const;
	FString LeftChop(int32 Count) const;
	FString Right(int32 Count) const;
	FString RightChop(int32 Count) const;
	FString Mid(int32 Start, int32 Count = MAX_int32) const;
	// The Inline forms cut this string itself instead of returning a piece. Their counts are in
	// bytes too, so a cut can fall inside a multi-byte character.
	void LeftInline(int32 Count, bool bAllowShrinking = true);
	void LeftChopInline(int32 Count, bool bAllowShrinking = true);
	void RightInline(int32 Count, bool bAllowShrinking = true);
	void RightChopInline(int32 Count, bool bAllowShrinking = true);
	void MidInline(int32 Start, int32 Count = MAX_int32, bool bAllowShrinking = true);

	// -----------------------------------------------------------------------------------------
	// Search and comparison
	// -----------------------------------------------------------------------------------------
	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		return Find(*SubStr, SearchCase, SearchDir, StartPosition);
	}
	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}
	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(*SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}
	// InChar is a single byte, so this can look for an ASCII character but not for one that UTF-8
	// spells with several bytes; search for those with Find and a string.
	bool FindChar(TCHAR InChar, int32& Index) const;
	bool FindLastChar(TCHAR InChar, int32& Index) const;
	// Searches backwards through the first Count bytes and returns the index of the last one Pred
	// accepts, or INDEX_NONE. Count is an exclusive upper bound, not a number of matches: looking
	// for '/' in "a/b/c" with Count 3 tests indices 2 and 1 and returns 1, while the overload
	// without Count starts from 4 and returns 3.
	template <typename PredicateType>
	int32 FindLastCharByPredicate(PredicateType Pred, int32 Count) const
	{
		// Count may equal Len(), since the loop starts one below it and so never tests the
		// terminator. A Count of 0 is allowed and finds nothing.
		check(Count >= 0 && Count <= Len());
		for (int32 Index = Count - 1; Index >= 0; --Index)
		{
			if (Pred(Data.GetData()[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	template <typename PredicateType>
	int32 FindLastCharByPredicate(PredicateType Pred) const
	{
		return FindLastCharByPredicate(Pred, Len());
	}

	// The defaults differ from operator==: for "Abc" and "abc", == is true but Equals is false
	// unless IgnoreCase is passed.
	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	// The prefix, suffix and wildcard tests ignore case unless told otherwise, the opposite
	// default to Equals and Compare above.
	bool StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	// '*' matches any run of characters, '?' any single character.
	bool MatchesWildcard(const TCHAR* Wildcard, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool MatchesWildcard(const FString& Wildcard, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return MatchesWildcard(*Wildcard, SearchCase);
	}

	// Splits at the first (or last) occurrence of InS; false (outputs untouched) when absent.
	bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	// Splits at every delimiter (case-sensitive); returns the number of pieces.
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* pchDelim, bool InCullEmpty = true) const;
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims,
		bool InCullEmpty = true) const;
	int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* pchExtraDelim = nullptr, bool InCullEmpty = true) const;
	int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool InCullEmpty = true) const;

	// -----------------------------------------------------------------------------------------
	// Transformations
	// -----------------------------------------------------------------------------------------
	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	int32 ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText,
		ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	void ReplaceCharInline(TCHAR SearchChar, TCHAR ReplacementChar, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	// " becomes \" (already escaped quotes are left alone).
	FString ReplaceQuotesWithEscapedQuotes() const;
	// \\ \n \r \t \' \" (and the given subset) become escape sequences, and back.
	FString ReplaceCharWithEscapedChar(const TArray<TCHAR>* Chars = nullptr) const;
	FString ReplaceEscapedCharWithChar(const TArray<TCHAR>* Chars = nullptr) const;

	FString TrimStartAndEnd() const;
	void TrimStartAndEndInline();
	FString TrimStart() const;
	void TrimStartInline();
	FString TrimEnd() const;
	void TrimEndInline();
	FString TrimQuotes(bool* bQuotesRemoved = nullptr) const;
	void TrimQuotesInline(bool* bQuotesRemoved = nullptr);

	FString ToUpper() const;
	void ToUpperInline();
	FString ToLower() const;
	void ToLowerInline();
	FString LeftPad(int32 ChCount) const;
	FString RightPad(int32 ChCount) const;
	FString Reverse() const;
	void ReverseString();

	bool IsNumeric() const { return FCString::IsNumeric(**this); }
	bool ToBool() const { return FCString::ToBool(**this); }

	// -----------------------------------------------------------------------------------------
	// Construction helpers
	// -----------------------------------------------------------------------------------------
	static FString Printf(const TCHAR* Fmt, ...) UE_PRINTF_FORMAT(1, 2);
	// Takes an already started va_list, so another variadic function can hand on its own
	// arguments. Treat Args as used up after the call; a caller that needs them again must va_copy
	// first.
	static FString PrintfImpl(const TCHAR* Fmt, va_list Args);
	static FString FromInt(int32 Num);
	// Shortest fixed-point form with at least InMinFractionalDigits decimals ("1.5", "3.0").
	static FString SanitizeFloat(double InFloat, const int32 InMinFractionalDigits = 1);
	static FString Chr(TCHAR Ch);
	static FString ChrN(int32 NumCharacters, TCHAR Char);

	// Converts each element with LexToString and appends it to one growing result. An empty array
	// gives an empty string, and empty elements still get their separators: "a", "", "b" joined
	// with "," gives "a,,b".
	template <typename T, typename Allocator>
	static FString Join(const TArray<T, Allocator>& Array, const TCHAR* Separator)
	{
		FString Result;
		bool bFirst = true;
		for (const T& Element : Array)
		{
			// The separator goes before every element but the first, so none is left trailing. A
			// flag is used rather than testing Result for emptiness, which would lose the
			// separator after an empty first element.
			if (!bFirst)
			{
				Result += Separator;
			}
			bFirst = false;
			Result += LexToStringForJoin(Element);
		}
		return Result;
	}

	// -----------------------------------------------------------------------------------------
	// Operators (case-insensitive, as in the engine)
	// -----------------------------------------------------------------------------------------
	friend bool operator==(const FString& Lhs, const FString& Rhs) { return FCString::Stricmp(*Lhs, *Rhs) == 0; }
	// A null C string compares as empty text, so it equals an empty FString; the mirrored overload
	// below does the same.
	friend bool operator==(const FString& Lhs, const TCHAR* Rhs) { return FCString::Stricmp(*Lhs, Rhs ? Rhs : "") == 0; }
	friend bool operator==(const TCHAR* Lhs, const FString& Rhs) { return FCString::Stricmp(Lhs ? Lhs : "", *Rhs) == 0; }
	friend bool operator!=(const FString& Lhs, const FString& Rhs) { return !(Lhs == Rhs); }
	friend bool operator!=(const FString& Lhs, const TCHAR* Rhs) { return !(Lhs == Rhs); }
	friend bool operator!=(const TCHAR* Lhs, const FString& Rhs) { return !(Lhs == Rhs); }
	friend bool operator<(const FString& Lhs, const FString& Rhs) { return FCString::Stricmp(*Lhs, *Rhs) < 0; }
	friend bool operator<=(const FString& Lhs, const FString& Rhs) { return FCString::Stricmp(*Lhs, *Rhs) <= 0; }
	friend bool operator>(const FString& Lhs, const FString& Rhs) { return FCString::Stricmp(*Lhs, *Rhs) > 0; }
	friend bool operator>=(const FString& Lhs, const FString& Rhs) { return FCString::Stricmp(*Lhs, *Rhs) >= 0; }
	friend bool operator<(const FString& Lhs, const TCHAR* Rhs) { return FCString::Stricmp(*Lhs, Rhs) < 0; }
	friend bool operator<(const TCHAR* Lhs, const FString& Rhs) { return FCString::Stricmp(Lhs, *Rhs) < 0; }

	// Both operands must survive, so Concat builds a new string. Passing Rhs.Len() spares it from
	// measuring the text.
	friend FString operator+(const FString& Lhs, const FString& Rhs) { return Concat(Lhs, *Rhs, Rhs.Len()); }
	// Appends into the expiring left operand, so a chain such as A + B + C keeps extending one
	// temporary. Append returns an lvalue reference, and without MoveTemp the result would be
	// copied out of it.
	friend FString operator+(FString&& Lhs, const FString& Rhs) { return MoveTemp(Lhs.Append(Rhs)); }
	friend FString operator+(const FString& Lhs, const TCHAR* Rhs) { return Concat(Lhs, Rhs, FCString::Strlen(Rhs)); }
	friend FString operator+(FString&& Lhs, const TCHAR* Rhs) { return MoveTemp(Lhs.Append(Rhs)); }
	friend FString operator+(const TCHAR* Lhs, const FString& Rhs)
	{
		FString Result(FCString::Strlen(Lhs), Lhs);
		return MoveTemp(Result.Append(Rhs));
	}
	// Reuses the expiring right operand by inserting Lhs at its front, instead of starting a third
	// string.
	friend FString operator+(const TCHAR* Lhs, FString&& Rhs)
	{
		Rhs.InsertAt(0, FString(Lhs));
		return MoveTemp(Rhs);
	}
	// Works on a copy, so Lhs stays as it was; the separator rule is that of operator/=, so "Dir"
	// / "File" gives "Dir/File".
	friend FString operator/(const FString& Lhs, const TCHAR* Rhs) { return FString(Lhs) /= Rhs; }
	friend FString operator/(const FString& Lhs, const FString& Rhs) { return FString(Lhs) /= *Rhs; }
	friend FString operator/(const TCHAR* Lhs, const FString& Rhs) { return FString(Lhs) /= *Rhs; }

private:
	static FString Concat(const FString& Lhs, const TCHAR* Rhs, int32 RhsLen);

	// Stands in for LexToString inside Join, because the LexToString overloads take or return
	// FString and are declared only after this class.
	template <typename T>
	static FString LexToStringForJoin(const T& Value);

	// AppendChars of characters known to hold no zero (another string's): nothing to look for.
	FString& AppendCharsWithoutZero(const TCHAR* Str, int32 Count);

	// Either empty or the text followed by its terminating zero. Every method that changes it must
	// restore that form, since Len(), IsEmpty() and end() rely on the element count alone.
	DataType Data;
};

// Must agree with operator==: strings that differ only in ASCII case compare equal, so they need
// the same hash, or a hashed lookup could miss an existing key.
CORE_API uint32 GetTypeHash(const FString& String);

// With the overload below, lets generic code accept either kind of string and obtain a C string.
// The pointer belongs to Str, so for a temporary it is good only until the end of the full
// expression.
FORCEINLINE const TCHAR* ToCStr(const FString& Str)
{
	return *Str;
}
// Returns the pointer as given, so a null stays null here, unlike operator* on an FString.
FORCEINLINE const TCHAR* ToCStr(const TCHAR* Str)
{
	return Str;
}

// ---------------------------------------------------------------------------------------------
// LexToString / LexFromString: values to and from text.
// ---------------------------------------------------------------------------------------------
inline FString LexToString(const FString& Value)
{
	return Value;
}
// Takes over a temporary's text instead of copying it.
inline FString LexToString(FString&& Value)
{
	return MoveTemp(Value);
}
// Needed besides the FString overloads: a pointer converts to bool by a built-in conversion, which
// outranks the conversion to FString, so without this a literal would come out as "true".
inline FString LexToString(const TCHAR* Value)
{
	return FString(Value);
}
inline FString LexToString(bool Value)
{
	return Value ? FString(TEXT("true")) : FString(TEXT("false"));
}
// The numeric counterpart of the TCHAR overload: int8(65) gives "65", whereas TCHAR(65) gives "A".
inline FString LexToString(int8 Value)
{
	return FString::Printf(TEXT("%d"), int(Value));
}
inline FString LexToString(uint8 Value)
{
	return FString::Printf(TEXT("%u"), unsigned(Value));
}
inline FString LexToString(int16 Value)
{
	return FString::Printf(TEXT("%d"), int(Value));
}
inline FString LexToString(uint16 Value)
{
	return FString::Printf(TEXT("%u"), unsigned(Value));
}
inline FString LexToString(int32 Value)
{
	return FString::Printf(TEXT("%d"), Value);
}
inline FString LexToString(uint32 Value)
{
	return FString::Printf(TEXT("%u"), Value);
}
inline FString LexToString(int64 Value)
{
	return FString::Printf(TEXT("%lld"), Value);
}
inline FString LexToString(uint64 Value)
{
	return FString::Printf(TEXT("%llu"), Value);
}
// long is a distinct type even where it is as wide as int32 or int64. Without this overload and
// the unsigned one below, such an argument would convert equally well to several others and the
// call would be ambiguous.
inline FString LexToString(long Value)
{
	return FString::Printf(TEXT("%ld"), Value);
}
inline FString LexToString(unsigned long Value)
{
	return FString::Printf(TEXT("%lu"), Value);
}
// %f writes six decimals, so 1.5 becomes "1.500000" and 0.0000001 becomes "0.000000". Use
// LexToSanitizedString for the short form, "1.5".
inline FString LexToString(float Value)
{
	return FString::Printf(TEXT("%f"), double(Value));
}
inline FString LexToString(double Value)
{
	return FString::Printf(TEXT("%f"), Value);
}
inline FString LexToString(TCHAR Value)
{
	return FString::Chr(Value);
}
inline FString LexToSanitizedString(float Value)
{
	return FString::SanitizeFloat(Value);
}
inline FString LexToSanitizedString(double Value)
{
	return FString::SanitizeFloat(Value);
}

// The LexFromString overloads assign OutValue whatever the text holds and give no sign of failure.
// Use LexTryParseString when the caller must know whether the text was valid.
inline void LexFromString(int8& OutValue, const TCHAR* Buffer)
{
	OutValue = int8(FCString::Atoi(Buffer));
}
inline void LexFromString(int16& OutValue, const TCHAR* Buffer)
{
	OutValue = int16(FCString::Atoi(Buffer));
}
inline void LexFromString(int32& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atoi(Buffer);
}
inline void LexFromString(int64& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atoi64(Buffer);
}
// Parses as int and then narrows, keeping the low 8 bits: "300" ends as 44 (300 - 256) and "-1" as
// 255.
inline void LexFromString(uint8& OutValue, const TCHAR* Buffer)
{
	OutValue = uint8(FCString::Atoi(Buffer));
}
inline void LexFromString(uint16& OutValue, const TCHAR* Buffer)
{
	OutValue = uint16(FCString::Atoi(Buffer));
}
// Goes through 64 bits because the upper half of the uint32 range does not fit an int32:
// "4000000000" is above 2147483647 but survives the cast from int64.
inline void LexFromString(uint32& OutValue, const TCHAR* Buffer)
{
	OutValue = uint32(FCString::Atoi64(Buffer));
}
// Uses the unsigned parser because values above the int64 maximum would not fit Atoi64. The fixed
// base 10 keeps a leading 0 or 0x from selecting another base, and the null end pointer means
// trailing text goes unnoticed.
inline void LexFromString(uint64& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Strtoui64(Buffer, nullptr, 10);
}
inline void LexFromString(float& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atof(Buffer);
}
inline void LexFromString(double& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atod(Buffer);
}
inline void LexFromString(bool& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::ToBool(Buffer);
}
inline void LexFromString(FString& OutValue, const TCHAR* Buffer)
{
	OutValue = Buffer;
}

// Parses Buffer into OutValue when it is a well-formed value of that type: numbers must be
// complete (no trailing text), integers have no fraction, bools are "true"/"false" (any case) or
// "1"/"0". OutValue is untouched on failure.
CORE_API bool LexTryParseString(int8& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(int16& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(int32& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(int64& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint8& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint16& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint32& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint64& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(float& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(double& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(bool& OutValue, const TCHAR* Buffer);

// The older spelling of the same helpers.
namespace Lex
{
	// Value arrives as a const reference, so even a temporary FString is copied; call LexToString
	// directly to have it moved.
	template <typename T>
	inline FString ToString(const T& Value)
	{
		return LexToString(Value);
	}
	template <typename T>
	inline void FromString(T& OutValue, const TCHAR* Buffer)
	{
		LexFromString(OutValue, Buffer);
	}
	template <typename T>
	inline bool TryParseString(T& OutValue, const TCHAR* Buffer)
	{
		return LexTryParseString(OutValue, Buffer);
	}
} // namespace Lex

// Must stay below the LexToString overloads. Built-in types such as int32 have no associated
// namespace, so for them only overloads declared before this definition are found. A class type's
// own LexToString may be declared later, as argument-dependent lookup finds it when Join is
// instantiated.
template <typename T>
FString FString::LexToStringForJoin(const T& Value)
{
	return LexToString(Value);
}
