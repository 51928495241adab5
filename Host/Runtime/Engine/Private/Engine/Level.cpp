/*
 * Keeps a level's actor list, in which each actor stores its own slot index so that removal needs
 * no search. A removal leaves a null slot, and the gaps are closed later.
 */
#include "Engine/Level.h"

#include "Engine/SlotList.h"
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
	// The slot must hold this very actor, so an index that belongs to another level's list is
	// refused.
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
	if (IsSlotListWorthCompacting(NumRemovedActors, Actors.Num()))
	{
		CompactActors();
	}
}

void ULevel::CompactActors()
{
	// Moving actors to lower slots during a walk by index would make it skip some.
	if (NumRemovedActors == 0 || (OwningWorld && OwningWorld->IsIteratingActors()))
	{
		return;
	}
	CompactSlotList(Actors, [](AActor& Actor, int32 Index) { Actor.ActorListIndex = Index; });
	NumRemovedActors = 0;
}
