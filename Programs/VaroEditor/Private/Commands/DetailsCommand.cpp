/*
 * Edits actors of a level file through a Details panel, with the actions taken from the command
 * line, and prints the panel that results. ParseDetailsArguments sorts the words into names, an
 * ordered action list and switches, and passes the session's options on to the shared option
 * table. Run then loads the level, selects the actors and applies the actions in turn, stopping at
 * the first that fails. Comparing the level's text before and after decides whether to save, and
 * the panel is printed only once a needed save has succeeded.
 */
#include "Commands/DetailsCommand.h"

#include "CommandArguments.h"
#include "EditorSession.h"
#include "Levels/DetailsPanel.h"
#include "Levels/LevelSession.h"
#include "TerminalText.h"
#include "TextConversion.h"

#include "GameFramework/Actor.h"
#include "Host/LevelText.h"

#include <ostream>

namespace
{
	// One designer action, in command-line order.
	struct FPanelAction
	{
		enum class EKind
		{
			Set,
			Press,
			Expand,
		};
		EKind Kind;
		// PATH=VALUE for Set, a caption or function name for Press, a row path for Expand.
		std::string Text;
	};

	struct FDetailsArguments
	{
		std::vector<std::string> Positional;
		std::vector<FPanelAction> Actions;
		bool bAll = false;
		bool bJson = false;
		// The editor module's reduced form, from reduced/ beside varo-editor.
		bool bReduced = false;
		bool bHasProject = false;
		// --project, --wait and --force, for the level session.
		std::vector<std::string> SaveOptions;
	};

	// The actions may repeat and their order matters, so they are read here rather than by the
	// option table.
	bool ParseDetailsArguments(const std::vector<std::string>& Args, FDetailsArguments& Out, std::string& OutError)
	{
		for (size_t Index = 0; Index < Args.size(); ++Index)
		{
			const std::string& Arg = Args[Index];
			// Only words with two leading dashes and something after them are options; "-x" and a
			// bare "--" are positional.
			if (Arg.size() < 2 || Arg.compare(0, 2, "--") != 0 || Arg == "--")
			{
				Out.Positional.push_back(Arg);
				continue;
			}
			const size_t Equals = Arg.find('=');
			const std::string Name = Arg.substr(0, Equals);
			// Takes the text after the first '=', or else the next word, moving Index past it so
			// that the loop does not read it again.
			auto TakeValue = [&](std::string& Value) {
				if (Equals != std::string::npos)
				{
					Value = Arg.substr(Equals + 1);
					return true;
				}
				if (Index + 1 >= Args.size())
				{
					OutError = Name + " needs a value";
					return false;
				}
				Value = Args[++Index];
				return true;
			};
			std::string Value;
			if (Name == "--set" || Name == "--press" || Name == "--expand")
			{
				if (!TakeValue(Value))
				{
					return false;
				}
				const FPanelAction::EKind Kind = Name == "--set" ? FPanelAction::EKind::Set
					: Name == "--press"                          ? FPanelAction::EKind::Press
																 : FPanelAction::EKind::Expand;
				// Run splits at the first '=' and relies on this check. "--set=Square.SquareX=5"
				// gives the name "--set" and the value "Square.SquareX=5", which later becomes the
				// path Square.SquareX and the value 5. Further '=' signs stay in the value, so a
				// struct such as (SquareX=10,SquareY=10) can be set whole.
				if (Kind == FPanelAction::EKind::Set && Value.find('=') == std::string::npos)
				{
					OutError = "--set takes PATH=VALUE, got '" + Value + "'";
					return false;
				}
				Out.Actions.push_back(FPanelAction{Kind, Value});
			}
			else if (Name == "--project")
			{
				if (Out.bHasProject)
				{
					OutError = "--project given twice";
					return false;
				}
				if (!TakeValue(Value))
				{
					return false;
				}
				Out.bHasProject = true;
				Out.SaveOptions.push_back("--project");
				Out.SaveOptions.push_back(Value);
			}
			else if (Equals == std::string::npos && (Name == "--all" || Name == "--json" || Name == "--force" || Name == "--reduced"))
			{
				if (Name == "--reduced")
				{
					Out.bReduced = true;
				}
				else if (Name == "--all")
				{
					Out.bAll = true;
				}
				else if (Name == "--json")
				{
					Out.bJson = true;
				}
				else
				{
					Out.SaveOptions.push_back(Arg);
				}
			}
			else if (Name == "--wait")
			{
				if (!TakeValue(Value))
				{
					return false;
				}
				// Always passed on as two words, so "--wait=3" and "--wait 3" look the same to the
				// second parse.
				Out.SaveOptions.push_back("--wait");
				Out.SaveOptions.push_back(Value);
			}
			else
			{
				OutError = "unknown option '" + Arg + "'";
				return false;
			}
		}
		if (Out.Positional.size() < 2)
		{
			OutError = "expected LEVEL ACTOR..., got " + std::to_string(Out.Positional.size()) + " argument"
				+ (Out.Positional.size() == 1 ? "" : "s");
			return false;
		}
		return true;
	}
} // namespace

