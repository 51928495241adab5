// Debug drawing into a world's line batchers. The host draws nothing: the lines are kept in
// UWorld::LineBatcher (one frame) and UWorld::PersistentLineBatcher (until they expire or are
// flushed), where viewers and tests read them.
#pragma once

#include "CoreMinimal.h"

class UWorld;

#ifndef ENABLE_DRAW_DEBUG
#define ENABLE_DRAW_DEBUG 1
#endif

#if ENABLE_DRAW_DEBUG

/**
 * Draws a line. A persistent line, or one with a positive LifeTime, goes to the persistent batcher
 * and stays LifeTime seconds of game time (for ever when LifeTime is 0 or less, until flushed);
 * any other line lasts until the next world tick. A null world draws nothing.
 */
ENGINE_API void DrawDebugLine(const UWorld* InWorld, FVector const& LineStart, FVector const& LineEnd, FColor const& Color,
	bool bPersistentLines = false, float LifeTime = -1.f, uint8 DepthPriority = 0, float Thickness = 0.f);

/** Removes every persistent line of the world. */
ENGINE_API void FlushPersistentDebugLines(const UWorld* InWorld);

#endif
