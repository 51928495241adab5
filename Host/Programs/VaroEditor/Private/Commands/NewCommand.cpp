/*
 * Creates a level file with no actors. Run checks the arguments and prepares level work, refuses a
 * path that exists unless --force is given, and only then creates the empty level in an
 * FLevelSession and saves it.
 */
#include "Commands/NewCommand.h"

#include "CommandArguments.h"
#include "Levels/LevelSession.h"

#include <filesystem>
#include <ostream>
#include <system_error>

const char* FNewCommand::GetHelp() const
{
	return "usage: varo-editor new LEVEL [--force]\n"
		   "\n"
		   "Writes an empty level (no actors) to the file LEVEL, in the editor's copy-and-paste\n"
		   "text (T3D). An existing file is left alone unless --force is given.\n"
		   "\n"
		   "  --force  replace an existing file\n";
}

int FNewCommand::Run(const std::vector<std::string>& Args, FCommandContext& Context)
{
	FCommandArguments Arguments;
	std::string Error;
	if (!Arguments.Parse(Args, {{"--force", false}}, Error) || !Arguments.CheckPositionalCount(1, 1, "LEVEL", Error))
	{
		return ReportError(Context, GetName(), Error, Exit_Usage);
	}
	const std::string& Path = Arguments.GetPositional()[0];
	if (!PrepareLevelWork(Context, GetName()))
	{
		return Exit_Failure;
	}
	std::error_code Status;
	// The error_code overload reports a failed query without throwing; the result is then false,
	// so the run goes on to Save as for a missing file.
	if (!Arguments.HasFlag("--force") && std::filesystem::exists(Path, Status))
	{
		return ReportError(Context, GetName(), Path + " exists; use --force to replace it");
	}

	FLevelSession Level(Context, GetName());
	Level.CreateEmpty();
	if (!Level.Save(Path))
	{
		return Exit_Failure;
	}
	Context.Out << "created the empty level " << Path << '\n';
	return Exit_Success;
}
