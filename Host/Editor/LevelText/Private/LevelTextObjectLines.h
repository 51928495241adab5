// The property lines of one object as a save writes them: the lines kept from the file in their
// place, as read while their value is what it was, merged with the writer's where it changed.
#pragma once

#include "LevelTextFormat.h"

struct FKeptObject;

namespace LevelTextFormat
{
	// A line written for an object: as read (its own indent included), or by the rules (no indent).
	struct FObjectLine
	{
		FString Text;
		bool bAsRead = false;
	};
	// The property lines written for Object: the kept lines in their place (as read when their value
	// is unchanged), then the other lines in property order.
	void WriteObjectLines(const UObject* Object, const FKeptObject* Kept, FFormatCache& Cache, TArray<FObjectLine>& OutLines);
} // namespace LevelTextFormat
