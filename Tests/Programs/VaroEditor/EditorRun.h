// Runs varo-editor in-process and keeps what it printed.
#pragma once

#include "Command.h"

#include <sstream>
#include <string>
#include <vector>

struct FEditorRun
{
	int ExitCode;
	std::string Out;
	std::string Err;
};

inline FEditorRun RunEditor(const std::vector<std::string>& Args)
{
	std::ostringstream Out;
	std::ostringstream Err;
	const int ExitCode = RunVaroEditor(Args, Out, Err);
	return {ExitCode, Out.str(), Err.str()};
}
