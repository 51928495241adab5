/*
 * Declares an actor that can be collected once and tells its listeners about it through a
 * delegate. Its properties cover many reflected kinds (bit fields, enums, a map, a set, weak and
 * soft references), which makes it the subject of the reflection and level file tests.
 */
#pragma once

#include "Runtime/Core/Public/CoreMinimal.h"
#include "Runtime/Engine/Classes/GameFramework/Actor.h"
#include "SampleGameplayEnums.h"
#include "SampleInteractable.h"
#include "SamplePickup.generated.h"

/* The delegate declaration below names the class before it is defined. */
class ASamplePickup;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnPickupCollected, ASamplePickup*, Pickup, FName, Collector);

UCLASS(Blueprintable)
class SAMPLEGAMEPLAY_API ASamplePickup : public AActor, public ISampleInteractable
{
	GENERATED_BODY()

public:
	ASamplePickup();

	/** Collects the pickup for Collector, once; later calls only count. */
	UFUNCTION(BlueprintCallable, Category = "Pickup")
	void Collect(FName Collector);

	UFUNCTION(BlueprintPure, Category = "Pickup")
	bool WasBuiltForTheEditor() const;

	virtual FName GetInteractionName() const override { return TEXT("PickUp"); }

	UPROPERTY(BlueprintAssignable, Category = "Pickup")
	FOnPickupCollected OnCollected;

	/* The bit fields have no initializers here; the constructor sets them, and reflection reads
	   each one through its own mask. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pickup")
	uint8 bIsActive : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pickup")
	uint8 bRespawns : 1;

	UPROPERTY(EditAnywhere, Category = "Pickup")
	uint32 bLogCollections : 1;

	/* A namespaced enum is a plain enum without a fixed size, so TEnumAsByte stores it in one
	   byte; the enum class below needs no wrapper. */
	UPROPERTY(EditAnywhere, Category = "Pickup")
	TEnumAsByte<EPickupRespawn::Type> Respawn;

	UPROPERTY(EditAnywhere, Category = "Pickup")
	EPickupRarity Rarity;

	UPROPERTY(EditAnywhere, Category = "Pickup")
	TMap<FName, int32> CollectionsBy;

	UPROPERTY(VisibleAnywhere, Category = "Pickup")
	TSet<FName> Collectors;

	/* A weak reference does not keep the actor alive. */
	UPROPERTY()
	TWeakObjectPtr<AActor> LastInstigator;

	UPROPERTY(EditAnywhere, Category = "Pickup")
	TSoftObjectPtr<UObject> PickupMesh;

	UPROPERTY(EditAnywhere, Category = "Pickup")
	TSoftClassPtr<AActor> RespawnClass;
};
