/*
 * Lists the reflected types of one module's script package. The arguments are read by hand in a
 * single pass, the game module and, if asked for, another one are loaded, and only then is the
 * catalog built from the package name, narrowed to one type if a name was given, and rendered as
 * text or JSON.
 */
#include "Commands/TypesCommand.h"

#include "EditorSession.h"
#include "Reflection/TypeCatalog.h"

#include "Modules/ModuleManager.h"

#include <algorithm>
#include <cctype>
#include <ostream>

const char* FTypesCommand::GetHelp() const
{
	return "usage: varo-editor types [NAME] [--module MODULE] [--json]\n"
		   "\n"
		   "Lists the reflected types of /Script/VaroSystem: enumerations with their enumerators\n"
		   "(value, name, display name), structures and classes with their properties (type,\n"
		   "category, display name, tool tip, flags, default value as text) and functions.\n"
		   "\n"
		   "  NAME              only the type with this name, registered (RoleAnimData) or C++ (FRoleAnimData)\n"
		   "  --module MODULE   the types of another module, loaded by name (libMODULE.so beside varo-editor)\n"
		   "  --json            one JSON object instead of text\n";
}

int FTypesCommand::Run(const std::vector<std::string>& Args, FCommandContext& Context)
{
	bool bAsJson = false;
	std::string TypeName;
	std::string ModuleName;
	for (size_t Index = 0; Index < Args.size(); ++Index)
	{
		const std::string& Arg = Args[Index];
		if (Arg == "--json")
		{
			bAsJson = true;
		}
		else if (Arg == "--module")
		{
			// The value must be there and must not look like an option: "--module --json" is an
			// error, not a module called "--json".
			if (Index + 1 >= Args.size() || Args[Index + 1].empty() || Args[Index + 1][0] == '-')
			{
				return ReportError(Context, GetName(), "--module needs a module name", Exit_Usage);
			}
			// Steps over the value too, or the loop would take it for the type name next. If the
			// option is repeated, the last one counts.
			ModuleName = Args[++Index];
			// The name becomes part of a library name and a package path, so '/' and '.' are kept
			// out. The cast is needed because isalnum is undefined for negative char values.
			const bool bPlainName = std::all_of(ModuleName.begin(), ModuleName.end(),
				[](char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_'; });
			if (!bPlainName)
			{
				return ReportError(Context, GetName(), "'" + ModuleName + "' is not a module name (letters, digits and '_')", Exit_Usage);
			}
		}
		else if (!Arg.empty() && Arg[0] == '-')
		{
			return ReportError(Context, GetName(), "unknown option '" + Arg + "' (see --help)", Exit_Usage);
		}
		else if (TypeName.empty())
		{
			TypeName = Arg;
		}
		else
		{
			return ReportError(Context, GetName(), "expected at most one type name, got '" + TypeName + "' and '" + Arg + "'",
				Exit_Usage);
		}
	}

	// Loaded even when another module is asked for.
	if (!LoadGameModule(Context, GetName()))
	{
		return Exit_Failure;
	}
	std::string PackageName = GamePackageName;
	// Naming the game module itself is the same as naming none.
	if (!ModuleName.empty() && ModuleName != GameModuleName)
	{
		if (!FModuleManager::Get().LoadModule(FName(ModuleName.c_str())))
		{
			return ReportError(Context, GetName(), "cannot load the module '" + ModuleName + "' (lib" + ModuleName + ".so beside varo-editor)");
		}
		PackageName = "/Script/" + ModuleName;
	}

	std::vector<FCatalogType> Types = BuildTypeCatalog(PackageName.c_str());
	if (!TypeName.empty())
	{
		Types = FilterCatalog(Types, TypeName);
		// An empty result is an error only when a name was given; an empty package is simply
		// rendered.
		if (Types.empty())
		{
			return ReportError(Context, GetName(),
				"no reflected type named '" + TypeName + "' in " + PackageName + " (run 'varo-editor types' for the list)");
		}
	}

	Context.Out << (bAsJson ? RenderCatalogJson(PackageName.c_str(), Types) : RenderCatalogText(PackageName.c_str(), Types));
	return Exit_Success;
}
