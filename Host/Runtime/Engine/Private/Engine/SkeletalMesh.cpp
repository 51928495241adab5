/*
 * Construction is left wholly to the parent class; no member is set here.
 */
#include "Engine/SkeletalMesh.h"

USkeletalMesh::USkeletalMesh(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
