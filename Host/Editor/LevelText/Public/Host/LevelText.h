// Levels as text: a world saved in the editor's copy-and-paste format (T3D) and loaded back.
//
//   Begin Map
//      Begin Level
//         Begin Actor Class=/Script/VaroSystem.SquareSpawn Name=SquareSpawn_0 Archetype=...
//            Begin Object Class=/Script/Engine.SceneComponent Name="DefaultSceneRoot" Archetype=...
//            End Object
//            Begin Object Name="DefaultSceneRoot"
//               RelativeLocation=(X=100.000000,Y=0.000000,Z=0.000000)
//            End Object
//            PreviewType=E_Preview_StaticMesh
//         End Actor
//      End Level
//   Begin Surface
//   End Surface
//   End Map
//
// Each object writes one line per property that differs from its archetype (the class default, or
// the component template), in the import/export syntax of FProperty::ExportTextItem. Components are
// written twice, as the editor does: a declaration block, then, after all declarations, a block with
// their values.
//
// Nothing read is lost. What the host does not know (an actor of an unknown class, a component of an
// unknown class, an unknown property, an unknown enumerator, a reference that does not resolve) is
// reported as a warning and kept as the text it was, and written back in its place by the next save.
// A line whose value has not changed since it was read is written back exactly as read, so a file
// from the engine's editor saves back line for line; the line ends of the file are kept as well.
//
// Loading is two passes: every actor is created first (deferred, so no construction runs), then the
// property lines are imported, resolving references to actors of the same file by name, and the actors
// finish spawning. A level loads into a new world; an error destroys that world and leaves nothing
// behind, so a caller replaces its current document only with a successful result.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/IDelegateInstance.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"

#include <string_view>

class AActor;
class ULevel;
struct FPropertyChangedEvent;
class UObject;
class UWorld;
class FLevelKeptText;

// One message of the reader, anchored at a place of the text (1-based line and column).
struct LEVELTEXT_API FLevelTextMessage
{
	enum class ESeverity : uint8
	{
		Warning,
		Error,
	};

	ESeverity Severity = ESeverity::Error;
	FString File;
	int32 Line = 0;
	int32 Column = 0;
	FString Text;

	bool IsError() const { return Severity == ESeverity::Error; }
	// "file:line:column: error: text" (or "warning:").
	FString ToString() const;
};

// A level in memory: its world, and what its text held that the world does not.
class LEVELTEXT_API FLevelDocument
{
public:
	// A new editor world with an empty persistent level. WorldName names the world's package
	// ("Untitled_N" when None).
	static TUniquePtr<FLevelDocument> CreateEmpty(FName WorldName = NAME_None);
	// Takes ownership of a world built elsewhere (destroyed with the document).
	static TUniquePtr<FLevelDocument> AdoptWorld(UWorld* World);

	~FLevelDocument();
	FLevelDocument(const FLevelDocument&) = delete;
	FLevelDocument& operator=(const FLevelDocument&) = delete;

	UWorld* GetWorld() const { return World; }
	ULevel* GetLevel() const;

	// The level's actors in save order (removed slots skipped).
	TArray<AActor*> GetActors() const;
	// The actor of the level named Name (case-insensitive), or null.
	AActor* FindActor(const FString& Name) const;
	// Whether a new actor may not be named Name: an actor has it, or a block kept from the file (an
	// actor of an unknown class). The level holds every name of its file while the document is open,
	// so the engine's naming never hands one out again.
	bool IsNameTaken(const FString& Name) const;

	// Whether Object is a component the file declares with a class the host does not know: its block
	// is kept as text, which holds its values, and an edit's changes are saved after that text.
	bool IsHeldByKeptText(const UObject* Object) const;

	// How many actor blocks and object lines are kept as text (unknown to the host).
	int32 GetNumKeptActorBlocks() const;
	int32 GetNumKeptLines() const;

	// Line ends the next save writes: CRLF for a new level, those of the file for a loaded one.
	bool UsesCRLF() const { return bCRLF; }
	void SetUsesCRLF(bool bInCRLF) { bCRLF = bInCRLF; }

	// The reader and writer's view of the kept text.
	FLevelKeptText& GetKeptText() const { return *Kept; }

private:
	explicit FLevelDocument(UWorld* InWorld);

	// An editor change of an object kept text stands for: its kept line no longer does.
	void OnObjectPropertyChanged(UObject* Object, FPropertyChangedEvent& Event);

	UWorld* World = nullptr;
	TUniquePtr<FLevelKeptText> Kept;
	bool bCRLF = true;
	FDelegateHandle PropertyChangedHandle;
};

struct LEVELTEXT_API FLevelTextReader
{
	// Reads level text into a new document. FileName is only used in messages. On failure returns
	// null, OutMessages holds at least one error, and no object of the attempt is left alive.
	static TUniquePtr<FLevelDocument> Read(const FString& Text, const FString& FileName, TArray<FLevelTextMessage>& OutMessages);
	// Reads the file at Path (UTF-8, with or without BOM). A missing or unreadable file is an error
	// message at line 0.
	static TUniquePtr<FLevelDocument> ReadFile(const FString& Path, TArray<FLevelTextMessage>& OutMessages);
	// What the reader sees in Text before any object is made, as JSON: the frame, each actor block
	// with its component blocks and property lines (or its fault), and the first fault of the
	// text's structure. For golden files and for looking at the lexing alone.
	static FString DumpModel(const FString& Text, const FString& FileName);
};

struct LEVELTEXT_API FLevelTextWriter
{
	// The level as text. The same document gives the same bytes.
	static FString Write(const FLevelDocument& Document);
	// The same, refusing a text longer than MaxLen characters (bytes): false, and OutText empty,
	// instead of a string that would overflow (Write then returns an empty text). OutNeededLen (when
	// given) is the length of the text, written or refused.
	static bool Write(const FLevelDocument& Document, int64 MaxLen, FString& OutText, int64* OutNeededLen = nullptr);
	// Saves atomically: a temporary file in the same folder, flushed, renamed over Path, the folder
	// flushed. On failure returns false with OutError naming the step and the reason, the file at
	// Path is as it was and the temporary file is gone.
	static bool WriteFile(const FLevelDocument& Document, const FString& Path, FString& OutError);

	// The property lines a save writes for Object ("Name=Value", "Name(2)=Value"), without indent,
	// in save order, kept lines included.
	static TArray<FString> GetPropertyLines(const FLevelDocument& Document, const UObject* Object);
};

namespace LevelTextFormat
{
	class FFormatCache;
}

// FLevelTextWriter::GetPropertyLines for many objects of one document in a row, as a save writes
// them: what is found out once per class (the properties written, the archetypes) is kept from one
// object to the next. Lives no longer than the document, with no class made or freed meanwhile.
class LEVELTEXT_API FLevelPropertyLines
{
public:
	explicit FLevelPropertyLines(const FLevelDocument& InDocument);
	~FLevelPropertyLines();
	FLevelPropertyLines(const FLevelPropertyLines&) = delete;
	FLevelPropertyLines& operator=(const FLevelPropertyLines&) = delete;

	TArray<FString> Get(const UObject* Object);
	// The same lines handed to Visit one by one, as they are made: no list, no copy of each. A view
	// lasts only during its call.
	void Visit(const UObject* Object, TFunctionRef<void(std::string_view Line)> Visit);

private:
	const FLevelDocument& Document;
	TUniquePtr<LevelTextFormat::FFormatCache> Cache;
};
