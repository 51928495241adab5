/*
 * Takes the program's words, picks the command named by the first and runs it with the rest,
 * passing its exit code back. Help is answered here, before a command runs, so the commands need
 * no handling of their own for it. ReportError and IsHelpFlag are defined here as well, outside
 * the unnamed namespace, and ReportError gives the commands one common form of message.
 */
#include "Command.h"
#include "Commands/CallCommand.h"
#include "Commands/DemoCommand.h"
#include "Commands/DetailsCommand.h"
#include "Commands/NewCommand.h"
#include "Commands/PlaceCommand.h"
#include "Commands/PlanCommand.h"
#include "Commands/ReportCommand.h"
#include "Commands/SetCommand.h"
#include "Commands/ShowCommand.h"
#include "Commands/TypesCommand.h"
#include "EditorSession.h"
#include "TerminalText.h"

#include <memory>
#include <ostream>

namespace
{
	// Registration reads as a list: one line per verb.
	std::vector<std::unique_ptr<ICommand>> MakeCommands()
	{
		// The order here is the order of the usage list.
		std::vector<std::unique_ptr<ICommand>> Commands;
		Commands.push_back(std::make_unique<FTypesCommand>());
		Commands.push_back(std::make_unique<FDemoCommand>());
		Commands.push_back(std::make_unique<FNewCommand>());
		Commands.push_back(std::make_unique<FPlaceCommand>());
		Commands.push_back(std::make_unique<FSetCommand>());
		Commands.push_back(std::make_unique<FCallCommand>());
		Commands.push_back(std::make_unique<FDetailsCommand>());
		Commands.push_back(std::make_unique<FShowCommand>());
		Commands.push_back(std::make_unique<FPlanCommand>());
		Commands.push_back(std::make_unique<FReportCommand>());
		return Commands;
	}

	void PrintUsage(std::ostream& Stream, const std::vector<std::unique_ptr<ICommand>>& Commands)
	{
		Stream << "usage: varo-editor <command> [arguments] [--help]\n"
				  "\n"
				  "A headless editor for VaroSystem levels and types.\n"
				  "\n"
				  "commands:\n";
		for (const std::unique_ptr<ICommand>& Command : Commands)
		{
			Stream << "  " << Command->GetName();
			// Fills the name up to ten columns: "set" gets seven spaces. A name needs fewer than
			// ten letters to keep a gap before its summary.
			for (size_t Pad = std::string(Command->GetName()).size(); Pad < 10; ++Pad)
			{
				Stream << ' ';
			}
			Stream << Command->GetSummary() << '\n';
		}
		Stream << "\nRun 'varo-editor <command> --help' for a command's arguments.\n";
	}
} // namespace

bool IsHelpFlag(const std::string& Arg)
{
	return Arg == "--help" || Arg == "-h";
}

// Hands ExitCode back unchanged, so a caller can report and leave in one return statement. A null
// or empty CommandName is left out: "varo-editor: ..." instead of "varo-editor set: ...".
int ReportError(FCommandContext& Context, const char* CommandName, const std::string& Message, int ExitCode)
{
	Context.Err << "varo-editor";
	if (CommandName && *CommandName)
	{
		Context.Err << ' ' << CommandName;
	}
	// Messages quote what files and command lines hold: printed safe and of a readable length.
	Context.Err << ": " << ReadableMessage(Message) << '\n';
	return ExitCode;
}

int RunVaroEditor(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err)
{
	FCommandContext Context{Out, Err};
	const std::vector<std::unique_ptr<ICommand>> Commands = MakeCommands();

	if (Args.empty())
	{
		PrintUsage(Err, Commands);
		return Exit_Usage;
	}
	// Help that was asked for goes to Out and succeeds, while the same text for a missing command
	// goes to Err as a usage error.
	if (IsHelpFlag(Args[0]))
	{
		PrintUsage(Out, Commands);
		return Exit_Success;
	}

	for (const std::unique_ptr<ICommand>& Command : Commands)
	{
		// Compares the characters, exactly and with case, as the left side is a std::string.
		if (Args[0] != Command->GetName())
		{
			continue;
		}
		const std::vector<std::string> CommandArgs(Args.begin() + 1, Args.end());
		// A help flag anywhere after the command wins over the other words, so "set LEVEL ACTOR
		// A=1 -h" prints the help and changes nothing.
		for (const std::string& Arg : CommandArgs)
		{
			if (IsHelpFlag(Arg))
			{
				Out << Command->GetHelp();
				return Exit_Success;
			}
		}
		return Command->Run(CommandArgs, Context);
	}

	// No command matched, so there is no name to put in the message.
	ReportError(Context, nullptr, "unknown command '" + Args[0] + "'", Exit_Usage);
	PrintUsage(Err, Commands);
	return Exit_Usage;
}
