/*
 * Sets the actor defaults that the header does not give inline.
 */
#include "LevelTextDefaultsTypes.h"

#include "Engine/StaticMeshActor.h"

ALevelTextDefaultsActor::ALevelTextDefaultsActor()
{
	Numbers = {1, 2, 3};
	Slots[0] = 4;
	Slots[1] = 5;
	Slots[2] = 6;
	Kind = AStaticMeshActor::StaticClass();
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	// Without a root component the actor has no transform.
	RootComponent = Root;
}
