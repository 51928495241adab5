// FEnumProperty: a property of an enum class (or any enum with a fixed underlying type) over its
// integer property. Declared with the other property kinds.
#pragma once

#include "UObject/UnrealType.h"
