#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "Interfaces/Interface_AssetUserData.h"
#include "Level.generated.h"

class AActor;
class UWorld;

/**
 * A collection of actors inside a world ("PersistentLevel"). Its outer is the world.
 *
 * Actors holds the level's actors in the order they were added. Removing one (destroying it)
 * clears its slot in O(1) through the index each actor keeps; when more than half the slots are
 * empty and no one is iterating the world's actors, the array is compacted, keeping the order.
 * Code walking Actors must therefore skip null entries; the order of the others is stable, which
 * is the order a level is saved in.
 *
 * A destroy that asks for it (bShouldModifyLevel) calls Modify on the level, which marks the
 * level's package dirty (UPackage::IsDirty).
 */
UCLASS()
class ENGINE_API ULevel : public UObject, public IInterface_AssetUserData
{
	GENERATED_BODY()

public:
	ULevel(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~ULevel() override;

	// The level's actors in the order they were added; null where an actor was removed.
	TArray<AActor*> Actors;

	/** The world this level belongs to. */
	UPROPERTY(Transient)
	UWorld* OwningWorld;

	virtual UWorld* GetWorld() const override { return OwningWorld; }
	bool IsPersistentLevel() const;

	// Number of actors in the level (empty slots not counted).
	int32 GetNumActors() const { return Actors.Num() - NumRemovedActors; }

	// The tick functions registered with this level (FTickFunction::RegisterTickFunction).
	FLevelTickFunctions& GetTickFunctions() { return TickFunctions; }
	const FLevelTickFunctions& GetTickFunctions() const { return TickFunctions; }

	// Adds an actor made inside this level to Actors (the world does this when spawning).
	void AddActorToList(AActor* Actor);
	// Clears the actor's slot; returns false when the actor is not in this level's list.
	bool RemoveActorFromList(AActor* Actor);
	// Compacts Actors now if it has empty slots and no one is iterating the world's actors.
	void CompactActors();

private:
	void CompactActorsIfWorthwhile();

	int32 NumRemovedActors = 0;
	FLevelTickFunctions TickFunctions;
};
