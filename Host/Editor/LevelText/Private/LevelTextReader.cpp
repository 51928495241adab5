// The level reader: the frame, then each actor block in two passes (create every actor, then import
// the property lines with references resolved against the actors of the file).
#include "LevelText.h"

#include "LevelKeptText.h"
#include "LevelTextFormat.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDevice.h"
#include "UObject/Class.h"
#include "UObject/ObjectReferenceResolver.h"
#include "UObject/Package.h"
#include "UObject/PropertyImportProblems.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstring>
#include <deque>
#include <string_view>
#include <unordered_map>

namespace
{
	// Arrays grow to the largest index a file names; this bounds what a corrupt index can allocate.
	constexpr int64 MaxArrayBytes = int64(256) * 1024 * 1024;

	// The messages of a property import, which become the reader's warnings or its error.
	class FImportMessages : public FOutputDevice
	{
	public:
		TArray<FString> Messages;

		void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			(void)Verbosity, (void)Category;
			Messages.Add(V);
		}
	};

	// What the scanners below ask of a character, looked up at once.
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
	constexpr FCharClasses CharClasses;

	bool IsIdentifierChar(TCHAR Char)
	{
		return (CharClasses.Classes[uint8(Char)] & CC_Identifier) != 0;
	}

	bool IsValueStop(TCHAR Char)
	{
		return (CharClasses.Classes[uint8(Char)] & CC_ValueStop) != 0;
	}

	const TCHAR* SkipSpaces(const TCHAR* Text)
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

	// "Begin Actor ..." / "End Actor": the word after Begin or End.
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

	enum class ELineKeyword : uint8
	{
		None,
		Begin,	 // "Begin Kind ..."
		End,	 // "End Kind"
		BareEnd, // "End" alone, which closes a block as an End line does
	};

	// One line of the text: where it starts in the buffer, its length without the line end, the
	// length of its indent, and whether it begins or ends a block. Kept small: a level has a line
	// per property.
	struct FTextLine
	{
		// KindOffset of a Begin or End line whose kind is not kept here (too far in or too long).
		static constexpr uint8 KindNotKept = 0xFF;

		int32 Start = 0;
		int32 Len = 0;
		int32 IndentLen = 0;
		ELineKeyword Keyword = ELineKeyword::None;
		// Of a Begin or End line: where the word after the keyword starts in the content, and its length.
		uint8 KindOffset = KindNotKept;
		uint16 KindLen = 0;
	};

	// A block whose End line a walk has not met yet.
	struct FOpenBlock
	{
		FTextView Kind;
		int32 Line = 0;
	};

	// Key=Value attributes of a Begin line. A value is a quoted string (quotes removed) or runs to the
	// next space outside quotes ("Archetype=Class'/Path'").
	struct FAttribute
	{
		FTextView Key;
		FTextView Value;
	};

	// The first character from Cursor on that IsValueStop, or LineEnd, where the line ends. Header
	// lines are long: sixteen characters at a time where the processor can, while they lie inside
	// the line.
	const TCHAR* FindValueStop(const TCHAR* Cursor, const TCHAR* LineEnd)
	{
#if defined(__SSE2__)
		const __m128i Spaces = _mm_set1_epi8(' ');
		const __m128i Tabs = _mm_set1_epi8('\t');
		const __m128i Quotes = _mm_set1_epi8('\'');
		const __m128i Zeros = _mm_setzero_si128();
		for (; LineEnd - Cursor >= 16; Cursor += 16)
		{
			const __m128i Chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Cursor));
			const __m128i Stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(Chunk, Spaces), _mm_cmpeq_epi8(Chunk, Tabs)),
				_mm_or_si128(_mm_cmpeq_epi8(Chunk, Quotes), _mm_cmpeq_epi8(Chunk, Zeros)));
			if (const int Mask = _mm_movemask_epi8(Stops))
			{
				return Cursor + __builtin_ctz(unsigned(Mask));
			}
		}
#endif
		while (Cursor < LineEnd && !IsValueStop(*Cursor))
		{
			++Cursor;
		}
		return Cursor;
	}

	// Text is the rest of a Begin line that ends at LineEnd (at a line break, or the end of the text).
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
				bool bInQuote = false;
				for (;;)
				{
					Cursor = FindValueStop(Cursor, LineEnd);
					if (Cursor < LineEnd && *Cursor == TEXT('\''))
					{
						bInQuote = !bInQuote;
						++Cursor;
						continue;
					}
					if (Cursor == LineEnd || !bInQuote)
					{
						break;
					}
					++Cursor; // a space inside quotes
				}
				if (bInQuote)
				{
					return false;
				}
				Attribute.Value = FTextView{ValueStart, int32(Cursor - ValueStart)};
			}
			Cursor = SkipSpaces(Cursor);
		}
		return true;
	}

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

	// Names are at most NAME_SIZE - 1 characters long, as the engine's name table takes them.
	FString NameTooLong(const TCHAR* What, const FTextView& Name)
	{
		return FString::Printf(TEXT("the %s name '%s...' is too long (%d characters; a name has at most %d)"), What,
			*FString(FMath::Min(Name.Len, 32), Name.Text), Name.Len, NAME_SIZE - 1);
	}

	bool IsValidObjectName(const FTextView& Name)
	{
		if (Name.IsEmpty() || (Name.Len == 4 && Name.Equals(TEXT("None"))))
		{
			return false;
		}
		for (int32 Index = 0; Index < Name.Len; ++Index)
		{
			if (CharClasses.Classes[uint8(Name.Text[Index])] & CC_NameStop)
			{
				return false;
			}
		}
		return true;
	}

	UClass* FindClassByPath(const FString& Path)
	{
		if (Path.IsEmpty())
		{
			return nullptr;
		}
		UObject* Found = Path.Contains(TEXT(".")) ? StaticFindObject(UClass::StaticClass(), nullptr, *Path)
												  : StaticFindObject(UClass::StaticClass(), ANY_PACKAGE, *Path);
		return Cast<UClass>(Found);
	}

	// An object whose lines were read: what decides whether anything must be kept for it. Its lines
	// are those of its block that are not blocks of its own components (an actor's lines go on after
	// them), walked again to compare them with the writer's.
	struct FReadObject
	{
		UObject* Object = nullptr;
		// The Begin line the writer's header is compared with (a component's declaration), or INDEX_NONE.
		int32 HeaderLine = INDEX_NONE;
		int32 Depth = 0; // the depth of its property lines
		// Its block's lines: First to End - 1.
		int32 First = 0;
		int32 End = 0;
	};

	// What a property line is, by its text and the class of the object it is read into: the same
	// answer when the line is imported and when it is looked at again to be kept.
	enum class EPropertyLineKind : uint8
	{
		Property,		 // Name=Value or Name(Index)=Value of a property the class has, element in range
		BadIndex,		 // an index without its number or its closing bracket: an error
		NotPropertyLine, // kept as it is
		UnknownProperty, // kept as it is
		IndexTooLarge,	 // of a dynamic array, past what may be allocated: an error
		IndexOutOfRange, // of a fixed array: kept as it is
	};

	struct FPropertyLineParts
	{
		EPropertyLineKind Kind = EPropertyLineKind::NotPropertyLine;
		int32 NameLen = 0;
		int32 Index = INDEX_NONE;
		const TCHAR* Digits = nullptr; // where the index starts
		const TCHAR* Value = nullptr;  // after the '='
		FProperty* Property = nullptr;
	};

	// The component blocks of an actor whose blocks are all known, for the check after spawning
	// whether they came in the writer's order: names (in order of first appearance) and the
	// declaration and values orders (indices into those names), as spans of the reader's lists.
	struct FLayoutRecord
	{
		AActor* Actor = nullptr;
		int32 FirstName = 0;
		int32 NumNames = 0;
		int32 FirstOrder = 0; // the declaration order, then the values order
		int32 NumDeclarations = 0;
		int32 NumValues = 0;
	};

	// An actor name the file uses: where first, and the actor made for it (null for one kept as text).
	struct FFileActor
	{
		int32 FirstLine = 0;
		uint64 NameKey = 0; // the name's comparison entry and number; 0 (None) in a free slot of the table below
		AActor* Actor = nullptr;
	};

	// The file's actors by name. A level names each of its actors again in references, and a table of
	// that many names outgrows the caches: open addressing over the names' comparison entries finds
	// most in one small slot.
	class FFileActorTable
	{
	public:
		void Reserve(int32 NumNames)
		{
			int32 Capacity = 16;
			while (Capacity < 2 * NumNames)
			{
				Capacity *= 2;
			}
			if (Capacity > Slots.Num())
			{
				Rehash(Capacity);
			}
		}

		const FFileActor* Find(FName Name) const
		{
			const uint64 Key = KeyOf(Name);
			if (Key == 0 || Slots.Num() == 0)
			{
				return nullptr;
			}
			for (uint32 Index = SlotOf(Key);; Index = (Index + 1) & Mask())
			{
				const FFileActor& Slot = Slots[int32(Index)];
				if (Slot.NameKey == Key)
				{
					return &Slot;
				}
				if (Slot.NameKey == 0)
				{
					return nullptr;
				}
			}
		}

		// The entry of a new name, or null when the name is there already (or None, which names no
		// actor).
		FFileActor* Add(FName Name)
		{
			const uint64 Key = KeyOf(Name);
			if (Key == 0)
			{
				return nullptr;
			}
			if (2 * (Num + 1) > Slots.Num())
			{
				Rehash(FMath::Max(16, 2 * Slots.Num()));
			}
			for (uint32 Index = SlotOf(Key);; Index = (Index + 1) & Mask())
			{
				FFileActor& Slot = Slots[int32(Index)];
				if (Slot.NameKey == Key)
				{
					return nullptr;
				}
				if (Slot.NameKey == 0)
				{
					Slot.NameKey = Key;
					++Num;
					return &Slot;
				}
			}
		}

	private:
		static uint64 KeyOf(FName Name)
		{
			return uint64(Name.GetComparisonIndex().ToUnstableInt()) | (uint64(uint32(Name.GetNumber())) << 32);
		}
		uint32 Mask() const { return uint32(Slots.Num() - 1); }
		uint32 SlotOf(uint64 Key) const { return uint32((Key * 0x9E3779B97F4A7C15ull) >> 32) & Mask(); }

		void Rehash(int32 Capacity)
		{
			TArray<FFileActor> Old = MoveTemp(Slots);
			Slots.SetNum(Capacity);
			for (const FFileActor& Slot : Old)
			{
				if (Slot.NameKey != 0)
				{
					uint32 Index = SlotOf(Slot.NameKey);
					while (Slots[int32(Index)].NameKey != 0)
					{
						Index = (Index + 1) & Mask();
					}
					Slots[int32(Index)] = Slot;
				}
			}
		}

		TArray<FFileActor> Slots; // a power of two, at most half full
		int32 Num = 0;
	};

	struct FPendingActor
	{
		AActor* Actor = nullptr;
		int32 FirstLine = 0; // the Begin Actor line
		int32 EndLine = 0;	 // the End Actor line
	};

	class FLevelReader
	{
	public:
		FLevelReader(const FString& InText, const FString& InFile, TArray<FLevelTextMessage>& InMessages)
			: Buffer(*InText)
			, BufferLen(InText.Len())
			, File(InFile)
			, Messages(InMessages)
		{
		}

		TUniquePtr<FLevelDocument> Read()
		{
			SplitLines();
			Document = FLevelDocument::CreateEmpty();
			Kept = &Document->GetKeptText();
			Document->SetUsesCRLF(bCRLF);
			Kept->bFinalLineEnd = bFinalLineEnd;

			if (!ReadFrame() || !ImportActors())
			{
				Document.Reset();
				return nullptr;
			}
			for (const FPendingActor& Pending : PendingActors)
			{
				Pending.Actor->FinishSpawning(FTransform::Identity, true);
			}
			KeepWhatDiffers();
			NoteHeldComponentValues();
			HoldReservedNames();
			return MoveTemp(Document);
		}

	private:
		// ---- lines ----
		// The first position from Index on that holds '\n', '\r' or a terminator, or Len. Lines are
		// long: the text is looked at sixteen characters at a time where the processor can, else a
		// word at a time.
		static int32 FindLineBreak(const TCHAR* Text, int32 Index, int32 Len)
		{
			static_assert(sizeof(TCHAR) == 1, "the tests below assume one-byte characters");
#if defined(__SSE2__)
			const __m128i NewLines = _mm_set1_epi8('\n');
			const __m128i Returns = _mm_set1_epi8('\r');
			const __m128i Zeros = _mm_setzero_si128();
			for (; Index + 16 <= Len; Index += 16)
			{
				const __m128i Chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text + Index));
				const __m128i Breaks = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(Chunk, NewLines), _mm_cmpeq_epi8(Chunk, Returns)),
					_mm_cmpeq_epi8(Chunk, Zeros));
				if (const int Mask = _mm_movemask_epi8(Breaks))
				{
					return Index + __builtin_ctz(unsigned(Mask));
				}
			}
