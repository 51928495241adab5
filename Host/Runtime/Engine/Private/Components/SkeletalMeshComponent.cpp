/*
 * Counts animation setups and pose resets without computing a pose. A new mesh is stored by the
 * base class and, once registered, leads to InitAnim; registering does so too, without a reset.
 */
#include "Components/SkeletalMeshComponent.h"

#include "Engine/SkeletalMesh.h"

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, AnimInitCount(0)
	, PoseResetCount(0)
{
}

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose)
{
	// Tested before the base call, since afterwards the two pointers would be equal.
	if (NewMesh == SkeletalMesh)
	{
		return;
	}
	Super::SetSkeletalMesh(NewMesh, bReinitPose);
	// Only a registered component has animation state to set up again.
	if (IsRegistered())
	{
		InitAnim(bReinitPose);
	}
}

void USkeletalMeshComponent::InitAnim(bool bForceReinit)
{
	++AnimInitCount;
	if (bForceReinit)
	{
		++PoseResetCount;
	}
}

void USkeletalMeshComponent::OnRegister()
{
	Super::OnRegister();
	InitAnim(false);
}
