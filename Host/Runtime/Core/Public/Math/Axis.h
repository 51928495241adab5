// EAxis: the three axes, for the per-axis helpers of the math types.
#pragma once

#include "CoreTypes.h"

namespace EAxis
{
	enum Type
	{
		None,
		X,
		Y,
		Z,
	};
} // namespace EAxis
