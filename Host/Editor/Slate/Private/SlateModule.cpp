#include "Modules/ModuleManager.h"

// Slate has no start-up work; it is a module so that it can be loaded by name like the engine's.
IMPLEMENT_MODULE(FDefaultModuleImpl, Slate)
