// Iterating the actors of a world: TActorIterator<T> and TActorRange<T>.
#pragma once

#include "CoreMinimal.h"
#include "Misc/EnumClassFlags.h"
#include "Templates/SubclassOf.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

/** Which actors an actor iterator visits. */
enum class EActorIteratorFlags
{
	AllActors = 0x00000000,
	OnlyActiveLevels = 0x00000001,
	OnlySelectedActors = 0x00000002,
	SkipPendingKill = 0x00000004,
};
ENUM_CLASS_FLAGS(EActorIteratorFlags)

/**
 * Visits the actors of a world that are of class InClass (derived classes included), level by
 * level in each level's order, skipping empty slots and, by default, actors pending kill or being
 * destroyed. Actors destroyed during the walk are skipped from then on; actors spawned during it
 * are visited. While an iterator exists the world's level lists are not compacted.
 */
class ENGINE_API FActorIteratorBase
{
public:
	FActorIteratorBase(const UWorld* InWorld, UClass* InClass, EActorIteratorFlags InFlags);
	FActorIteratorBase(const FActorIteratorBase&) = delete;
	FActorIteratorBase& operator=(const FActorIteratorBase&) = delete;

	explicit operator bool() const { return CurrentActor != nullptr; }
	bool operator!() const { return CurrentActor == nullptr; }

protected:
	void Advance();

	UWorld::FActorIterationLock Lock;
	const UWorld* World;
	UClass* Class;
	EActorIteratorFlags Flags;
	int32 LevelIndex = 0;
	int32 ActorIndex = -1;
	AActor* CurrentActor = nullptr;
};

template <typename ActorType>
class TActorIterator : public FActorIteratorBase
{
public:
	explicit TActorIterator(const UWorld* InWorld, TSubclassOf<ActorType> InClass = ActorType::StaticClass(),
		EActorIteratorFlags InFlags = EActorIteratorFlags::OnlyActiveLevels | EActorIteratorFlags::SkipPendingKill)
		: FActorIteratorBase(InWorld, *InClass ? *InClass : ActorType::StaticClass(), InFlags)
	{
		Advance();
	}

	TActorIterator& operator++()
	{
		Advance();
		return *this;
	}
	ActorType* operator*() const { return static_cast<ActorType*>(CurrentActor); }
	ActorType* operator->() const { return static_cast<ActorType*>(CurrentActor); }
};

/** Every actor of a world: TActorIterator<AActor>. */
class FActorIterator : public TActorIterator<AActor>
{
public:
	explicit FActorIterator(const UWorld* InWorld,
		EActorIteratorFlags InFlags = EActorIteratorFlags::OnlyActiveLevels | EActorIteratorFlags::SkipPendingKill)
		: TActorIterator<AActor>(InWorld, AActor::StaticClass(), InFlags)
	{
	}
};

/** For range-based loops: for (AStaticMeshActor* Actor : TActorRange<AStaticMeshActor>(World)) */
template <typename ActorType>
class TActorRange
{
public:
	explicit TActorRange(const UWorld* InWorld, TSubclassOf<ActorType> InClass = ActorType::StaticClass(),
		EActorIteratorFlags InFlags = EActorIteratorFlags::OnlyActiveLevels | EActorIteratorFlags::SkipPendingKill)
		: It(InWorld, InClass, InFlags)
	{
	}

	struct FSentinel
	{
	};
	struct FIterator
	{
		TActorIterator<ActorType>* It;
		ActorType* operator*() const { return **It; }
		FIterator& operator++()
		{
			++*It;
			return *this;
		}
		bool operator!=(FSentinel) const { return (bool)*It; }
	};
	FIterator begin() { return FIterator{&It}; }
	FSentinel end() { return FSentinel{}; }

private:
	TActorIterator<ActorType> It;
};