const char* FDetailsCommand::GetHelp() const
{
	return "usage: varo-editor details LEVEL ACTOR... [--set PATH=VALUE]... [--press BUTTON]...\n"
		   "                           [--expand PATH]... [--all] [--json] [--reduced] [--project DIR]\n"
		   "\n"
		   "Opens the Details panel on the actors ACTOR... of the level file LEVEL (the first one named\n"
		   "is the panel's first selected object), with the editor module's layouts, carries out the\n"
		   "actions in the order given, and prints the panel. The level is saved when the actions\n"
		   "changed it; any error saves nothing.\n"
		   "\n"
		   "  --set PATH=VALUE  set the row at PATH (as the JSON's \"path\": Square.SquareX,\n"
		   "                    RuntimeTransforms(3)) to VALUE in the text syntax of the level file,\n"
		   "                    as typed into the panel: the row's change callbacks run\n"
		   "  --press BUTTON    press a button, by its caption or its function's name\n"
		   "  --expand PATH     open an array's row, so that its elements are shown\n"
		   "  --all             show hidden and collapsed rows as well, each with its visibility\n"
		   "  --json            print the panel as one JSON document (see the README)\n"
		   "  --reduced         load the editor module's reduced form (reduced/libVaroSystemSlate.so beside\n"
		   "                    varo-editor): only the spawner's \"Spawn\" group is customized\n" LEVEL_READ_OPTIONS_HELP LEVEL_SAVE_OPTIONS_HELP;
}

int FDetailsCommand::Run(const std::vector<std::string>& Args, FCommandContext& Context)
{
	FDetailsArguments Arguments;
	std::string Error;
	if (!ParseDetailsArguments(Args, Arguments, Error))
	{
		return ReportError(Context, GetName(), Error, Exit_Usage);
	}
	FCommandArguments SaveArguments;
	if (!SaveArguments.Parse(Arguments.SaveOptions, WithLevelSaveOptions(WithLevelReadOptions({})), Error))
	{
		return ReportError(Context, GetName(), Error, Exit_Usage);
	}
	const std::string& Path = Arguments.Positional[0];
	if (!PrepareLevelWork(Context, GetName()) || !LoadEditorModule(Context, GetName(), Arguments.bReduced))
	{
		return Exit_Failure;
	}

	FLevelSession Level(Context, GetName());
	if (!Level.TakeOptions(SaveArguments, Error))
	{
		return ReportError(Context, GetName(), Error, Exit_Usage);
	}
	if (!Level.Load(Path))
	{
		return Exit_Failure;
	}
	TArray<UObject*> Selection;
	for (size_t Index = 1; Index < Arguments.Positional.size(); ++Index)
	{
		AActor* Actor = Level.FindActorOrReport(Arguments.Positional[Index]);
		if (!Actor)
		{
			return Exit_Failure;
		}
		// An actor named twice is selected once, at its first place, so the order of the selection
		// follows the command line.
		Selection.AddUnique(Actor);
	}
	// Taken from the loaded level, not from the file, so both sides of the later comparison come
	// from the same writer. A file that is merely formatted differently does not count as changed,
	// nor does a --set to the value already there.
	const FString TextBefore = FLevelTextWriter::Write(Level.GetDocument());

	std::string Output;
	bool bReplacedInvalidUtf8 = false;
	{
		// The block ends the panel's life before the level is compared and saved; Output and the
		// UTF-8 flag outlive it.
		FDetailsPanel Panel(Selection);
		for (const FPanelAction& Action : Arguments.Actions)
		{
			bool bDone = false;
			switch (Action.Kind)
			{
			case FPanelAction::EKind::Set:
			{
				const size_t Equals = Action.Text.find('=');
				bDone = Panel.SetValue(Action.Text.substr(0, Equals), Action.Text.substr(Equals + 1), Error);
				break;
			}
			case FPanelAction::EKind::Press:
				bDone = Panel.Press(Action.Text, Error);
				break;
			case FPanelAction::EKind::Expand:
				bDone = Panel.Expand(Action.Text, Error);
				break;
			}
			// Earlier actions may already have changed the level in memory. Returning before Save
			// drops them too, so the actions take effect in the file together or not at all.
			if (!bDone)
			{
				ReportError(Context, GetName(), Error);
				Context.Err << "varo-editor " << GetName() << ": nothing saved; " << Path << " is unchanged\n";
				return Exit_Failure;
			}
		}
		const FDetailsViewDrawing Drawing = Panel.Draw();
		// Values are the file's text: the drawing is made safe for a terminal, the JSON valid UTF-8.
		Output = Arguments.bJson ? ToStdString(Drawing.ToJson(&bReplacedInvalidUtf8))
								 : EscapeLinesForTerminal(ToStdString(Drawing.ToText(Arguments.bAll)));
	}

	// Written only when the actions changed what the file says.
	if (FLevelTextWriter::Write(Level.GetDocument()) != TextBefore && !Level.Save(Path))
	{
		return Exit_Failure;
	}
	Context.Out << Output;
	// Only ToJson is given this flag, so the warning cannot appear with the text form.
	if (bReplacedInvalidUtf8)
	{
		Context.Err << "varo-editor " << GetName() << ": warning: " << EscapeForTerminal(Path)
					<< " holds text that is not valid UTF-8; the JSON shows each such byte as U+FFFD\n";
	}
	return Exit_Success;
}
