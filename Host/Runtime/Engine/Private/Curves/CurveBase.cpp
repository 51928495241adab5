/*
 * Constructs the curve base object through its parent class alone.
 */
#include "Curves/CurveBase.h"

UCurveBase::UCurveBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
