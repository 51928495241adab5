// The property values the value fuzzer imports text into: one property of each kind the game
// module's levels hold (structs of its own, enums, arrays, object and class references, tag
// containers). The first byte of an input picks the target and the port flags, the rest is the text.
#pragma once

#include "CoreMinimal.h"
#include "UObject/PropertyPortFlags.h"

#include <vector>

class FProperty;

namespace VaroFuzz
{
	// The port flags of a property line in a level file, as its reader and writer pass them.
	inline constexpr int32 LevelLinePortFlags = PPF_Delimited | PPF_ExportsNotFullyQualified | PPF_Copy;

	// An input's first byte: the target's index, with this bit for a level line's port flags.
	inline constexpr uint8 LevelLineBit = 0x80;

	struct FValueTarget
	{
		const TCHAR* Label;
		const FProperty* Property;
		// A property of ABaseSpawn; otherwise one standing alone, its value its own container.
		bool bOnSpawner;
	};

	// In a fixed order, so a seed's first byte keeps naming the same target.
	const std::vector<FValueTarget>& GetValueTargets();
} // namespace VaroFuzz
