/*
 * Carries out one edit of one actor: the words are parsed first, then the modules and the level
 * are loaded, the actor is looked up, the assignments are applied to it in memory, and the file is
 * written once at the end. Mistakes in the command line therefore come out before anything is
 * loaded. One FLevelSession goes through the whole run: it takes its options, loads the level,
 * finds the actor and saves.
 */
#include "Commands/SetCommand.h"

#include "CommandArguments.h"
#include "EditorSession.h"
#include "Levels/LevelSession.h"
#include "Levels/PropertyAssignment.h"
#include "TerminalText.h"
#include "TextConversion.h"

#include "GameFramework/Actor.h"

#include <ostream>

const char* FSetCommand::GetHelp() const
{
	return "usage: varo-editor set LEVEL ACTOR PATH=VALUE... [--project DIR]\n"
		   "\n"
		   "Sets properties of the actor ACTOR in the level file LEVEL and saves it. Values are in\n"
		   "the text syntax the level file and 'show' use. Either every assignment is made and the\n"
		   "level saved, or (on any error) nothing is saved.\n"
		   "\n"
		   "  PreviewType=E_Preview_SkeletalMesh                an enumerator by name\n"
		   "  Square=(SquareX=10,SquareY=4)                     a structure (members not named keep their value)\n"
		   "  Square.SquareX=10                                 one member of a structure\n"
		   "  RuntimeTransforms(0)=(Translation=(X=100))        an array element (one past the end appends)\n"
		   "  DefaultSceneRoot.RelativeLocation=(X=1,Y=2,Z=3)   a property of the actor's component\n"
		   "  PreviewStaticMesh=/Game/Meshes/Cube.Cube          a reference by path, or None\n"
		   "\n"
		   "Each value goes in through the actor's Details panel (the editor module's layouts react to\n"
		   "it as they do in the editor), so only what the panel shows can be set.\n"
		   "\n" LEVEL_READ_OPTIONS_HELP LEVEL_SAVE_OPTIONS_HELP;
}

int FSetCommand::Run(const std::vector<std::string>& Args, FCommandContext& Context)
{
	FCommandArguments Arguments;
	std::string Error;
	FLevelSession Level(Context, GetName());
	// The order of the chain matters: Parse fills Arguments for the two checks after it, and the
	// first one to fail leaves its message in Error. Args.size() as the upper count sets no real
	// limit, since there cannot be more positional words than words.
	if (!Arguments.Parse(Args, WithLevelSaveOptions(WithLevelReadOptions({})), Error)
		|| !Arguments.CheckPositionalCount(3, Args.size(), "LEVEL ACTOR PATH=VALUE...", Error) || !Level.TakeOptions(Arguments, Error))
	{
		return ReportError(Context, GetName(), Error, Exit_Usage);
	}
	const std::vector<std::string>& Words = Arguments.GetPositional();
	// At least three words are certain here, so the subtraction cannot wrap. With LEVEL ACTOR A=1
	// B=2 there are four words and two assignments: word 2 fills slot 0, word 3 slot 1.
	std::vector<FPropertyAssignment> Assignments(Words.size() - 2);
	for (size_t Index = 2; Index < Words.size(); ++Index)
	{
		if (!ParseAssignment(Words[Index], Assignments[Index - 2], Error))
		{
			return ReportError(Context, GetName(), Error, Exit_Usage);
		}
	}
	// Values go in through the Details panel, with the editor module's layouts, as in the editor.
	if (!PrepareLevelWork(Context, GetName()) || !LoadEditorModule(Context, GetName()))
	{
		return Exit_Failure;
	}

	const std::string& Path = Words[0];
	if (!Level.Load(Path))
	{
		return Exit_Failure;
	}
	AActor* Actor = Level.FindActorOrReport(Words[1]);
	if (!Actor)
	{
		return Exit_Failure;
	}

	// Every assignment is tried, so one run reports every mistake; any of them saves nothing.
	std::vector<std::string> Done;
	bool bFailed = false;
	// The assignments run in the order given, on the same actor, so a later one meets the state
	// the earlier ones left.
	for (const FPropertyAssignment& Assignment : Assignments)
	{
		std::string NewValue;
		if (ApplyAssignment(Actor, Assignment, NewValue, Error))
		{
			Done.push_back(Assignment.PathText + "=" + NewValue);
		}
		else
		{
			ReportError(Context, GetName(), Error);
			bFailed = true;
		}
	}
	// What was applied so far exists only in the loaded level; returning before Save drops it.
	if (bFailed)
	{
		Context.Err << "varo-editor " << GetName() << ": nothing saved; " << Path << " is unchanged\n";
		return Exit_Failure;
	}
	if (!Level.Save(Path))
	{
		return Exit_Failure;
	}
	// Printed only after the save succeeded, so a printed line stands for a saved value.
	for (const std::string& Line : Done)
	{
		Context.Out << EscapeForTerminal(ToStdString(Actor->GetName()) + '.' + Line) << '\n'; // values may hold the file's text
	}
	return Exit_Success;
}
