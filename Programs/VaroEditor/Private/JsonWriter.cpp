/*
 * Builds JSON text by appending to one string while a stack of levels remembers what is open.
 * Values pass through BeforeValue, which adds the comma and line break an array element needs, or
 * nothing when Key has just written the name. Each Begin call needs its matching End, and closing
 * the outermost level ends the text with a line break.
 */
#include "JsonWriter.h"

#include "TerminalText.h"

#include <cmath>
#include <cstdio>

void FJsonWriter::BeginObject()
{
	BeforeValue();
	Text += '{';
	Levels.push_back({true, true});
}

void FJsonWriter::EndObject()
{
	// The level is popped before the line break, so the brace lines up with the line that opened
	// it. An empty object stays on one line as {}.
	const bool bWasEmpty = Levels.back().bIsEmpty;
	Levels.pop_back();
	if (!bWasEmpty)
	{
		NewLine();
	}
	Text += '}';
	if (Levels.empty())
	{
		Text += '\n';
	}
}

void FJsonWriter::BeginArray()
{
	BeforeValue();
	Text += '[';
	Levels.push_back({false, true});
}

void FJsonWriter::EndArray()
{
	const bool bWasEmpty = Levels.back().bIsEmpty;
	Levels.pop_back();
	if (!bWasEmpty)
	{
		NewLine();
	}
	Text += ']';
	if (Levels.empty())
	{
		Text += '\n';
	}
}

void FJsonWriter::Key(std::string_view Name)
{
	// Needs an open object: back() on an empty stack is undefined.
	FLevel& Level = Levels.back();
	if (!Level.bIsEmpty)
	{
		Text += ',';
	}
	Level.bIsEmpty = false;
	NewLine();
	Text += '"';
	Text += Escape(Name, &bReplacedInvalidUtf8);
	Text += "\": ";
	// Tells the next BeforeValue that the comma and indentation are already written.
	bAfterKey = true;
}

void FJsonWriter::String(std::string_view Value)
{
	BeforeValue();
	Text += '"';
	Text += Escape(Value, &bReplacedInvalidUtf8);
	Text += '"';
}

void FJsonWriter::Number(int64_t Value)
{
	BeforeValue();
	Text += std::to_string(Value);
}

void FJsonWriter::Number(double Value)
{
	BeforeValue();
	// JSON has no notation for infinity or NaN.
	if (!std::isfinite(Value))
	{
		Text += "null";
		return;
	}
	char Buffer[64];
	// 17 significant digits bring back the same double when read; 0.1 is written as
	// 0.10000000000000001.
	std::snprintf(Buffer, sizeof(Buffer), "%.17g", Value);
	Text += Buffer;
}

void FJsonWriter::Bool(bool bValue)
{
	BeforeValue();
	Text += bValue ? "true" : "false";
}

void FJsonWriter::Null()
{
	BeforeValue();
	Text += "null";
}

std::string FJsonWriter::Escape(std::string_view Value, bool* bOutReplaced)
{
	std::string Out;
	Out.reserve(Value.size());
	for (size_t Index = 0; Index < Value.size(); ++Index)
	{
		const char Char = Value[Index];
		if (static_cast<unsigned char>(Char) >= 0x80)
		{
			const size_t Length = GetUtf8SequenceLength(Value, Index);
			if (Length == 0)
			{
				Out += "\xEF\xBF\xBD"; // U+FFFD, one per byte that starts no character
				if (bOutReplaced)
				{
					*bOutReplaced = true;
				}
			}
			else
			{
				Out.append(Value.substr(Index, Length));
				// The loop adds the last step itself: a three-byte character at index 4 moves
				// Index to 6, then on to 7.
				Index += Length - 1;
			}
			continue;
		}
		switch (Char)
		{
		case '"': Out += "\\\""; break;
		case '\\': Out += "\\\\"; break;
		case '\n': Out += "\\n"; break;
		case '\r': Out += "\\r"; break;
		case '\t': Out += "\\t"; break;
		case '\b': Out += "\\b"; break;
		case '\f': Out += "\\f"; break;
		default:
			if (static_cast<unsigned char>(Char) < 0x20)
			{
				char Buffer[8];
				std::snprintf(Buffer, sizeof(Buffer), "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(Char)));
				Out += Buffer;
			}
			else
			{
				Out += Char;
			}
		}
	}
	return Out;
}

void FJsonWriter::BeforeValue()
{
	if (bAfterKey)
	{
		bAfterKey = false;
		return;
	}
	// A value outside every object and array is the whole document, so it gets no comma or
	// indentation.
	if (Levels.empty())
	{
		return;
	}
	FLevel& Level = Levels.back();
	if (!Level.bIsEmpty)
	{
		Text += ',';
	}
	Level.bIsEmpty = false;
	NewLine();
}

void FJsonWriter::NewLine()
{
	Text += '\n';
	// Two open levels give four spaces.
	Text.append(Levels.size() * 2, ' ');
}
