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

#include <unordered_map>

namespace
{
	// Arrays grow to the largest index a file names; this bounds what a corrupt index can allocate.
	constexpr int64 MaxArrayBytes = int64(256) * 1024 * 1024;

	// One line of the text: where it starts in the buffer, its length without the line end, and the
	// length of its indent.
	struct FTextLine
	{
		int32 Start = 0;
		int32 Len = 0;
		int32 IndentLen = 0;
	};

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

	// "Begin Actor ..." / "End Actor": the word after Begin or End.
	bool MatchKeyword(const TCHAR* Text, const TCHAR* Keyword, FString* OutKind)
	{
		const int32 KeywordLen = FCString::Strlen(Keyword);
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
			*OutKind = FString(int32(KindEnd - Kind), Kind);
		}
		return true;
	}

	bool IsKeywordLine(const TCHAR* Text, const TCHAR* Keyword, const TCHAR* Kind)
	{
		FString Found;
		return MatchKeyword(Text, Keyword, &Found) && Found.Equals(Kind, ESearchCase::IgnoreCase);
	}

	// Key=Value attributes of a Begin line. A value is a quoted string (quotes removed) or runs to the
	// next space outside quotes ("Archetype=Class'/Path'").
	struct FAttribute
	{
		FString Key;
		FString Value;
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
			Attribute.Key = FString(int32(Cursor - KeyStart), KeyStart);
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
				Attribute.Value = FString(int32(Cursor - ValueStart), ValueStart);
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
				Attribute.Value = FString(int32(Cursor - ValueStart), ValueStart);
			}
			Cursor = SkipSpaces(Cursor);
		}
		return true;
	}

	const FString* FindAttribute(const TArray<FAttribute>& Attributes, const TCHAR* Key)
	{
		for (const FAttribute& Attribute : Attributes)
		{
			if (Attribute.Key.Equals(Key, ESearchCase::IgnoreCase))
			{
				return &Attribute.Value;
			}
		}
		return nullptr;
	}

	bool IsValidObjectName(const FString& Name)
	{
		if (Name.IsEmpty() || Name.Equals(TEXT("None"), ESearchCase::IgnoreCase))
		{
			return false;
		}
		for (const TCHAR Char : Name)
		{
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
			: Buffer(InText)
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
		// ---- lines ----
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
				if (Index < Len && Text[Index] != TEXT('\n') && Text[Index] != TEXT('\r') && Text[Index] != 0)
				{
					continue;
				}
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
		bool FindBlockEnd(int32 First, const FString& Kind, int32& OutEnd)
		{
			struct FOpen
			{
				FString Kind;
				int32 Line;
			};
			TArray<FOpen> Open;
			for (int32 Index = First; Index < Lines.Num(); ++Index)
			{
				const TCHAR* Text = Content(Index);
				FString LineKind;
				if (MatchKeyword(Text, TEXT("Begin"), &LineKind))
				{
					Open.Add({Index == First ? Kind : LineKind, Index});
					continue;
				}
				if (!MatchKeyword(Text, TEXT("End"), &LineKind) && FCString::Stricmp(Text, TEXT("End")) != 0)
				{
					continue;
				}
				const FOpen Innermost = Open.Pop();
				if (!LineKind.Equals(Innermost.Kind, ESearchCase::IgnoreCase))
				{
					return Error(Index, ContentColumn(Index),
						FString::Printf(TEXT("expected 'End %s' to close the block of line %d, found '%s'"), *Innermost.Kind,
							Innermost.Line + 1, Text));
				}
				if (Open.Num() == 0)
				{
					OutEnd = Index;
					return true;
				}
			}
			const FOpen& Innermost = Open.Last();
			return Error(Innermost.Line, ContentColumn(Innermost.Line),
				FString::Printf(TEXT("unterminated 'Begin %s' block: no 'End %s' before the end of the file"), *Innermost.Kind,
					*Innermost.Kind));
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
				const TCHAR* Text = Content(Index);
				FString Kind;
				if (MatchKeyword(Text, TEXT("Begin"), &Kind))
				{
					int32 BlockEnd = 0;
					if (!FindBlockEnd(Index, Kind, BlockEnd) || !OnBlock(Index, BlockEnd, Kind))
					{
						return false;
					}
					Index = BlockEnd;
					continue;
				}
				if (MatchKeyword(Text, TEXT("End"), nullptr))
				{
					return Error(Index, ContentColumn(Index), FString::Printf(TEXT("unexpected '%s'"), Text));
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
			if (!FindBlockEnd(LevelBegin, TEXT("Level"), LevelEnd))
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
					FString Kind;
					MatchKeyword(Content(Index), TEXT("Begin"), &Kind);
					int32 BlockEnd = 0;
					if (!FindBlockEnd(Index, Kind, BlockEnd) || BlockEnd >= MapEnd)
					{
						return BlockEnd >= MapEnd
							? Error(Index, ContentColumn(Index), FString::Printf(TEXT("the '%s' block does not end before 'End Map'"), *Kind))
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
				[this](int32 Begin, int32 BlockEnd, const FString& Kind) {
					if (Kind.Equals(TEXT("Actor"), ESearchCase::IgnoreCase))
					{
						return CreateActor(Begin, BlockEnd);
					}
					Warning(Begin, ContentColumn(Begin), FString::Printf(TEXT("unknown block 'Begin %s' in the level; kept as it is"), *Kind));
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
			TArray<FAttribute> Attributes;
			const TCHAR* Header = Content(First);
			if (!ParseAttributes(Header + 11, Attributes)) // after "Begin Actor"
			{
				return Error(First, ContentColumn(First), TEXT("malformed 'Begin Actor' line: expected Key=Value attributes"));
			}
			const FString* ClassPath = FindAttribute(Attributes, TEXT("Class"));
			const FString* Name = FindAttribute(Attributes, TEXT("Name"));
			if (!ClassPath || ClassPath->IsEmpty())
			{
				return Error(First, ContentColumn(First), TEXT("'Begin Actor' without Class="));
			}
			if (!Name || !IsValidObjectName(*Name))
			{
				return Error(First, ContentColumn(First),
					Name ? FString::Printf(TEXT("'%s' is not a valid actor name"), **Name) : FString(TEXT("'Begin Actor' without Name=")));
			}
			const FName ActorName(*Name);
			if (const int32* Known = FirstLineOfName.Find(ActorName))
			{
				return Error(First, ContentColumn(First),
					FString::Printf(TEXT("duplicate actor name '%s' (first used at line %d)"), **Name, *Known + 1));
			}
			FirstLineOfName.Add(ActorName, First);

			UClass* Class = nullptr;
			if (UClass* const* Known = ActorClasses.Find(*ClassPath))
			{
				Class = *Known;
			}
			else
			{
				Class = FindClassByPath(*ClassPath);
				ActorClasses.Add(*ClassPath, Class);
			}
			if (!Class || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Deprecated))
			{
				Warning(First, ContentColumn(First),
					FString::Printf(TEXT("unknown actor class '%s' of actor '%s'; the actor is kept as text"), **ClassPath, **Name));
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
				return Error(First, ContentColumn(First), FString::Printf(TEXT("could not create actor '%s' of class '%s'"), **Name, **ClassPath));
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
				FString Key = Request.Path;
				Key.AppendChar(TEXT('|'));
				Key += Request.RequiredClass ? Request.RequiredClass->GetPathName() : FString();
				if (UObject* const* Known = FullPaths.Find(Key))
				{
					return *Known;
				}
				UObject* Found = FObjectReferenceResolver::DefaultResolve(Request);
				FullPaths.Add(MoveTemp(Key), Found);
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

		UObject* ResolveInFile(const FString& InPath) const
		{
			FString Path = InPath;
			if (LevelPath.IsEmpty())
			{
				LevelPath = Document->GetLevel()->GetPathName() + TEXT(".");
			}
			if (Path.StartsWith(LevelPath, ESearchCase::IgnoreCase))
			{
				Path = Path.Mid(LevelPath.Len());
			}
			else if (Path.StartsWith(TEXT("PersistentLevel."), ESearchCase::IgnoreCase))
			{
				Path = Path.Mid(16);
			}
			else if (Path.Contains(TEXT("/")) || Path.Contains(TEXT(":")))
			{
				return nullptr;
			}
			int32 Dot = INDEX_NONE;
			const FString ActorName = Path.FindChar(TEXT('.'), Dot) ? Path.Left(Dot) : Path;
			AActor* const* Found = ActorsByName.Find(FName(*ActorName, FNAME_Find));
			if (!Found)
			{
				return nullptr;
			}
			if (Dot == INDEX_NONE)
			{
				return *Found;
			}
			return StaticFindObjectFast(nullptr, *Found, FName(*Path.Mid(Dot + 1), FNAME_Find));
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
				[this, Actor, &Layout, ActorReadIndex](int32 Begin, int32 BlockEnd, const FString& Kind) {
					if (Kind.Equals(TEXT("Object"), ESearchCase::IgnoreCase))
					{
						return ReadObjectBlock(Actor, Layout, Begin, BlockEnd);
					}
					Warning(Begin, ContentColumn(Begin),
						FString::Printf(TEXT("unknown block 'Begin %s' in actor '%s'; kept as it is"), *Kind, *Actor->GetName()));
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
			TArray<FAttribute> Attributes;
			if (!ParseAttributes(Content(First) + 12, Attributes)) // after "Begin Object"
			{
				return Error(First, ContentColumn(First), TEXT("malformed 'Begin Object' line: expected Key=Value attributes"));
			}
			const FString* Name = FindAttribute(Attributes, TEXT("Name"));
			if (!Name || !IsValidObjectName(*Name))
			{
				return Error(First, ContentColumn(First),
					Name ? FString::Printf(TEXT("'%s' is not a valid object name"), **Name) : FString(TEXT("'Begin Object' without Name=")));
			}
			const FName ComponentName(*Name);
			UObject* Component = StaticFindObjectFast(nullptr, Actor, ComponentName);
			if (Component && !Component->HasAnyFlags(RF_DefaultSubObject))
			{
				Component = nullptr;
			}
			int32 BlockIndex = FindLayoutBlock(Layout, ComponentName);
			FKeptComponentBlock* Block = BlockIndex == INDEX_NONE ? nullptr : &Layout.Blocks.Components[BlockIndex];

			if (const FString* ClassPath = FindAttribute(Attributes, TEXT("Class")))
			{
				if (Block && Layout.Blocks.DeclarationOrder.Contains(BlockIndex))
				{
					return Error(First, ContentColumn(First), FString::Printf(TEXT("component '%s' is declared twice"), **Name));
				}
				if (Block)
				{
					return Error(First, ContentColumn(First),
						FString::Printf(TEXT("component '%s' is declared after its values"), **Name));
				}
				UClass* Class = FindClassByPath(*ClassPath);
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
						FString::Printf(TEXT("unknown component '%s' of class '%s' in actor '%s'; kept as text"), **Name, **ClassPath,
							*Actor->GetName()));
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
				return Error(First, ContentColumn(First), FString::Printf(TEXT("the values of component '%s' are given twice"), **Name));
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
						FString::Printf(TEXT("actor '%s' has no component '%s'; its values are kept as text"), *Actor->GetName(), **Name));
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
				[this, Name, ReadIndex](int32 Begin, int32 BlockEnd, const FString& Kind) {
					Warning(Begin, ContentColumn(Begin),
						FString::Printf(TEXT("nested block 'Begin %s' in component '%s'; kept as it is"), *Kind, **Name));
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
			const FName PropertyName(NameLen, Text, FNAME_Find);
			FProperty* Property = PropertyName.IsNone() ? nullptr : Object->GetClass()->FindPropertyByName(PropertyName);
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

		// ---- what to keep ----
		// An object keeps its lines only when they are not what the writer would write for it now;
		// an actor keeps its layout only when it has unknown components or another order.
		void KeepWhatDiffers()
		{
			for (const FReadObject& Read : ReadObjects)
			{
				KeepObject(Read);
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

		void KeepObject(const FReadObject& Read)
		{
			const int32 HeaderLine = Read.HeaderLine != INDEX_NONE ? Read.HeaderLine : FindComponentHeader(Read.Object);
			FString Header;
			if (HeaderLine != INDEX_NONE)
			{
				Header = Read.Depth == 3 ? LevelTextFormat::ActorHeader(static_cast<AActor*>(Read.Object))
										 : LevelTextFormat::ComponentDeclarationHeader(Read.Object);
			}
			const bool bHeaderDiffers = HeaderLine != INDEX_NONE && Raw(HeaderLine) != LevelTextFormat::Indent(Read.Depth - 1) + Header;

			TArray<LevelTextFormat::FObjectLine> Ours;
			LevelTextFormat::WriteObjectLines(Read.Object, nullptr, Ours);
			bool bLinesDiffer = Ours.Num() != Read.Lines.Num();
			for (int32 Index = 0; !bLinesDiffer && Index < Ours.Num(); ++Index)
			{
				const FReadLine& Line = Read.Lines[Index];
				const FTextLine& Text = Lines[Line.LineIndex];
				const FString& Indent = LevelTextFormat::Indent(Read.Depth);
				bLinesDiffer = Line.LastLineIndex != Line.LineIndex || Text.IndentLen != Indent.Len()
					|| Text.Len - Text.IndentLen != Ours[Index].Text.Len()
					|| FCString::Strncmp(Content(Line.LineIndex), *Ours[Index].Text, SIZE_T(Ours[Index].Text.Len())) != 0
					|| FCString::Strncmp(*Buffer + Text.Start, *Indent, SIZE_T(Indent.Len())) != 0;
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
		TMap<FString, UObject*> FullPaths;
		TMap<FString, UClass*> ActorClasses;
		TMap<FName, int32> FirstLineOfName;
		TMap<FName, AActor*> ActorsByName;
		TArray<FPendingActor> PendingActors;
		TArray<FReadObject> ReadObjects;
		TArray<FActorLayoutRead> Layouts;
		std::unordered_map<const UObject*, int32> ComponentHeaders;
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
