/*
 * Sends debug lines to one of the world's two line batchers, and does nothing when the world or
 * the batcher is missing.
 */
#include "DrawDebugHelpers.h"

#include "Components/LineBatchComponent.h"
#include "Engine/World.h"

#if ENABLE_DRAW_DEBUG

void DrawDebugLine(const UWorld* InWorld, FVector const& LineStart, FVector const& LineEnd, FColor const& Color,
	bool bPersistentLines, float LifeTime, uint8 DepthPriority, float Thickness)
{
	if (!InWorld)
	{
		return;
	}
	// A line with a lifetime of 2 goes to the persistent batcher even if bPersistentLines is
	// false; with 0 it goes to the other one. Negative lifetimes are passed on as 0.
	ULineBatchComponent* Batcher = (bPersistentLines || LifeTime > 0.0f) ? InWorld->PersistentLineBatcher : InWorld->LineBatcher;
	if (Batcher)
	{
		Batcher->DrawLine(LineStart, LineEnd, FLinearColor(Color), DepthPriority, Thickness, LifeTime > 0.0f ? LifeTime : 0.0f);
	}
}

void FlushPersistentDebugLines(const UWorld* InWorld)
{
	if (InWorld && InWorld->PersistentLineBatcher)
	{
		InWorld->PersistentLineBatcher->Flush();
	}
}

#endif
