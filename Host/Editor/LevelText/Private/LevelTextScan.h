// Lines and blocks of a level's text: what the scanners ask of a character, the split into lines
// (each with its indent and its Begin/End keyword), the attributes of a Begin line, and the matching
// of Begin and End lines into blocks. Views into the text, which outlives them; no objects.
#pragma once

#include "CoreMinimal.h"
#include "Host/LevelText.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstring>

namespace LevelTextScan
{
	// What the scanners ask of a character, looked up at once.
	enum ECharClass : uint8
	{
		CC_Identifier = 1, // a-z A-Z 0-9 _
		CC_ValueStop = 2,  // ends an unquoted attribute value or needs a look: space, tab, terminator, '
		CC_NameStop = 4,   // may not appear in an object's name: . : / ' " , ( ) space tab
		CC_NotPlain = 8,   // makes a reference more than a plain name: . : / ' " space tab CR LF
	};

	struct FCharClasses
	{
		uint8 Classes[256] = {};

		constexpr FCharClasses()
		{
			for (int32 Char = 0; Char < 256; ++Char)
			{
				const bool bIdentifier = (Char >= 'a' && Char <= 'z') || (Char >= 'A' && Char <= 'Z') || (Char >= '0' && Char <= '9') || Char == '_';
				const bool bValueStop = Char == ' ' || Char == '\t' || Char == 0 || Char == '\'';
				const bool bNameStop = Char == '.' || Char == ':' || Char == '/' || Char == '\'' || Char == '"' || Char == ',' || Char == '('
					|| Char == ')' || Char == ' ' || Char == '\t';
				const bool bNotPlain = Char == '.' || Char == ':' || Char == '/' || Char == '\'' || Char == '"' || Char == ' ' || Char == '\t'
					|| Char == '\r' || Char == '\n';
				Classes[Char] = uint8((bIdentifier ? CC_Identifier : 0) | (bValueStop ? CC_ValueStop : 0) | (bNameStop ? CC_NameStop : 0)
					| (bNotPlain ? CC_NotPlain : 0));
			}
		}
	};
	inline constexpr FCharClasses CharClasses;

	inline bool HasClass(TCHAR Char, ECharClass Class)
	{
		return (CharClasses.Classes[uint8(Char)] & Class) != 0;
	}

	inline bool IsIdentifierChar(TCHAR Char)
	{
		return HasClass(Char, CC_Identifier);
	}

	inline const TCHAR* SkipSpaces(const TCHAR* Text)
	{
		while (*Text == TEXT(' ') || *Text == TEXT('\t'))
		{
			++Text;
		}
		return Text;
	}

	// A piece of the text being read (the buffer outlives every view into it). Never holds a
	// terminator, so it reads as the FString of the same characters would.
	struct FTextView
	{
		const TCHAR* Text = nullptr;
		int32 Len = 0;

		bool IsEmpty() const { return Len == 0; }
		FString ToString() const { return FString(Len, Text); }
		// Ignoring case, as FString::Equals with IgnoreCase. The views are short (kinds, keys, names):
		// compared here, character by character, rather than by a call.
		bool Equals(const FTextView& Other) const
		{
			if (Len != Other.Len)
			{
				return false;
			}
			for (int32 Index = 0; Index < Len; ++Index)
			{
				const TCHAR A = Text[Index];
				const TCHAR B = Other.Text[Index];
				if (A != B && FChar::ToLower(A) != FChar::ToLower(B))
				{
					return false;
				}
			}
			return true;
		}
		bool Equals(const TCHAR* Word) const { return Equals(FTextView{Word, FCString::Strlen(Word)}); }
		// The very same characters, case included.
		bool SameBytes(const FTextView& Other) const
		{
			return Len == Other.Len && (Len == 0 || std::memcmp(Text, Other.Text, SIZE_T(Len)) == 0);
		}
		bool StartsWithIgnoringCase(const FTextView& Prefix) const
		{
			return Prefix.Len > 0 && Prefix.Len <= Len && FCString::Strnicmp(Text, Prefix.Text, SIZE_T(Prefix.Len)) == 0;
		}
		int32 Find(TCHAR Char) const
		{
			const void* Found = Len > 0 ? std::memchr(Text, Char, SIZE_T(Len)) : nullptr;
			return Found ? int32(static_cast<const TCHAR*>(Found) - Text) : INDEX_NONE;
		}
	};

