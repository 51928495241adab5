// The core types every module source file starts from: names, strings, texts, containers,
// shared pointers, delegates, math, logging and assertions.
// (Misc/Attribute.h and the module headers are not part of it, as in the engine.)
#pragma once

#include "CoreTypes.h"

#include "HAL/PlatformMemory.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"
#include "Misc/Char.h"
#include "Misc/CString.h"
#include "Misc/Crc.h"
#include "Misc/EnumClassFlags.h"
#include "Misc/Optional.h"
#include "Templates/UnrealTypeTraits.h"
#include "Templates/UnrealTemplate.h"
#include "Templates/TypeHash.h"
#include "Templates/Tuple.h"
#include "Templates/UniquePtr.h"
#include "Templates/Function.h"

#include "Containers/ContainersFwd.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Containers/Set.h"
#include "Containers/Map.h"
#include "Containers/EnumAsByte.h"
#include "UObject/NameTypes.h"
#include "Internationalization/Text.h"

#include "Logging/LogVerbosity.h"
#include "Logging/LogMacros.h"
#include "Misc/OutputDevice.h"
#include "CoreGlobals.h"

#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"
#include "Math/Vector.h"
#include "Math/Vector4.h"
#include "Math/Rotator.h"
#include "Math/Quat.h"
#include "Math/Transform.h"
#include "Math/Color.h"
#include "Math/IntPoint.h"
#include "Math/IntVector.h"

#include "Templates/SharedPointer.h"
#include "Delegates/Delegate.h"
