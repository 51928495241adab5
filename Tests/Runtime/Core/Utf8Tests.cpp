/*
 * Checks UTF-8 decoding and the conversions to and from UTF-16. A table drives the decoder: valid
 * rows are decoded, measured and written back to the same bytes, and malformed rows must report
 * length 0. The last test covers how the converters replace bytes that form no character.
 */
#include "Containers/StringConv.h"
#include "Host/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace
{
	struct FSequenceCase
	{
		const char* Label;
		// A view keeps its own length, so a row can hold a NUL byte.
		std::string_view Bytes;
		size_t Length;        // 0: no valid sequence starts at the first byte
		char32_t CodePoint;
	};
} // namespace

TEST(Utf8Test, ValidSequencesDecodeAndEveryMalformedFormIsRefused)
{
	using namespace std::string_view_literals;
	// The sv suffix takes the length from the literal, so "\0"sv is one byte and not empty. The
	// split in "\xE2\x82" "A" keeps the A from being read as another hex digit of the escape.
	const FSequenceCase Cases[] = {
		{"ASCII", "A"sv, 1, U'A'},
		{"NUL", "\0"sv, 1, 0},
		{"two bytes, smallest", "\xC2\x80"sv, 2, 0x80},
		{"three bytes", "\xE2\x82\xAC"sv, 3, 0x20AC},
		{"last before surrogates", "\xED\x9F\xBF"sv, 3, 0xD7FF},
		{"four bytes, largest", "\xF4\x8F\xBF\xBF"sv, 4, 0x10FFFF},
		{"stray continuation byte", "\x80"sv, 0, 0},
		{"overlong NUL", "\xC0\x80"sv, 0, 0},
		{"overlong three bytes", "\xE0\x80\x80"sv, 0, 0},
		{"overlong four bytes", "\xF0\x8F\xBF\xBF"sv, 0, 0},
		{"high surrogate", "\xED\xA0\x80"sv, 0, 0},
		{"low surrogate", "\xED\xBF\xBF"sv, 0, 0},
		{"past U+10FFFF", "\xF4\x90\x80\x80"sv, 0, 0},
		{"lead byte F8", "\xF8\x88\x80\x80\x80"sv, 0, 0},
		{"cut by the end", "\xE2\x82"sv, 0, 0},
		{"cut by an ASCII byte", "\xE2\x82" "A"sv, 0, 0},
	};
	for (const FSequenceCase& Case : Cases)
	{
		const FUtf8Sequence Sequence = DecodeUtf8Sequence(Case.Bytes, 0);
		EXPECT_EQ(Sequence.Length, Case.Length) << Case.Label;
		EXPECT_EQ(GetUtf8SequenceLength(Case.Bytes, 0), Case.Length) << Case.Label;
		// Only the length signals failure. A code point of 0 cannot, since NUL is a valid
		// character with length 1.
		if (Case.Length != 0)
		{
			EXPECT_EQ(Sequence.CodePoint, Case.CodePoint) << Case.Label;
			std::string Written;
			AppendUtf8(Written, Case.CodePoint);
			EXPECT_EQ(Written, Case.Bytes) << Case.Label;
		}
	}
}

TEST(Utf8Test, ConversionToUtf16ReplacesEachByteThatStartsNoCharacter)
{
	// An overlong NUL and an encoded surrogate once came through as U+0000 and a lone surrogate.
	const std::string Text = "a\xC0\x80" "b\xED\xA0\x80" "c\xF0\x9F\x98\x80";
	const std::u16string Wide = UE::Core::Utf8ToUtf16(Text.data(), Text.size());
	// Each bad byte gets its own U+FFFD: two for C0 80 and three for ED A0 80. Decoding resumes
	// right after them, so the letters between survive.
	EXPECT_EQ(Wide, u"a\uFFFD\uFFFDb\uFFFD\uFFFD\uFFFDc\U0001F600");
	// The way back does not restore the bad bytes; each U+FFFD is written as its own three bytes,
	// EF BF BD.
	EXPECT_EQ(UE::Core::Utf16ToUtf8(Wide.data(), Wide.size()), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "c\xF0\x9F\x98\x80");
}
