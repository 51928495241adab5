/*
 * Builds an actor around one skeletal mesh component, which becomes the root and takes part in
 * both queries and physics.
 */
#include "Animation/SkeletalMeshActor.h"

#include "Components/SkeletalMeshComponent.h"

ASkeletalMeshActor::ASkeletalMeshActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SkeletalMeshComponent = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("SkeletalMeshComponent0"));
	SkeletalMeshComponent->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	RootComponent = SkeletalMeshComponent;
}
