// What the test modules' objects offer the tests beyond IModuleInterface. Header-only: the test
// program and the module libraries share this declaration and nothing else.
#pragma once

#include "Modules/ModuleInterface.h"

class ICoreServicesTestModule : public IModuleInterface
{
public:
	// Text stored in the module library itself (to show the library stays mapped after unloading).
	virtual const TCHAR* GetLibraryText() const = 0;
};
