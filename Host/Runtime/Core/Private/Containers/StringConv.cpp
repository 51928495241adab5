/*
 * Converts between UTF-16 and UTF-8 without failing: malformed input becomes the replacement
 * character and conversion goes on.
 */
#include "Containers/StringConv.h"

#include "Host/Utf8.h"

std::string UE::Core::Utf16ToUtf8(const char16_t* Source, SIZE_T Length)
{
	std::string Result;
	Result.reserve(Length);
	for (SIZE_T Index = 0; Index < Length; ++Index)
	{
		const char32_t Unit = Source[Index];
		if (Unit >= 0xD800 && Unit <= 0xDBFF && Index + 1 < Length && Source[Index + 1] >= 0xDC00 && Source[Index + 1] <= 0xDFFF)
		{
			const char32_t Low = Source[++Index];
			// Each half of a pair carries 10 bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200
			// = 0x1F600.
			AppendUtf8(Result, 0x10000 + ((Unit - 0xD800) << 10) + (Low - 0xDC00));
		}
		else if (Unit >= 0xD800 && Unit <= 0xDFFF)
		{
			// A surrogate without its partner stands for no character.
			AppendUtf8(Result, Utf8ReplacementCharacter);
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
	while (Source && Source[Length])
	{
		++Length;
	}
	// A null source gives an empty string.
	return Source ? Utf16ToUtf8(Source, Length) : std::string();
}

std::u16string UE::Core::Utf8ToUtf16(const TCHAR* Source, SIZE_T Length)
{
	std::u16string Result;
	// Enough for any input, as no sequence yields more UTF-16 units than it has bytes: four bytes
	// give two units, a bad byte gives one.
	Result.reserve(Length);
	const std::string_view Text(Source, Length);
	for (SIZE_T Index = 0; Index < Length;)
	{
		const FUtf8Sequence Sequence = DecodeUtf8Sequence(Text, Index);
		if (Sequence.Length == 0)
		{
			// The lead byte alone stands for no character; what follows it is read again.
			Result += char16_t(Utf8ReplacementCharacter);
			++Index;
			continue;
		}
		Index += Sequence.Length;
		if (Sequence.CodePoint >= 0x10000)
		{
			const char32_t Offset = Sequence.CodePoint - 0x10000;
			Result += char16_t(0xD800 + (Offset >> 10));
			Result += char16_t(0xDC00 + (Offset & 0x3FF));
		}
		else
		{
			Result += char16_t(Sequence.CodePoint);
		}
	}
	return Result;
}
