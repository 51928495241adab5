#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Curves/CurveBase.h"
#include "Curves/RichCurve.h"
#include "CurveFloat.generated.h"

/** A curve asset of one float value over time. */
UCLASS(BlueprintType)
class ENGINE_API UCurveFloat : public UCurveBase
{
	GENERATED_BODY()

public:
	UCurveFloat(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The keyed curve. */
	UPROPERTY()
	FRichCurve FloatCurve;

	/** Whether the curve only marks events (its values are not used). */
	UPROPERTY()
	bool bIsEventCurve;

	/** The curve's value at InTime. */
	UFUNCTION(BlueprintCallable, Category = "Math|Curves")
	float GetFloatValue(float InTime) const;

	void GetTimeRange(float& MinTime, float& MaxTime) const { FloatCurve.GetTimeRange(MinTime, MaxTime); }
	void GetValueRange(float& MinValue, float& MaxValue) const { FloatCurve.GetValueRange(MinValue, MaxValue); }
};
