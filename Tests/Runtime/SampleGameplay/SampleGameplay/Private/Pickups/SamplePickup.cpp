/*
 * Runs the one-time collection of a pickup and the score keeping that can be bound to it: Collect
 * broadcasts, HandleCollected scores and keeps the pickup, and GetLastInteraction asks the kept
 * object for its name.
 */
#include "Pickups/SamplePickup.h"

#include "SampleScoreKeeper.h"
#include "UObject/GarbageCollection.h"

ASamplePickup::ASamplePickup()
{
	bIsActive = true;
	bRespawns = false;
	bLogCollections = true;
	Respawn = EPickupRespawn::AfterDelay;
	Rarity = EPickupRarity::Common;
}

void ASamplePickup::Collect(FName Collector)
{
	// FindOrAdd starts a new collector at 0, and this runs before the active check, so calls on an
	// inactive pickup are counted too.
	CollectionsBy.FindOrAdd(Collector)++;
	if (!bIsActive)
	{
		return;
	}
	// Cleared before the broadcast, so a handler that calls Collect again is only counted.
	bIsActive = false;
	Collectors.Add(Collector);
	OnCollected.Broadcast(this, Collector);
}

bool ASamplePickup::WasBuiltForTheEditor() const
{
#if UE_EDITOR && WITH_ENGINE && !UE_BUILD_SHIPPING
	return true;
#else
	return false;
#endif
}

void USampleScoreKeeper::HandleCollected(ASamplePickup* Pickup, FName Collector)
{
	// A Legendary pickup adds 10; another rarity, or a null Pickup, adds 1.
	Score += Pickup && Pickup->Rarity == EPickupRarity::Legendary ? 10 : 1;
	LastCollector = Collector;
	LastUsed = Pickup;
}

FName USampleScoreKeeper::GetLastInteraction() const
{
	const ISampleInteractable* Used = Cast<ISampleInteractable>(LastUsed.GetObject());
	return Used ? Used->GetInteractionName() : NAME_None;
}
