/*
 * Converts between UTF-16 and UTF-8 one code point at a time. Malformed input does not stop a
 * conversion: the bad unit or byte becomes U+FFFD and reading goes on after it. The length-based
 * functions treat a zero as an ordinary character, and the overload without a length stops at the
 * first zero.
 */
#include "Containers/StringConv.h"

namespace
{
	void AppendUtf8(std::string& Out, char32_t CodePoint)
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
	constexpr char32_t ReplacementCharacter = 0xFFFD;
} // namespace

std::string UE::Core::Utf16ToUtf8(const char16_t* Source, SIZE_T Length)
{
	std::string Result;
	// A first guess only, since one UTF-16 unit can need up to three bytes.
	Result.reserve(Length);
	for (SIZE_T Index = 0; Index < Length; ++Index)
	{
		const char32_t Unit = Source[Index];
		// The length test must precede the look at the next unit, or a high surrogate at the end
		// would read past the buffer.
		if (Unit >= 0xD800 && Unit <= 0xDBFF && Index + 1 < Length && Source[Index + 1] >= 0xDC00 && Source[Index + 1] <= 0xDFFF)
		{
			const char32_t Low = Source[++Index];
			// Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
			AppendUtf8(Result, 0x10000 + ((Unit - 0xD800) << 10) + (Low - 0xDC00));
		}
		else if (Unit >= 0xD800 && Unit <= 0xDFFF)
		{
			AppendUtf8(Result, ReplacementCharacter);
		}
		else
		{
			AppendUtf8(Result, Unit);
		}
	}
	return Result;
}

std::string UE::Core::Utf16ToUtf8(const char16_t* Source)
{
	SIZE_T Length = 0;
	// A null Source leaves the length at zero and returns an empty string below.
	while (Source && Source[Length])
	{
		++Length;
	}
	return Source ? Utf16ToUtf8(Source, Length) : std::string();
}

std::u16string UE::Core::Utf8ToUtf16(const TCHAR* Source, SIZE_T Length)
{
	std::u16string Result;
	Result.reserve(Length);
	const uint8* Bytes = reinterpret_cast<const uint8*>(Source);
	for (SIZE_T Index = 0; Index < Length;)
	{
		const uint8 Lead = Bytes[Index];
		int32 Extra = 0;
		char32_t CodePoint = 0;
		if (Lead < 0x80)
		{
			CodePoint = Lead;
		}
		else if ((Lead & 0xE0) == 0xC0)
		{
			Extra = 1;
			CodePoint = Lead & 0x1F;
		}
		else if ((Lead & 0xF0) == 0xE0)
		{
			Extra = 2;
			CodePoint = Lead & 0x0F;
		}
		else if ((Lead & 0xF8) == 0xF0)
		{
			Extra = 3;
			CodePoint = Lead & 0x07;
		}
		else
		{
			Result += char16_t(ReplacementCharacter);
			++Index;
			continue;
		}
		bool bValid = true;
		for (int32 Offset = 1; bValid && Offset <= Extra; ++Offset)
		{
			// Checks for the end of the input before reading the byte, so a sequence cut short
			// counts as malformed.
			if (Index + SIZE_T(Offset) >= Length || (Bytes[Index + Offset] & 0xC0) != 0x80)
			{
				bValid = false;
			}
			else
			{
				CodePoint = (CodePoint << 6) | (Bytes[Index + Offset] & 0x3F);
			}
		}
		if (!bValid)
		{
			Result += char16_t(ReplacementCharacter);
			// Skips only the lead byte, so the bytes after it are examined again: E2 82 41 gives
			// two replacement characters and then "A".
			++Index;
			continue;
		}
		Index += SIZE_T(Extra) + 1;
		if (CodePoint >= 0x10000)
		{
			// The reverse of the surrogate arithmetic above: 0x1F600 becomes 0xF600, then D83D and
			// DE00.
			CodePoint -= 0x10000;
			Result += char16_t(0xD800 + (CodePoint >> 10));
			Result += char16_t(0xDC00 + (CodePoint & 0x3FF));
		}
		else
		{
			Result += char16_t(CodePoint);
		}
	}
	return Result;
}
