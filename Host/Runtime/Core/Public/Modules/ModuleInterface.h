// IModuleInterface: what the module manager calls on a module object.
#pragma once

#include "CoreTypes.h"

class IModuleInterface
{
public:
	virtual ~IModuleInterface()
	{
	}

	// Called right after the module object is created (after its types were registered).
	virtual void StartupModule()
	{
	}

	// Called before the module is unloaded, while every module is still loaded.
	virtual void PreUnloadCallback()
	{
	}

	// Called after the module was reloaded.
	virtual void PostLoadCallback()
	{
	}

	// Called before the module object is deleted.
	virtual void ShutdownModule()
	{
	}

	// True if the module may be unloaded and reloaded while the program runs.
	virtual bool SupportsDynamicReloading()
	{
		return true;
	}

	// True if the module manager shuts the module down automatically at exit.
	virtual bool SupportsAutomaticShutdown()
	{
		return true;
	}

	virtual bool IsGameModule() const
	{
		return false;
	}
};
