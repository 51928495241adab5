// The command-line surface of varo-editor: one ICommand per verb, run with its own arguments.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct FCommandContext
{
	std::ostream& Out;
	std::ostream& Err;
};

// Exit codes: success, a failure of the work itself, a wrong command line.
enum EExitCode : int
{
	Exit_Success = 0,
	Exit_Failure = 1,
	Exit_Usage = 2,
};

class ICommand
{
public:
	virtual ~ICommand() = default;

	virtual const char* GetName() const = 0;
	// One line for the command list.
	virtual const char* GetSummary() const = 0;
	// The full --help text.
	virtual const char* GetHelp() const = 0;

	virtual int Run(const std::vector<std::string>& Args, FCommandContext& Context) = 0;
};

// Runs the editor as the program would with argv (without the program name).
int RunVaroEditor(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err);

// Reports a failure the way every command does: "varo-editor <command>: <message>" on stderr.
int ReportError(FCommandContext& Context, const char* CommandName, const std::string& Message, int ExitCode = Exit_Failure);

bool IsHelpFlag(const std::string& Arg);
