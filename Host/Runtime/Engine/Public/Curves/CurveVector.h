#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Curves/CurveBase.h"
#include "CurveVector.generated.h"

/** A curve asset with one key track per vector component. */
UCLASS(BlueprintType)
class ENGINE_API UCurveVector : public UCurveBase
{
	GENERATED_BODY()

public:
	UCurveVector(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
