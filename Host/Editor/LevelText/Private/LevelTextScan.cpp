/*
 * Splits a level's text into lines without copying it, pairs the Begin and End lines of its
 * blocks, and parses the Key=Value attributes of a line. Split runs first and records per line an
 * offset, indent, keyword and break; the other line methods work from those records. Views and
 * offsets point into the caller's buffer, which has to outlive them. Block ends found by Split or
 * FindBlockEnd share one array, so a known pair is not searched for again. Columns and lengths
 * count bytes of UTF-8.
 */
#include "LevelTextScan.h"

namespace LevelTextScan
{
	// The character at LineEnd has to be one that ends an identifier, since the key scan tests no
	// bound. On failure OutAttributes keeps what was parsed before the fault, possibly with a last
	// entry that has a key and no value.
	bool ParseAttributes(const TCHAR* Text, const TCHAR* LineEnd, TArray<FAttribute>& OutAttributes)
	{
		const TCHAR* Cursor = SkipSpaces(Text);
		while (Cursor < LineEnd)
		{
			const TCHAR* KeyStart = Cursor;
			while (IsIdentifierChar(*Cursor))
			{
				++Cursor;
			}
			// No space may stand between key and '=': "Name =X" stops at the space and fails.
			if (Cursor == KeyStart || *Cursor != TEXT('='))
			{
				return false;
			}
			FAttribute& Attribute = OutAttributes.AddDefaulted_GetRef();
			Attribute.Key = FTextView{KeyStart, int32(Cursor - KeyStart)};
			++Cursor;
			if (*Cursor == TEXT('"'))
			{
				const TCHAR* ValueStart = ++Cursor;
				// The next double quote ends the value, as there is no escape for one inside it.
				// The view leaves both quotes out.
				const void* Quote = std::memchr(Cursor, TEXT('"'), SIZE_T(LineEnd - Cursor));
				if (!Quote)
				{
					return false;
				}
				Cursor = static_cast<const TCHAR*>(Quote);
				Attribute.Value = FTextView{ValueStart, int32(Cursor - ValueStart)};
				++Cursor;
			}
			else
			{
				const TCHAR* ValueStart = Cursor;
				const int32 Rest = int32(LineEnd - Cursor);
				// Single quotes stay part of the value and shield spaces: A=Mesh'/Game/My Mesh.M'
				// B=1 gives A the whole of Mesh'/Game/My Mesh.M'. A quote still open at the line's
				// end fails the parse.
				bool bInQuote = false;
				int32 At = 0;
				for (;;)
				{
					At = FindStop(Cursor, At, Rest, ValueStops);
					if (At < Rest && Cursor[At] == TEXT('\''))
					{
						bInQuote = !bInQuote;
						++At;
						continue;
					}
					if (At == Rest || !bInQuote)
					{
						break;
					}
					++At; // a space inside quotes
				}
				if (bInQuote)
				{
					return false;
				}
				Cursor += At;
				Attribute.Value = FTextView{ValueStart, int32(Cursor - ValueStart)};
			}
			Cursor = SkipSpaces(Cursor);
		}
		return true;
	}

	// Only a name with a leading underscore is made an FName here; the rest are judged by their
	// characters, which adds nothing to the name table.
	bool IsValidObjectName(const FTextView& Name)
	{
		if (Name.IsEmpty() || (Name.Len == 4 && Name.Equals(TEXT("None"))))
		{
			return false;
		}
		for (int32 Index = 0; Index < Name.Len; ++Index)
		{
			if (HasClass(Name.Text[Index], CC_NameStop))
			{
				return false;
			}
		}
		// "_4" is a number without a plain part, which the engine's names make None as well.
		return Name.Text[0] != TEXT('_') || !FName(Name.Len, Name.Text).IsNone();
	}

	void FLevelMessages::Add(FLevelTextMessage::ESeverity Severity, int32 LineIndex, int32 Column, const FString& Text)
	{
		FLevelTextMessage& Message = Messages.AddDefaulted_GetRef();
		Message.Severity = Severity;
		Message.File = File;
		// Indexes count from 0 and messages from 1, so 0 is left for a message about no particular
		// line.
		Message.Line = LineIndex < 0 ? 0 : LineIndex + 1;
		Message.Column = Column;
		Message.Text = Text;
	}

