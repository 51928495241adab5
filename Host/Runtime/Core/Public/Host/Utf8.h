// UTF-8 read and written by one set of rules: the JSON writer, the conversions to and from UTF-16,
// the terminal's text and the plan's markup all decide what is valid UTF-8 here.
// A valid sequence is the shortest form of a code point up to U+10FFFF that is not a surrogate.
// Standard C++ only: the header tool, which is built without the host, includes it too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The code point of one UTF-8 sequence and its length in bytes (1 to 4); Length is 0 when the byte
// it starts at begins no valid sequence (a stray continuation byte, an overlong form, a surrogate,
// a value past U+10FFFF, a sequence cut short by the end of the text).
struct FUtf8Sequence
{
	char32_t CodePoint = 0;
	size_t Length = 0;
};

inline FUtf8Sequence DecodeUtf8Sequence(std::string_view Text, size_t Index)
{
	const unsigned char Lead = static_cast<unsigned char>(Text[Index]);
	if (Lead < 0x80)
	{
		return {Lead, 1};
	}
	size_t Length = 0;
	char32_t Minimum = 0;
	char32_t CodePoint = 0;
	if ((Lead & 0xE0) == 0xC0)
	{
		Length = 2;
		Minimum = 0x80;
		CodePoint = Lead & 0x1Fu;
	}
	else if ((Lead & 0xF0) == 0xE0)
	{
		Length = 3;
		Minimum = 0x800;
		CodePoint = Lead & 0x0Fu;
	}
	else if ((Lead & 0xF8) == 0xF0)
	{
		Length = 4;
		Minimum = 0x10000;
		CodePoint = Lead & 0x07u;
	}
	else
	{
		return {};
	}
	if (Index + Length > Text.size())
	{
		return {};
	}
	for (size_t Offset = 1; Offset < Length; ++Offset)
	{
		const unsigned char Next = static_cast<unsigned char>(Text[Index + Offset]);
		if ((Next & 0xC0) != 0x80)
		{
			return {};
		}
		CodePoint = (CodePoint << 6) | (Next & 0x3Fu);
	}
	if (CodePoint < Minimum || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
	{
		return {};
	}
	return {CodePoint, Length};
}

// The length of the valid UTF-8 sequence that starts at Text[Index] (1 to 4), or 0 when none does.
inline size_t GetUtf8SequenceLength(std::string_view Text, size_t Index)
{
	return DecodeUtf8Sequence(Text, Index).Length;
}

// U+FFFD, written where a byte or a code unit stands for no character.
inline constexpr char32_t Utf8ReplacementCharacter = 0xFFFD;

// Appends the UTF-8 form of a code point (up to U+10FFFF; the caller keeps surrogates out).
inline void AppendUtf8(std::string& Out, char32_t CodePoint)
{
	if (CodePoint < 0x80)
	{
		Out += char(CodePoint);
	}
	else if (CodePoint < 0x800)
	{
		Out += char(0xC0 | (CodePoint >> 6));
		Out += char(0x80 | (CodePoint & 0x3F));
	}
	else if (CodePoint < 0x10000)
	{
		Out += char(0xE0 | (CodePoint >> 12));
		Out += char(0x80 | ((CodePoint >> 6) & 0x3F));
		Out += char(0x80 | (CodePoint & 0x3F));
	}
	else
	{
		Out += char(0xF0 | (CodePoint >> 18));
		Out += char(0x80 | ((CodePoint >> 12) & 0x3F));
		Out += char(0x80 | ((CodePoint >> 6) & 0x3F));
		Out += char(0x80 | (CodePoint & 0x3F));
	}
}
