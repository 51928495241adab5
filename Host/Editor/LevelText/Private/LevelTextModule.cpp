/*
 * Registers the LevelText module with the engine's default implementation, without startup code of
 * its own.
 */
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, LevelText);
