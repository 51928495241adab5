// What every generated .gen.cpp file includes first: the type objects, the properties, the
// construct functions and their tables.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "Host/CodeGen.h"
#include "Host/PropertyFactory.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
