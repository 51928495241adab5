#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph.generated.h"

/** An editor graph: nodes and how the editor may change them. Editing graphs is not part of the host. */
UCLASS()
class ENGINE_API UEdGraph : public UObject
{
	GENERATED_BODY()

public:
	UEdGraph(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The graph's nodes. */
	UPROPERTY()
	TArray<UEdGraphNode*> Nodes;

	/** Whether the graph can be edited. */
	UPROPERTY()
	uint8 bEditable : 1;

	/** Whether the graph may be deleted by the user. */
	UPROPERTY()
	uint8 bAllowDeletion : 1;

	/** Whether the graph may be renamed by the user. */
	UPROPERTY()
	uint8 bAllowRenaming : 1;

	// Adds a node made by the caller (its outer should be this graph).
	void AddNode(UEdGraphNode* NodeToAdd, bool bUserAction = false, bool bSelectNewNode = true);
	bool RemoveNode(UEdGraphNode* NodeToRemove);
};
