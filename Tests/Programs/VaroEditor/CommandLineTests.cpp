/*
 * Runs command lines in-process and checks exit code, standard output and standard error together.
 * One test feeds a table of malformed lines that must each end in the usage code with nothing on
 * standard output. The other reads the command names out of the program's own help and asks each
 * for its help, so a newly listed command is covered without a change here.
 */
#include "EditorRun.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(VaroEditorCommandLineTest, WrongCommandLinesFailWithUsageCodeAndMessage)
{
	struct FCase
	{
		const char* Name;
		std::vector<std::string> Args;
		// Looked for anywhere in standard error, so a case may give just the part of the message
		// that matters.
		const char* ExpectedError;
	};
	const FCase Cases[] = {
		{"no command", {}, "usage: varo-editor"},
		{"unknown command", {"frobnicate"}, "varo-editor: unknown command 'frobnicate'"},
		{"unknown option", {"types", "--yaml"}, "varo-editor types: unknown option '--yaml'"},
		{"two names", {"types", "A", "B"}, "varo-editor types: expected at most one type name"},
		// The level commands check their command line before they touch a file.
		{"new without a level", {"new"}, "varo-editor new: expected LEVEL"},
		{"new with two levels", {"new", "A.t3d", "B.t3d"}, "varo-editor new: unexpected argument 'B.t3d'"},
		{"a switch with a value", {"new", "A.t3d", "--force=yes"}, "varo-editor new: option --force takes no value"},
		{"place without a class", {"place", "A.t3d"}, "varo-editor place: expected LEVEL CLASS"},
		{"place at two numbers", {"place", "A.t3d", "SquareSpawn", "--at", "1,2"}, "varo-editor place: --at expects X,Y,Z"},
		{"place at words", {"place", "A.t3d", "SquareSpawn", "--at=a,b,c"}, "varo-editor place: --at expects X,Y,Z"},
		{"an option without its value", {"place", "A.t3d", "SquareSpawn", "--name"}, "varo-editor place: option --name needs a value"},
		{"an option twice", {"place", "A.t3d", "SquareSpawn", "--name", "A", "--name", "B"}, "varo-editor place: option --name given twice"},
		{"place a bad name", {"place", "A.t3d", "SquareSpawn", "--name", "A.B"}, "varo-editor place: 'A.B' is not a valid actor name"},
		{"place a name that makes None", {"place", "A.t3d", "SquareSpawn", "--name", "none"}, "varo-editor place: 'none' is not a valid actor name"},
		{"place a bare number", {"place", "A.t3d", "SquareSpawn", "--name", "_4"}, "varo-editor place: '_4' is not a valid actor name"},
		{"set without assignments", {"set", "A.t3d", "Actor"}, "varo-editor set: expected LEVEL ACTOR PATH=VALUE..."},
		{"set a word", {"set", "A.t3d", "Actor", "Square"}, "varo-editor set: expected PATH=VALUE, got 'Square'"},
		{"set an empty path element", {"set", "A.t3d", "Actor", "Square..SquareX=1"}, "varo-editor set: malformed property path"},
		{"set a bad index", {"set", "A.t3d", "Actor", "Tags(x)=A"}, "varo-editor set: malformed property path 'Tags(x)'"},
		{"call with arguments", {"call", "A.t3d", "Actor", "Function", "1"}, "varo-editor call: unexpected argument '1'"},
		{"show two actors", {"show", "A.t3d", "B", "C"}, "varo-editor show: unexpected argument 'C'"},
		{"show as yaml", {"show", "A.t3d", "--yaml"}, "varo-editor show: unknown option '--yaml'"},
		{"demo with a word", {"demo", "now"}, "varo-editor demo: unexpected argument 'now'"},
		{"demo out nowhere", {"demo", "--out="}, "varo-editor demo: --out needs a file name"},
	};
	// No temporary folder is set up here and A.t3d is not created: the cases count on being
	// refused while the command line is still being checked.
	for (const FCase& Case : Cases)
	{
		// Puts the case's name into each failure message below, since all cases share the same
		// checks.
		SCOPED_TRACE(Case.Name);
		const FEditorRun Result = RunEditor(Case.Args);
		EXPECT_EQ(Result.ExitCode, Exit_Usage);
		EXPECT_NE(Result.Err.find(Case.ExpectedError), std::string::npos) << Result.Err;
		EXPECT_TRUE(Result.Out.empty()) << Result.Out;
	}
}

TEST(VaroEditorCommandLineTest, HelpWorksForTheProgramAndEveryCommand)
{
	const FEditorRun Program = RunEditor({"--help"});
	EXPECT_EQ(Program.ExitCode, Exit_Success);
	EXPECT_NE(Program.Out.find("commands:"), std::string::npos);

	// Every command listed in the program's help answers --help on its own.
	std::istringstream Lines(Program.Out.substr(Program.Out.find("commands:")));
	std::string Line;
	// Drops the rest of the "commands:" line, so the loop starts at the first command.
	std::getline(Lines, Line);
	int Commands = 0;
	// rfind with position 0 tests for a prefix: the list lasts as long as lines begin with two
	// spaces, and the first other line or the end of the text closes it.
	while (std::getline(Lines, Line) && Line.rfind("  ", 0) == 0)
	{
		// Takes the word after the two-space indent. For a line starting "  demo ", the next space
		// is at 6, so 6 - 2 = 4 characters from position 2 give "demo".
		const std::string Name = Line.substr(2, Line.find(' ', 2) - 2);
		SCOPED_TRACE(Name);
		const FEditorRun Help = RunEditor({Name, "--help"});
		EXPECT_EQ(Help.ExitCode, Exit_Success);
		EXPECT_EQ(Help.Out.rfind("usage: varo-editor " + Name, 0), 0u) << Help.Out;
		++Commands;
	}
	// Without this, a help text with an empty list would pass, as the loop would check nothing.
	EXPECT_GT(Commands, 0);
}
