// The platform types and the core definitions every other header relies on.
#pragma once

#include "HAL/Platform.h"
#include "Misc/CoreMiscDefines.h"