	void FLevelLines::Split(const TCHAR* Text, int32 Len)
	{
		Buffer = Text;
		TextLen = Len;
		int32 Start = 0;
		// A UTF-8 byte order mark belongs to no line; left in, it would hide a keyword on the
		// first one.
		if (Len >= 3 && uint8(Text[0]) == 0xEF && uint8(Text[1]) == 0xBB && uint8(Text[2]) == 0xBF)
		{
			Start = 3;
		}
		bool bSawLineEnd = false;
		// Level lines are some seventy characters long.
		Lines.Reserve(Len / 48 + 16);
		BlockEnds.Reserve(Len / 48 + 16);
		// Begin and End lines are matched while the lines are at hand, until the first End that does
		// not close the innermost open block: FindBlockEnd then only looks up what it would find, and
		// walks the lines itself from that fault on (per_actor_ns of BM_LevelTextRead: no second walk
		// over every line of a level).
		TArray<FOpenBlock>& Open = OpenBlocks;
		Open.Reset();
		bool bMatching = true;
		for (int32 Index = Start; Index <= Len; ++Index)
		{
			Index = FindStop(Text, Index, Len, LineBreakStops);
			// A final line break opens no further line: "a\n" is one line, "a\nb" two, and empty
			// text none.
			if (Index == Len && Start == Len)
			{
				break;
			}
			const int32 LineIndex = Lines.Num();
			FTextLine& Line = Lines.AddDefaulted_GetRef();
			// One entry per line keeps BlockEnds indexed like Lines.
			BlockEnds.Add(INDEX_NONE);
			Line.Start = Start;
			const int32 LineLen = Index - Start;
			const int32 IndentLen = IndentOf(Text + Start, LineLen);
			Line.IndentLen = uint8(FMath::Min<int32>(IndentLen, FTextLine::IndentNotKept));
			Line.Flags = IndentLen == LineLen ? FTextLine::BlankFlag : 0;
			// While the line is at hand.
			const FTextView Kind = ClassifyLine(Line, LineLen, IndentLen);
			const ELineKeyword LineKeyword = ELineKeyword(Line.Flags & FTextLine::KeywordMask);
			if (bMatching && LineKeyword != ELineKeyword::None)
			{
				if (LineKeyword == ELineKeyword::Begin)
				{
					Open.Add({Kind, LineIndex});
				}
				else if (Open.Num() > 0 && (Kind.SameBytes(Open.Last().Kind) || Kind.Equals(Open.Last().Kind)))
				{
					BlockEnds[Open.Pop(false).Line] = LineIndex;
				}
				else
				{
					// Pairs stored so far stay valid; blocks still open keep INDEX_NONE, which
					// sends FindBlockEnd to its own walk and its error message.
					bMatching = false;
				}
			}
			if (Index == Len)
			{
				bFinalLineEnd = false;
				break;
			}
			const bool bCR = Text[Index] == TEXT('\r');
			const bool bCRLFHere = bCR && Index + 1 < Len && Text[Index + 1] == TEXT('\n');
			if (!bSawLineEnd)
			{
				bSawLineEnd = true;
				// The first break alone decides this, even where later ones differ.
				bCRLF = bCRLFHere;
			}
			if (bCRLFHere)
			{
				++Index;
			}
			Line.Flags |= uint8((bCRLFHere ? 2 : 1) << FTextLine::BreakShift);
			Start = Index + 1;
			bFinalLineEnd = true;
		}
	}

	// The line's keyword, once, for the walks over blocks; the word after it. The line ends in a line
	// break or the text's terminator, which no scan below goes past.
	FTextView FLevelLines::ClassifyLine(FTextLine& Line, int32 LineLen, int32 IndentLen)
	{
		const TCHAR* Text = Buffer + Line.Start + IndentLen;
		FTextView Kind;
		// Most lines are property lines: one look at the first letter rules both keywords out.
		if (*Text != TEXT('B') && *Text != TEXT('b') && *Text != TEXT('E') && *Text != TEXT('e'))
		{
			return Kind;
		}
		ELineKeyword Keyword = ELineKeyword::None;
		if (MatchKeyword(Text, TEXT("Begin"), &Kind))
		{
			Keyword = ELineKeyword::Begin;
			++NumBeginLines;
		}
		else if (MatchKeyword(Text, TEXT("End"), &Kind))
		{
			Keyword = ELineKeyword::End;
		}
		else
		{
			if (LineLen - IndentLen == 3 && StartsWithWordIgnoringCase(Text, TEXT("End")))
			{
				Line.Flags |= uint8(ELineKeyword::BareEnd);
			}
			return Kind;
		}
		Line.Flags |= uint8(Keyword);
		// Both numbers have to fit a byte below KindNotKept: "Begin Actor" stores offset 6 and
		// length 5. For a longer gap or word KindNotKeptOf matches the line again.
		const SIZE_T KindOffset = SIZE_T(Kind.Text - Text);
		if (KindOffset < FTextLine::KindNotKept && Kind.Len < FTextLine::KindNotKept)
		{
			Line.KindOffset = uint8(KindOffset);
			Line.KindLen = uint8(Kind.Len);
		}
		return Kind;
	}

