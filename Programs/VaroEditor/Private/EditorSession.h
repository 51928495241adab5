// What every command needs before it works: the game module loaded and its types registered; for
// the Details panel, the editor module after it.
#pragma once

#include "Command.h"

// The game module whose types and classes the editor works with.
inline constexpr const char* GameModuleName = "VaroSystem";
inline constexpr const char* GamePackageName = "/Script/VaroSystem";

// Loads the game module by name through the module manager (once). Reports an error and returns
// false when it cannot be loaded.
bool LoadGameModule(FCommandContext& Context, const char* CommandName);

// The editor module, loaded after the game module as the editor does at start-up: its library
// beside varo-editor, or with bReducedForm its reduced form from the folder reduced/ beside it.
inline constexpr const char* EditorModuleName = "VaroSystemSlate";

// Loads the game module and then the editor module (once). Reports an error naming the library
// and returns false when it cannot be loaded, or when the other form is loaded already.
bool LoadEditorModule(FCommandContext& Context, const char* CommandName, bool bReducedForm = false);
