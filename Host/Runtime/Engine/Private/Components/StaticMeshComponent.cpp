/*
 * Holds a component's static mesh and guards its replacement during play. SetStaticMesh returns
 * true only when the pointer really changed, so both an equal mesh and a refusal give false.
 */
#include "Components/StaticMeshComponent.h"

#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

DEFINE_LOG_CATEGORY(LogStaticMesh);

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, StaticMesh(nullptr)
{
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	// A static component keeps the mesh the level gave it once play has begun.
	const UWorld* World = GetWorld();
	// Every condition must hold to refuse: without a world or an owner, before play, or while
	// unregistered, the mesh may still be replaced.
	if (World && World->HasBegunPlay() && GetOwner() && !AreDynamicDataChangesAllowed())
	{
		UE_LOG(LogStaticMesh, Warning, TEXT("SetStaticMesh on %s refused: its mobility is Static"), *GetPathName());
		return false;
	}
	StaticMesh = NewMesh;
	return true;
}
