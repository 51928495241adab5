// An actor block as a save writes it: the actor's Begin line, its component declarations and blocks
// of values in the file's order (blocks of unknown components kept whole), its own lines, End Actor.
#pragma once

#include "LevelTextFormat.h"

class FLevelKeptText;

namespace LevelTextFormat
{
	// Whether Component is written by a block kept whole (declared in the file with a class the host
	// does not know): the file's values for it are that text, not the component's.
	bool IsHeldByKeptBlock(const UObject* Component, const FLevelKeptText& Kept);

	// The whole text of an actor block (lines joined with LineEnd, each line ended).
	void WriteActor(const AActor* Actor, const FLevelKeptText& Kept, const FString& LineEnd, FFormatCache& Cache, FString& Out);
} // namespace LevelTextFormat