	FTextView FLevelLines::KindNotKeptOf(int32 LineIndex) const
	{
		FTextView Kind;
		const TCHAR* Text = Content(LineIndex);
		switch (Keyword(LineIndex))
		{
		case ELineKeyword::Begin:
			MatchKeyword(Text, TEXT("Begin"), &Kind);
			break;
		case ELineKeyword::End:
			MatchKeyword(Text, TEXT("End"), &Kind);
			break;
		default:
			break;
		}
		return Kind;
	}

	FString FLevelLines::ContentText(int32 LineIndex) const
	{
		constexpr int32 MaxQuoted = 80;
		const int32 Len = ContentLen(LineIndex);
		const TCHAR* Text = Content(LineIndex);
		if (Len <= MaxQuoted)
		{
			return FString(Len, Text);
		}
		int32 Cut = MaxQuoted;
		// Bytes of the form 10xxxxxx continue a character. With a two-byte character at 79 and 80,
		// the cut moves from 80 to 79, and a 100-byte line reports 21 bytes more.
		while (Cut > 0 && (uint8(Text[Cut]) & 0xC0) == 0x80)
		{
			--Cut; // not inside a character
		}
		return FString(Cut, Text) + FString::Printf(TEXT("... (%d bytes more)"), Len - Cut);
	}

	// Returns the number of lines when only blank ones are left, so the result needs a check
	// before use as an index.
	int32 FLevelLines::NextNonBlank(int32 LineIndex) const
	{
		while (LineIndex < Lines.Num() && IsBlank(LineIndex))
		{
			++LineIndex;
		}
		return LineIndex;
	}

	// First has to be a Begin line: that keeps Open filled until its own End empties it. OutEnd is
	// set only on success.
	bool FLevelLines::FindBlockEnd(int32 First, const FTextView& Kind, int32& OutEnd, FLevelMessages& Messages)
	{
		if (const int32 Known = BlockEnds[First]; Known != INDEX_NONE)
		{
			OutEnd = Known;
			return true;
		}
		TArray<FOpenBlock>& Open = OpenBlocks;
		Open.Reset();
		for (int32 Index = First; Index < Lines.Num(); ++Index)
		{
			const ELineKeyword LineKeyword = Keyword(Index);
			if (LineKeyword == ELineKeyword::Begin)
			{
				Open.Add({Index == First ? Kind : KindOf(Index), Index});
				continue;
			}
			if (LineKeyword != ELineKeyword::End && LineKeyword != ELineKeyword::BareEnd)
			{
				continue;
			}
			const FOpenBlock Innermost = Open.Pop();
			if (!KindOf(Index).Equals(Innermost.Kind))
			{
				return Messages.Error(Index, ContentColumn(Index),
					FString::Printf(TEXT("expected 'End %s' to close the block of line %d, found '%s'"), *Innermost.Kind.ToString(),
						Innermost.Line + 1, *ContentText(Index)));
			}
			// Nested blocks passed on the way are stored too, so a later call for one of them is a
			// lookup.
			BlockEnds[Innermost.Line] = Index;
			if (Open.Num() == 0)
			{
				OutEnd = Index;
				return true;
			}
		}
		// The innermost open block is reported, which may be a nested one and not the block asked
		// for.
		const FString InnermostKind = Open.Last().Kind.ToString();
		const int32 InnermostLine = Open.Last().Line;
		return Messages.Error(InnermostLine, ContentColumn(InnermostLine),
			FString::Printf(TEXT("unterminated 'Begin %s' block: no 'End %s' before the end of the file"), *InnermostKind, *InnermostKind));
	}
} // namespace LevelTextScan
