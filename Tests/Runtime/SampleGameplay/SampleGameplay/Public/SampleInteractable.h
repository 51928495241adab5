/*
 * Declares an interface as the usual pair: a UInterface class for reflection and a native class
 * that implementers inherit.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "SampleInteractable.generated.h"

UINTERFACE(MinimalAPI, Blueprintable)
class USampleInteractable : public UInterface
{
	GENERATED_BODY()
};

/** Something a player can use. */
class SAMPLEGAMEPLAY_API ISampleInteractable
{
	GENERATED_BODY()

public:
	virtual FName GetInteractionName() const = 0;
};
