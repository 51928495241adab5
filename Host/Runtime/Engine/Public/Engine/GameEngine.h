#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Engine/Engine.h"
#include "GameEngine.generated.h"

/** The engine of a running game (the host's GEngine). */
UCLASS(config = Engine, transient)
class ENGINE_API UGameEngine : public UEngine
{
	GENERATED_UCLASS_BODY()
};
