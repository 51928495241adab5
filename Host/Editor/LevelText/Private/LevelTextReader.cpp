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
#include "UObject/PropertyImportProblems.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <deque>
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

	bool IsIdentifierChar(TCHAR Char)
	{
		return (Char >= TEXT('a') && Char <= TEXT('z')) || (Char >= TEXT('A') && Char <= TEXT('Z'))
			|| (Char >= TEXT('0') && Char <= TEXT('9')) || Char == TEXT('_');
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
		// Ignoring case, as FString::Equals with IgnoreCase.
		bool Equals(const FTextView& Other) const
		{
			// Mostly the very same characters: compared as bytes before letter by letter.
			return Len == Other.Len
				&& (Len == 0 || FMemory::Memcmp(Text, Other.Text, SIZE_T(Len)) == 0 || FCString::Strnicmp(Text, Other.Text, SIZE_T(Len)) == 0);
		}
		bool Equals(const TCHAR* Word) const { return Equals(FTextView{Word, FCString::Strlen(Word)}); }
	};

	// Case-insensitive hashing and comparison of views, as a TMap keyed by FString does.
	struct FTextViewHashIgnoreCase
	{
		size_t operator()(const FTextView& View) const
		{
			uint64 Hash = 0xcbf29ce484222325ull;
			for (int32 Index = 0; Index < View.Len; ++Index)
			{
				Hash = (Hash ^ uint8(FChar::ToLower(View.Text[Index]))) * 0x100000001b3ull;
			}
			return size_t(Hash);
		}
	};
	struct FTextViewEqualsIgnoreCase
	{
		bool operator()(const FTextView& A, const FTextView& B) const { return A.Equals(B); }
	};

	// "Begin Actor ..." / "End Actor": the word after Begin or End.
	template <int32 N>
	bool MatchKeyword(const TCHAR* Text, const TCHAR (&Keyword)[N], FTextView* OutKind)
	{
		constexpr int32 KeywordLen = N - 1;
		if (FCString::Strnicmp(Text, Keyword, KeywordLen) != 0 || (Text[KeywordLen] != TEXT(' ') && Text[KeywordLen] != TEXT('\t')))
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
		int32 Start = 0;
		int32 Len = 0;
		int32 IndentLen = 0;
		ELineKeyword Keyword = ELineKeyword::None;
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

	bool ParseAttributes(const TCHAR* Text, TArray<FAttribute>& OutAttributes)
	{
		const TCHAR* Cursor = SkipSpaces(Text);
		while (*Cursor)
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
				while (*Cursor && *Cursor != TEXT('"'))
				{
					++Cursor;
				}
				if (!*Cursor)
				{
					return false;
				}
				Attribute.Value = FTextView{ValueStart, int32(Cursor - ValueStart)};
				++Cursor;
			}
			else
			{
				const TCHAR* ValueStart = Cursor;
				bool bInQuote = false;
				while (*Cursor && (bInQuote || (*Cursor != TEXT(' ') && *Cursor != TEXT('\t'))))
				{
					if (*Cursor == TEXT('\''))
					{
						bInQuote = !bInQuote;
					}
					++Cursor;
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

	const FTextView* FindAttribute(const TArray<FAttribute>& Attributes, const TCHAR* Key)
	{
		for (const FAttribute& Attribute : Attributes)
		{
			if (Attribute.Key.Equals(Key))
			{
				return &Attribute.Value;
			}
		}
		return nullptr;
	}

	bool IsValidObjectName(const FTextView& Name)
	{
		if (Name.IsEmpty() || Name.Equals(TEXT("None")))
		{
			return false;
		}
		for (int32 Index = 0; Index < Name.Len; ++Index)
		{
			const TCHAR Char = Name.Text[Index];
			if (Char == TEXT('.') || Char == TEXT(':') || Char == TEXT('/') || Char == TEXT('\'') || Char == TEXT('"')
				|| Char == TEXT(',') || Char == TEXT('(') || Char == TEXT(')') || Char == TEXT(' ') || Char == TEXT('\t'))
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

	// One property line of a block, as the reader met it.
	struct FReadLine
	{
		int32 LineIndex = 0;
		// Last line of a kept nested block (same as LineIndex otherwise).
		int32 LastLineIndex = 0;
		FName Property;
		int32 Index = INDEX_NONE;
		bool bKnown = false;
	};

	// An object whose lines were read: what decides whether anything must be kept for it.
	struct FReadObject
	{
		UObject* Object = nullptr;
		int32 HeaderLine = INDEX_NONE;
		int32 Depth = 0; // the depth of its property lines
		TArray<FReadLine> Lines;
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
			: Buffer(CopyText(InText))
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
			return MoveTemp(Document);
		}

	private:
		// The text as one block copy (a level is tens of megabytes; the array's copy goes character by
		// character), terminator and all.
		static FString CopyText(const FString& Text)
		{
			FString Copy;
			const FString::DataType& Source = Text.GetCharArray();
			if (Source.Num() > 0)
			{
				FString::DataType& Target = Copy.GetCharArray();
				Target.SetNumUninitialized(Source.Num());
				FMemory::Memcpy(Target.GetData(), Source.GetData(), SIZE_T(Source.Num()) * sizeof(TCHAR));
			}
			return Copy;
		}

		// ---- lines ----
		// The first position from Index on that holds '\n', '\r' or a terminator, or Len. Lines are
		// long: the text is looked at a word at a time.
		static int32 FindLineBreak(const TCHAR* Text, int32 Index, int32 Len)
		{
			static_assert(sizeof(TCHAR) == 1, "the word test below assumes one-byte characters");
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
			while (Index < Len && Text[Index] != TEXT('\n') && Text[Index] != TEXT('\r') && Text[Index] != 0)
			{
				++Index;
			}
			return Index;
		}

		void SplitLines()
		{
			TCHAR* Text = Buffer.Len() > 0 ? &Buffer[0] : nullptr;
			const int32 Len = Buffer.Len();
			int32 Start = 0;
			// A BOM at the start is not part of the first line.
			if (Len >= 3 && uint8(Text[0]) == 0xEF && uint8(Text[1]) == 0xBB && uint8(Text[2]) == 0xBF)
			{
				Start = 3;
			}
			bool bSawLineEnd = false;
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
				while (Line.IndentLen < Line.Len && (Text[Start + Line.IndentLen] == TEXT(' ') || Text[Start + Line.IndentLen] == TEXT('\t')))
				{
					++Line.IndentLen;
				}
				if (Index == Len)
				{
					bFinalLineEnd = false;
					break;
				}
				const bool bCR = Text[Index] == TEXT('\r');
				if (!bSawLineEnd)
				{
					bSawLineEnd = true;
					bCRLF = bCR && Index + 1 < Len && Text[Index + 1] == TEXT('\n');
				}
				Text[Index] = 0;
				if (bCR && Index + 1 < Len && Text[Index + 1] == TEXT('\n'))
				{
					++Index;
				}
				Start = Index + 1;
				bFinalLineEnd = true;
			}
			ClassifyLines();
		}

		// Each line's keyword, once, for the walks over blocks (every line now ends in a terminator).
		void ClassifyLines()
		{
			for (FTextLine& Line : Lines)
			{
				const TCHAR* Text = *Buffer + Line.Start + Line.IndentLen;
				if (MatchKeyword(Text, TEXT("Begin"), nullptr))
				{
					Line.Keyword = ELineKeyword::Begin;
				}
				else if (MatchKeyword(Text, TEXT("End"), nullptr))
				{
					Line.Keyword = ELineKeyword::End;
				}
				else if (FCString::Stricmp(Text, TEXT("End")) == 0)
				{
					Line.Keyword = ELineKeyword::BareEnd;
				}
			}
			BlockEnds.Init(INDEX_NONE, Lines.Num());
		}

		// The word after Begin or End of a line the classification found to be one (empty for a bare
		// End).
		FTextView KindOf(int32 LineIndex) const
		{
			FTextView Kind;
			const TCHAR* Text = Content(LineIndex);
			switch (Lines[LineIndex].Keyword)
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
			auto Found = ClassesByPath.find(Path);
			if (Found == ClassesByPath.end())
			{
				Found = ClassesByPath.emplace(Path, FindClassByPath(Path.ToString())).first;
			}
			return Found->second;
		}

		const TCHAR* Content(int32 LineIndex) const
		{
			return *Buffer + Lines[LineIndex].Start + Lines[LineIndex].IndentLen;
		}
		bool IsBlank(int32 LineIndex) const { return Lines[LineIndex].IndentLen == Lines[LineIndex].Len; }
		FString Raw(int32 LineIndex) const
		{
			return FString(Lines[LineIndex].Len, *Buffer + Lines[LineIndex].Start);
		}
		int32 ColumnOf(int32 LineIndex, const TCHAR* At) const
		{
			return int32(At - (*Buffer + Lines[LineIndex].Start)) + 1;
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
							Innermost.Line + 1, Content(Index)));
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
					return Error(Index, ContentColumn(Index), FString::Printf(TEXT("unexpected '%s'"), Content(Index)));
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
				return Error(Index, ContentColumn(Index), FString::Printf(TEXT("expected 'Begin Map', found '%s'"), Content(Index)));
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
					return Error(Index, ContentColumn(Index), FString::Printf(TEXT("expected 'Begin Level', found '%s'"), Content(Index)));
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
					return Error(Index, ContentColumn(Index), FString::Printf(TEXT("unexpected '%s'"), Content(Index)));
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
					Warning(Line, ContentColumn(Line), FString::Printf(TEXT("unknown line in the level; kept as it is: %s"), Content(Line)));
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
		}

		bool CreateActor(int32 First, int32 End)
		{
			TArray<FAttribute>& Attributes = AttributesScratch;
			Attributes.Reset();
			const TCHAR* Header = Content(First);
			if (!ParseAttributes(Header + 11, Attributes)) // after "Begin Actor"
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
			const FName ActorName(Name->Len, Name->Text);
			if (const int32* Known = FirstLineOfName.Find(ActorName))
			{
				return Error(First, ContentColumn(First),
					FString::Printf(TEXT("duplicate actor name '%s' (first used at line %d)"), *Name->ToString(), *Known + 1));
			}
			FirstLineOfName.Add(ActorName, First);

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
			ActorsByName.Add(ActorName, Actor);
			PendingActors.Add({Actor, First, End});
			return true;
		}

		// ---- pass two ----
		bool ImportActors()
		{
			// References name actors of this file: "Actor", "PersistentLevel.Actor", "Actor.Component",
			// or a full path into this world; anything else the default way.
			FScopedObjectReferenceResolver Resolver([this](const FObjectReferenceRequest& Request) -> UObject* {
				if (UObject* Found = ResolveInFile(Request.Path))
				{
					return Found;
				}
				// A full path names the same object wherever it is written (a mesh every preview uses):
				// looked up once per load.
				if (!Request.Path.StartsWith(TEXT("/")))
				{
					return FObjectReferenceResolver::DefaultResolve(Request);
				}
				const FFullPathKey Key{FTextView{*Request.Path, Request.Path.Len()}, Request.RequiredClass};
				auto Known = FullPaths.find(Key);
				if (Known != FullPaths.end())
				{
					return Known->second;
				}
				UObject* Found = FObjectReferenceResolver::DefaultResolve(Request);
				const FString& KeptPath = FullPathTexts.emplace_back(Request.Path);
				FullPaths.emplace(FFullPathKey{FTextView{*KeptPath, KeptPath.Len()}, Request.RequiredClass}, Found);
				return Found;
			});
			for (const FPendingActor& Pending : PendingActors)
			{
				if (!ImportActor(Pending))
				{
					return false;
				}
			}
			return true;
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

		UObject* ResolveInFile(const FString& InPath) const
		{
			if (LevelPath.IsEmpty())
			{
				LevelPath = Document->GetLevel()->GetPathName() + TEXT(".");
			}
			FTextView Path{*InPath, InPath.Len()};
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
			AActor* const* Found = ActorsByName.Find(FName(ActorNameLen, Path.Text, FNAME_Find));
			if (!Found)
			{
				return nullptr;
			}
			if (Dot == INDEX_NONE)
			{
				return *Found;
			}
			return StaticFindObjectFast(nullptr, *Found, FName(Path.Len - Dot - 1, Path.Text + Dot + 1, FNAME_Find));
		}

		bool ImportActor(const FPendingActor& Pending)
		{
			AActor* Actor = Pending.Actor;
			FReadObject& ActorRead = ReadObjects.AddDefaulted_GetRef();
			const int32 ActorReadIndex = ReadObjects.Num() - 1;
			ActorRead.Object = Actor;
			ActorRead.HeaderLine = Pending.FirstLine;
			ActorRead.Depth = 3;

			FActorLayoutRead& Layout = Layouts.AddDefaulted_GetRef();
			Layout.Actor = Actor;

			return ForEachItem(
				Pending.FirstLine + 1, Pending.EndLine,
				[this, Actor, &Layout, ActorReadIndex](int32 Begin, int32 BlockEnd, const FTextView& Kind) {
					if (Kind.Equals(TEXT("Object")))
					{
						return ReadObjectBlock(Actor, Layout, Begin, BlockEnd);
					}
					Warning(Begin, ContentColumn(Begin),
						FString::Printf(TEXT("unknown block 'Begin %s' in actor '%s'; kept as it is"), *Kind.ToString(), *Actor->GetName()));
					ReadObjects[ActorReadIndex].Lines.Add({Begin, BlockEnd, NAME_None, INDEX_NONE, false});
					return true;
				},
				[this, Actor, ActorReadIndex](int32 Line) { return ImportPropertyLine(Actor, Line, ReadObjects[ActorReadIndex]); });
		}

		struct FActorLayoutRead
		{
			AActor* Actor = nullptr;
			FKeptActorLayout Blocks;
			bool bHasUnknown = false;
		};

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
			if (!ParseAttributes(Content(First) + 12, Attributes)) // after "Begin Object"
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
			const FName ComponentName(Name->Len, Name->Text);
			const FString NameText = Name->ToString();
			UObject* Component = StaticFindObjectFast(nullptr, Actor, ComponentName);
			if (Component && !Component->HasAnyFlags(RF_DefaultSubObject))
			{
				Component = nullptr;
			}
			int32 BlockIndex = FindLayoutBlock(Layout, ComponentName);
			FKeptComponentBlock* Block = BlockIndex == INDEX_NONE ? nullptr : &Layout.Blocks.Components[BlockIndex];

			if (const FTextView* ClassPath = FindAttribute(Attributes, TEXT("Class")))
			{
				if (Block && Layout.Blocks.DeclarationOrder.Contains(BlockIndex))
				{
					return Error(First, ContentColumn(First), FString::Printf(TEXT("component '%s' is declared twice"), *NameText));
				}
				if (Block)
				{
					return Error(First, ContentColumn(First),
						FString::Printf(TEXT("component '%s' is declared after its values"), *NameText));
				}
				UClass* Class = FindClass(*ClassPath);
				bool bHasLines = false;
				for (int32 Index = First + 1; Index < End && !bHasLines; ++Index)
				{
					bHasLines = !IsBlank(Index);
				}
				BlockIndex = Layout.Blocks.Components.Num();
				Block = &Layout.Blocks.Components.AddDefaulted_GetRef();
				Layout.Blocks.DeclarationOrder.Add(BlockIndex);
				Block->Name = ComponentName;
				Block->bKnown = Component && Class && Component->IsA(Class) && !bHasLines;
				if (!Block->bKnown)
				{
					Layout.bHasUnknown = true;
					Warning(First, ContentColumn(First),
						FString::Printf(TEXT("unknown component '%s' of class '%s' in actor '%s'; kept as text"), *NameText,
							*ClassPath->ToString(), *Actor->GetName()));
					for (int32 Index = First; Index <= End; ++Index)
					{
						Block->RawDeclaration.Add(Raw(Index));
					}
				}
				else
				{
					ComponentHeaders.emplace(Component, First);
				}
				return true;
			}

			if (Block && Layout.Blocks.ValuesOrder.Contains(BlockIndex))
			{
				return Error(First, ContentColumn(First), FString::Printf(TEXT("the values of component '%s' are given twice"), *NameText));
			}
			if (!Block)
			{
				BlockIndex = Layout.Blocks.Components.Num();
				Block = &Layout.Blocks.Components.AddDefaulted_GetRef();
				Block->Name = ComponentName;
				Block->bKnown = Component != nullptr;
				if (!Component)
				{
					Layout.bHasUnknown = true;
					Warning(First, ContentColumn(First),
						FString::Printf(TEXT("actor '%s' has no component '%s'; its values are kept as text"), *Actor->GetName(), *NameText));
				}
			}
			Layout.Blocks.ValuesOrder.Add(BlockIndex);
			if (!Block->bKnown)
			{
				for (int32 Index = First; Index <= End; ++Index)
				{
					Block->RawValues.Add(Raw(Index));
				}
				return true;
			}

			FReadObject& Read = ReadObjects.AddDefaulted_GetRef();
			const int32 ReadIndex = ReadObjects.Num() - 1;
			Read.Object = Component;
			Read.Depth = 4;
			return ForEachItem(
				First + 1, End,
				[this, &NameText, ReadIndex](int32 Begin, int32 BlockEnd, const FTextView& Kind) {
					Warning(Begin, ContentColumn(Begin),
						FString::Printf(TEXT("nested block 'Begin %s' in component '%s'; kept as it is"), *Kind.ToString(), *NameText));
					ReadObjects[ReadIndex].Lines.Add({Begin, BlockEnd, NAME_None, INDEX_NONE, false});
					return true;
				},
				[this, Component, ReadIndex](int32 Line) { return ImportPropertyLine(Component, Line, ReadObjects[ReadIndex]); });
		}

		// Name=Value or Name(Index)=Value into Object. Unknown properties and enumerators, and
		// values that import with warnings, are kept; a value that does not parse is an error.
		bool ImportPropertyLine(UObject* Object, int32 LineIndex, FReadObject& Read)
		{
			TCHAR* Text = const_cast<TCHAR*>(Content(LineIndex));
			TCHAR* Cursor = Text;
			while (IsIdentifierChar(*Cursor))
			{
				++Cursor;
			}
			const int32 NameLen = int32(Cursor - Text);
			int32 Index = INDEX_NONE;
			if (NameLen > 0 && (*Cursor == TEXT('(') || *Cursor == TEXT('[')))
			{
				const TCHAR Closing = *Cursor == TEXT('(') ? TEXT(')') : TEXT(']');
				TCHAR* Digits = Cursor + 1;
				int64 Value = 0;
				TCHAR* DigitsEnd = Digits;
				while (*DigitsEnd >= TEXT('0') && *DigitsEnd <= TEXT('9') && Value <= MAX_int32)
				{
					Value = Value * 10 + (*DigitsEnd - TEXT('0'));
					++DigitsEnd;
				}
				if (DigitsEnd == Digits || *DigitsEnd != Closing || Value > MAX_int32)
				{
					return Error(LineIndex, ColumnOf(LineIndex, Digits), TEXT("expected an index (a number and a closing bracket)"));
				}
				Index = int32(Value);
				Cursor = DigitsEnd + 1;
			}
			if (NameLen == 0 || *Cursor != TEXT('='))
			{
				Warning(LineIndex, ContentColumn(LineIndex), FString::Printf(TEXT("not a property line; kept as it is: %s"), Text));
				Read.Lines.Add({LineIndex, LineIndex, NAME_None, INDEX_NONE, false});
				return true;
			}
			FProperty* Property = FindProperty(Object->GetClass(), FTextView{Text, NameLen});
			if (!Property)
			{
				Warning(LineIndex, ContentColumn(LineIndex),
					FString::Printf(TEXT("unknown property '%s' of %s; kept as it is"), *FString(NameLen, Text),
						*Object->GetClass()->GetName()));
				Read.Lines.Add({LineIndex, LineIndex, NAME_None, INDEX_NONE, false});
				return true;
			}
			const TCHAR* Value = Cursor + 1;

			void* Data = Property->ContainerPtrToValuePtr<void>(Object);
			const FProperty* ImportAs = Property;
			const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property);
			if (Index != INDEX_NONE)
			{
				if (ArrayProperty)
				{
					FScriptArrayHelper Array(ArrayProperty, Data);
					if ((int64(Index) + 1) * ArrayProperty->Inner->ElementSize > MaxArrayBytes)
					{
						return Error(LineIndex, ContentColumn(LineIndex), FString::Printf(TEXT("index %d of '%s' is too large"), Index, *Property->GetName()));
					}
					if (Index >= Array.Num())
					{
						Array.Resize(Index + 1);
					}
					Data = Array.GetRawPtr(Index);
					ImportAs = ArrayProperty->Inner;
				}
				else if (Index < Property->ArrayDim)
				{
					Data = static_cast<uint8*>(Data) + Index * Property->ElementSize;
				}
				else
				{
					Warning(LineIndex, ContentColumn(LineIndex),
						FString::Printf(TEXT("index %d of '%s' is out of range (%d elements); kept as it is"), Index,
							*Property->GetName(), Property->ArrayDim));
					Read.Lines.Add({LineIndex, LineIndex, NAME_None, INDEX_NONE, false});
					return true;
				}
			}
			else if (ArrayProperty && *SkipSpaces(Value) == 0)
			{
				// "Name=": the array is emptied (the lines that follow fill it).
				FScriptArrayHelper(ArrayProperty, Data).EmptyValues();
				Read.Lines.Add({LineIndex, LineIndex, Property->GetFName(), INDEX_NONE, true});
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
				return Error(LineIndex, ColumnOf(LineIndex, Value),
					FString::Printf(TEXT("bad value for '%s' of %s: %s"), *Property->GetName(), *Object->GetClass()->GetName(), *Reason));
			}
			if (End && *SkipSpaces(End) != 0)
			{
				return Error(LineIndex, ColumnOf(LineIndex, SkipSpaces(End)),
					FString::Printf(TEXT("unexpected text after the value of '%s': %s"), *Property->GetName(), SkipSpaces(End)));
			}
			for (const FString& Message : ImportMessages.Messages)
			{
				Warning(LineIndex, ColumnOf(LineIndex, Value), Message + (End ? TEXT("") : TEXT("; kept as it is")));
			}
			Read.Lines.Add({LineIndex, LineIndex, Property->GetFName(), Index, true});
			return true;
		}

		// The property a line names, by its class and the name as written (names ignore case).
		FProperty* FindProperty(UClass* Class, const FTextView& Name)
		{
			const FPropertyKey Key{Class, Name};
			auto Found = PropertiesByName.find(Key);
			if (Found == PropertiesByName.end())
			{
				const FName PropertyName(Name.Len, Name.Text, FNAME_Find);
				Found = PropertiesByName.emplace(Key, PropertyName.IsNone() ? nullptr : Class->FindPropertyByName(PropertyName)).first;
			}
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
			for (const FActorLayoutRead& Layout : Layouts)
			{
				TArray<UObject*> Components;
				LevelTextFormat::GetComponents(Layout.Actor, Components);
				auto IsCanonical = [&](const TArray<int32>& Order) {
					if (Order.Num() != Components.Num())
					{
						return false;
					}
					for (int32 Index = 0; Index < Order.Num(); ++Index)
					{
						if (Layout.Blocks.Components[Order[Index]].Name != Components[Index]->GetFName())
						{
							return false;
						}
					}
					return true;
				};
				if (Layout.bHasUnknown || !IsCanonical(Layout.Blocks.DeclarationOrder) || !IsCanonical(Layout.Blocks.ValuesOrder))
				{
					FKeptActorLayout& KeptLayout = Kept->AddLayout(Layout.Actor);
					KeptLayout.Components = Layout.Blocks.Components;
					KeptLayout.DeclarationOrder = Layout.Blocks.DeclarationOrder;
					KeptLayout.ValuesOrder = Layout.Blocks.ValuesOrder;
				}
			}
		}

		// Whether the line reads Indent then Header, ignoring case as FString's == does.
		bool LineEquals(int32 LineIndex, const FString& Indent, const FString& Header) const
		{
			const FTextLine& Line = Lines[LineIndex];
			const TCHAR* Text = *Buffer + Line.Start;
			auto SameIgnoringCase = [](const TCHAR* A, const TCHAR* B, int32 Len) {
				// Mostly the very same characters: compared as bytes before letter by letter.
				return FMemory::Memcmp(A, B, SIZE_T(Len)) == 0 || FCString::Strnicmp(A, B, SIZE_T(Len)) == 0;
			};
			return Line.Len == Indent.Len() + Header.Len() && SameIgnoringCase(Text, *Indent, Indent.Len())
				&& SameIgnoringCase(Text + Indent.Len(), *Header, Header.Len());
		}

		void KeepObject(const FReadObject& Read, LevelTextFormat::FFormatCache& Cache)
		{
			const int32 HeaderLine = Read.HeaderLine != INDEX_NONE ? Read.HeaderLine : FindComponentHeader(Read.Object);
			FString Header;
			if (HeaderLine != INDEX_NONE)
			{
				if (Read.Depth == 3)
				{
					LevelTextFormat::AppendActorHeader(static_cast<AActor*>(Read.Object), Cache, Header);
				}
				else
				{
					LevelTextFormat::AppendComponentDeclarationHeader(Read.Object, Cache, Header);
				}
			}
			const bool bHeaderDiffers = HeaderLine != INDEX_NONE && !LineEquals(HeaderLine, LevelTextFormat::Indent(Read.Depth - 1), Header);

			// What the writer would write now, against the lines as read: the same count, each with the
			// writer's indent and text, none a nested block. Lengths are compared first and neither
			// side holds a terminator, so the characters compare as bytes.
			FString& Ours = ScratchText;
			TArray<int32>& OurLineEnds = ScratchLineEnds;
			Ours.Reset();
			OurLineEnds.Reset();
			LevelTextFormat::ExportPropertyText(Read.Object, Cache, Ours, OurLineEnds);
			const FString& Indent = LevelTextFormat::Indent(Read.Depth);
			bool bLinesDiffer = OurLineEnds.Num() != Read.Lines.Num();
			for (int32 Index = 0; !bLinesDiffer && Index < OurLineEnds.Num(); ++Index)
			{
				const FReadLine& Line = Read.Lines[Index];
				const FTextLine& Text = Lines[Line.LineIndex];
				const int32 OurStart = Index == 0 ? 0 : OurLineEnds[Index - 1];
				const int32 OurLen = OurLineEnds[Index] - OurStart;
				bLinesDiffer = Line.LastLineIndex != Line.LineIndex || Text.IndentLen != Indent.Len() || Text.Len - Text.IndentLen != OurLen
					|| FMemory::Memcmp(Content(Line.LineIndex), *Ours + OurStart, SIZE_T(OurLen)) != 0
					|| FMemory::Memcmp(*Buffer + Text.Start, *Indent, SIZE_T(Indent.Len())) != 0;
			}
			if (!bHeaderDiffers && !bLinesDiffer)
			{
				return;
			}
			FKeptObject& KeptObject = Kept->AddObject(Read.Object);
			if (bHeaderDiffers)
			{
				KeptObject.HeaderRaw = Raw(HeaderLine);
				KeptObject.HeaderAtLoad = Header;
			}
			if (!bLinesDiffer)
			{
				return;
			}
			const UClass* Class = Read.Object->GetClass();
			for (const FReadLine& Line : Read.Lines)
			{
				FKeptLine& KeptLine = KeptObject.Lines.AddDefaulted_GetRef();
				KeptLine.Property = Line.bKnown ? Line.Property : NAME_None;
				KeptLine.Index = Line.Index;
				KeptLine.Raw = Raw(Line.LineIndex);
				for (int32 Next = Line.LineIndex + 1; Next <= Line.LastLineIndex; ++Next)
				{
					KeptLine.Raw += TEXT("\n");
					KeptLine.Raw += Raw(Next);
				}
				if (Line.bKnown)
				{
					const FProperty* Property = Class->FindPropertyByName(Line.Property);
					KeptLine.bHadValueAtLoad = Property && LevelTextFormat::ExportValue(Read.Object, Property, Line.Index, KeptLine.ValueAtLoad);
				}
			}
		}

		int32 FindComponentHeader(const UObject* Component) const
		{
			auto Found = ComponentHeaders.find(Component);
			return Found == ComponentHeaders.end() ? INDEX_NONE : Found->second;
		}

		FString Buffer;
		FString File;
		TArray<FLevelTextMessage>& Messages;
		TArray<FTextLine> Lines;
		bool bCRLF = true;
		bool bFinalLineEnd = true;

		TUniquePtr<FLevelDocument> Document;
		FLevelKeptText* Kept = nullptr;
		mutable FString LevelPath;
		// Full paths resolved once per load, by path (ignoring case) and required class.
		struct FFullPathKey
		{
			FTextView Path;
			const UClass* RequiredClass = nullptr;
			bool operator==(const FFullPathKey& Other) const { return RequiredClass == Other.RequiredClass && Path.Equals(Other.Path); }
		};
		struct FFullPathKeyHash
		{
			size_t operator()(const FFullPathKey& Key) const
			{
				return FTextViewHashIgnoreCase()(Key.Path) ^ (std::hash<const void*>()(Key.RequiredClass) * 31);
			}
		};
		std::unordered_map<FFullPathKey, UObject*, FFullPathKeyHash> FullPaths;
		std::deque<FString> FullPathTexts; // what the keys of FullPaths view
		// Classes by the path a Begin line names them with, looked up once per read.
		std::unordered_map<FTextView, UClass*, FTextViewHashIgnoreCase, FTextViewEqualsIgnoreCase> ClassesByPath;
		// For each Begin line, its End line once a walk has matched them (INDEX_NONE before).
		TArray<int32> BlockEnds;
		TArray<FOpenBlock> OpenBlocks;
		TMap<FName, int32> FirstLineOfName;
		TMap<FName, AActor*> ActorsByName;
		TArray<FPendingActor> PendingActors;
		TArray<FReadObject> ReadObjects;
		TArray<FActorLayoutRead> Layouts;
		std::unordered_map<const UObject*, int32> ComponentHeaders;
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
		// The attributes of the Begin line being read (one at a time: block readers do not nest).
		TArray<FAttribute> AttributesScratch;
		// Reused by each object's comparison with the writer.
		FString ScratchText;
		TArray<int32> ScratchLineEnds;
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
	if (!FFileHelper::LoadFileToArray(Bytes, *Path))
	{
		FLevelTextMessage& Message = OutMessages.AddDefaulted_GetRef();
		Message.File = Path;
		Message.Text = TEXT("cannot read the file");
		return nullptr;
	}
	// The bytes as they are: a level is UTF-8, and the reader sees a BOM itself.
	const FString Text(Bytes.Num(), reinterpret_cast<const TCHAR*>(Bytes.GetData()));
	return Read(Text, Path, OutMessages);
}