#else
			constexpr uint64 Ones = 0x0101010101010101ull;
			constexpr uint64 Highs = 0x8080808080808080ull;
			auto HasZeroByte = [](uint64 Word) { return ((Word - Ones) & ~Word & Highs) != 0; };
			for (; Index + 8 <= Len; Index += 8)
			{
				uint64 Word;
				FMemory::Memcpy(&Word, Text + Index, sizeof(Word));
				if (HasZeroByte(Word) || HasZeroByte(Word ^ (Ones * uint8('\n'))) || HasZeroByte(Word ^ (Ones * uint8('\r'))))
				{
					break;
				}
			}
#endif
			while (Index < Len && Text[Index] != TEXT('\n') && Text[Index] != TEXT('\r') && Text[Index] != 0)
			{
				++Index;
			}
			return Index;
		}

		// How many spaces and tabs Text (Len characters) starts with: the indent, twelve characters
		// deep for a property line, looked at sixteen at a time where the processor can.
		static int32 IndentOf(const TCHAR* Text, int32 Len)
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
			while (Indent < Len && (Text[Indent] == TEXT(' ') || Text[Indent] == TEXT('\t')))
			{
				++Indent;
			}
			return Indent;
		}

		void SplitLines()
		{
			const TCHAR* Text = Buffer;
			const int32 Len = BufferLen;
			int32 Start = 0;
			// A BOM at the start is not part of the first line.
			if (Len >= 3 && uint8(Text[0]) == 0xEF && uint8(Text[1]) == 0xBB && uint8(Text[2]) == 0xBF)
			{
				Start = 3;
			}
			bool bSawLineEnd = false;
			// Level lines are some seventy characters long.
			Lines.Reserve(Len / 48 + 16);
			for (int32 Index = Start; Index <= Len; ++Index)
			{
				Index = FindLineBreak(Text, Index, Len);
				if (Index == Len && Start == Len)
				{
					break;
				}
				FTextLine& Line = Lines.AddDefaulted_GetRef();
				Line.Start = Start;
				Line.Len = Index - Start;
				Line.IndentLen = IndentOf(Text + Start, Line.Len);
				if (Index == Len)
				{
					ClassifyLine(Line);
					bFinalLineEnd = false;
					break;
				}
				const bool bCR = Text[Index] == TEXT('\r');
				if (!bSawLineEnd)
				{
					bSawLineEnd = true;
					bCRLF = bCR && Index + 1 < Len && Text[Index + 1] == TEXT('\n');
				}
				// While the line is at hand.
				ClassifyLine(Line);
				if (bCR && Index + 1 < Len && Text[Index + 1] == TEXT('\n'))
				{
					++Index;
				}
				Start = Index + 1;
				bFinalLineEnd = true;
			}
			BlockEnds.Init(INDEX_NONE, Lines.Num());
			// An actor of a level is mostly its Begin line and those of a component's two blocks.
			ActorsByName.Reserve(NumBeginLines / 3 + 1);
			PendingActors.Reserve(NumBeginLines / 3 + 1);
			ReadObjects.Reserve(NumBeginLines);
		}

		// The line's keyword, once, for the walks over blocks. The line ends in a line break or the
		// text's terminator, which no scan below goes past.
		void ClassifyLine(FTextLine& Line)
		{
			const TCHAR* Text = Buffer + Line.Start + Line.IndentLen;
			// Most lines are property lines: one look at the first letter rules both keywords out.
			if (*Text != TEXT('B') && *Text != TEXT('b') && *Text != TEXT('E') && *Text != TEXT('e'))
			{
				return;
			}
			FTextView Kind;
			if (MatchKeyword(Text, TEXT("Begin"), &Kind))
			{
				Line.Keyword = ELineKeyword::Begin;
				++NumBeginLines;
			}
			else if (MatchKeyword(Text, TEXT("End"), &Kind))
			{
				Line.Keyword = ELineKeyword::End;
			}
			else
			{
				if (Line.Len - Line.IndentLen == 3 && StartsWithWordIgnoringCase(Text, TEXT("End")))
				{
					Line.Keyword = ELineKeyword::BareEnd;
				}
				return;
			}
			const SIZE_T KindOffset = SIZE_T(Kind.Text - Text);
			if (KindOffset < FTextLine::KindNotKept && Kind.Len <= MAX_uint16)
			{
				Line.KindOffset = uint8(KindOffset);
				Line.KindLen = uint16(Kind.Len);
			}
		}

		// The word after Begin or End of a line the classification found to be one (empty for a bare
		// End).
		FTextView KindOf(int32 LineIndex) const
		{
			FTextView Kind;
			const TCHAR* Text = Content(LineIndex);
			const FTextLine& Line = Lines[LineIndex];
			if (Line.KindOffset != FTextLine::KindNotKept)
			{
				return FTextView{Text + Line.KindOffset, int32(Line.KindLen)};
			}
			switch (Line.Keyword)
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

		UClass* FindClass(const FTextView& Path)
		{
			// Actors of one class come in runs, each naming the class and its component classes.
			for (const FFoundClass& Recent : RecentClasses)
			{
				if (Recent.Path.Len == Path.Len && Path.Len > 0 && FMemory::Memcmp(Recent.Path.Text, Path.Text, SIZE_T(Path.Len)) == 0)
				{
					return Recent.Class;
				}
			}
			auto Found = ClassesByPath.find(Path);
			if (Found == ClassesByPath.end())
			{
				Found = ClassesByPath.emplace(Path, FindClassByPath(Path.ToString())).first;
			}
			RecentClasses[NextRecentClass] = {Path, Found->second};
			NextRecentClass = (NextRecentClass + 1) % UE_ARRAY_COUNT(RecentClasses);
			return Found->second;
		}

		// Where the line's content starts (after its indent). Lines are not terminated: they end at a
		// line break (or the end of the text), which scans for words and names do not go past.
		const TCHAR* Content(int32 LineIndex) const
		{
			return Buffer + Lines[LineIndex].Start + Lines[LineIndex].IndentLen;
		}
		// The content as a string, for messages: a message quotes a long line, it does not echo it.
		FString ContentText(int32 LineIndex) const
		{
			constexpr int32 MaxQuoted = 80;
			const int32 Len = Lines[LineIndex].Len - Lines[LineIndex].IndentLen;
			const TCHAR* Text = Content(LineIndex);
			if (Len <= MaxQuoted)
			{
				return FString(Len, Text);
			}
			int32 Cut = MaxQuoted;
			while (Cut > 0 && (uint8(Text[Cut]) & 0xC0) == 0x80)
			{
				--Cut; // not inside a character
			}
			return FString(Cut, Text) + FString::Printf(TEXT("... (%d bytes more)"), Len - Cut);
		}
		// Where the line ends: its line break, or the end of the text.
		const TCHAR* LineEnd(int32 LineIndex) const { return Buffer + Lines[LineIndex].Start + Lines[LineIndex].Len; }
		bool IsBlank(int32 LineIndex) const { return Lines[LineIndex].IndentLen == Lines[LineIndex].Len; }
		FString Raw(int32 LineIndex) const
		{
			return FString(Lines[LineIndex].Len, Buffer + Lines[LineIndex].Start);
		}
		int32 ColumnOf(int32 LineIndex, const TCHAR* At) const
		{
			return int32(At - (Buffer + Lines[LineIndex].Start)) + 1;
		}
		int32 NextNonBlank(int32 LineIndex) const
		{
			while (LineIndex < Lines.Num() && IsBlank(LineIndex))
			{
				++LineIndex;
			}
			return LineIndex;
		}

		// ---- messages ----
		void Add(FLevelTextMessage::ESeverity Severity, int32 LineIndex, int32 Column, const FString& Text)
		{
			FLevelTextMessage& Message = Messages.AddDefaulted_GetRef();
			Message.Severity = Severity;
			Message.File = File;
			Message.Line = LineIndex < 0 ? 0 : LineIndex + 1;
			Message.Column = Column;
			Message.Text = Text;
		}
		bool Error(int32 LineIndex, int32 Column, const FString& Text)
		{
			Add(FLevelTextMessage::ESeverity::Error, LineIndex, Column, Text);
			return false;
		}
		void Warning(int32 LineIndex, int32 Column, const FString& Text)
		{
			Add(FLevelTextMessage::ESeverity::Warning, LineIndex, Column, Text);
		}
		int32 ContentColumn(int32 LineIndex) const { return Lines[LineIndex].IndentLen + 1; }

		// The End line closing the block that starts at First (Begin lines and End lines nest).
		// Reports an unterminated block, and an End line that does not close the innermost open one.
		// Every block closed on the way is remembered, so the blocks nested in the level are not
		// walked again when the reader comes to them: the walk over a file is linear.
		bool FindBlockEnd(int32 First, const FTextView& Kind, int32& OutEnd)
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
				const FTextLine& Line = Lines[Index];
				if (Line.Keyword == ELineKeyword::Begin)
				{
					Open.Add({Index == First ? Kind : KindOf(Index), Index});
					continue;
				}
				if (Line.Keyword != ELineKeyword::End && Line.Keyword != ELineKeyword::BareEnd)
				{
					continue;
				}
				const FOpenBlock Innermost = Open.Pop();
				if (!KindOf(Index).Equals(Innermost.Kind))
				{
					return Error(Index, ContentColumn(Index),
						FString::Printf(TEXT("expected 'End %s' to close the block of line %d, found '%s'"), *Innermost.Kind.ToString(),
							Innermost.Line + 1, *ContentText(Index)));
				}
				BlockEnds[Innermost.Line] = Index;
				if (Open.Num() == 0)
				{
					OutEnd = Index;
					return true;
				}
			}
			const FString InnermostKind = Open.Last().Kind.ToString();
			const int32 InnermostLine = Open.Last().Line;
			return Error(InnermostLine, ContentColumn(InnermostLine),
				FString::Printf(TEXT("unterminated 'Begin %s' block: no 'End %s' before the end of the file"), *InnermostKind,
					*InnermostKind));
		}

		// Walks the lines First..End-1 of a block body: each nested block goes to OnBlock (its Begin
		// line, its End line, its kind), each other line to OnLine; blank lines are skipped and an End
		// line without its Begin is an error.
		template <typename FOnBlock, typename FOnLine>
		bool ForEachItem(int32 First, int32 End, FOnBlock&& OnBlock, FOnLine&& OnLine)
		{
			for (int32 Index = First; Index < End; ++Index)
			{
				if (IsBlank(Index))
				{
					continue;
				}
				const FTextLine& Line = Lines[Index];
				if (Line.Keyword == ELineKeyword::Begin)
				{
					const FTextView Kind = KindOf(Index);
					int32 BlockEnd = 0;
					if (!FindBlockEnd(Index, Kind, BlockEnd) || !OnBlock(Index, BlockEnd, Kind))
					{
						return false;
					}
					Index = BlockEnd;
					continue;
				}
				if (Line.Keyword == ELineKeyword::End)
				{
					return Error(Index, ContentColumn(Index), FString::Printf(TEXT("unexpected '%s'"), *ContentText(Index)));
				}
				if (!OnLine(Index))
				{
					return false;
				}
			}
			return true;
		}

		// ---- frame: Begin Map, Begin Level, the actors, End Level, the rest up to End Map ----
		bool ReadFrame()
		{
			int32 Index = NextNonBlank(0);
			if (Index >= Lines.Num())
			{
				return Error(0, 1, TEXT("the file is empty; expected 'Begin Map'"));
			}
			if (!IsKeywordLine(Content(Index), TEXT("Begin"), TEXT("Map")))
			{
				return Error(Index, ContentColumn(Index), FString::Printf(TEXT("expected 'Begin Map', found '%s'"), *ContentText(Index)));
			}
			Kept->MapHeader.Reset();
			Kept->MapHeader.Add(Raw(Index));
			int32 MapEnd = INDEX_NONE;
			for (int32 Last = Lines.Num() - 1; Last > Index; --Last)
			{
				if (!IsBlank(Last))
				{
					MapEnd = Last;
					break;
				}
			}
			if (MapEnd == INDEX_NONE || !IsKeywordLine(Content(MapEnd), TEXT("End"), TEXT("Map")))
			{
				const int32 At = MapEnd == INDEX_NONE ? Index : MapEnd;
				return Error(At, ContentColumn(At), TEXT("expected 'End Map' as the last line of the file"));
			}

			// Lines before Begin Level belong to the map's header.
			for (++Index; Index < MapEnd && !IsKeywordLine(Content(Index), TEXT("Begin"), TEXT("Level")); ++Index)
			{
				if (IsBlank(Index))
				{
					continue;
				}
				if (MatchKeyword(Content(Index), TEXT("Begin"), nullptr) || MatchKeyword(Content(Index), TEXT("End"), nullptr))
				{
					return Error(Index, ContentColumn(Index), FString::Printf(TEXT("expected 'Begin Level', found '%s'"), *ContentText(Index)));
				}
				Kept->MapHeader.Add(Raw(Index));
			}
			if (Index >= MapEnd)
			{
				return Error(MapEnd, ContentColumn(MapEnd), TEXT("expected 'Begin Level' before 'End Map'"));
			}
			const int32 LevelBegin = Index;
			int32 LevelEnd = 0;
			if (!FindBlockEnd(LevelBegin, FTextView{TEXT("Level"), 5}, LevelEnd))
			{
				return false;
			}
			if (LevelEnd > MapEnd)
			{
				return Error(LevelBegin, ContentColumn(LevelBegin), TEXT("the level block does not end before 'End Map'"));
			}
			Kept->LevelHeader.Reset();
			Kept->LevelHeader.Add(Raw(LevelBegin));
			Kept->LevelEnd = Raw(LevelEnd);
			if (!ReadLevelBody(LevelBegin + 1, LevelEnd))
			{
				return false;
			}

			// What follows the level (the surface block, End Map) is written back as read, but its
			// blocks must still be well formed.
			Kept->Trailer.Reset();
			for (Index = LevelEnd + 1; Index <= MapEnd; ++Index)
			{
				if (IsBlank(Index))
				{
					continue;
				}
				if (Index < MapEnd && MatchKeyword(Content(Index), TEXT("Begin"), nullptr))
				{
					FTextView Kind;
					MatchKeyword(Content(Index), TEXT("Begin"), &Kind);
					int32 BlockEnd = 0;
					if (!FindBlockEnd(Index, Kind, BlockEnd) || BlockEnd >= MapEnd)
					{
						return BlockEnd >= MapEnd
							? Error(Index, ContentColumn(Index),
								FString::Printf(TEXT("the '%s' block does not end before 'End Map'"), *Kind.ToString()))
							: false;
					}
					for (; Index <= BlockEnd; ++Index)
					{
						Kept->Trailer.Add(Raw(Index));
					}
					--Index;
					continue;
				}
				if (Index < MapEnd && MatchKeyword(Content(Index), TEXT("End"), nullptr))
				{
					return Error(Index, ContentColumn(Index), FString::Printf(TEXT("unexpected '%s'"), *ContentText(Index)));
				}
				Kept->Trailer.Add(Raw(Index));
			}
			return true;
		}

		// Pass one: every actor block creates its actor (deferred) or is kept whole.
		bool ReadLevelBody(int32 First, int32 End)
		{
			return ForEachItem(
				First, End,
				[this](int32 Begin, int32 BlockEnd, const FTextView& Kind) {
					if (Kind.Equals(TEXT("Actor")))
					{
						return CreateActor(Begin, BlockEnd);
					}
					Warning(Begin, ContentColumn(Begin),
						FString::Printf(TEXT("unknown block 'Begin %s' in the level; kept as it is"), *Kind.ToString()));
					KeepActorBlock(Begin, BlockEnd);
					return true;
				},
				[this](int32 Line) {
					Warning(Line, ContentColumn(Line), FString::Printf(TEXT("unknown line in the level; kept as it is: %s"), *ContentText(Line)));
					KeepActorBlock(Line, Line);
					return true;
				});
		}

		void KeepActorBlock(int32 First, int32 Last)
		{
			FKeptActorBlock& Block = Kept->ActorBlocks.AddDefaulted_GetRef();
			Block.bAtStart = PendingActors.Num() == 0;
			if (!Block.bAtStart)
			{
				Block.After = PendingActors.Last().Actor;
			}
			for (int32 Index = First; Index <= Last; ++Index)
			{
				Block.Lines.Add(Raw(Index));
			}
			ReserveBlockNames(First, Last, nullptr);
		}

		// The names of the blocks in First..Last (a kept block and the blocks nested in it), for the
		// world to hold while the document is open: a new object never takes a name of the file. Outer
		// is where the outermost blocks live (null: the level).
		void ReserveBlockNames(int32 First, int32 Last, UObject* Outer)
		{
			constexpr int32 Unnamed = -2;
			TArray<int32, TInlineAllocator<8>> Open; // the reserved entry of each open block, or Unnamed
			TArray<FAttribute> Attributes;
			for (int32 Index = First; Index <= Last; ++Index)
			{
				const ELineKeyword Keyword = Lines[Index].Keyword;
				if (Keyword == ELineKeyword::End || Keyword == ELineKeyword::BareEnd)
				{
					if (Open.Num() > 0)
					{
						Open.Pop();
					}
					continue;
				}
				if (Keyword != ELineKeyword::Begin)
				{
					continue;
				}
				const int32 Parent = Open.Num() > 0 ? Open.Last() : INDEX_NONE;
				// "Begin Kind Key=Value ...": the attributes after the kind.
				const TCHAR* Cursor = SkipSpaces(Content(Index) + 5);
				while (IsIdentifierChar(*Cursor))
				{
					++Cursor;
				}
				Attributes.Reset();
				const FTextView* Name = nullptr;
				if (Parent != Unnamed && Cursor <= LineEnd(Index) && ParseAttributes(Cursor, LineEnd(Index), Attributes))
				{
					Name = FindAttribute(Attributes, TEXT("Name"));
				}
				if (!Name || !IsValidObjectName(*Name) || Name->Len >= NAME_SIZE)
				{
					Open.Add(Unnamed);
					continue;
				}
				Open.Add(ReservedNames.Num());
				ReservedNames.Add({FName(Name->Len, Name->Text), Parent, Outer});
			}
		}

		// The values, once loaded, of each component a block kept whole stands for (a declaration of a
		// class the host does not know, of a component the actor has).
		void NoteHeldComponentValues()
		{
			TArray<UObject*> Components;
			for (AActor* Actor : ActorsWithKeptBlocks)
			{
				FKeptActorLayout* Layout = Kept->FindLayout(Actor);
				if (!Layout)
				{
					continue;
				}
				Components.Reset();
				LevelTextFormat::GetComponents(Actor, Components);
				for (FKeptComponentBlock& Block : Layout->Components)
				{
					UObject* const* Component =
						Block.bKnown ? nullptr : Components.FindByPredicate([&Block](const UObject* Object) { return Object->GetFName() == Block.Name; });
					if (!Component)
					{
						continue;
					}
					LevelTextFormat::FFormatCache Cache;
					for (const LevelTextFormat::FFormatCache::FPortableProperty& Entry : Cache.GetPortableProperties((*Component)->GetClass()))
					{
						FKeptValue& Value = Block.ComponentValuesAtLoad.AddDefaulted_GetRef();
						Value.Property = Entry.Property->GetFName();
						LevelTextFormat::ExportWholeValue(*Component, Entry.Property, Value.ValueAtLoad);
					}
				}
			}
		}

		// Holds each reserved name with an object of its own, inside the level (or the actor, or the
		// holder of the enclosing block): the engine's naming then passes over it as over any object.
		// A name some object of the world has already is held by that object.
		void HoldReservedNames()
		{
			TArray<UObject*> Holders;
			Holders.Reserve(ReservedNames.Num());
			for (const FReservedName& Reserved : ReservedNames)
			{
				UObject* Outer = Reserved.Parent == INDEX_NONE ? (Reserved.Outer ? Reserved.Outer : Document->GetLevel())
															   : Holders[Reserved.Parent];
				UObject* Holder = nullptr;
				if (Outer)
				{
					Holder = StaticFindObjectFast(nullptr, Outer, Reserved.Name);
					if (!Holder)
					{
						Holder = NewObject<UObject>(Outer, UObject::StaticClass(), Reserved.Name, RF_Transient);
					}
				}
				Holders.Add(Holder);
			}
		}

		bool CreateActor(int32 First, int32 End)
		{
			TArray<FAttribute>& Attributes = AttributesScratch;
			Attributes.Reset();
			const TCHAR* Header = Content(First);
			if (!ParseAttributes(Header + 11, LineEnd(First), Attributes)) // after "Begin Actor"
			{
				return Error(First, ContentColumn(First), TEXT("malformed 'Begin Actor' line: expected Key=Value attributes"));
			}
			const FTextView* ClassPath = FindAttribute(Attributes, TEXT("Class"));
			const FTextView* Name = FindAttribute(Attributes, TEXT("Name"));
			if (!ClassPath || ClassPath->IsEmpty())
			{
				return Error(First, ContentColumn(First), TEXT("'Begin Actor' without Class="));
			}
			if (!Name || !IsValidObjectName(*Name))
			{
				return Error(First, ContentColumn(First),
					Name ? FString::Printf(TEXT("'%s' is not a valid actor name"), *Name->ToString())
						 : FString(TEXT("'Begin Actor' without Name=")));
			}
			if (Name->Len >= NAME_SIZE)
			{
				return Error(First, ContentColumn(First), NameTooLong(TEXT("actor"), *Name));
			}
			const FName ActorName(Name->Len, Name->Text);
			if (const FFileActor* Known = ActorsByName.Find(ActorName))
			{
				return Error(First, ContentColumn(First),
					FString::Printf(TEXT("duplicate actor name '%s' (first used at line %d)"), *Name->ToString(), Known->FirstLine + 1));
			}
			FFileActor* FileActor = ActorsByName.Add(ActorName);
			check(FileActor); // a valid name is not None
			FileActor->FirstLine = First;

			UClass* Class = FindClass(*ClassPath);
			if (!Class || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Deprecated))
			{
				Warning(First, ContentColumn(First),
					FString::Printf(TEXT("unknown actor class '%s' of actor '%s'; the actor is kept as text"), *ClassPath->ToString(),
						*Name->ToString()));
				KeepActorBlock(First, End);
				return true;
			}

			FActorSpawnParameters Parameters;
			Parameters.Name = ActorName;
			Parameters.bDeferConstruction = true;
			Parameters.bNoFail = true;
			Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
			AActor* Actor = Document->GetWorld()->SpawnActor(Class, &FTransform::Identity, Parameters);
			if (!Actor || Actor->GetFName() != ActorName)
			{
				return Error(First, ContentColumn(First),
					FString::Printf(TEXT("could not create actor '%s' of class '%s'"), *Name->ToString(), *ClassPath->ToString()));
			}
			FileActor->Actor = Actor;
			PendingActors.Add({Actor, First, End});
			return true;
		}

		// ---- pass two ----
		bool ImportActors()
		{
			FScopedReferenceClassCache ClassCache;
			FScopedObjectReferenceResolver Resolver([this](const FObjectReferenceRequest& Request) { return Resolve(Request); });
			for (const FPendingActor& Pending : PendingActors)
			{
				if (!ImportActor(Pending))
				{
					return false;
				}
			}
			return true;
		}

		// References name actors of this file: "Actor", "PersistentLevel.Actor", "Actor.Component",
		// or a full path into this world; anything else the default way.
		UObject* Resolve(const FObjectReferenceRequest& Request)
		{
			const FTextView Path{*Request.Path, Request.Path.Len()};
			if (IsPlainName(Path))
			{
				UObject* Found = ResolvePlainName(Path, Request);
				if (!Found)
				{
					ReserveReferencedName(Path);
				}
				return Found;
			}
			if (Path.Text[0] != TEXT('/'))
			{
				UObject* Found = ResolveInFile(Path);
				Found = Found ? Found : ResolveOutsideFile(Request);
				if (!Found)
				{
					ReserveReferencedName(Path);
				}
				return Found;
			}
			// A full path names the same object wherever it is written (a mesh every preview uses):
			// looked up once per load and spelling, the last one asked again first.
			const FFullPathKey Key{std::basic_string_view<TCHAR>(Path.Text, SIZE_T(Path.Len)), Request.RequiredClass};
			if (LastFullPath && LastFullPath->first == Key)
			{
				return LastFullPath->second;
			}
			auto Known = FullPaths.find(Key);
			if (Known == FullPaths.end())
			{
				UObject* Found = ResolveInFile(Path);
				if (!Found)
				{
					Found = FObjectReferenceResolver::DefaultResolve(Request);
				}
				const FString& KeptPath = FullPathTexts.emplace_back(Request.Path);
				Known = FullPaths.emplace(FFullPathKey{std::basic_string_view<TCHAR>(*KeptPath, SIZE_T(KeptPath.Len())), Request.RequiredClass}, Found)
							.first;
			}
			LastFullPath = &*Known;
			return Known->second;
		}

		// A reference that does not resolve is kept as its text, which must go on naming nothing: the
		// actor name it starts with ("Ghost", "PersistentLevel.Ghost.Component") is held as the names
		// of the file's blocks are, so no new actor takes it.
		void ReserveReferencedName(FTextView Path)
		{
			static constexpr TCHAR InLevel[] = TEXT("PersistentLevel.");
			if (StartsWithIgnoringCase(Path, FTextView{InLevel, 16}))
			{
				Path = FTextView{Path.Text + 16, Path.Len - 16};
			}
			int32 NameLen = 0;
			while (NameLen < Path.Len && Path.Text[NameLen] != TEXT('.') && Path.Text[NameLen] != TEXT(':'))
			{
				++NameLen;
			}
			const FTextView Name{Path.Text, NameLen};
			if (!IsValidObjectName(Name) || Name.Len >= NAME_SIZE)
			{
				return;
			}
			const FName ActorName(Name.Len, Name.Text);
			bool bKnown = false;
			ReservedReferenceNames.Add(ActorName, &bKnown);
			if (!bKnown)
			{
				ReservedNames.Add({ActorName, INDEX_NONE, nullptr});
			}
		}

		// A name without any separator: most references of a level ("StaticMeshActor_12", a component
		// "StaticMeshComponent0").
		static bool IsPlainName(const FTextView& Path)
		{
			for (int32 Index = 0; Index < Path.Len; ++Index)
			{
				if (CharClasses.Classes[uint8(Path.Text[Index])] & CC_NotPlain)
				{
					return false;
				}
			}
			return Path.Len > 0;
		}

		// A subobject of the object being imported into (the writer names its own components bare),
		// else an actor of the file by that name, else what the default lookup finds. A name the name
		// table does not have names no object.
		UObject* ResolvePlainName(const FTextView& Path, const FObjectReferenceRequest& Request)
		{
			const FPlainName& Known = FindPlainName(Path);
			const FName Name = Known.Name;
			if (Name.IsNone())
			{
				return nullptr;
			}
			if (Known.Actor)
			{
				// An actor named as a component of the object ("place --name StaticMeshComponent0"):
				// what the reference may hold decides.
				if (Request.OwnerObject)
				{
					UObject* Own = FindInOwner(Request.OwnerObject, Name);
					if (Own && Own != Known.Actor && (!Request.RequiredClass || Own->IsA(Request.RequiredClass)))
					{
						return Own;
					}
				}
				return Known.Actor;
			}
			if (Request.OwnerObject)
			{
				if (UObject* Found = FindInOwner(Request.OwnerObject, Name))
				{
					return Found;
				}
			}
			return ResolveOutsideFile(Request);
		}

		// What a relative reference finds beyond the file's actors: an object at the top of a package
		// (an asset by its name), or one right inside the object being imported into or one of its
		// outers. The default lookup also finds objects deeper inside anything (another actor's
		// component, a class default's), which would make the text mean whatever is loaded then.
		UObject* ResolveOutsideFile(const FObjectReferenceRequest& Request) const
		{
			UObject* Found = FObjectReferenceResolver::DefaultResolve(Request);
			if (!Found || Cast<UPackage>(Found->GetOuter()))
			{
				return Found;
			}
			for (const UObject* Scope = Request.OwnerObject; Scope; Scope = Scope->GetOuter())
			{
				if (Found->GetOuter() == Scope)
				{
					return Found;
				}
			}
			return nullptr;
		}

		// StaticFindObjectFast(nullptr, Owner, Name), which the actor being read has asked already for
		// the names of its component blocks.
		UObject* FindInOwner(UObject* Owner, FName Name) const
		{
			if (Owner == ActorBeingRead)
			{
				const int32 Block = FindLayoutBlock(LayoutScratch, Name);
				if (Block != INDEX_NONE)
				{
					return LayoutScratch.Objects[Block];
				}
			}
			return StaticFindObjectFast(nullptr, Owner, Name);
		}

		static bool StartsWithIgnoringCase(const FTextView& Text, const FTextView& Prefix)
		{
			return Prefix.Len > 0 && Prefix.Len <= Text.Len && FCString::Strnicmp(Text.Text, Prefix.Text, SIZE_T(Prefix.Len)) == 0;
		}

		static int32 FindChar(const FTextView& Text, TCHAR Char)
		{
			for (int32 Index = 0; Index < Text.Len; ++Index)
			{
				if (Text.Text[Index] == Char)
				{
					return Index;
				}
			}
			return INDEX_NONE;
		}

		// The name and file actor of a plain name. The same few names come back in every actor (its
		// components): a small table of names as written answers them before the name table does.
		struct FPlainName
		{
			int32 Len = 0;
			TCHAR Text[48] = {};
			FName Name;
			AActor* Actor = nullptr;
		};

		const FPlainName& FindPlainName(const FTextView& Path)
		{
			const uint32 Slot = (uint32(Path.Len) * 31u ^ uint8(Path.Text[0]) * 7u ^ uint8(Path.Text[Path.Len - 1]) * 131u
									^ uint8(Path.Text[Path.Len > 1 ? Path.Len - 2 : 0]) * 8191u)
				% UE_ARRAY_COUNT(PlainNames);
			FPlainName& Entry = PlainNames[Slot];
			if (Entry.Len == Path.Len && FMemory::Memcmp(Entry.Text, Path.Text, SIZE_T(Path.Len)) == 0)
			{
				return Entry;
			}
			FPlainName& Found = Path.Len <= int32(UE_ARRAY_COUNT(Entry.Text)) ? Entry : UnkeptPlainName;
			Found.Name = FName(Path.Len, Path.Text, FNAME_Find);
			const FFileActor* FileActor = Found.Name.IsNone() ? nullptr : ActorsByName.Find(Found.Name);
			Found.Actor = FileActor ? FileActor->Actor : nullptr;
			Found.Len = &Found == &Entry ? Path.Len : 0;
			FMemory::Memcpy(Found.Text, Path.Text, SIZE_T(Found.Len) * sizeof(TCHAR));
			return Found;
		}

		// A path into the level of this file: "PersistentLevel.Actor", "<level path>.Actor.Component".
		UObject* ResolveInFile(FTextView Path) const
		{
			if (LevelPath.IsEmpty())
			{
				LevelPath = Document->GetLevel()->GetPathName() + TEXT(".");
			}
			static constexpr TCHAR InLevel[] = TEXT("PersistentLevel.");
			if (StartsWithIgnoringCase(Path, FTextView{*LevelPath, LevelPath.Len()}))
			{
				Path = FTextView{Path.Text + LevelPath.Len(), Path.Len - LevelPath.Len()};
			}
			else if (StartsWithIgnoringCase(Path, FTextView{InLevel, 16}))
			{
				Path = FTextView{Path.Text + 16, Path.Len - 16};
			}
			else if (FindChar(Path, TEXT('/')) != INDEX_NONE || FindChar(Path, TEXT(':')) != INDEX_NONE)
			{
				return nullptr;
			}
			const int32 Dot = FindChar(Path, TEXT('.'));
			const int32 ActorNameLen = Dot == INDEX_NONE ? Path.Len : Dot;
			const FFileActor* Found = ActorsByName.Find(FName(ActorNameLen, Path.Text, FNAME_Find));
			if (!Found || !Found->Actor)
			{
				return nullptr;
			}
			if (Dot == INDEX_NONE)
			{
				return Found->Actor;
			}
			return StaticFindObjectFast(nullptr, Found->Actor, FName(Path.Len - Dot - 1, Path.Text + Dot + 1, FNAME_Find));
		}

		bool ImportActor(const FPendingActor& Pending)
		{
			AActor* Actor = Pending.Actor;
			FReadObject& ActorRead = ReadObjects.AddDefaulted_GetRef();
			ActorRead.Object = Actor;
			ActorRead.HeaderLine = Pending.FirstLine;
			ActorRead.Depth = 3;
			ActorRead.First = Pending.FirstLine + 1;
			ActorRead.End = Pending.EndLine;

			FActorLayoutRead& Layout = LayoutScratch;
			Layout.Blocks.Components.Reset();
			Layout.Blocks.DeclarationOrder.Reset();
			Layout.Blocks.ValuesOrder.Reset();
			Layout.DeclarationLines.Reset();
			Layout.Objects.Reset();
			Layout.NameTexts.Reset();
			Layout.bHasUnknown = false;
			ActorBeingRead = Actor;

			const bool bRead = ForEachItem(
				Pending.FirstLine + 1, Pending.EndLine,
				[this, Actor, &Layout](int32 Begin, int32 BlockEnd, const FTextView& Kind) {
					if (Kind.Equals(TEXT("Object")))
					{
						return ReadObjectBlock(Actor, Layout, Begin, BlockEnd);
					}
					Warning(Begin, ContentColumn(Begin),
						FString::Printf(TEXT("unknown block 'Begin %s' in actor '%s'; kept as it is"), *Kind.ToString(), *Actor->GetName()));
					return true;
				},
				[this, Actor](int32 Line) { return ImportPropertyLine(Actor, Line); });
			ActorBeingRead = nullptr;
			if (bRead)
			{
				RecordLayout(Actor, Layout);
			}
			return bRead;
		}

		// The component blocks of the actor being read, in the form the kept text takes, and the
		// declaration line of each block (INDEX_NONE for one without a known declaration).
		// Also what each block's name finds in the actor (any object, as StaticFindObjectFast answers),
		// for the actor's later blocks and references, and the name as the block wrote it.
		struct FActorLayoutRead
		{
			FKeptActorLayout Blocks;
			TArray<int32> DeclarationLines;
			TArray<UObject*> Objects;
			TArray<FTextView> NameTexts;
			bool bHasUnknown = false;
		};

		// An actor with blocks of unknown components keeps its layout whatever happens next; any
		// other's is kept only if, once spawned, its components are not in the order of its blocks.
		void RecordLayout(AActor* Actor, FActorLayoutRead& Layout)
		{
			if (Layout.bHasUnknown)
			{
				FKeptActorLayout& KeptLayout = Kept->AddLayout(Actor);
				KeptLayout.Components = MoveTemp(Layout.Blocks.Components);
				KeptLayout.DeclarationOrder = MoveTemp(Layout.Blocks.DeclarationOrder);
				KeptLayout.ValuesOrder = MoveTemp(Layout.Blocks.ValuesOrder);
				ActorsWithKeptBlocks.Add(Actor);
				return;
			}
			FLayoutRecord& Record = LayoutRecords.AddDefaulted_GetRef();
			Record.Actor = Actor;
			Record.FirstName = LayoutNames.Num();
			Record.NumNames = Layout.Blocks.Components.Num();
			for (const FKeptComponentBlock& Block : Layout.Blocks.Components)
			{
				LayoutNames.Add(Block.Name);
			}
			Record.FirstOrder = LayoutOrders.Num();
			Record.NumDeclarations = Layout.Blocks.DeclarationOrder.Num();
			Record.NumValues = Layout.Blocks.ValuesOrder.Num();
			LayoutOrders.Append(Layout.Blocks.DeclarationOrder);
			LayoutOrders.Append(Layout.Blocks.ValuesOrder);
		}

		int32 FindLayoutBlock(const FActorLayoutRead& Layout, FName Name) const
		{
			for (int32 Index = 0; Index < Layout.Blocks.Components.Num(); ++Index)
			{
				if (Layout.Blocks.Components[Index].Name == Name)
				{
					return Index;
				}
			}
			return INDEX_NONE;
		}

		// A component block: the declaration (Class= given, no lines) or the values (Name= only).
		bool ReadObjectBlock(AActor* Actor, FActorLayoutRead& Layout, int32 First, int32 End)
		{
			TArray<FAttribute>& Attributes = AttributesScratch;
			Attributes.Reset();
			if (!ParseAttributes(Content(First) + 12, LineEnd(First), Attributes)) // after "Begin Object"
			{
				return Error(First, ContentColumn(First), TEXT("malformed 'Begin Object' line: expected Key=Value attributes"));
			}
			const FTextView* Name = FindAttribute(Attributes, TEXT("Name"));
			if (!Name || !IsValidObjectName(*Name))
			{
				return Error(First, ContentColumn(First),
					Name ? FString::Printf(TEXT("'%s' is not a valid object name"), *Name->ToString())
						 : FString(TEXT("'Begin Object' without Name=")));
			}
			if (Name->Len >= NAME_SIZE)
			{
				return Error(First, ContentColumn(First), NameTooLong(TEXT("object"), *Name));
			}
			const FTextView NameText = *Name;
			// The values block names its component as the declaration did: its block, and its name,
			// without the name table.
			int32 BlockIndex = INDEX_NONE;
			for (int32 Index = 0; Index < Layout.NameTexts.Num() && BlockIndex == INDEX_NONE; ++Index)
			{
				const FTextView& Known = Layout.NameTexts[Index];
				if (Known.Len == NameText.Len && FMemory::Memcmp(Known.Text, NameText.Text, SIZE_T(NameText.Len)) == 0)
				{
					BlockIndex = Index;
				}
			}
			const FName ComponentName = BlockIndex != INDEX_NONE ? Layout.Blocks.Components[BlockIndex].Name : FName(NameText.Len, NameText.Text);
			if (BlockIndex == INDEX_NONE)
			{
				BlockIndex = FindLayoutBlock(Layout, ComponentName);
			}
			FKeptComponentBlock* Block = BlockIndex == INDEX_NONE ? nullptr : &Layout.Blocks.Components[BlockIndex];
			UObject* const Found = Block ? Layout.Objects[BlockIndex] : StaticFindObjectFast(nullptr, Actor, ComponentName);
			UObject* const Component = Found && Found->HasAnyFlags(RF_DefaultSubObject) ? Found : nullptr;

			if (const FTextView* ClassPath = FindAttribute(Attributes, TEXT("Class")))
			{
				if (Block && Layout.Blocks.DeclarationOrder.Contains(BlockIndex))
				{
					return Error(First, ContentColumn(First), FString::Printf(TEXT("component '%s' is declared twice"), *NameText.ToString()));
				}
				if (Block)
				{
					return Error(First, ContentColumn(First),
						FString::Printf(TEXT("component '%s' is declared after its values"), *NameText.ToString()));
				}
				UClass* Class = FindClass(*ClassPath);
				bool bHasLines = false;
				for (int32 Index = First + 1; Index < End && !bHasLines; ++Index)
				{
					bHasLines = !IsBlank(Index);
				}
				BlockIndex = Layout.Blocks.Components.Num();
				Block = &Layout.Blocks.Components.AddDefaulted_GetRef();
				Layout.DeclarationLines.Add(INDEX_NONE);
				Layout.Objects.Add(Found);
				Layout.NameTexts.Add(NameText);
				Layout.Blocks.DeclarationOrder.Add(BlockIndex);
				Block->Name = ComponentName;
				Block->bKnown = Component && Class && Component->IsA(Class) && !bHasLines;
				if (!Block->bKnown)
				{
					Layout.bHasUnknown = true;
					Warning(First, ContentColumn(First),
						FString::Printf(TEXT("unknown component '%s' of class '%s' in actor '%s'; kept as text"), *NameText.ToString(),
							*ClassPath->ToString(), *Actor->GetName()));
					for (int32 Index = First; Index <= End; ++Index)
					{
						Block->RawDeclaration.Add(Raw(Index));
					}
					ReserveBlockNames(First, End, Actor);
				}
				else
				{
					Layout.DeclarationLines[BlockIndex] = First;
				}
				return true;
			}

			if (Block && Layout.Blocks.ValuesOrder.Contains(BlockIndex))
			{
				return Error(First, ContentColumn(First), FString::Printf(TEXT("the values of component '%s' are given twice"), *NameText.ToString()));
			}
			if (!Block)
			{
				BlockIndex = Layout.Blocks.Components.Num();
				Block = &Layout.Blocks.Components.AddDefaulted_GetRef();
				Layout.DeclarationLines.Add(INDEX_NONE);
				Layout.Objects.Add(Found);
				Layout.NameTexts.Add(NameText);
				Block->Name = ComponentName;
				Block->bKnown = Component != nullptr;
				if (!Component)
				{
					Layout.bHasUnknown = true;
					Warning(First, ContentColumn(First),
						FString::Printf(TEXT("actor '%s' has no component '%s'; its values are kept as text"), *Actor->GetName(), *NameText.ToString()));
				}
			}
			Layout.Blocks.ValuesOrder.Add(BlockIndex);
			if (!Block->bKnown)
			{
				for (int32 Index = First; Index <= End; ++Index)
				{
					Block->RawValues.Add(Raw(Index));
				}
				ReserveBlockNames(First, End, Actor);
				return true;
			}

			FReadObject& Read = ReadObjects.AddDefaulted_GetRef();
			Read.Object = Component;
			Read.HeaderLine = Layout.DeclarationLines[BlockIndex];
			Read.Depth = 4;
			Read.First = First + 1;
			Read.End = End;
			return ForEachItem(
				First + 1, End,
				[this, &NameText](int32 Begin, int32 BlockEnd, const FTextView& Kind) {
					(void)BlockEnd;
					Warning(Begin, ContentColumn(Begin),
						FString::Printf(TEXT("nested block 'Begin %s' in component '%s'; kept as it is"), *Kind.ToString(), *NameText.ToString()));
					return true;
				},
				[this, Component](int32 Line) { return ImportPropertyLine(Component, Line); });
		}

		// Name=Value or Name(Index)=Value, as far as the text and Class tell.
		FPropertyLineParts ParsePropertyLine(UClass* Class, int32 LineIndex)
		{
			FPropertyLineParts Parts;
			const TCHAR* Text = Content(LineIndex);
			const TCHAR* Cursor = Text;
			while (IsIdentifierChar(*Cursor))
			{
				++Cursor;
			}
			Parts.NameLen = int32(Cursor - Text);
			if (Parts.NameLen > 0 && (*Cursor == TEXT('(') || *Cursor == TEXT('[')))
			{
				const TCHAR Closing = *Cursor == TEXT('(') ? TEXT(')') : TEXT(']');
				Parts.Digits = Cursor + 1;
				int64 Value = 0;
				const TCHAR* DigitsEnd = Parts.Digits;
				while (*DigitsEnd >= TEXT('0') && *DigitsEnd <= TEXT('9') && Value <= MAX_int32)
				{
					Value = Value * 10 + (*DigitsEnd - TEXT('0'));
					++DigitsEnd;
				}
				if (DigitsEnd == Parts.Digits || *DigitsEnd != Closing || Value > MAX_int32)
				{
					Parts.Kind = EPropertyLineKind::BadIndex;
					return Parts;
				}
				Parts.Index = int32(Value);
				Cursor = DigitsEnd + 1;
			}
			if (Parts.NameLen == 0 || *Cursor != TEXT('='))
			{
				Parts.Kind = EPropertyLineKind::NotPropertyLine;
				return Parts;
			}
			Parts.Property = FindProperty(Class, FTextView{Text, Parts.NameLen});
			if (!Parts.Property)
			{
				Parts.Kind = EPropertyLineKind::UnknownProperty;
				return Parts;
			}
			Parts.Value = Cursor + 1;
			Parts.Kind = EPropertyLineKind::Property;
			if (Parts.Index != INDEX_NONE)
			{
				if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Parts.Property))
				{
					if ((int64(Parts.Index) + 1) * ArrayProperty->Inner->ElementSize > MaxArrayBytes)
					{
						Parts.Kind = EPropertyLineKind::IndexTooLarge;
					}
				}
				else if (Parts.Index >= Parts.Property->ArrayDim)
				{
					Parts.Kind = EPropertyLineKind::IndexOutOfRange;
				}
			}
			return Parts;
		}

		// Name=Value or Name(Index)=Value into Object. Unknown properties and enumerators, and
		// values that import with warnings, are kept; a value that does not parse is an error.
		bool ImportPropertyLine(UObject* Object, int32 LineIndex)
		{
			const FPropertyLineParts Parts = ParsePropertyLine(Object->GetClass(), LineIndex);
			FProperty* const Property = Parts.Property;
			const int32 Index = Parts.Index;
			switch (Parts.Kind)
			{
			case EPropertyLineKind::Property:
				break;
			case EPropertyLineKind::BadIndex:
				return Error(LineIndex, ColumnOf(LineIndex, Parts.Digits), TEXT("expected an index (a number and a closing bracket)"));
			case EPropertyLineKind::NotPropertyLine:
				Warning(LineIndex, ContentColumn(LineIndex), FString::Printf(TEXT("not a property line; kept as it is: %s"), *ContentText(LineIndex)));
				return true;
			case EPropertyLineKind::UnknownProperty:
				Warning(LineIndex, ContentColumn(LineIndex),
					FString::Printf(TEXT("unknown property '%s' of %s; kept as it is"), *FString(Parts.NameLen, Content(LineIndex)),
						*Object->GetClass()->GetName()));
				return true;
			case EPropertyLineKind::IndexTooLarge:
				return Error(LineIndex, ContentColumn(LineIndex), FString::Printf(TEXT("index %d of '%s' is too large"), Index, *Property->GetName()));
			case EPropertyLineKind::IndexOutOfRange:
				Warning(LineIndex, ContentColumn(LineIndex),
					FString::Printf(TEXT("index %d of '%s' is out of range (%d elements); kept as it is"), Index, *Property->GetName(),
						Property->ArrayDim));
				return true;
			}

			// The value as a string of its own: the import reads up to a terminator, which the lines of
			// the text do not have. Where it stops, in the line, for messages.
			const TCHAR* ValueInLine = Parts.Value;
			// (The text, an FString, holds no terminator of its own before its end.)
			const int32 ValueLen = int32(LineEnd(LineIndex) - ValueInLine);
			ScratchValue.SetNumUninitialized(ValueLen + 1, false);
			FMemory::Memcpy(ScratchValue.GetData(), ValueInLine, SIZE_T(ValueLen));
			ScratchValue[ValueLen] = 0;
			const TCHAR* Value = ScratchValue.GetData();
			auto InLine = [Value, ValueInLine](const TCHAR* At) { return ValueInLine + (At - Value); };

			// ContainerPtrToValuePtr of element 0, without a call per line.
			void* Data = reinterpret_cast<uint8*>(Object) + Property->GetOffset_ForInternal();
			const FProperty* ImportAs = Property;
			const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property);
			if (Index != INDEX_NONE)
			{
				// An element in range (ParsePropertyLine made sure): a dynamic array grows to hold it.
				if (ArrayProperty)
				{
					FScriptArrayHelper Array(ArrayProperty, Data);
					if (Index >= Array.Num())
					{
						Array.Resize(Index + 1);
					}
					Data = Array.GetRawPtr(Index);
					ImportAs = ArrayProperty->Inner;
				}
				else
				{
					Data = static_cast<uint8*>(Data) + Index * Property->ElementSize;
				}
			}
			else if (ArrayProperty && *SkipSpaces(Value) == 0)
			{
				// "Name=": the array is emptied (the lines that follow fill it).
				FScriptArrayHelper(ArrayProperty, Data).EmptyValues();
				return true;
			}

			FImportMessages ImportMessages;
			FPropertyImportProblems::Reset();
			const TCHAR* End = ImportAs->ImportText(
				Value, Data, LevelTextFormat::GetPortFlags() | PPF_CheckReferences, Object, &ImportMessages);
			const bool bUnknownEnumerator = FPropertyImportProblems::GetNumUnknownEnumerators() > 0;
			if (!End && !bUnknownEnumerator)
			{
				const FString Reason = ImportMessages.Messages.Num() > 0 ? ImportMessages.Messages.Last() : FString(TEXT("the value does not parse"));
				return Error(LineIndex, ColumnOf(LineIndex, ValueInLine),
					FString::Printf(TEXT("bad value for '%s' of %s: %s"), *Property->GetName(), *Object->GetClass()->GetName(), *Reason));
			}
			if (End && *SkipSpaces(End) != 0)
			{
				return Error(LineIndex, ColumnOf(LineIndex, InLine(SkipSpaces(End))),
					FString::Printf(TEXT("unexpected text after the value of '%s': %s"), *Property->GetName(), SkipSpaces(End)));
			}
			for (const FString& Message : ImportMessages.Messages)
			{
				Warning(LineIndex, ColumnOf(LineIndex, ValueInLine), Message + (End ? TEXT("") : TEXT("; kept as it is")));
			}
			return true;
		}

		// The property a line names, by its class and the name as written (names ignore case).
		// Objects of a class mostly set the same few properties, spelled the same: a small table of
		// names as written answers most lines before the map does.
		FProperty* FindProperty(UClass* Class, const FTextView& Name)
		{
			const uint32 Slot = (uint32(UPTRINT(Class) >> 4) ^ uint32(Name.Len) * 31u ^ uint8(Name.Text[0]) * 131u
									^ uint8(Name.Text[Name.Len - 1]) * 8191u)
				% UE_ARRAY_COUNT(RecentProperties);
			FRecentProperty& Recent = RecentProperties[Slot];
			if (Recent.Class == Class && Recent.Name.Len == Name.Len && FMemory::Memcmp(Recent.Name.Text, Name.Text, SIZE_T(Name.Len)) == 0)
			{
				return Recent.Property;
			}
			const FPropertyKey Key{Class, Name};
			auto Found = PropertiesByName.find(Key);
			if (Found == PropertiesByName.end())
			{
				const FName PropertyName(Name.Len, Name.Text, FNAME_Find);
				Found = PropertiesByName.emplace(Key, PropertyName.IsNone() ? nullptr : Class->FindPropertyByName(PropertyName)).first;
			}
			Recent = {Class, Name, Found->second};
			return Found->second;
		}

		// ---- what to keep ----
		// An object keeps its lines only when they are not what the writer would write for it now;
		// an actor keeps its layout only when it has unknown components or another order.
		void KeepWhatDiffers()
		{
			LevelTextFormat::FFormatCache Cache;
			for (const FReadObject& Read : ReadObjects)
			{
				KeepObject(Read, Cache);
			}
			TArray<UObject*>& Components = Cache.ComponentsScratch;
			for (const FLayoutRecord& Record : LayoutRecords)
			{
				Components.Reset();
				LevelTextFormat::GetComponents(Record.Actor, Components);
				auto IsCanonical = [&](int32 FirstOrder, int32 NumOrder) {
					if (NumOrder != Components.Num())
					{
						return false;
					}
					for (int32 Index = 0; Index < NumOrder; ++Index)
					{
						if (LayoutNames[Record.FirstName + LayoutOrders[FirstOrder + Index]] != Components[Index]->GetFName())
						{
							return false;
						}
					}
					return true;
				};
				const int32 FirstValues = Record.FirstOrder + Record.NumDeclarations;
				if (IsCanonical(Record.FirstOrder, Record.NumDeclarations) && IsCanonical(FirstValues, Record.NumValues))
				{
					continue;
				}
				FKeptActorLayout& KeptLayout = Kept->AddLayout(Record.Actor);
				for (int32 Index = 0; Index < Record.NumNames; ++Index)
				{
					KeptLayout.Components.AddDefaulted_GetRef().Name = LayoutNames[Record.FirstName + Index];
				}
				for (int32 Index = 0; Index < Record.NumDeclarations; ++Index)
				{
					KeptLayout.DeclarationOrder.Add(LayoutOrders[Record.FirstOrder + Index]);
				}
				for (int32 Index = 0; Index < Record.NumValues; ++Index)
				{
					KeptLayout.ValuesOrder.Add(LayoutOrders[FirstValues + Index]);
				}
			}
		}

		// Whether the line reads Indent, then the writer's header: the parts around the object's name,
		// ignoring case as FString's == does (which, letter by letter, compares piece by piece alike).
		bool HeaderLineEquals(int32 LineIndex, const FString& Indent, const LevelTextFormat::FFormatCache::FHeaderParts& Parts, FName Name) const
		{
			const FTextLine& Line = Lines[LineIndex];
			const TCHAR* Text = Buffer + Line.Start;
			TCHAR NameText[FName::StringBufferSize];
			const int32 NameLen = int32(Name.ToString(NameText));
			if (Line.Len != Indent.Len() + Parts.BeforeName.Len() + NameLen + Parts.AfterName.Len())
			{
				return false;
			}
			auto SameIgnoringCase = [&Text](const TCHAR* Piece, int32 Len) {
				// Mostly the very same characters: compared as bytes before letter by letter.
				const bool bSame = FMemory::Memcmp(Text, Piece, SIZE_T(Len)) == 0 || FCString::Strnicmp(Text, Piece, SIZE_T(Len)) == 0;
				Text += Len;
				return bSame;
			};
			return SameIgnoringCase(*Indent, Indent.Len()) && SameIgnoringCase(*Parts.BeforeName, Parts.BeforeName.Len())
				&& SameIgnoringCase(NameText, NameLen) && SameIgnoringCase(*Parts.AfterName, Parts.AfterName.Len());
		}

		void KeepObject(const FReadObject& Read, LevelTextFormat::FFormatCache& Cache)
		{
			const int32 HeaderLine = Read.HeaderLine;
			const LevelTextFormat::FFormatCache::FHeaderParts* HeaderParts = nullptr;
			if (HeaderLine != INDEX_NONE)
			{
				HeaderParts = Read.Depth == 3 ? &Cache.GetActorHeaderParts(static_cast<AActor*>(Read.Object))
											  : &Cache.GetComponentHeaderParts(Read.Object);
			}
			const bool bHeaderDiffers = HeaderParts
				&& !HeaderLineEquals(HeaderLine, LevelTextFormat::Indent(Read.Depth - 1), *HeaderParts, Read.Object->GetFName());

			// What the writer would write now, against the lines as read: the same count, each with the
			// writer's indent and text, none a nested block. A nested block or another indent differs
			// before anything is exported.
			TArray<LevelTextFormat::FLineText>& OwnLines = ScratchOwnLines;
			OwnLines.Reset();
			const FString& Indent = LevelTextFormat::Indent(Read.Depth);
			bool bLinesDiffer = false;
			ForEachOwnLine(Read, [&](int32 LineIndex, int32 LastLineIndex) {
				const FTextLine& Text = Lines[LineIndex];
				bLinesDiffer = LastLineIndex != LineIndex || Text.IndentLen != Indent.Len()
					|| FMemory::Memcmp(Buffer + Text.Start, *Indent, SIZE_T(Indent.Len())) != 0;
				OwnLines.Add({Content(LineIndex), Text.Len - Text.IndentLen});
				return !bLinesDiffer;
			});
			bLinesDiffer = bLinesDiffer || !LevelTextFormat::PropertyLinesEqual(Read.Object, Cache, OwnLines);
			if (!bHeaderDiffers && !bLinesDiffer)
			{
				return;
			}
			FKeptObject& KeptObject = Kept->AddObject(Read.Object);
			if (bHeaderDiffers)
			{
				KeptObject.HeaderRaw = Raw(HeaderLine);
				if (Read.Depth == 3)
				{
					LevelTextFormat::AppendActorHeader(static_cast<AActor*>(Read.Object), Cache, KeptObject.HeaderAtLoad);
				}
				else
				{
					LevelTextFormat::AppendComponentDeclarationHeader(Read.Object, Cache, KeptObject.HeaderAtLoad);
				}
			}
			if (!bLinesDiffer)
			{
				return;
			}
			UClass* Class = Read.Object->GetClass();
			ForEachOwnLine(Read, [&](int32 LineIndex, int32 LastLineIndex) {
				// A nested block is not a property line; a line is what its import took it for.
				const FPropertyLineParts Parts = LastLineIndex == LineIndex ? ParsePropertyLine(Class, LineIndex) : FPropertyLineParts();
				const bool bKnown = Parts.Kind == EPropertyLineKind::Property;
				FKeptLine& KeptLine = KeptObject.Lines.AddDefaulted_GetRef();
				KeptLine.Property = bKnown ? Parts.Property->GetFName() : NAME_None;
				KeptLine.Index = bKnown ? Parts.Index : INDEX_NONE;
				KeptLine.Raw = Raw(LineIndex);
				for (int32 Next = LineIndex + 1; Next <= LastLineIndex; ++Next)
				{
					KeptLine.Raw += TEXT("\n");
					KeptLine.Raw += Raw(Next);
				}
				if (bKnown)
				{
					const FProperty* Property = Class->FindPropertyByName(KeptLine.Property);
					KeptLine.bHadValueAtLoad = Property && LevelTextFormat::ExportValue(Read.Object, Property, KeptLine.Index, KeptLine.ValueAtLoad);
					const bool bNew = Property && !KeptObject.Values.ContainsByPredicate([&KeptLine](const FKeptValue& Value) {
						return Value.Property == KeptLine.Property;
					});
					if (bNew)
					{
						FKeptValue& Value = KeptObject.Values.AddDefaulted_GetRef();
						Value.Property = KeptLine.Property;
						LevelTextFormat::ExportWholeValue(Read.Object, Property, Value.ValueAtLoad);
					}
				}
				return true;
			});
		}

		// The lines of Read's block that are its own, in file order, to Visit(First, Last): a line
		// (Last == First) or a nested block, except an actor's component blocks. The walk the
		// import made, again: the text is well formed by now. Stops when Visit returns false.
		template <typename FVisit>
		void ForEachOwnLine(const FReadObject& Read, FVisit&& Visit)
		{
			ForEachItem(
				Read.First, Read.End,
				[&Read, &Visit](int32 Begin, int32 BlockEnd, const FTextView& Kind) {
					return (Read.Depth == 3 && Kind.Equals(TEXT("Object"))) || Visit(Begin, BlockEnd);
				},
				[&Visit](int32 Line) { return Visit(Line, Line); });
		}

		// The text being read (the caller's, which outlives the reader).
		const TCHAR* Buffer = nullptr;
		int32 BufferLen = 0;
		FString File;
		TArray<FLevelTextMessage>& Messages;
		TArray<FTextLine> Lines;
		bool bCRLF = true;
		bool bFinalLineEnd = true;

		TUniquePtr<FLevelDocument> Document;
		FLevelKeptText* Kept = nullptr;
		mutable FString LevelPath;
		// Full paths resolved once per load, by path as written and required class.
		struct FFullPathKey
		{
			std::basic_string_view<TCHAR> Path;
			const UClass* RequiredClass = nullptr;
			bool operator==(const FFullPathKey& Other) const { return RequiredClass == Other.RequiredClass && Path == Other.Path; }
		};
		struct FFullPathKeyHash
		{
			size_t operator()(const FFullPathKey& Key) const
			{
				return std::hash<std::basic_string_view<TCHAR>>()(Key.Path) ^ (std::hash<const void*>()(Key.RequiredClass) * 31);
			}
		};
		std::unordered_map<FFullPathKey, UObject*, FFullPathKeyHash> FullPaths;
		std::deque<FString> FullPathTexts; // what the keys of FullPaths view
		const std::pair<const FFullPathKey, UObject*>* LastFullPath = nullptr;
		FPlainName PlainNames[64];
		FPlainName UnkeptPlainName; // the answer for a name too long for the table
		// Classes by the path a Begin line names them with, looked up once per read; the last few
		// paths, as written, before that.
		std::unordered_map<FTextView, UClass*, FTextViewHashIgnoreCase, FTextViewEqualsIgnoreCase> ClassesByPath;
		struct FFoundClass
		{
			FTextView Path;
			UClass* Class = nullptr;
		};
		FFoundClass RecentClasses[4];
		int32 NextRecentClass = 0;
		int32 NumBeginLines = 0;
		// For each Begin line, its End line once a walk has matched them (INDEX_NONE before).
		TArray<int32> BlockEnds;
		TArray<FOpenBlock> OpenBlocks;
		FFileActorTable ActorsByName;
		TArray<FPendingActor> PendingActors;
		TArray<FReadObject> ReadObjects;
		FActorLayoutRead LayoutScratch;
		AActor* ActorBeingRead = nullptr; // whose blocks LayoutScratch holds
		TArray<FLayoutRecord> LayoutRecords;
		TArray<FName> LayoutNames;
		TArray<int32> LayoutOrders;
		struct FPropertyKey
		{
			const UClass* Class = nullptr;
			FTextView Name;
			bool operator==(const FPropertyKey& Other) const { return Class == Other.Class && Name.Equals(Other.Name); }
		};
		struct FPropertyKeyHash
		{
			size_t operator()(const FPropertyKey& Key) const
			{
				return FTextViewHashIgnoreCase()(Key.Name) ^ (std::hash<const void*>()(Key.Class) * 31);
			}
		};
		std::unordered_map<FPropertyKey, FProperty*, FPropertyKeyHash> PropertiesByName;
		struct FRecentProperty
		{
			const UClass* Class = nullptr;
			FTextView Name;
			FProperty* Property = nullptr;
		};
		FRecentProperty RecentProperties[64];
		// The names of kept blocks, each inside the level (Parent INDEX_NONE, Outer null), an actor
		// (Outer) or the block of another entry (Parent).
		struct FReservedName
		{
			FName Name;
			int32 Parent = INDEX_NONE;
			UObject* Outer = nullptr;
		};
		TArray<FReservedName> ReservedNames;
		// Actors whose layout holds blocks kept whole.
		TArray<AActor*> ActorsWithKeptBlocks;
		TSet<FName> ReservedReferenceNames;
		// The attributes of the Begin line being read (one at a time: block readers do not nest).
		TArray<FAttribute> AttributesScratch;
		// Reused by each object's comparison with the writer.
		TArray<LevelTextFormat::FLineText> ScratchOwnLines;
		// The value of the line being imported, terminated.
		TArray<TCHAR> ScratchValue;
	};
} // namespace

TUniquePtr<FLevelDocument> FLevelTextReader::Read(const FString& Text, const FString& FileName, TArray<FLevelTextMessage>& OutMessages)
{
	FLevelReader Reader(Text, FileName, OutMessages);
	return Reader.Read();
}

TUniquePtr<FLevelDocument> FLevelTextReader::ReadFile(const FString& Path, TArray<FLevelTextMessage>& OutMessages)
{
	TArray<uint8> Bytes;
	FString Reason;
	if (!FFileHelper::LoadFileToArrayWithError(Bytes, *Path, Reason))
	{
		FLevelTextMessage& Message = OutMessages.AddDefaulted_GetRef();
		Message.File = Path;
		Message.Text = TEXT("cannot read the file: ") + Reason;
		return nullptr;
	}
	// The bytes as they are: a level is UTF-8, and the reader sees a BOM itself.
	const FString Text(Bytes.Num(), reinterpret_cast<const TCHAR*>(Bytes.GetData()));
	return Read(Text, Path, OutMessages);
}
