/*
 * Base for spawners that show a preview of what they will place. SpawnPreviewActor creates one
 * actor per call, of the kind PreviewType selects, and records it in the array for that kind;
 * ClearPreviewActor destroys what those arrays hold. Preview transforms are kept and cleared
 * separately.
 */
#include "Queue/BaseSpawn.h"

#include "Animation/SkeletalMeshActor.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "Kismet/KismetSystemLibrary.h"

ABaseSpawn::ABaseSpawn()
{
	PrimaryActorTick.bCanEverTick = true;
}

void ABaseSpawn::BeginPlay()
{
	Super::BeginPlay();
}

void ABaseSpawn::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void ABaseSpawn::ClearDebugLine()
{
	// Removes the persistent debug lines of the whole world, including those drawn by others.
	UKismetSystemLibrary::FlushPersistentDebugLines(this);
}

void ABaseSpawn::PreviewSpawnRule_Implementation()
{
}

void ABaseSpawn::ClearPreviewActor_Implementation()
{
	// Entries may be empty: the designer can add one, and deleting an actor by hand clears the reference.
	for (AStaticMeshActor* Actor : RuntimeStaticMeshActors)
	{
		if (Actor)
		{
			Actor->Destroy();
		}
	}
	// Emptied so that a second clear does not meet destroyed actors.
	RuntimeStaticMeshActors.Empty();

	for (ASkeletalMeshActor* Actor : RuntimeSkeletalMeshActors)
	{
		if (Actor)
		{
			Actor->Destroy();
		}
	}
	RuntimeSkeletalMeshActors.Empty();

	for (AActor* Actor : RuntimeActors)
	{
		if (Actor)
		{
			Actor->Destroy();
		}
	}
	RuntimeActors.Empty();
}

void ABaseSpawn::ClearPreviewTransform_Implementation()
{
	// Leaves spawned preview actors in place; ClearPreviewActor removes those.
	RuntimeTransforms.Empty();
}

void ABaseSpawn::SpawnPreviewActor_Implementation(const FTransform& transform)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}

	switch (PreviewType)
	{
	case EPreviewType::E_Preview_StaticMesh:
	{
		AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>(AStaticMeshActor::StaticClass(), transform);
		if (!Actor)
		{
			return;
		}
		// A preview should not block or push anything in the level.
		Actor->SetActorEnableCollision(false);
		Actor->GetStaticMeshComponent()->SetStaticMesh(PreviewStaticMesh);
		Actor->GetStaticMeshComponent()->SetGenerateOverlapEvents(false);
		// Recorded before PreviewSpawnLast, so the actor is already tracked for clearing when that
		// hook runs.
		RuntimeStaticMeshActors.Add(Actor);
		PreviewSpawnLast(Actor);
		break;
	}
	case EPreviewType::E_Preview_SkeletalMesh:
	{
		ASkeletalMeshActor* Actor = World->SpawnActor<ASkeletalMeshActor>(ASkeletalMeshActor::StaticClass(), transform);
		if (!Actor)
		{
			return;
		}
		Actor->SetActorEnableCollision(false);
		Actor->GetSkeletalMeshComponent()->SetGenerateOverlapEvents(false);
		Actor->GetSkeletalMeshComponent()->SetSkeletalMesh(PreviewSkeletalMesh, true);
		RuntimeSkeletalMeshActors.Add(Actor);
		PreviewSpawnLast(Actor);
		break;
	}
	// Handles E_Preview_ActorClass. With no class set, SpawnActor returns null and nothing is
	// recorded.
	default:
	{
		AActor* Actor = World->SpawnActor<AActor>(PreviewActorClass, transform);
		if (!Actor)
		{
			return;
		}
		Actor->SetActorEnableCollision(false);
		// Stops the previewed class from running its own per-frame logic.
		Actor->SetActorTickEnabled(false);
		RuntimeActors.Add(Actor);
		PreviewSpawnLast(Actor);
		break;
	}
	}
}
