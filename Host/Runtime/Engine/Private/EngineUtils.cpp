/*
 * Steps through a world's actors level by level, each Advance resuming from the stored level and
 * slot. The lock member spans the iterator's life, keeping those indices valid. A null
 * CurrentActor marks the end.
 */
#include "EngineUtils.h"

FActorIteratorBase::FActorIteratorBase(const UWorld* InWorld, UClass* InClass, EActorIteratorFlags InFlags)
	: Lock(InWorld)
	, World(InWorld)
	, Class(InClass)
	, Flags(InFlags)
{
}

void FActorIteratorBase::Advance()
{
	CurrentActor = nullptr;
	if (!World)
	{
		return;
	}
	const TArray<ULevel*>& Levels = World->GetLevels();
	while (LevelIndex < Levels.Num())
	{
		const ULevel* Level = Levels[LevelIndex];
		const int32 NumSlots = Level ? Level->Actors.Num() : 0;
		while (++ActorIndex < NumSlots)
		{
			AActor* Actor = Level->Actors[ActorIndex];
			if (!Actor || (Class && !Actor->IsA(Class)))
			{
				continue;
			}
			if (EnumHasAnyFlags(Flags, EActorIteratorFlags::SkipPendingKill) && Actor->IsPendingKillPending())
			{
				continue;
			}
			CurrentActor = Actor;
			return;
		}
		++LevelIndex;
		// The inner loop increments before reading, so -1 starts at slot 0.
		ActorIndex = -1;
	}
}
