// FSlateBrush: how an image or a box is painted. The host paints nothing; a brush is its resource name.
#pragma once

#include "CoreMinimal.h"

struct SLATECORE_API FSlateBrush
{
	FSlateBrush() = default;
	explicit FSlateBrush(FName InResourceName)
		: ResourceName(InResourceName)
	{
	}

	FName GetResourceName() const
	{
		return ResourceName;
	}

private:
	FName ResourceName;
};
