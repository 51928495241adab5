/*
 * Constructs the vector curve through its base class alone.
 */
#include "Curves/CurveVector.h"

UCurveVector::UCurveVector(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
