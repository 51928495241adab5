// Runs varo-editor in-process and keeps what it printed.
#pragma once

#include "Command.h"
#include "TextChecks.h"

#include <gtest/gtest.h>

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

// Runs a command that must succeed (a failure names the command and what it said).
inline FEditorRun ExpectSuccess(const std::vector<std::string>& Args)
{
	FEditorRun Run = RunEditor(Args);
	EXPECT_EQ(Run.ExitCode, Exit_Success) << Args.at(0) << ": " << Run.Err;
	return Run;
}

// What a refused command shows: Code, nothing on standard output, and an error that starts
// "varo-editor <Command>: " and says every one of Parts.
inline void ExpectRefused(const FEditorRun& Run, const std::string& Command, int Code, const std::vector<std::string>& Parts)
{
	EXPECT_EQ(Run.ExitCode, Code) << Run.Err;
	EXPECT_TRUE(Run.Out.empty()) << Run.Out;
	EXPECT_EQ(Run.Err.rfind("varo-editor " + Command + ": ", 0), 0u) << Run.Err;
	for (const std::string& Part : Parts)
	{
		EXPECT_TRUE(VaroTest::Contains(Run.Err, Part)) << "missing: " << Part << "\n" << Run.Err;
	}
}

// A command line varo-editor must refuse (its first argument is the command), and what it must say.
struct FRefusalCase
{
	const char* Name;
	std::vector<std::string> Args;
	int ExitCode;
	std::string Message;
};

inline void ExpectEachRefused(const std::vector<FRefusalCase>& Cases)
{
	for (const FRefusalCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ExpectRefused(RunEditor(Case.Args), Case.Args.at(0), Case.ExitCode, {Case.Message});
	}
}
