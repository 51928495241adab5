// A module in a folder of its own: only found once that folder is added to the search path.
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, CoreServicesExtraModule)
