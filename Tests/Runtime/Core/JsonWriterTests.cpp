/*
 * Checks the text FJsonWriter produces: escaping of strings, layout of nested containers, numbers,
 * and the flag for replaced bytes. The helpers supply the other direction: one validates UTF-8,
 * one undoes the escapes and one encodes code points, so random text can be sent through the
 * writer and compared with what went in. Invalid input is expected to be repaired and reported, so
 * that the output remains valid UTF-8.
 */
#include "Host/JsonWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace
{
	std::string Escaped(std::string_view Value, bool* bOutReplaced = nullptr)
	{
		std::string Out;
		const bool bReplaced = FJsonWriter::AppendEscaped(Out, Value);
		if (bOutReplaced != nullptr)
		{
			*bOutReplaced = bReplaced;
		}
		return Out;
	}

	// Whether Text is valid UTF-8 holding no control character below U+0020.
	bool IsCleanUtf8(const std::string& Text)
	{
		for (size_t Index = 0; Index < Text.size();)
		{
			// A length of 0 means that no valid sequence starts at Index. Returning on it also
			// keeps the loop from standing still.
			const size_t Length = GetUtf8SequenceLength(Text, Index);
			if (Length == 0 || static_cast<unsigned char>(Text[Index]) < 0x20)
			{
				return false;
			}
			Index += Length;
		}
		return true;
	}

	// The text a JSON string body stands for (the escapes the writer uses, \u only below U+0080).
	std::string Unescaped(const std::string& Body)
	{
		std::string Out;
		for (size_t Index = 0; Index < Body.size(); ++Index)
		{
			if (Body[Index] != '\\')
			{
				Out += Body[Index];
				continue;
			}
			const char Escape = Body[++Index];
			switch (Escape)
			{
			case 'n': Out += '\n'; break;
			case 'r': Out += '\r'; break;
			case 't': Out += '\t'; break;
			case 'b': Out += '\b'; break;
			case 'f': Out += '\f'; break;
			case 'u':
				Out += static_cast<char>(std::strtol(Body.substr(Index + 1, 4).c_str(), nullptr, 16));
				// Stops on the last digit; the loop's own increment then steps past it.
				Index += 4;
				break;
			// Quote and backslash stand for themselves after the backslash.
			default: Out += Escape; break;
			}
		}
		return Out;
	}

	// Encodes whatever it is given and does not reject surrogates, so callers must filter them
	// out. U+6E05, for example, takes the three-byte branch and becomes E6 B8 85.
	void AppendUtf8(std::string& Out, uint32_t CodePoint)
	{
		if (CodePoint < 0x80)
		{
			Out += static_cast<char>(CodePoint);
		}
		else if (CodePoint < 0x800)
		{
			Out += static_cast<char>(0xC0 | (CodePoint >> 6));
			Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
		}
		else if (CodePoint < 0x10000)
		{
			Out += static_cast<char>(0xE0 | (CodePoint >> 12));
			Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
			Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
		}
		else
		{
			Out += static_cast<char>(0xF0 | (CodePoint >> 18));
			Out += static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
			Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
			Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
		}
	}
} // namespace

