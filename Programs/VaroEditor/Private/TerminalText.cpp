#include "TerminalText.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace
{
	void AppendEscaped(std::string& Out, unsigned char Byte)
	{
		char Buffer[8];
		std::snprintf(Buffer, sizeof(Buffer), "\\x%02x", unsigned(Byte));
		Out += Buffer;
	}

	bool IsContinuation(char Byte)
	{
		return (static_cast<unsigned char>(Byte) & 0xC0) == 0x80;
	}
} // namespace

namespace
{
	// Text escaped onto Out. Runs of printable ASCII (and of line breaks, when they stay) are
	// copied whole; what is not ASCII is looked at character by character.
	void AppendEscaped(std::string& Out, std::string_view Text, bool bKeepLineBreaks)
	{
		const size_t Size = Text.size();
		for (size_t Index = 0; Index < Size;)
		{
			size_t RunEnd = Index;
			while (RunEnd < Size)
			{
				// Eight bytes at a time while none is below a space or above '~'.
				if (RunEnd + 8 <= Size)
				{
					std::uint64_t Word;
					std::memcpy(&Word, Text.data() + RunEnd, sizeof(Word));
					const std::uint64_t Below = (Word - 0x2020202020202020ull) & ~Word;
					const std::uint64_t Above = (Word + 0x0101010101010101ull) | Word;
					if (((Below | Above) & 0x8080808080808080ull) == 0)
					{
						RunEnd += 8;
						continue;
					}
				}
				const unsigned char Byte = static_cast<unsigned char>(Text[RunEnd]);
				if ((Byte >= 0x20 && Byte < 0x7F) || (Byte == '\n' && bKeepLineBreaks))
				{
					++RunEnd;
					continue;
				}
				break;
			}
			if (RunEnd > Index)
			{
				Out.append(Text.data() + Index, RunEnd - Index);
				Index = RunEnd;
				if (Index == Size)
				{
					break;
				}
			}
			const unsigned char Byte = static_cast<unsigned char>(Text[Index]);
			const size_t Length = GetUtf8SequenceLength(Text, Index);
			if (Length <= 1)
			{
				// A control byte, DEL, or a byte that starts no character.
				AppendEscaped(Out, Byte);
				++Index;
			}
			else if (Length == 2 && Byte == 0xC2 && static_cast<unsigned char>(Text[Index + 1]) < 0xA0)
			{
				// U+0080 to U+009F: the C1 controls (CSI among them), escaped as their code point.
				AppendEscaped(Out, static_cast<unsigned char>(Text[Index + 1]));
				Index += 2;
			}
			else
			{
				Out.append(Text.data() + Index, Length);
				Index += Length;
			}
		}
	}
} // namespace

std::string EscapeForTerminal(std::string_view Text)
{
	std::string Out;
	Out.reserve(Text.size());
	AppendEscaped(Out, Text, false);
	return Out;
}

std::string EscapeLinesForTerminal(std::string_view Text)
{
	std::string Out;
	Out.reserve(Text.size());
	AppendEscaped(Out, Text, true);
	return Out;
}

void AppendEscapedLinesForTerminal(std::string& Out, std::string_view Text)
{
	AppendEscaped(Out, Text, true);
}

namespace
{
	// Text in at most about MaxBytes: most of the room for the start (where a message says what is
	// wrong), some for the end.
	std::string CutMiddle(std::string_view Text, size_t MaxBytes)
	{
		if (Text.size() <= MaxBytes)
		{
			return std::string(Text);
		}
		size_t Head = MaxBytes * 5 / 8;
		size_t Tail = Text.size() - MaxBytes / 4;
		while (Head > 0 && IsContinuation(Text[Head]))
		{
			--Head;
		}
		while (Tail < Text.size() && IsContinuation(Text[Tail]))
		{
			++Tail;
		}
		return std::string(Text.substr(0, Head)) + " ... (" + std::to_string(Tail - Head) + " bytes cut) ... "
			+ std::string(Text.substr(Tail));
	}
} // namespace

std::string CutForMessage(std::string_view Text, size_t MaxBytes, size_t MaxWordBytes)
{
	std::string Out;
	Out.reserve(Text.size() < MaxBytes ? Text.size() : MaxBytes);
	for (size_t Start = 0; Start < Text.size();)
	{
		size_t End = Text.find(' ', Start);
		End = End == std::string_view::npos ? Text.size() : End;
		Out += CutMiddle(Text.substr(Start, End - Start), MaxWordBytes);
		if (End < Text.size())
		{
			Out += ' ';
		}
		Start = End + 1;
	}
	return CutMiddle(Out, MaxBytes);
}
