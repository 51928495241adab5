// The writer's rules, shared with the reader (which compares what it read with what the writer would
// write, to keep only text that differs).
#pragma once

#include "CoreMinimal.h"

class AActor;
class FLevelKeptText;
class FProperty;
class UObject;
struct FKeptObject;

namespace LevelTextFormat
{
	// Values as in the editor's copy and paste: strings and names quoted, paths relative to the level.
	int32 GetPortFlags();

	// Three spaces per nesting level: 0 Map, 1 Level, 2 Actor, 3 its blocks, 4 their lines.
	const FString& Indent(int32 Depth);

	// What an object's values are compared with: the class default object for an actor, the default
	// object's subobject of the same name for a component (its template).
	const UObject* GetArchetype(const UObject* Object);

	// An actor's components in creation order: its default subobjects.
	void GetComponents(const AActor* Actor, TArray<UObject*>& OutComponents);

	// One property line the writer produces for an object, without indent.
	struct FPropertyLine
	{
		const FProperty* Property = nullptr;
		int32 Index = INDEX_NONE;
		FString Text;
	};
	// The lines of every value of Object that differs from its archetype, in property order.
	void ExportPropertyLines(const UObject* Object, TArray<FPropertyLine>& OutLines);
	// The value of one property (or element Index) as text; false when the element does not exist.
	bool ExportValue(const UObject* Object, const FProperty* Property, int32 Index, FString& OutText);

	FString ActorHeader(const AActor* Actor);
	FString ComponentDeclarationHeader(const UObject* Component);
	FString ComponentValuesHeader(const UObject* Component);

	// A line written for an object: as read (its own indent included), or by the rules (no indent).
	struct FObjectLine
	{
		FString Text;
		bool bAsRead = false;
	};
	// The property lines written for Object: the kept lines in their place (as read when their value
	// is unchanged), then the other lines in property order.
	void WriteObjectLines(const UObject* Object, const FKeptObject* Kept, TArray<FObjectLine>& OutLines);

	// The whole text of an actor block (lines joined with LineEnd, each line ended).
	void WriteActor(const AActor* Actor, const FLevelKeptText& Kept, const FString& LineEnd, FString& Out);
} // namespace LevelTextFormat
