#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Components/PrimitiveComponent.h"
#include "LineBatchComponent.generated.h"

/** One debug line waiting to be drawn. */
struct FBatchedLine
{
	FVector Start;
	FVector End;
	FLinearColor Color;
	float Thickness;
	// Seconds left; 0 or less: the line stays until the batch is flushed.
	float RemainingLifeTime;
	uint8 DepthPriority;

	FBatchedLine(const FVector& InStart, const FVector& InEnd, const FLinearColor& InColor, float InLifeTime,
		float InThickness, uint8 InDepthPriority)
		: Start(InStart)
		, End(InEnd)
		, Color(InColor)
		, Thickness(InThickness)
		, RemainingLifeTime(InLifeTime)
		, DepthPriority(InDepthPriority)
	{
	}
};

/**
 * A batch of debug lines owned by a world (UWorld::LineBatcher and PersistentLineBatcher). The host
 * draws nothing: BatchedLines is the list a viewer or a test reads.
 */
UCLASS()
class ENGINE_API ULineBatchComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	ULineBatchComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	TArray<FBatchedLine> BatchedLines;

	// Lifetime given to lines drawn with a lifetime of 0 or less.
	float DefaultLifeTime;

	virtual void DrawLine(const FVector& Start, const FVector& End, const FLinearColor& Color, uint8 DepthPriority,
		float Thickness = 0.0f, float LifeTime = 0.0f);
	// Removes every line.
	virtual void Flush();

	// Counts the lines' lifetimes down and removes the lines whose time is up.
	virtual void TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};