TEST(JsonWriterTest, StringsAreEscapedAndBytesThatAreNotUtf8BecomeReplacementCharacters)
{
	const std::string R = "\xEF\xBF\xBD"; // U+FFFD
	struct FCase
	{
		const char* What;
		std::string Value;
		std::string Expected;
		bool bReplaced;
	};
	// Replacement goes byte by byte: a surrogate's three bytes give three U+FFFD. In the last case
	// the quote after the cut sequence must still be escaped; swallowing it would lose valid text,
	// and copying it raw would end the JSON string early.
	const FCase Cases[] = {
		{"plain", "Spawn.Type.Square", "Spawn.Type.Square", false},
		{"quote and backslash", "a\"b\\c", "a\\\"b\\\\c", false},
		{"short escapes", "\n\r\t\b\f", "\\n\\r\\t\\b\\f", false},
		{"other controls", std::string("\x01\x1f\0", 3), "\\u0001\\u001f\\u0000", false},
		{"DEL and slash pass", "\x7f</", "\x7f</", false},
		{"two, three and four bytes", "\xC3\xA9\xE6\xB8\x85\xF0\x9F\x98\x80", "\xC3\xA9\xE6\xB8\x85\xF0\x9F\x98\x80", false},
		{"stray continuation", "a\x80z", "a" + R + "z", true},
		{"byte that starts nothing", "\xFF", R, true},
		{"overlong form, one per byte", "\xC0\xAF", R + R, true},
		{"surrogate", "\xED\xA0\x80", R + R + R, true},
		{"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R, true},
		{"sequence cut by the end", "x\xE6\xB8", "x" + R + R, true},
		{"sequence cut by a quote", "\xE6\"", R + "\\\"", true},
	};
	for (const FCase& Case : Cases)
	{
		bool bReplaced = false;
		EXPECT_EQ(Escaped(Case.Value, &bReplaced), Case.Expected) << Case.What;
		EXPECT_EQ(bReplaced, Case.bReplaced) << Case.What;
	}
}

TEST(JsonWriterTest, AnyBytesGiveCleanUtf8AndValidTextComesBackAsItWas)
{
	// A fixed seed gives the same sequence on each run, so a failure can be repeated.
	std::mt19937 Random(14);
	for (int Round = 0; Round < 2000; ++Round)
	{
		std::string Bytes;
		std::string Text;
		const int Length = static_cast<int>(Random() % 12);
		for (int Index = 0; Index < Length; ++Index)
		{
			Bytes += static_cast<char>(Random() % 256);
			// A quarter of the code points are drawn from ASCII; picked evenly from the whole
			// range, characters that need escaping would hardly turn up.
			uint32_t CodePoint = Random() % 4 == 0 ? Random() % 0x80 : Random() % 0x110000;
			if (CodePoint >= 0xD800 && CodePoint <= 0xDFFF)
			{
				// Surrogates have no valid UTF-8 form and would be replaced, so a character that
				// needs escaping takes their place.
				CodePoint = '"';
			}
			AppendUtf8(Text, CodePoint);
		}
		EXPECT_TRUE(IsCleanUtf8(Escaped(Bytes))) << Escaped(Bytes);
		// Starts true, so the check below passes only if the writer reported that nothing was
		// replaced.
		bool bReplaced = true;
		const std::string Body = Escaped(Text, &bReplaced);
		EXPECT_FALSE(bReplaced);
		EXPECT_TRUE(IsCleanUtf8(Body)) << Body;
		EXPECT_EQ(Unescaped(Body), Text) << Body;
	}
}

TEST(JsonWriterTest, ContainersNestInLinesOrOnOneLine)
{
	FJsonWriter Json;
	Json.BeginObject();
	Json.Field("name", "A");
	Json.Key("empty");
	Json.BeginArray();
	Json.EndArray();
	Json.Key("emptyObject");
	Json.BeginObject(EJsonLayout::OneLine);
	Json.EndObject();
	Json.Field("tags", {"x", "y"}, EJsonLayout::OneLine);
	Json.Key("items");
	Json.BeginArray();
	Json.BeginObject(EJsonLayout::OneLine);
	Json.Field("kind", "actor");
	Json.Key("items");
	Json.BeginArray(); // in lines, though inside a one-line object
	Json.Number(1);
	Json.Null();
	Json.EndArray();
	Json.EndObject();
	Json.Bool(false);
	Json.EndArray();
	Json.Field("counts", {1.0, 2.5});
	Json.EndObject();

	// A one-line object adds no indentation level: the numbers inside it sit at six spaces, for
	// the root, the outer array and the inner array. Empty containers close at once, even in the
	// layout with lines.
	EXPECT_EQ(Json.GetText(),
		"{\n"
		"  \"name\": \"A\",\n"
		"  \"empty\": [],\n"
		"  \"emptyObject\": {},\n"
		"  \"tags\": [\"x\", \"y\"],\n"
		"  \"items\": [\n"
		"    {\"kind\": \"actor\", \"items\": [\n"
		"      1,\n"
		"      null\n"
		"    ]},\n"
		"    false\n"
		"  ],\n"
		"  \"counts\": [\n"
		"    1,\n"
		"    2.5\n"
		"  ]\n"
		"}\n");
}

TEST(JsonWriterTest, NumbersReadBackAsWrittenAndNonFiniteOnesAreNull)
{
	struct FCase
	{
		double Value;
		const char* Expected; // nullptr: whatever reads back as the same double
	};
	const FCase Cases[] = {
		{0.0, "0"},
		{900.0, "900"},
		{-2.5, "-2.5"},
		{0.1, nullptr},
		{1e300, nullptr},
		{std::numeric_limits<double>::denorm_min(), nullptr},
		{std::numeric_limits<double>::infinity(), "null"},
		{-std::numeric_limits<double>::infinity(), "null"},
		{std::numeric_limits<double>::quiet_NaN(), "null"},
	};
	for (const FCase& Case : Cases)
	{
		FJsonWriter Json;
		Json.BeginArray(EJsonLayout::OneLine);
		Json.Number(Case.Value);
		Json.EndArray();
		// Drops the opening bracket and the closing bracket with its newline: "[900]\n" has 6
		// characters, so 3 are taken from position 1.
		const std::string Number = Json.GetText().substr(1, Json.GetText().size() - 3);
		if (Case.Expected != nullptr)
		{
			EXPECT_EQ(Number, Case.Expected) << Case.Value;
		}
		else
		{
			// Exact equality is intended: the written digits must identify this very double,
			// including the smallest denormal.
			EXPECT_EQ(std::strtod(Number.c_str(), nullptr), Case.Value) << Number;
		}
	}

	FJsonWriter Integers;
	Integers.BeginArray(EJsonLayout::OneLine);
	// Both limits need more digits than a double holds, so integers must be written without
	// passing through one.
	Integers.Number(std::numeric_limits<int64_t>::min());
	Integers.Number(std::numeric_limits<uint64_t>::max());
	Integers.EndArray();
	EXPECT_EQ(Integers.GetText(), "[-9223372036854775808, 18446744073709551615]\n");
}

TEST(JsonWriterTest, KeysAreEscapedAndAReplacedByteAnywhereIsReported)
{
	FJsonWriter Clean;
	Clean.BeginObject(EJsonLayout::OneLine);
	Clean.Field("a\"b", "caf\xC3\xA9");
	Clean.EndObject();
	EXPECT_EQ(Clean.GetText(), "{\"a\\\"b\": \"caf\xC3\xA9\"}\n");
	EXPECT_FALSE(Clean.ReplacedInvalidUtf8());

	FJsonWriter InKey;
	InKey.BeginObject(EJsonLayout::OneLine);
	// E9 announces a three-byte sequence that the end of the key cuts off, so it is replaced, and
	// the flag must cover keys as well as values.
	InKey.Field("Unknown\xE9", "x");
	InKey.EndObject();
	EXPECT_EQ(InKey.GetText(), "{\"Unknown\xEF\xBF\xBD\": \"x\"}\n");
	EXPECT_TRUE(InKey.ReplacedInvalidUtf8());
}
