#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "ActorComponent.generated.h"

/** Base of every component: a reusable piece of behaviour that an actor owns. */
UCLASS(DefaultToInstanced, BlueprintType, abstract, config = Engine)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
