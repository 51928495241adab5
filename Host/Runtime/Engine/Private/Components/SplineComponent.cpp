/*
 * Constructs the spline component through its base class alone.
 */
#include "Components/SplineComponent.h"

USplineComponent::USplineComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