	// Case-insensitive hashing and comparison of views, as a TMap keyed by FString does.
	struct FTextViewHashIgnoreCase
	{
		size_t operator()(const FTextView& View) const
		{
			// Setting bit 5 folds the case of a letter: views equal ignoring case hash alike (other
			// characters may collide, which only costs a comparison).
			uint64 Hash = 0xcbf29ce484222325ull;
			for (int32 Index = 0; Index < View.Len; ++Index)
			{
				Hash = (Hash ^ (uint8(View.Text[Index]) | 0x20u)) * 0x100000001b3ull;
			}
			return size_t(Hash);
		}
	};
	struct FTextViewEqualsIgnoreCase
	{
		bool operator()(const FTextView& A, const FTextView& B) const { return A.Equals(B); }
	};

	// Up to four characters a scan stops at (repeat one to fill).
	struct FStopChars
	{
		TCHAR Chars[4];
	};
	inline constexpr FStopChars LineBreakStops{{TEXT('\n'), TEXT('\r'), 0, 0}};
	inline constexpr FStopChars ValueStops{{TEXT(' '), TEXT('\t'), TEXT('\''), 0}};

	// The first position from Index on, before Len, that holds one of Stops, or Len: one character
	// at a time.
	inline int32 FindStopScalar(const TCHAR* Text, int32 Index, int32 Len, const FStopChars& Stops)
	{
		for (; Index < Len; ++Index)
		{
			const TCHAR Char = Text[Index];
			if (Char == Stops.Chars[0] || Char == Stops.Chars[1] || Char == Stops.Chars[2] || Char == Stops.Chars[3])
			{
				return Index;
			}
		}
		return Len;
	}

	// The same answer as FindStopScalar, sixteen characters at a time where the processor can (the
	// split into lines and the long header lines spend their time here). The only place the reader
	// uses vector instructions; its tests hold it to its scalar twin on random text.
	inline int32 FindStop(const TCHAR* Text, int32 Index, int32 Len, const FStopChars& Stops)
	{
		static_assert(sizeof(TCHAR) == 1, "the vector scan compares one-byte characters");
#if defined(__SSE2__)
		const __m128i A = _mm_set1_epi8(char(Stops.Chars[0]));
		const __m128i B = _mm_set1_epi8(char(Stops.Chars[1]));
		const __m128i C = _mm_set1_epi8(char(Stops.Chars[2]));
		const __m128i D = _mm_set1_epi8(char(Stops.Chars[3]));
		for (; Index + 16 <= Len; Index += 16)
		{
			const __m128i Chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text + Index));
			const __m128i Found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(Chunk, A), _mm_cmpeq_epi8(Chunk, B)),
				_mm_or_si128(_mm_cmpeq_epi8(Chunk, C), _mm_cmpeq_epi8(Chunk, D)));
			if (const int Mask = _mm_movemask_epi8(Found))
			{
				return Index + __builtin_ctz(unsigned(Mask));
			}
		}
#endif
		return FindStopScalar(Text, Index, Len, Stops);
	}

	// How many of the Len characters at Text are blanks (spaces, tabs) before the first that is not:
	// the indent, twelve characters deep for a property line. Sixteen at a time where the processor
	// can (per_actor_ns of BM_LevelTextRead: a level has a line per property); its tests hold it to
	// its scalar twin.
	inline int32 IndentOfScalar(const TCHAR* Text, int32 Len)
	{
		int32 Indent = 0;
		while (Indent < Len && (Text[Indent] == TEXT(' ') || Text[Indent] == TEXT('\t')))
		{
			++Indent;
		}
		return Indent;
	}

	inline int32 IndentOf(const TCHAR* Text, int32 Len)
	{
		int32 Indent = 0;
#if defined(__SSE2__)
		const __m128i Spaces = _mm_set1_epi8(' ');
		const __m128i Tabs = _mm_set1_epi8('\t');
		for (; Indent + 16 <= Len; Indent += 16)
		{
			const __m128i Chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text + Indent));
			const int Blanks = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(Chunk, Spaces), _mm_cmpeq_epi8(Chunk, Tabs)));
			if (Blanks != 0xFFFF)
			{
				return Indent + __builtin_ctz(~unsigned(Blanks));
			}
		}
