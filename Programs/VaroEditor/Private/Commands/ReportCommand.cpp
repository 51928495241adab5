/*
 * Turns a level file into an HTML report saved on disk. Run checks the command line, loads the
 * level for reading and passes its document and warnings to WriteLevelReport, which gathers the
 * data, draws the spawners' panels, renders the page into one string and saves it. A step that
 * fails ends the command before the later ones run.
 */
#include "Commands/ReportCommand.h"

#include "CommandArguments.h"
#include "Commands/PlanCommand.h"
#include "Commands/ReportPage.h"
#include "EditorSession.h"
#include "Levels/DetailsPanel.h"
#include "Levels/LevelSession.h"

#include "GameFramework/Actor.h"

#include <filesystem>
#include <ostream>

namespace
{
	// Each spawner's panel as 'varo-editor details' opens it on that actor alone.
	void DrawPanels(FLevelReport& Report)
	{
		// GatherLevelReport adds one report spawner per plan spawner in the same order, so one
		// index serves both lists.
		for (size_t Index = 0; Index < Report.Spawners.size(); ++Index)
		{
			// The plan keeps its actors const while the panel takes mutable pointers, hence the
			// cast.
			FDetailsPanel Panel({const_cast<AActor*>(Report.Plan.Spawners[Index].Actor)});
			Report.Spawners[Index].Panel = Panel.Draw();
		}
	}
} // namespace

std::string GetReportPathBeside(const std::string& LevelPath)
{
	// "Maps/Arena.txt" becomes "Maps/Arena.html"; a name without an extension gains one. The path
	// is read and returned as UTF-8, so names outside ASCII survive on Windows too.
	return std::filesystem::u8path(LevelPath).replace_extension(".html").u8string();
}

bool WriteLevelReport(FCommandContext& Context, const char* CommandName, const FLevelDocument& Document,
	const std::string& LevelPath, const std::vector<std::string>& Warnings, const std::string& OutPath)
{
	// Comes before DrawPanels, because the panels are drawn with the module's layouts.
	if (!LoadEditorModule(Context, CommandName))
	{
		return false;
	}
	FLevelReport Report = GatherLevelReport(Document, std::filesystem::u8path(LevelPath).filename().u8string());
	Report.Warnings = Warnings;
	DrawPanels(Report);
	std::string Html;
	WriteReportHtml(Report, Html);
	return SaveCommandOutput(Context, CommandName, LevelPath, OutPath, Html);
}

const char* FReportCommand::GetHelp() const
{
	return "usage: varo-editor report LEVEL [--out FILE.html] [--project DIR]\n"
		   "\n"
		   "Writes one self-contained HTML page about the level file LEVEL, to open in a browser: the\n"
		   "plan (as 'varo-editor plan' draws it), the warnings of reading the level, and for each\n"
		   "spawner its Details panel as the designer sees it (with the editor module's layouts;\n"
		   "advanced rows folded, rows that do not apply left out) and a table of its units. The\n"
		   "page needs no network and no other file. The level is not changed.\n"
		   "\n"
		   "  --out FILE.html where to write the page (folders made; default: beside LEVEL, with the\n"
		   "                  extension .html)\n" LEVEL_READ_OPTIONS_HELP;
}

int FReportCommand::Run(const std::vector<std::string>& Args, FCommandContext& Context)
{
	FCommandArguments Arguments;
	std::string Error;
	FLevelSession Level(Context, GetName());
	// The checks stop at the first failure, so Error holds that step's message, and the later
	// steps can rely on parsed arguments.
	if (!Arguments.Parse(Args, WithLevelReadOptions({{"--out", true}}), Error) || !Arguments.CheckPositionalCount(1, 1, "LEVEL", Error)
		|| !Level.TakeOptions(Arguments, Error))
	{
		return ReportError(Context, GetName(), Error, Exit_Usage);
	}
	const std::string& Path = Arguments.GetPositional()[0];
	const std::string* OutOption = Arguments.FindValue("--out");
	// A missing --out gives a null pointer and means the default path; an empty value is refused
	// here, before the level is loaded.
	if (OutOption && OutOption->empty())
	{
		return ReportError(Context, GetName(), "--out needs a file name", Exit_Usage);
	}
	const std::string OutPath = OutOption ? *OutOption : GetReportPathBeside(Path);
	if (!PrepareLevelWork(Context, GetName()))
	{
		return Exit_Failure;
	}

	if (!Level.Load(Path, FLevelSession::EAccess::Read))
	{
		return Exit_Failure;
	}
	if (!WriteLevelReport(Context, GetName(), Level.GetDocument(), Path, Level.GetWarnings(), OutPath))
	{
		return Exit_Failure;
	}
	Context.Out << "wrote the report of " << Path << " to " << OutPath << '\n';
	return Exit_Success;
}
