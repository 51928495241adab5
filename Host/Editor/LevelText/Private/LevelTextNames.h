// The names a level's text uses that no loaded object has: those of blocks kept as text, and the
// actor names of references that resolve to nothing. The world holds each while the document is
// open (an object of its own under that name), so the engine's naming never hands one out again.
#pragma once

#include "LevelTextScan.h"

class ULevel;
class UObject;

namespace LevelTextRead
{
	class FLevelNames
	{
	public:
		// The names of the blocks in First..Last (a kept block and the blocks nested in it). Outer is
		// where the outermost blocks live (null: the level).
		void ReserveBlockNames(const LevelTextScan::FLevelLines& Lines, int32 First, int32 Last, UObject* Outer);
		// The actor name a reference kept as its text starts with ("Ghost",
		// "PersistentLevel.Ghost.Component").
		void ReserveReferencedName(LevelTextScan::FTextView Path);
		// Holds each reserved name with an object of its own, inside the level (or the actor, or the
		// holder of the enclosing block). A name some object of the world has already is held by
		// that object.
		void HoldAll(ULevel* Level) const;

	private:
		// Inside the level (Parent INDEX_NONE, Outer null), an actor (Outer) or the block of another
		// entry (Parent).
		struct FReservedName
		{
			FName Name;
			int32 Parent = INDEX_NONE;
			UObject* Outer = nullptr;
		};
		TArray<FReservedName> Names;
		TSet<FName> ReferenceNames;
		TArray<LevelTextScan::FAttribute> Attributes;
	};
} // namespace LevelTextRead
