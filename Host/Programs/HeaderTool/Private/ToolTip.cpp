/*
 * Cleans raw comment text into tooltip text, working on its own copy of the input. FormatToolTip
 * first asks HasMeaningfulText whether anything is worth keeping, then strips hidden parts and
 * markers, expands tabs, splits the text into lines, drops filler at both ends and joins the rest.
 * The order matters: the comment style is judged before its markers are erased, and tabs are
 * expanded before indentation is measured. The helpers share no state, and DecodeUtf8 serves both
 * the meaning test and the column count.
 */
#include "ToolTip.h"

#include <algorithm>
#include <vector>

namespace HeaderTool
{
	namespace
	{
		// Decodes one UTF-8 sequence at Index (advancing it); malformed bytes count as themselves.
		unsigned DecodeUtf8(std::string_view Text, size_t& Index)
		{
			const unsigned char Lead = static_cast<unsigned char>(Text[Index]);
			size_t Length = 1;
			unsigned CodePoint = Lead;
			if (Lead >= 0xF0 && Lead < 0xF8)
			{
				Length = 4;
				CodePoint = Lead & 0x07u;
			}
			else if (Lead >= 0xE0)
			{
				Length = 3;
				CodePoint = Lead & 0x0Fu;
			}
			else if (Lead >= 0xC0)
			{
				Length = 2;
				CodePoint = Lead & 0x1Fu;
			}
			if (Length == 1 || Index + Length > Text.size())
			{
				++Index;
				return Lead;
			}
			for (size_t Offset = 1; Offset < Length; ++Offset)
			{
				const unsigned char Next = static_cast<unsigned char>(Text[Index + Offset]);
				// A broken sequence gives up only its lead byte, so the following byte is decoded
				// afresh. A lone 0xE9 before a space returns 0xE9, which IsMeaningfulCodePoint
				// then accepts as a Latin-1 letter.
				if ((Next & 0xC0u) != 0x80u)
				{
					++Index;
					return Lead;
				}
				CodePoint = (CodePoint << 6) | (Next & 0x3Fu);
			}
			Index += Length;
			return CodePoint;
		}

		bool IsMeaningfulCodePoint(unsigned CodePoint)
		{
			// Symbols count here as well as letters: a bullet, bytes E2 80 A2, decodes to 0x2022
			// and is enough to keep a comment.
			if (CodePoint > 0xFF)
			{
				return true;
			}
			if ((CodePoint >= '0' && CodePoint <= '9') || (CodePoint >= 'a' && CodePoint <= 'z')
				|| (CodePoint >= 'A' && CodePoint <= 'Z'))
			{
				return true;
			}
			// Latin-1 letters.
			return CodePoint == 0xAA || CodePoint == 0xB5 || CodePoint == 0xBA
				|| (CodePoint >= 0xC0 && CodePoint != 0xD7 && CodePoint != 0xF7);
		}

		bool HasMeaningfulText(std::string_view Text)
		{
			for (size_t Index = 0; Index < Text.size();)
			{
				if (IsMeaningfulCodePoint(DecodeUtf8(Text, Index)))
				{
					return true;
				}
			}
			return false;
		}

		void ReplaceAll(std::string& Text, std::string_view From, std::string_view To)
		{
			size_t Cursor = 0;
			while ((Cursor = Text.find(From, Cursor)) != std::string::npos)
			{
				Text.replace(Cursor, From.size(), To);
				// Moving past the inserted text keeps it from being searched again. With an empty
				// To the cursor stays put, so a match formed by the removal at that point is still
				// found.
				Cursor += To.size();
			}
		}

		void RemoveHiddenParts(std::string& Text)
		{
			size_t Cursor = 0;
			while ((Cursor = Text.find("/*~", Cursor)) != std::string::npos)
			{
				const size_t Close = Text.find("*/", Cursor + 3);
				// An unclosed hidden block takes the rest of the text with it. The cursor does not
				// move, because the erase brings the unread text to it.
				Text.erase(Cursor, Close == std::string::npos ? std::string::npos : Close + 2 - Cursor);
			}
			Cursor = 0;
			while ((Cursor = Text.find("//~", Cursor)) != std::string::npos)
			{
				const size_t LineEnd = Text.find('\n', Cursor);
				// Taking the line break too avoids a blank line: "// a\n//~ b\n// c" becomes "//
				// a\n// c".
				Text.erase(Cursor, LineEnd == std::string::npos ? std::string::npos : LineEnd + 1 - Cursor);
			}
		}

		bool IsWhitespace(char C)
		{
			return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\v' || C == '\f';
		}

		// Tabs to spaces. The column counts characters (UTF-16 units, as the engine does) since the
		// last '\n', the '\n' itself included; on the first line it is the true column.
		std::string ExpandTabs(std::string_view Text)
		{
			std::string Result;
			size_t Column = 0;
			for (size_t Index = 0; Index < Text.size();)
			{
				const char C = Text[Index];
				if (C == '\t')
				{
					// A tab that opens the text gives 8 spaces, but one right after '\n' gives 7,
					// since Column is already 1 there.
					const size_t Spaces = 8 - (Column % 8);
					Result.append(Spaces, ' ');
					Column += Spaces;
					++Index;
					continue;
				}
				const size_t Start = Index;
				const unsigned CodePoint = DecodeUtf8(Text, Index);
				Result.append(Text.substr(Start, Index - Start));
				if (C == '\n')
				{
					Column = 1;
				}
				else
				{
					Column += CodePoint >= 0x10000 ? 2 : 1;
				}
			}
			return Result;
		}

