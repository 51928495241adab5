/*
 * Loads the game module on demand through the module manager; later calls return early, and a
 * failure is reported under the calling command's name.
 */
#include "EditorSession.h"

#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

#include <string>

bool LoadGameModule(FCommandContext& Context, const char* CommandName)
{
	if (FModuleManager::Get().IsModuleLoaded(GameModuleName))
	{
		return true;
	}
	if (!FModuleManager::Get().LoadModule(GameModuleName))
	{
		ReportError(Context, CommandName,
			std::string("cannot load the game module '") + GameModuleName + "' (lib" + GameModuleName
				+ ".so beside varo-editor)");
		return false;
	}
	return true;
}
