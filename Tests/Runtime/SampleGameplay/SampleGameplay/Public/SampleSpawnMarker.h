#pragma once

#include "CoreMinimal.h"
#include "Queue/BaseSpawn.h"
#include "SampleSpawnMarker.generated.h"

/** A spawner that only marks a place: no constructor of its own. */
UCLASS()
class SAMPLEGAMEPLAY_API ASampleSpawnMarker : public ABaseSpawn
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Marker")
	uint8 bShowInGame : 1;

	UPROPERTY(EditAnywhere, Category = "Marker")
	FName MarkerLabel;
};
