// Core's global objects: the log, warning and error devices, and LogTemp.
#pragma once

#include "CoreTypes.h"
#include "Logging/LogMacros.h"
#include "Misc/FeedbackContext.h"
#include "Misc/OutputDeviceError.h"
#include "Misc/OutputDeviceRedirector.h"

// Function-backed, so the objects exist before any static initialiser of any library logs.
#define GLog (FOutputDeviceRedirector::Get())
#define GWarn (FFeedbackContext::Get())
#define GError (FOutputDeviceError::Get())

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogOutputDevice, Log, All);

// Always true in the host: the editor target.
#define GIsEditor true
extern CORE_API bool GIsRequestingExit;
