/*
 * Holds a graph's list of nodes, in which a node appears at most once and null is ignored on
 * adding.
 */
#include "EdGraph/EdGraph.h"

UEdGraph::UEdGraph(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bEditable = true;
	bAllowDeletion = true;
	bAllowRenaming = true;
}

void UEdGraph::AddNode(UEdGraphNode* NodeToAdd, bool bUserAction, bool bSelectNewNode)
{
	(void)bUserAction, (void)bSelectNewNode;
	if (NodeToAdd)
	{
		Nodes.AddUnique(NodeToAdd);
	}
}

bool UEdGraph::RemoveNode(UEdGraphNode* NodeToRemove)
{
	// False means the node was not in the list.
	return Nodes.Remove(NodeToRemove) > 0;
}
