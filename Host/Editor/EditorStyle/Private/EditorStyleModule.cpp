#include "Modules/ModuleManager.h"

// EditorStyle has no start-up work: its style set is built on first use.
IMPLEMENT_MODULE(FDefaultModuleImpl, EditorStyle)
