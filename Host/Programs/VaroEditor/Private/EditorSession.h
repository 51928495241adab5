// What every command needs before it works: the game module loaded and its types registered.
#pragma once

#include "Command.h"

// The game module whose types and classes the editor works with.
inline constexpr const char* GameModuleName = "VaroSystem";
inline constexpr const char* GamePackageName = "/Script/VaroSystem";

// Loads the game module by name through the module manager (once). Reports an error and returns
// false when it cannot be loaded.
bool LoadGameModule(FCommandContext& Context, const char* CommandName);
