/*
 * The constructor only forwards its initializer, adding no state or subobjects.
 */
#include "Engine/StreamableRenderAsset.h"

UStreamableRenderAsset::UStreamableRenderAsset(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
