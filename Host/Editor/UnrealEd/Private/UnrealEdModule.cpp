#include "Modules/ModuleManager.h"

// UnrealEd has no start-up work in the headless editor.
IMPLEMENT_MODULE(FDefaultModuleImpl, UnrealEd)
