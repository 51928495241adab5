// JSON text written in one pass, the one writer of every JSON document the host and its programs
// make (the header tool's model dump, the level document model, the Details drawing, varo-editor).
// Objects and arrays nest to any depth; each is laid out either one member per line, indented two
// spaces per enclosing line-laid container, or on one line ({"a": 1, "b": [2, 3]}). Strings become
// valid JSON whatever bytes they hold: quotes, backslashes and control characters are escaped, UTF-8
// passes through, and each byte that is not part of valid UTF-8 is written as U+FFFD. A document
// ends with a line break after its outermost value.
// Standard C++ only: the header tool, which is built without the host, includes it too.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Utf8.h"

// How a container's members are laid out.
enum class EJsonLayout
{
	Lines,   // one member per line, indented
	OneLine, // "[1, 2]", "{"a": 1}": members after ", "; a line-laid container inside still breaks
};

class FJsonWriter
{
public:
	void BeginObject(EJsonLayout Layout = EJsonLayout::Lines) { Open('{', Layout); }
	void EndObject() { Close('}'); }
	void BeginArray(EJsonLayout Layout = EJsonLayout::Lines) { Open('[', Layout); }
	void EndArray() { Close(']'); }

	// Inside an object: names the next value.
	void Key(std::string_view Name)
	{
		BeforeMember();
		AppendQuoted(Name);
		Text += ": ";
		bAfterKey = true;
	}

	void String(std::string_view Value)
	{
		BeforeValue();
		AppendQuoted(Value);
	}
	void Number(int64_t Value)
	{
		BeforeValue();
		Text += std::to_string(Value);
	}
	void Number(int Value) { Number(static_cast<int64_t>(Value)); }
	void Number(uint64_t Value)
	{
		BeforeValue();
		Text += std::to_string(Value);
	}
	// Shortest text that reads back as the same double; JSON has no infinity or NaN, so those are null.
	void Number(double Value)
	{
		BeforeValue();
		if (!std::isfinite(Value))
		{
			Text += "null";
			return;
		}
		char Buffer[32];
		std::snprintf(Buffer, sizeof(Buffer), "%.17g", Value);
		Text += Buffer;
	}
	void Bool(bool bValue)
	{
		BeforeValue();
		Text += bValue ? "true" : "false";
	}
	void Null()
	{
		BeforeValue();
		Text += "null";
	}

	// Key followed by a value, for the common case.
	void Field(std::string_view Name, std::string_view Value) { Key(Name); String(Value); }
	void Field(std::string_view Name, const char* Value) { Key(Name); String(Value); }
	void Field(std::string_view Name, const std::string& Value) { Key(Name); String(Value); }
	void Field(std::string_view Name, int64_t Value) { Key(Name); Number(Value); }
	void Field(std::string_view Name, int Value) { Key(Name); Number(Value); }
	void Field(std::string_view Name, bool bValue) { Key(Name); Bool(bValue); }
	// Key followed by an array of strings.
	void Field(std::string_view Name, const std::vector<std::string>& Values, EJsonLayout Layout = EJsonLayout::Lines)
	{
		Key(Name);
		BeginArray(Layout);
		for (const std::string& Value : Values)
		{
			String(Value);
		}
		EndArray();
	}
	// Key followed by an array of numbers (a vector's components, say).
	void Field(std::string_view Name, std::initializer_list<double> Values)
	{
		Key(Name);
		BeginArray();
		for (const double Value : Values)
		{
			Number(Value);
		}
		EndArray();
	}

	const std::string& GetText() const { return Text; }
	std::string TakeText() { return std::move(Text); }
	// Whether a string or key written held bytes that are not UTF-8 (written as U+FFFD).
	bool ReplacedInvalidUtf8() const { return bReplacedInvalidUtf8; }

	// Appends the JSON string body of Value (no quotes) to Out; returns whether a byte was not UTF-8.
	static bool AppendEscaped(std::string& Out, std::string_view Value)
	{
		static constexpr char HexDigits[] = "0123456789abcdef";
		bool bReplaced = false;
		size_t Plain = 0; // start of the run not yet copied
		for (size_t Index = 0; Index < Value.size();)
		{
			const unsigned char Byte = static_cast<unsigned char>(Value[Index]);
			if (Byte >= 0x20 && Byte != '"' && Byte != '\\' && Byte < 0x80)
			{
				++Index;
				continue;
			}
			size_t Length = 1;
			if (Byte >= 0x80)
			{
				Length = GetUtf8SequenceLength(Value, Index);
				if (Length > 0)
				{
					Index += Length;
					continue;
				}
				Length = 1;
			}
			Out.append(Value.data() + Plain, Index - Plain);
			switch (Byte)
			{
			case '"': Out += "\\\""; break;
			case '\\': Out += "\\\\"; break;
			case '\n': Out += "\\n"; break;
			case '\r': Out += "\\r"; break;
			case '\t': Out += "\\t"; break;
			case '\b': Out += "\\b"; break;
			case '\f': Out += "\\f"; break;
			default:
				if (Byte < 0x20)
				{
					const char Escape[] = {'\\', 'u', '0', '0', HexDigits[Byte >> 4], HexDigits[Byte & 0xF]};
					Out.append(Escape, sizeof(Escape));
				}
				else
				{
					Out += "\xEF\xBF\xBD"; // U+FFFD, one per byte that starts no character
					bReplaced = true;
				}
				break;
			}
			Index += Length;
			Plain = Index;
		}
		Out.append(Value.data() + Plain, Value.size() - Plain);
		return bReplaced;
	}

private:
	struct FLevel
	{
		EJsonLayout Layout;
		bool bIsEmpty;
	};

	void AppendQuoted(std::string_view Value)
	{
		Text += '"';
		bReplacedInvalidUtf8 |= AppendEscaped(Text, Value);
		Text += '"';
	}

	// The separator and line break before a member of the innermost container.
	void BeforeMember()
	{
		if (Levels.empty())
		{
			return;
		}
		FLevel& Level = Levels.back();
		if (Level.Layout == EJsonLayout::Lines)
		{
			if (!Level.bIsEmpty)
			{
				Text += ',';
			}
			NewLine();
		}
		else if (!Level.bIsEmpty)
		{
			Text += ", ";
		}
		Level.bIsEmpty = false;
	}

	void BeforeValue()
	{
		if (bAfterKey)
		{
			bAfterKey = false;
			return;
		}
		BeforeMember();
	}

	void Open(char Bracket, EJsonLayout Layout)
	{
		BeforeValue();
		Text += Bracket;
		Levels.push_back({Layout, true});
		LineDepth += Layout == EJsonLayout::Lines ? 1 : 0;
	}

	void Close(char Bracket)
	{
		const FLevel Level = Levels.back();
		Levels.pop_back();
		if (Level.Layout == EJsonLayout::Lines)
		{
			--LineDepth;
			if (!Level.bIsEmpty)
			{
				NewLine();
			}
		}
		Text += Bracket;
		if (Levels.empty())
		{
			Text += '\n';
		}
	}

	void NewLine()
	{
		Text += '\n';
		Text.append(LineDepth * 2, ' ');
	}

	std::string Text;
	std::vector<FLevel> Levels;
	size_t LineDepth = 0; // how many of Levels are laid out in lines
	bool bAfterKey = false;
	bool bReplacedInvalidUtf8 = false;
};
