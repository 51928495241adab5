// StaticClass<T>(), StaticStruct<T>() and StaticEnum<T>(): declared in ObjectMacros.h and
// specialised by the generated code of every reflected type.
#pragma once

#include "UObject/ObjectMacros.h"
