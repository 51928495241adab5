// What every generated header includes: the property types, the script stack and the dynamic
// delegate types that reflected headers declare.
#pragma once

#include "UObject/ScriptDelegates.h"
#include "UObject/Stack.h"
#include "UObject/UnrealType.h"
