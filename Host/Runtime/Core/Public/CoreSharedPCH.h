// What a module that uses the shared precompiled header of Core sees before its first line.
#pragma once

#include "CoreMinimal.h"
#include "HAL/PlatformTime.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "Templates/Function.h"
