/*
 * Declares the listener side of a pickup's delegate: it adds up a score and remembers who
 * collected last and what was used.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SampleInteractable.h"
#include "SampleScoreKeeper.generated.h"

class ASamplePickup;

UCLASS()
class SAMPLEGAMEPLAY_API USampleScoreKeeper : public UObject
{
	GENERATED_BODY()

public:
	/* Has to be a UFUNCTION with the delegate's parameters, because it is bound by its name. */
	UFUNCTION()
	void HandleCollected(ASamplePickup* Pickup, FName Collector);

	UPROPERTY(VisibleAnywhere, Category = "Score")
	int32 Score = 0;

	UPROPERTY(VisibleAnywhere, Category = "Score")
	FName LastCollector;

	/* Holds the object together with its interface pointer; being a UPROPERTY, it is visible to
	   the garbage collector. */
	UPROPERTY(VisibleAnywhere, Category = "Score")
	TScriptInterface<ISampleInteractable> LastUsed;

	/** What the last used thing calls its use, or None. */
	UFUNCTION(BlueprintPure, Category = "Score")
	FName GetLastInteraction() const;
};
