#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

/** An actor that a player or an AI can control. The host has no controllers: only the class is here. */
UCLASS(config = Game, BlueprintType, Blueprintable, HideCategories = (Navigation))
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
