/*
 * Handles the command that writes an actorless level: it checks the arguments, refuses an existing
 * file unless told to replace it, then has a level session create the level and save it.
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
		   "  --force         replace an existing file (a read-only one too)\n"
		   "  --wait SECONDS  how long to wait while another varo-editor edits the same level\n"
		   "                  (default 5; 0 fails at once)\n";
}

int FNewCommand::Run(const std::vector<std::string>& Args, FCommandContext& Context)
{
	FCommandArguments Arguments;
	std::string Error;
	FLevelSession Level(Context, GetName());
	// Order matters: Parse fills Arguments before the other two read them, and the first failure
	// stops the chain, so Error holds its message. The count check is also what makes
	// GetPositional()[0] below valid.
	if (!Arguments.Parse(Args, WithLevelSaveOptions({{"--force", false}}), Error) || !Arguments.CheckPositionalCount(1, 1, "LEVEL", Error)
		|| !Level.TakeOptions(Arguments, Error))
	{
		return ReportError(Context, GetName(), Error, Exit_Usage);
	}
	const std::string& Path = Arguments.GetPositional()[0];
	if (!PrepareLevelWork(Context, GetName()))
	{
		return Exit_Failure;
	}
	std::error_code Status;
	// The flag is tested first, so with --force the disk is not asked at all.
	if (!Arguments.HasFlag("--force") && std::filesystem::exists(Path, Status))
	{
		return ReportError(Context, GetName(), Path + " exists; use --force to replace it");
	}

	Level.CreateEmpty();
	if (!Level.Save(Path))
	{
		return Exit_Failure;
	}
	Context.Out << "created the empty level " << Path << '\n';
	return Exit_Success;
}
