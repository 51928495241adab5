/*
 * Lists the reflected types of the game module. Run reads its arguments by hand, without
 * FCommandArguments, loads the module, builds the catalog for its package and, given a name,
 * narrows it. The same list of types then goes to either the JSON or the text renderer.
 */
#include "Commands/TypesCommand.h"

#include "EditorSession.h"
#include "Reflection/TypeCatalog.h"

#include <ostream>

const char* FTypesCommand::GetHelp() const
{
	return "usage: varo-editor types [NAME] [--json]\n"
		   "\n"
		   "Lists the reflected types of /Script/VaroSystem: enumerations with their enumerators\n"
		   "(value, name, display name), structures and classes with their properties (type,\n"
		   "category, display name, tool tip, flags, default value as text) and functions.\n"
		   "\n"
		   "  NAME     only the type with this name, registered (RoleAnimData) or C++ (FRoleAnimData)\n"
		   "  --json   one JSON object instead of text\n";
}

int FTypesCommand::Run(const std::vector<std::string>& Args, FCommandContext& Context)
{
	bool bAsJson = false;
	std::string TypeName;
	for (const std::string& Arg : Args)
	{
		if (Arg == "--json")
		{
			bAsJson = true;
		}
		else if (!Arg.empty() && Arg[0] == '-')
		{
			// This test comes after the one for --json, so any other word with a leading dash is
			// refused, even a lone dash.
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

	if (!LoadGameModule(Context, GetName()))
	{
		return Exit_Failure;
	}

	std::vector<FCatalogType> Types = BuildTypeCatalog(GamePackageName);
	if (!TypeName.empty())
	{
		Types = FilterCatalog(Types, TypeName);
		// An empty result is an error only when a name was given; an empty full catalog would go
		// to the renderer as it is.
		if (Types.empty())
		{
			return ReportError(Context, GetName(),
				"no reflected type named '" + TypeName + "' in " + GamePackageName + " (run 'varo-editor types' for the list)");
		}
	}

	Context.Out << (bAsJson ? RenderCatalogJson(GamePackageName, Types) : RenderCatalogText(GamePackageName, Types));
	return Exit_Success;
}
