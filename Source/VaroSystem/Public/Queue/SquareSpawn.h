/*
 * Gives the square formation a class of its own, adding just a constructor to the base spawner.
 */
#pragma once

#include "CoreMinimal.h"
#include "Queue/BaseSpawn.h"
#include "SquareSpawn.generated.h"

/**
 * 正方形阵列
 */
UCLASS(Blueprintable, BlueprintType, config = Varo, meta = (DisplayName = "正方形阵列"))
class VAROSYSTEM_API ASquareSpawn : public ABaseSpawn
{
	GENERATED_BODY()

public:
	ASquareSpawn();
};
