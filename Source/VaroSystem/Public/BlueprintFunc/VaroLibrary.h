/*
 * Offers Blueprints a spawn in two calls, so properties can be set on the actor before its
 * construction finishes.
 */
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "VaroLibrary.generated.h"

/**
 * 
 */
UCLASS()
class VAROSYSTEM_API UVaroLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Varo", meta = (WorldContext = "WorldContextObject"))
	static AActor* BeginSpawnActor(UObject* WorldContextObject, TSubclassOf<AActor> actor, FTransform Transform);

	/* Takes the actor that BeginSpawnActor returned, once its properties are set. */
	UFUNCTION(BlueprintCallable, Category = "Varo", meta = (WorldContext = "WorldContextObject"))
	static AActor* FinishSpawn(AActor* actor, FTransform Transform);
};
