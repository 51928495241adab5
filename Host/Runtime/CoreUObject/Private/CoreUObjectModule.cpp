// The module object of CoreUObject. The object system needs no start-up step: it makes its own
// classes on first use and hooks into the module manager when its library loads.
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, CoreUObject)
