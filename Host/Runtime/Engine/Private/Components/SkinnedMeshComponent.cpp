/*
 * Holds the skeletal mesh pointer, which starts as null; setting the same mesh again changes
 * nothing, and bReinitPose has no effect at this level.
 */
#include "Components/SkinnedMeshComponent.h"

#include "Engine/SkeletalMesh.h"

USkinnedMeshComponent::USkinnedMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, SkeletalMesh(nullptr)
{
}

void USkinnedMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose)
{
	(void)bReinitPose;
	if (NewMesh == SkeletalMesh)
	{
		return;
	}
	SkeletalMesh = NewMesh;
}
