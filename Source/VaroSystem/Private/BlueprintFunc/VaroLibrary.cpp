/*
 * Passes deferred spawning through to UGameplayStatics in two steps; an actor from the first stays
 * unfinished until the second is called.
 */
#include "BlueprintFunc/VaroLibrary.h"

#include "Kismet/GameplayStatics.h"

AActor* UVaroLibrary::BeginSpawnActor(UObject* WorldContextObject, TSubclassOf<AActor> actor, FTransform Transform)
{
	return UGameplayStatics::BeginDeferredActorSpawnFromClass(
		WorldContextObject, actor, Transform, ESpawnActorCollisionHandlingMethod::Undefined, nullptr);
}

AActor* UVaroLibrary::FinishSpawn(AActor* actor, FTransform Transform)
{
	return UGameplayStatics::FinishSpawningActor(actor, Transform);
}
