/*
 * Gets the game module, and on request one form of the editor module, into the process through the
 * module manager. LoadEditorModule goes through LoadGameModule first, then asks the dynamic loader
 * which editor library, if one, is mapped already. The two forms share a library file name, so a
 * process can hold one of them, and a request for the other is refused. Failures are reported
 * through the command's context and come back as false.
 */
#include "EditorSession.h"

#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <string>
#include <vector>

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

namespace
{
	std::string ProgramDirectory()
	{
		std::vector<char> Path(4096);
		// readlink writes no terminating zero, so the string below is built from Length.
		const ssize_t Length = readlink("/proc/self/exe", Path.data(), Path.size() - 1);
		if (Length <= 0)
		{
			return ".";
		}
		const std::string Program(Path.data(), size_t(Length));
		const size_t Slash = Program.rfind('/');
		// /opt/varo/varo-editor gives /opt/varo; a program directly under the root gives an empty
		// string, which still makes a valid path once "/reduced/" is added.
		return Slash == std::string::npos ? std::string(".") : Program.substr(0, Slash);
	}

	// The file the process loaded the editor module's library from, if it did.
	std::string LoadedEditorLibrary()
	{
		const std::string FileName = std::string("lib") + EditorModuleName + ".so";
		// RTLD_NOLOAD loads nothing: it returns a handle if the library is already in the process.
		// That handle adds a reference, which dlclose below gives back.
		void* const Handle = dlopen(FileName.c_str(), RTLD_NOW | RTLD_NOLOAD);
		if (!Handle)
		{
			return std::string();
		}
		link_map* Map = nullptr;
		// The path is copied into a string before dlclose, because l_name belongs to the loader.
		// Without a link map the bare file name stands in.
		const std::string Path = dlinfo(Handle, RTLD_DI_LINKMAP, &Map) == 0 && Map && Map->l_name ? Map->l_name : FileName;
		dlclose(Handle);
		return Path;
	}
} // namespace

bool LoadEditorModule(FCommandContext& Context, const char* CommandName, bool bReducedForm)
{
	if (!LoadGameModule(Context, CommandName))
	{
		return false;
	}
	const std::string FileName = std::string("lib") + EditorModuleName + ".so";
	const std::string Loaded = LoadedEditorLibrary();
	if (bReducedForm)
	{
		// Built under the same library name as the full form: opened by its path first, so that
		// the module manager finds it loaded instead of the full form beside varo-editor.
		const std::string Path = ProgramDirectory() + "/reduced/" + FileName;
		// Resolved so that it can be compared with the path the loader reports; realpath allocates
		// the result, hence the free.
		char* const Resolved = realpath(Path.c_str(), nullptr);
		if (!Resolved)
		{
			ReportError(Context, CommandName,
				"the reduced editor module was not built: " + Path + " is missing (configure with -DVARO_BUILD_REDUCED_SLATE=ON)");
			return false;
		}
		const std::string ReducedPath(Resolved);
		free(Resolved);
		if (!Loaded.empty() && Loaded != ReducedPath)
		{
			ReportError(Context, CommandName, "the full editor module (" + Loaded + ") is loaded already");
			return false;
		}
		// The handle is not kept or closed, so the library stays loaded for the module manager. A
		// second request for the reduced form finds Loaded equal to ReducedPath and skips this.
		if (Loaded.empty() && !dlopen(ReducedPath.c_str(), RTLD_NOW | RTLD_LOCAL))
		{
			const char* const Reason = dlerror();
			ReportError(Context, CommandName, "cannot load " + ReducedPath + ": " + (Reason ? Reason : "unknown reason"));
			return false;
		}
	}
	else if (!Loaded.empty() && Loaded.find("/reduced/") != std::string::npos)
	{
		ReportError(Context, CommandName, "the reduced editor module (" + Loaded + ") is loaded already");
		return false;
	}
	if (!FModuleManager::Get().IsModuleLoaded(EditorModuleName) && !FModuleManager::Get().LoadModule(EditorModuleName))
	{
		ReportError(Context, CommandName,
			std::string("cannot load the editor module '") + EditorModuleName + "' (" + FileName + " beside varo-editor)");
		return false;
	}
	return true;
}