		std::vector<std::string> SplitLines(const std::string& Text)
		{
			std::vector<std::string> Lines;
			size_t Start = 0;
			while (true)
			{
				const size_t LineEnd = Text.find('\n', Start);
				if (LineEnd == std::string::npos)
				{
					// The rest after the last break is stored even when empty, so the result has
					// at least one line and a final '\n' yields an empty last line.
					Lines.push_back(Text.substr(Start));
					break;
				}
				Lines.push_back(Text.substr(Start, LineEnd - Start));
				Start = LineEnd + 1;
			}
			return Lines;
		}

		bool IsFillerLine(const std::string& Line)
		{
			for (char C : Line)
			{
				if (!IsWhitespace(C) && C != '-' && C != '=' && C != '*')
				{
					return false;
				}
			}
			return true;
		}

		bool IsOnlyEquals(const std::string& Line)
		{
			bool bHasEquals = false;
			for (char C : Line)
			{
				if (C == '=')
				{
					bHasEquals = true;
				}
				else if (!IsWhitespace(C))
				{
					return false;
				}
			}
			// A blank line has no '=' and gives false, unlike in IsFillerLine.
			return bHasEquals;
		}

		size_t CountLeadingWhitespace(const std::string& Line)
		{
			size_t Count = 0;
			while (Count < Line.size() && IsWhitespace(Line[Count]))
			{
				++Count;
			}
			return Count;
		}
	} // namespace

	std::string FormatToolTip(std::string_view Comment)
	{
		// Tests the text before hidden parts go, so a comment with only hidden words passes here
		// and ends at the all-filler return below.
		if (!HasMeaningfulText(Comment))
		{
			return std::string();
		}

		std::string Text(Comment);
		RemoveHiddenParts(Text);

		const bool bIsJavaDoc = Text.find("/**") != std::string::npos;
		const bool bIsCStyle = Text.find("/*") != std::string::npos;
		// Matches only at the very start, so a block comment that mentions "//" further on keeps
		// it.
		const bool bIsCppStyle = Text.rfind("//", 0) == 0;
		if (bIsJavaDoc)
		{
			ReplaceAll(Text, "/**", "");
		}
		if (bIsCStyle)
		{
			ReplaceAll(Text, "/*", "");
		}
		if (bIsJavaDoc || bIsCStyle)
		{
			ReplaceAll(Text, "*/", "");
		}
		if (bIsCppStyle)
		{
			ReplaceAll(Text, "///", "");
			ReplaceAll(Text, "//", "");
			ReplaceAll(Text, "(cpptext)", "");
		}
		ReplaceAll(Text, "\r", "");
		Text = ExpandTabs(Text);

		std::vector<std::string> Lines = SplitLines(Text);
		for (std::string& Line : Lines)
		{
			while (!Line.empty() && IsWhitespace(Line.back()))
			{
				Line.pop_back();
			}
			if (bIsJavaDoc)
			{
				const size_t First = CountLeadingWhitespace(Line);
				if (First < Line.size() && Line[First] == '*')
				{
					// " *   Foo" becomes "  Foo": one whitespace character goes with the star and
					// deeper indentation stays.
					size_t Cut = First + 1;
					if (Cut < Line.size() && IsWhitespace(Line[Cut]))
					{
						++Cut;
					}
					Line.erase(0, Cut);
				}
			}
		}

		size_t FirstIndex = 0;
		while (FirstIndex < Lines.size() && IsFillerLine(Lines[FirstIndex]))
		{
			++FirstIndex;
		}
		if (FirstIndex == Lines.size())
		{
			return std::string();
		}
		size_t LastIndex = Lines.size() - 1;
		while (LastIndex > FirstIndex && IsFillerLine(Lines[LastIndex]))
		{
			--LastIndex;
		}

		const size_t MaxWhitespace = CountLeadingWhitespace(Lines[FirstIndex]);
		std::string Result;
		for (size_t Index = FirstIndex; Index <= LastIndex; ++Index)
		{
			std::string Line = Lines[Index];
			// Rulers of '=' between kept lines become blank lines, while inner rows of '-' stay as
			// text.
			if (IsOnlyEquals(Line))
			{
				Line.clear();
			}
			const size_t Strip = std::min(MaxWhitespace, CountLeadingWhitespace(Line));
			Line.erase(0, Strip);
			if (Index > 0)
			{
				Result += '\n';
			}
			Result += Line;
		}

		if (!Result.empty() && Result.front() == '\n')
		{
			Result.erase(0, 1);
		}
		if (!Result.empty() && Result.back() == '\n')
		{
			Result.pop_back();
		}
		return Result;
	}
} // namespace HeaderTool
