/*
 * Stores lines to draw and ages them each tick, dropping those whose time has run out. A line
 * whose lifetime is zero or less does not age and stays until Flush.
 */
#include "Components/LineBatchComponent.h"

ULineBatchComponent::ULineBatchComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, DefaultLifeTime(0.0f)
{
	SetCollisionEnabled(ECollisionEnabled::NoCollision);
	SetCollisionRadius(0.0f);
	SetGenerateOverlapEvents(false);
}

void ULineBatchComponent::DrawLine(const FVector& Start, const FVector& End, const FLinearColor& Color, uint8 DepthPriority,
	float Thickness, float LifeTime)
{
	BatchedLines.Emplace(Start, End, Color, LifeTime > 0.0f ? LifeTime : DefaultLifeTime, Thickness, DepthPriority);
}

void ULineBatchComponent::Flush()
{
	BatchedLines.Empty();
}

void ULineBatchComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	(void)TickType;
	(void)ThisTickFunction;
	// Compacts in place, keeping the order. With lifetimes 0.1, 0 and 0.5 and a DeltaTime of 0.2,
	// the first is dropped, the others move to slots 0 and 1, and one trailing entry is removed.
	int32 Kept = 0;
	for (int32 Index = 0; Index < BatchedLines.Num(); ++Index)
	{
		FBatchedLine& Line = BatchedLines[Index];
		if (Line.RemainingLifeTime > 0.0f)
		{
			Line.RemainingLifeTime -= DeltaTime;
			if (Line.RemainingLifeTime <= 0.0f)
			{
				continue;
			}
		}
		if (Kept != Index)
		{
			BatchedLines[Kept] = Line;
		}
		++Kept;
	}
	BatchedLines.RemoveAt(Kept, BatchedLines.Num() - Kept, false);
}
