#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "EdGraphNode.generated.h"

/** One node of an editor graph (the host keeps graphs as data; it does not edit them). */
UCLASS()
class ENGINE_API UEdGraphNode : public UObject
{
	GENERATED_BODY()

public:
	/** The node's place in the graph. */
	UPROPERTY()
	int32 NodePosX = 0;

	UPROPERTY()
	int32 NodePosY = 0;

	/** A comment shown with the node. */
	UPROPERTY()
	FString NodeComment;
};
