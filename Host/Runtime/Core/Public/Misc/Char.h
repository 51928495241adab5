// Character classification with ASCII rules. TCHAR holds UTF-8 code units, so a byte of 0x80 or
// above (part of a multi-byte character) is neither letter, digit, space nor case-changeable.
#pragma once

#include "CoreTypes.h"

// Classifies and converts single characters by comparing them with fixed ASCII ranges, with no
// locale or table, so every function is constexpr. The wider classes build on the narrower ones,
// and the case conversions test the range first and return other characters unchanged.
template <typename CharType>
struct TChar
{
	static constexpr bool IsUpper(CharType Char) { return Char >= 'A' && Char <= 'Z'; }
	static constexpr bool IsLower(CharType Char) { return Char >= 'a' && Char <= 'z'; }
	static constexpr bool IsAlpha(CharType Char) { return IsUpper(Char) || IsLower(Char); }
	static constexpr bool IsDigit(CharType Char) { return Char >= '0' && Char <= '9'; }
	static constexpr bool IsAlnum(CharType Char) { return IsAlpha(Char) || IsDigit(Char); }
	static constexpr bool IsOctDigit(CharType Char) { return Char >= '0' && Char <= '7'; }
	static constexpr bool IsHexDigit(CharType Char)
	{
		return IsDigit(Char) || (Char >= 'a' && Char <= 'f') || (Char >= 'A' && Char <= 'F');
	}
	static constexpr bool IsWhitespace(CharType Char)
	{
		return Char == ' ' || Char == '\t' || Char == '\n' || Char == '\r' || Char == '\v' || Char == '\f';
	}
	static constexpr bool IsLinebreak(CharType Char) { return Char == '\n' || Char == '\r' || Char == '\v' || Char == '\f'; }
	static constexpr bool IsUnderscore(CharType Char) { return Char == '_'; }
	static constexpr bool IsPunct(CharType Char)
	{
		// The four ranges are the gaps around the digits and the two letter blocks, so '_' counts
		// as punctuation too.
		return (Char >= '!' && Char <= '/') || (Char >= ':' && Char <= '@') || (Char >= '[' && Char <= '`')
			|| (Char >= '{' && Char <= '~');
	}
	static constexpr bool IsPrint(CharType Char) { return Char >= ' ' && Char <= '~'; }
	static constexpr bool IsGraph(CharType Char) { return Char > ' ' && Char <= '~'; }
	// The cases lie 32 apart: 'q' (113) becomes 'Q' (81). The arithmetic runs in int, hence the
	// cast back.
	static constexpr CharType ToUpper(CharType Char) { return IsLower(Char) ? CharType(Char - ('a' - 'A')) : Char; }
	static constexpr CharType ToLower(CharType Char) { return IsUpper(Char) ? CharType(Char + ('a' - 'A')) : Char; }
	// Does no range check, so test with IsDigit first: '7' gives 7, but 'A' gives 17, not 10.
	static constexpr int32 ConvertCharDigitToInt(CharType Char) { return int32(Char) - int32('0'); }
};

using FChar = TChar<TCHAR>;
using FCharAnsi = TChar<ANSICHAR>;
using FCharWide = TChar<WIDECHAR>;
