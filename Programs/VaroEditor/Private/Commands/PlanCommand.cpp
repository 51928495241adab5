/*
 * Turns a level into an SVG picture without saving the level. Run loads it for reading, resolves
 * any --actor names, gathers a plan from the document's actors and renders it into one string,
 * which goes to standard output or, through SaveCommandOutput, to a file. SaveCommandOutput has
 * external linkage and takes the command's name, so other commands can share it.
 */
#include "Commands/PlanCommand.h"

#include "CommandArguments.h"
#include "Commands/PlanPicture.h"
#include "Levels/LevelSession.h"
#include "TextConversion.h"

#include "Misc/FileHelper.h"

#include <filesystem>
#include <ostream>
#include <system_error>

bool SaveCommandOutput(FCommandContext& Context, const char* CommandName, const std::string& LevelPath,
	const std::string& OutPath, const std::string& Bytes)
{
	std::error_code Status;
	// Compares the files themselves, not the spelling of the paths, so "a.t3d" and "./a.t3d"
	// match, as do links to the same file. The error_code form does not throw: when the output
	// does not exist yet the answer is false and the write goes ahead.
	if (std::filesystem::equivalent(std::filesystem::u8path(LevelPath), std::filesystem::u8path(OutPath), Status))
	{
		ReportError(Context, CommandName, "will not write over the level " + LevelPath + " itself; --out names another file");
		return false;
	}
	FString Error;
	if (!FFileHelper::SaveBytesToFileAtomically(
			reinterpret_cast<const uint8*>(Bytes.data()), SIZE_T(Bytes.size()), *ToFString(OutPath), &Error))
	{
		ReportError(Context, CommandName, "cannot write " + OutPath + ": " + ToStdString(Error));
		return false;
	}
	return true;
}

const char* FPlanCommand::GetHelp() const
{
	return "usage: varo-editor plan LEVEL [--out FILE.svg] [--actor NAME]... [--project DIR]\n"
		   "\n"
		   "Draws the level file LEVEL from above as an SVG 1.1 picture, as the editor's top view\n"
		   "shows it: X to the right, Y down, lengths in cm, a grid and a scale bar. Spawners are\n"
		   "labelled markers pointing where they face; the actors in their Runtime... arrays are\n"
		   "glyphs by kind (static mesh, skeletal mesh, actor class; a legend says which), turned by\n"
		   "their yaw and linked to their spawner; stored RuntimeTransforms slots that no preview of\n"
		   "their spawner stands on (within 1 cm) are hollow marks; other actors are grey dots. The\n"
		   "view fits what is drawn. The same level gives the same bytes. The file is not changed.\n"
		   "\n"
		   "  --out FILE.svg  write the picture there (folders made) instead of to standard output\n"
		   "  --actor NAME    draw only this actor (a spawner with its previews and slots); again\n"
		   "                  for more\n" LEVEL_READ_OPTIONS_HELP;
}

int FPlanCommand::Run(const std::vector<std::string>& Args, FCommandContext& Context)
{
	FCommandArguments Arguments;
	std::string Error;
	FLevelSession Level(Context, GetName());
	// The second true for --actor lets it be given repeatedly; its values are read with GetValues,
	// while --out is read as a single value.
	if (!Arguments.Parse(Args, WithLevelReadOptions({{"--out", true}, {"--actor", true, true}}), Error)
		|| !Arguments.CheckPositionalCount(1, 1, "LEVEL", Error) || !Level.TakeOptions(Arguments, Error))
	{
		return ReportError(Context, GetName(), Error, Exit_Usage);
	}
	const std::string& Path = Arguments.GetPositional()[0];
	const std::string* OutPath = Arguments.FindValue("--out");
	// A null OutPath means standard output, so an empty name has to be caught separately here.
	if (OutPath && OutPath->empty())
	{
		return ReportError(Context, GetName(), "--out needs a file name", Exit_Usage);
	}
	if (!PrepareLevelWork(Context, GetName()))
	{
		return Exit_Failure;
	}

	if (!Level.Load(Path, FLevelSession::EAccess::Read))
	{
		return Exit_Failure;
	}
	// Left empty, this selects the whole level, because GatherLevelPlan treats an empty list as
	// everything.
	std::vector<const AActor*> Only;
	for (const std::string& Name : Arguments.GetValues("--actor"))
	{
		const AActor* Actor = Level.FindActorOrReport(Name);
		// An unknown name must end the command: if it were skipped and was the only one, the empty
		// list would draw every actor.
		if (!Actor)
		{
			return Exit_Failure;
		}
		Only.push_back(Actor);
	}

	// Only holds plain pointers to actors of the loaded level, and the plan keeps such pointers
	// too, so Level must outlive both.
	FLevelPlan Plan = GatherLevelPlan(Level.GetDocument().GetActors(), Only);
	Plan.Title = std::filesystem::u8path(Path).filename().u8string();
	std::string Svg;
	WritePlanSvg(Plan, EPlanSvgForm::Standalone, Svg);
	if (!OutPath)
	{
		// Nothing but the picture is printed in this case; a summary line would end up inside the
		// SVG when output is redirected.
		Context.Out << Svg;
		return Exit_Success;
	}
	if (!SaveCommandOutput(Context, GetName(), Path, *OutPath, Svg))
	{
		return Exit_Failure;
	}
	// Counts what the plan holds, so with --actor these are the chosen actors' figures, not the
	// level's. Each noun is singular only for exactly 1: "1 spawner, 0 previews".
	Context.Out << "drew the plan of " << Path << " to " << *OutPath << ": " << Plan.Spawners.size()
				<< (Plan.Spawners.size() == 1 ? " spawner, " : " spawners, ") << Plan.Units.size()
				<< (Plan.Units.size() == 1 ? " preview, " : " previews, ") << Plan.EmptySlots.size()
				<< (Plan.EmptySlots.size() == 1 ? " empty slot, " : " empty slots, ") << Plan.OtherActors.size()
				<< (Plan.OtherActors.size() == 1 ? " other actor\n" : " other actors\n");
	return Exit_Success;
}
