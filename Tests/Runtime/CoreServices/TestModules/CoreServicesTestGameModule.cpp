// The primary game module form, exactly as a game project declares it.
#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, CoreServicesTestGameModule, "CoreServicesTestGame");
