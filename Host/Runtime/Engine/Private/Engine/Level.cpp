/*
 * Keeps a level's list of actors, in which each listed actor stores its own slot number so that
 * removal needs no search. Removing leaves a null slot behind, and the list is closed up once half
 * of it is empty, so readers of Actors must expect nulls.
 */
#include "Engine/Level.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

ULevel::ULevel(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, OwningWorld(nullptr)
{
}

ULevel::~ULevel()
{
	// Actors freed after their level must not write back into it.
	for (AActor* Actor : Actors)
	{
		if (Actor)
		{
			Actor->ActorListIndex = INDEX_NONE;
		}
	}
}

bool ULevel::IsPersistentLevel() const
{
	return OwningWorld && OwningWorld->PersistentLevel == this;
}

void ULevel::AddActorToList(AActor* Actor)
{
	check(Actor && Actor->ActorListIndex == INDEX_NONE);
	Actor->ActorListIndex = Actors.Add(Actor);
}

bool ULevel::RemoveActorFromList(AActor* Actor)
{
	if (!Actor)
	{
		return false;
	}
	const int32 Index = Actor->ActorListIndex;
	if (!Actors.IsValidIndex(Index) || Actors[Index] != Actor)
	{
		return false;
	}
	Actors[Index] = nullptr;
	Actor->ActorListIndex = INDEX_NONE;
	++NumRemovedActors;
	CompactActorsIfWorthwhile();
	return true;
}

void ULevel::CompactActorsIfWorthwhile()
{
	// One pass over the list each time half of it has emptied keeps removal O(1) amortised.
	if (NumRemovedActors * 2 >= Actors.Num())
	{
		CompactActors();
	}
}

void ULevel::CompactActors()
{
	// Closing up moves actors to lower slots, and a loop over the list could then skip some; the
	// nulls wait for a later removal.
	if (NumRemovedActors == 0 || (OwningWorld && OwningWorld->IsIteratingActors()))
	{
		return;
	}
	int32 Kept = 0;
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		if (AActor* Actor = Actors[Index])
		{
			Actor->ActorListIndex = Kept;
			Actors[Kept++] = Actor;
		}
	}
	Actors.SetNum(Kept);
	NumRemovedActors = 0;
}
