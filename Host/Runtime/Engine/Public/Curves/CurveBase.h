#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "CurveBase.generated.h"

/** Base of the curve assets: keyed values over time. */
UCLASS(abstract, BlueprintType)
class ENGINE_API UCurveBase : public UObject
{
	GENERATED_BODY()

public:
	UCurveBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
