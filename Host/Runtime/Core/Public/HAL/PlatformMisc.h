// Platform services the modules reach through FPlatformMisc.
#pragma once

#include "CoreTypes.h"

struct CORE_API FPlatformMisc
{
	// Records the name of the build target the primary game module was built for (called by
	// IMPLEMENT_TARGET_NAME_REGISTRATION while that module's library loads). The text is copied.
	static void SetUBTTargetName(const TCHAR* InTargetName);

	// The recorded build target name; empty until a primary game module registered one.
	static const TCHAR* GetUBTTargetName();
};
