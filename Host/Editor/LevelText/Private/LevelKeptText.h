// What a level's text held that its objects do not: the pieces the writer puts back in their place.
//
// For an object read from a file, the lines of its block in file order: each known property line with
// the value it had right after loading (so the writer can tell whether it changed), each unknown line as
// it was. For an actor, also the order of its component blocks and the blocks of unknown components.
// For the level, actor blocks of unknown classes, each after the actor that preceded it in the file.
// Objects whose text is exactly what the writer would produce keep nothing.
#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

#include <cstring>
#include <unordered_map>

class AActor;
class FProperty;
class UObject;

// A piece of kept text: Len characters from Start in the FKeptChars that holds it.
struct FKeptSpan
{
	int32 Start = 0;
	int32 Len = 0;
};

// Pieces of kept text one after another, in one allocation: lines are copied out of the file's text
// once, not a string each, and a value as loaded that reads as in its line shares its characters
// (peak_rss_over_file of BM_LevelTextRead, for a file with lines kept).
struct FKeptChars
{
	TArray<TCHAR> Chars;

	FKeptSpan Add(const TCHAR* Text, int32 Len)
	{
		const FKeptSpan Span{Chars.Num(), Len};
		Chars.Append(Text, Len);
		return Span;
	}
	FKeptSpan Add(const FString& Text) { return Add(*Text, Text.Len()); }
	const TCHAR* Get(const FKeptSpan& Span) const { return Chars.GetData() + Span.Start; }
	FString ToString(const FKeptSpan& Span) const { return FString(Span.Len, Get(Span)); }
	// The very same characters, case included: a value whose case alone changed has changed.
	bool Equals(const FKeptSpan& Span, const FString& Text) const
	{
		return Span.Len == Text.Len() && (Span.Len == 0 || FMemory::Memcmp(Get(Span), *Text, SIZE_T(Span.Len)) == 0);
	}
};

// Lines kept whole (a block of what the host does not know), one after another in one string, joined
// by '\n' (a line holds no line break): one allocation a block, not one a line
// (peak_rss_over_file of BM_LevelTextRead, for a file with blocks kept).
struct FKeptLines
{
	FString Text;
	int32 NumLines = 0;

	int32 Num() const { return NumLines; }
	void Add(const TCHAR* Line, int32 Len)
	{
		if (NumLines > 0)
		{
			Text.AppendChar(TEXT('\n'));
		}
		Text.AppendChars(Line, Len);
		++NumLines;
	}
	// Appends the lines from First up to (not including) End, each followed by LineEnd.
	void AppendTo(FString& Out, const FString& LineEnd, int32 First = 0, int32 End = MAX_int32) const
	{
		const TCHAR* Cursor = *Text;
		const TCHAR* const TextEnd = Cursor + Text.Len();
		for (int32 Line = 0; Line < NumLines && Line < End; ++Line)
		{
			const void* Break = std::memchr(Cursor, TEXT('\n'), SIZE_T(TextEnd - Cursor));
			const TCHAR* Found = Break ? static_cast<const TCHAR*>(Break) : TextEnd;
			if (Line >= First)
			{
				Out.AppendChars(Cursor, int32(Found - Cursor));
				Out += LineEnd;
			}
			Cursor = Found + (Break ? 1 : 0);
		}
	}
};

// One line of an object block as read (its spans in FKeptObject::Text).
struct FKeptLine
{
	// The property the line sets; None for a line the host does not understand.
	FName Property;
	// Name(Index)=...; INDEX_NONE for Name=...
	int32 Index = INDEX_NONE;
	// The line as read, indent included, without its line end. Several lines (a nested block) are
	// joined with '\n'.
	FKeptSpan Raw;
	// The value of Property (element Index) right after loading, as the writer exports it: mostly the
	// value part of Raw itself, whose characters it then shares.
	FKeptSpan ValueAtLoad;
	// False when element Index did not exist right after loading.
	bool bHadValueAtLoad = false;
};

// The whole value of a property that kept lines set (every element, the length of an array), right
// after loading: the property is unchanged while it exports the same.
struct FKeptValue
{
	FName Property;
	FKeptSpan ValueAtLoad;
};

// A value an editor change set since loading (PostEditChangeProperty). Its kept line no longer stands
// for it even where the value is what it was: an unresolved reference set to None is None.
struct FKeptEdit
{
	// The object's property and its element (INDEX_NONE: the whole property).
	FName Property;
	int32 Index = INDEX_NONE;
	// What was set: the property itself (or its element), or a member inside it.
	const FProperty* Leaf = nullptr;
};

struct FKeptObject
{
	FWeakObjectPtr Object;
	// The block's first line as read, and the writer's first line for the object right after loading
	// (both empty when the first line was the writer's).
	FKeptSpan HeaderRaw;
	FKeptSpan HeaderAtLoad;
	TArray<FKeptLine> Lines;
	TArray<FKeptValue> Values;
	TArray<FKeptEdit> Edits;
	// The characters of the spans above.
	FKeptChars Text;
};

// The blocks of one component name in an actor.
struct FKeptComponentBlock
{
	FName Name;
	// Blocks of a component the host does not have are kept whole (declaration and values); they
	// stand for a component of that name the host may have as well.
	bool bKnown = true;
	FKeptLines RawDeclaration;
	FKeptLines RawValues;
	// For a block kept whole that stands for a component the actor has: the component's values right
	// after loading (their characters in ValuesText), so what an edit changes on it is saved after
	// the block's own lines.
	TArray<FKeptValue> ComponentValuesAtLoad;
	FKeptChars ValuesText;
};

// An actor's component blocks: the declarations and the value blocks each in their file order
// (indices into Components).
struct FKeptActorLayout
{
	FWeakObjectPtr Actor;
	TArray<FKeptComponentBlock> Components;
	TArray<int32> DeclarationOrder;
	TArray<int32> ValuesOrder;
};

// An actor block of a class the host does not know, kept whole.
struct FKeptActorBlock
{
	// The known actor before it in the file (null: the level's start). When that actor is gone, the
	// block is written at the level's end.
	FWeakObjectPtr After;
	bool bAtStart = true;
	FKeptLines Lines;
};

class FLevelKeptText
{
public:
	// The first and last lines of the frame, as read (a new level has the standard ones).
	TArray<FString> MapHeader{TEXT("Begin Map")};
	TArray<FString> LevelHeader{TEXT("   Begin Level")};
	FString LevelEnd = TEXT("   End Level");
	// Everything after End Level: the surface block and End Map.
	TArray<FString> Trailer{TEXT("Begin Surface"), TEXT("End Surface"), TEXT("End Map")};
	bool bFinalLineEnd = true;

	TArray<FKeptActorBlock> ActorBlocks;

	const FKeptObject* FindObject(const UObject* Object) const;
	FKeptObject* FindObject(const UObject* Object)
	{
		return const_cast<FKeptObject*>(static_cast<const FLevelKeptText*>(this)->FindObject(Object));
	}
	FKeptObject& AddObject(const UObject* Object);

	const FKeptActorLayout* FindLayout(const AActor* Actor) const;
	FKeptActorLayout* FindLayout(const AActor* Actor)
	{
		return const_cast<FKeptActorLayout*>(static_cast<const FLevelKeptText*>(this)->FindLayout(Actor));
	}
	FKeptActorLayout& AddLayout(const AActor* Actor);

	int32 NumKeptLines() const;

private:
	std::unordered_map<const UObject*, FKeptObject> Objects;
	std::unordered_map<const AActor*, FKeptActorLayout> Layouts;
};
