#pragma once

#include "CoreMinimal.h"

/** How a pickup comes back after it was collected. */
UENUM(BlueprintType)
namespace EPickupRespawn
{
	enum Type
	{
		/** Gone for good. */
		Never,
		/** Back after RespawnDelay seconds. */
		AfterDelay,
		/** Back when the level restarts. */
		OnRestart UMETA(DisplayName = "On Restart"),
	};
}

UENUM(BlueprintType)
enum class EPickupRarity : uint8
{
	Common,
	Rare,
	Legendary,
};
