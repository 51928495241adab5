#include "EditorRun.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(VaroEditorCommandLine, WrongCommandLinesFailWithUsageCodeAndMessage)
{
	struct FCase
	{
		const char* Name;
		std::vector<std::string> Args;
		const char* ExpectedError;
	};
	const FCase Cases[] = {
		{"no command", {}, "usage: varo-editor"},
		{"unknown command", {"frobnicate"}, "varo-editor: unknown command 'frobnicate'"},
		{"unknown option", {"types", "--yaml"}, "varo-editor types: unknown option '--yaml'"},
		{"two names", {"types", "A", "B"}, "varo-editor types: expected at most one type name"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FEditorRun Result = RunEditor(Case.Args);
		EXPECT_EQ(Result.ExitCode, Exit_Usage);
		EXPECT_NE(Result.Err.find(Case.ExpectedError), std::string::npos) << Result.Err;
		EXPECT_TRUE(Result.Out.empty()) << Result.Out;
	}
}

TEST(VaroEditorCommandLine, HelpWorksForTheProgramAndEveryCommand)
{
	const FEditorRun Program = RunEditor({"--help"});
	EXPECT_EQ(Program.ExitCode, Exit_Success);
	EXPECT_NE(Program.Out.find("commands:"), std::string::npos);

	// Every command listed in the program's help answers --help on its own.
	std::istringstream Lines(Program.Out.substr(Program.Out.find("commands:")));
	std::string Line;
	std::getline(Lines, Line);
	int Commands = 0;
	while (std::getline(Lines, Line) && Line.rfind("  ", 0) == 0)
	{
		const std::string Name = Line.substr(2, Line.find(' ', 2) - 2);
		SCOPED_TRACE(Name);
		const FEditorRun Help = RunEditor({Name, "--help"});
		EXPECT_EQ(Help.ExitCode, Exit_Success);
		EXPECT_EQ(Help.Out.rfind("usage: varo-editor " + Name, 0), 0u) << Help.Out;
		++Commands;
	}
	EXPECT_GT(Commands, 0);
}
