/*
 * Passes construction on to the parent and adds nothing else.
 */
#include "Components/MeshComponent.h"

UMeshComponent::UMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
