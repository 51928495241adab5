// What a module that uses the shared precompiled header of CoreUObject sees before its first line.
#pragma once

#include "CoreSharedPCH.h"
#include "CoreUObject.h"
#include "UObject/EnumProperty.h"
#include "UObject/GarbageCollection.h"
#include "UObject/ScriptMacros.h"
