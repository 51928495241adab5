#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "BlueprintFunctionLibrary.generated.h"

/** Base of classes that only hold static functions for Blueprints. */
UCLASS(Abstract, MinimalAPI)
class ENGINE_API UBlueprintFunctionLibrary : public UObject
{
	GENERATED_UCLASS_BODY()

	// Out of line, so that the vtable lives in Engine alone (not in every library module).
	virtual ~UBlueprintFunctionLibrary();
};
