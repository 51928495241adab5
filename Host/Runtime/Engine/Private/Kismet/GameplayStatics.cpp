/*
 * Splits actor spawning into two script calls: the first creates an actor with construction held
 * back, the second finishes it. Between them the caller may set properties that construction
 * should see.
 */
#include "Kismet/GameplayStatics.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"

UGameplayStatics::UGameplayStatics(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AActor* UGameplayStatics::BeginDeferredActorSpawnFromClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
	const FTransform& SpawnTransform, ESpawnActorCollisionHandlingMethod CollisionHandlingOverride, AActor* Owner)
{
	UClass* Class = *ActorClass;
	if (!Class)
	{
		return nullptr;
	}
	UWorld* World = GetWorldFromContextObjectHelper(WorldContextObject, EGetWorldErrorMode::ReturnNull);
	if (!World)
	{
		UE_LOG(LogScript, Warning, TEXT("UGameplayStatics::BeginDeferredActorSpawnFromClass: %s can not be spawned in NULL world"),
			*Class->GetFullName());
		return nullptr;
	}
	// A pawn spawning something is its instigator; an actor passes on its own instigator.
	APawn* AutoInstigator = const_cast<APawn*>(Cast<APawn>(WorldContextObject));
	// With a context that is neither pawn nor actor, the instigator stays null.
	if (!AutoInstigator)
	{
		if (const AActor* ContextActor = Cast<AActor>(WorldContextObject))
		{
			AutoInstigator = ContextActor->GetInstigator();
		}
	}
	// The actor stays unfinished until FinishSpawningActor is called on it.
	return World->SpawnActorDeferred<AActor>(Class, SpawnTransform, Owner, AutoInstigator, CollisionHandlingOverride);
}

AActor* UGameplayStatics::FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform)
{
	if (Actor)
	{
		// A transform different from the spawn one moves the actor; a null actor is passed
		// through.
		Actor->FinishSpawning(SpawnTransform);
	}
	return Actor;
}