#endif
		return Indent + IndentOfScalar(Text + Indent, Len - Indent);
	}

	// Whether Text starts with Keyword (letters only) in any case, as FCString::Strnicmp compares:
	// setting bit 5 makes a capital small and turns nothing else into a small letter.
	template <int32 N>
	bool StartsWithWordIgnoringCase(const TCHAR* Text, const TCHAR (&Keyword)[N])
	{
		for (int32 Index = 0; Index < N - 1; ++Index)
		{
			if ((uint8(Text[Index]) | 0x20u) != (uint8(Keyword[Index]) | 0x20u))
			{
				return false;
			}
		}
		return true;
	}

	// "Begin Actor ..." / "End Actor": the word after Begin or End, after any run of blanks.
	template <int32 N>
	bool MatchKeyword(const TCHAR* Text, const TCHAR (&Keyword)[N], FTextView* OutKind)
	{
		constexpr int32 KeywordLen = N - 1;
		if (!StartsWithWordIgnoringCase(Text, Keyword) || (Text[KeywordLen] != TEXT(' ') && Text[KeywordLen] != TEXT('\t')))
		{
			return false;
		}
		if (OutKind)
		{
			const TCHAR* Kind = SkipSpaces(Text + KeywordLen);
			const TCHAR* KindEnd = Kind;
			while (IsIdentifierChar(*KindEnd))
			{
				++KindEnd;
			}
			*OutKind = FTextView{Kind, int32(KindEnd - Kind)};
		}
		return true;
	}

	template <int32 N>
	bool IsKeywordLine(const TCHAR* Text, const TCHAR (&Keyword)[N], const TCHAR* Kind)
	{
		FTextView Found;
		return MatchKeyword(Text, Keyword, &Found) && Found.Equals(Kind);
	}

	// Key=Value attributes of a Begin line. A value is a quoted string (quotes removed) or runs to the
	// next space outside quotes ("Archetype=Class'/Path'").
	struct FAttribute
	{
		FTextView Key;
		FTextView Value;
	};

	// Text is the rest of a Begin line (after its kind) that ends at LineEnd.
	bool ParseAttributes(const TCHAR* Text, const TCHAR* LineEnd, TArray<FAttribute>& OutAttributes);

	template <int32 N>
	const FTextView* FindAttribute(const TArray<FAttribute>& Attributes, const TCHAR (&Key)[N])
	{
		const FTextView KeyView{Key, N - 1};
		for (const FAttribute& Attribute : Attributes)
		{
			if (Attribute.Key.Equals(KeyView))
			{
				return &Attribute.Value;
			}
		}
		return nullptr;
	}

	// Not empty, not None, and none of the characters a path uses to separate names.
	bool IsValidObjectName(const FTextView& Name);

	// The messages of one read, each anchored at a line (0-based here, 1-based in the message).
	class FLevelMessages
	{
	public:
		FLevelMessages(const FString& InFile, TArray<FLevelTextMessage>& InMessages)
			: File(InFile)
			, Messages(InMessages)
		{
		}

		bool Error(int32 LineIndex, int32 Column, const FString& Text)
		{
			Add(FLevelTextMessage::ESeverity::Error, LineIndex, Column, Text);
			return false;
		}
		void Warning(int32 LineIndex, int32 Column, const FString& Text) { Add(FLevelTextMessage::ESeverity::Warning, LineIndex, Column, Text); }
		TArray<FLevelTextMessage>& GetMessages() const { return Messages; }
		const FString& GetFile() const { return File; }

	private:
		void Add(FLevelTextMessage::ESeverity Severity, int32 LineIndex, int32 Column, const FString& Text);

		FString File;
		TArray<FLevelTextMessage>& Messages;
	};

	enum class ELineKeyword : uint8
	{
		None,
		Begin,	 // "Begin Kind ..."
		End,	 // "End Kind"
		BareEnd, // "End" alone, which closes a block as an End line does
	};

	// One line of the text: where it starts in the buffer, the length of its indent and of its line
	// break, and whether it is blank or begins or ends a block; its length is where the next line
	// starts, less the break. Eight bytes: a level has a line per property, and all of them are held
	// while the level's world is made (peak_rss_over_file of BM_LevelTextRead).
	struct FTextLine
	{
		// IndentLen of a line indented this far or further: counted again when asked.
		static constexpr uint8 IndentNotKept = 0xFF;
		// KindOffset of a Begin or End line whose kind is not kept here (too far in or too long).
		static constexpr uint8 KindNotKept = 0xFF;
		// Flags: the keyword in the low two bits, then the break's length (0 to 2), then blankness.
		static constexpr uint8 KeywordMask = 0x03;
		static constexpr int32 BreakShift = 2;
		static constexpr uint8 BreakMask = 0x0C;
		static constexpr uint8 BlankFlag = 0x10;

		int32 Start = 0;
		uint8 IndentLen = 0;
		uint8 Flags = 0;
		// Of a Begin or End line: where the word after the keyword starts in the content, and its length.
		uint8 KindOffset = KindNotKept;
		uint8 KindLen = 0;
	};
	static_assert(sizeof(FTextLine) == 8, "a line of the text is kept in eight bytes");

	// The text as lines, and its blocks as they are matched.
	class FLevelLines
	{
	public:
		// Splits Text (Len characters, terminated; a BOM at the start is not part of the first line).
		void Split(const TCHAR* Text, int32 Len);

		int32 Num() const { return Lines.Num(); }
		bool UsesCRLF() const { return bCRLF; }
		bool HasFinalLineEnd() const { return bFinalLineEnd; }
		int32 GetNumBeginLines() const { return NumBeginLines; }

		ELineKeyword Keyword(int32 LineIndex) const { return ELineKeyword(Lines[LineIndex].Flags & FTextLine::KeywordMask); }
		// The line's length, indent included, without its line end.
		int32 Len(int32 LineIndex) const
		{
			const int32 Next = LineIndex + 1 < Lines.Num() ? Lines[LineIndex + 1].Start : TextLen;
			return Next - Lines[LineIndex].Start - ((Lines[LineIndex].Flags & FTextLine::BreakMask) >> FTextLine::BreakShift);
		}
		int32 IndentLen(int32 LineIndex) const
		{
			const FTextLine& Line = Lines[LineIndex];
			return Line.IndentLen != FTextLine::IndentNotKept ? Line.IndentLen : IndentOf(Buffer + Line.Start, Len(LineIndex));
		}

		// Where the line's content starts (after its indent). Lines are not terminated: they end at a
		// line break (or the end of the text), which scans for words and names do not go past.
		const TCHAR* Content(int32 LineIndex) const { return Buffer + Lines[LineIndex].Start + IndentLen(LineIndex); }
		int32 ContentLen(int32 LineIndex) const { return Len(LineIndex) - IndentLen(LineIndex); }
		// Where the line ends: its line break, or the end of the text.
		const TCHAR* LineEnd(int32 LineIndex) const { return Buffer + Lines[LineIndex].Start + Len(LineIndex); }
		const TCHAR* LineStart(int32 LineIndex) const { return Buffer + Lines[LineIndex].Start; }
		bool IsBlank(int32 LineIndex) const { return (Lines[LineIndex].Flags & FTextLine::BlankFlag) != 0; }
		// The line with its indent, without its line end.
		FString Raw(int32 LineIndex) const { return FString(Len(LineIndex), LineStart(LineIndex)); }
		// The content as a string, for messages: a message quotes a long line, it does not echo it.
		FString ContentText(int32 LineIndex) const;
		int32 ColumnOf(int32 LineIndex, const TCHAR* At) const { return int32(At - LineStart(LineIndex)) + 1; }
		int32 ContentColumn(int32 LineIndex) const { return IndentLen(LineIndex) + 1; }
		int32 NextNonBlank(int32 LineIndex) const;

		// The word after Begin or End of a line that is one (empty for a bare End).
		FTextView KindOf(int32 LineIndex) const
		{
			const FTextLine& Line = Lines[LineIndex];
			return Line.KindOffset != FTextLine::KindNotKept ? FTextView{Content(LineIndex) + Line.KindOffset, int32(Line.KindLen)}
															 : KindNotKeptOf(LineIndex);
		}
		// Where the attributes of a Begin line start: right after its kind, however many blanks came
		// before the kind.
		const TCHAR* AttributesOf(int32 LineIndex) const
		{
			const FTextView Kind = KindOf(LineIndex);
			return Kind.Text + Kind.Len;
		}

		// The End line closing the block that starts at First (Begin lines and End lines nest).
		// Reports an unterminated block, and an End line that does not close the innermost open one.
		// Every block closed on the way is remembered, so the blocks nested in the level are not
		// walked again when the reader comes to them: the walk over a file is linear.
		bool FindBlockEnd(int32 First, const FTextView& Kind, int32& OutEnd, FLevelMessages& Messages);
		// The End line of a Begin line FindBlockEnd has matched.
		int32 KnownBlockEnd(int32 First) const { return BlockEnds[First]; }

	private:
		FTextView ClassifyLine(FTextLine& Line, int32 LineLen, int32 IndentLen);
		FTextView KindNotKeptOf(int32 LineIndex) const;

		// A block whose End line a walk has not met yet.
		struct FOpenBlock
		{
			FTextView Kind;
			int32 Line = 0;
		};

		const TCHAR* Buffer = nullptr;
		int32 TextLen = 0;
		TArray<FTextLine> Lines;
		bool bCRLF = true;
		bool bFinalLineEnd = true;
		int32 NumBeginLines = 0;
		// For each Begin line, its End line once the split or a walk has matched them (INDEX_NONE before).
		TArray<int32> BlockEnds;
		TArray<FOpenBlock> OpenBlocks;
	};
} // namespace LevelTextScan
