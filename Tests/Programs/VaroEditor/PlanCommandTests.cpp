// varo-editor plan on levels made by the other commands: the golden picture, and the errors.
// To accept an intended change of the picture: VARO_UPDATE_GOLDEN=1 ctest -R VaroEditorPlanTest (then
// review the diff of Golden/).
#include "EditorRun.h"
#include "GoldenFile.h"
#include "PlanLevels.h"
#include "TemporaryFolder.h"
#include "TextChecks.h"

#include <gtest/gtest.h>

using VaroTest::Contains;

// Runs the plan command in a temporary folder on the level MakeSmallPlanLevel builds, and checks
// exit codes, printed text and files. Each test builds its own level, so none depends on another's
// files. Without --out the picture itself is printed and lands in Plan.Out; with it the picture
// goes to the named file and a summary line is printed instead.
class VaroEditorPlanTest : public FInTemporaryFolder
{
};

TEST_F(VaroEditorPlanTest, TheSmallLevelDrawsAsItsGoldenPicture)
{
	MakeSmallPlanLevel("Small.t3d");
	const FEditorRun Plan = RunEditor({"plan", "Small.t3d"});
	ASSERT_EQ(Plan.ExitCode, Exit_Success) << Plan.Err;
	VaroTest::ExpectMatchesGoldenFile(Plan.Out, std::string(VARO_PLAN_GOLDEN_DIR) + "/SmallLevel.svg", "VaroEditorPlanTest");
}

TEST_F(VaroEditorPlanTest, TheFileHoldsTheSameBytesAsStandardOutputEveryTime)
{
	MakeSmallPlanLevel("Small.t3d");
	const std::string Level = ReadBytes("Small.t3d");
	const FEditorRun Printed = RunEditor({"plan", "Small.t3d"});
	ASSERT_EQ(Printed.ExitCode, Exit_Success) << Printed.Err;
	const FEditorRun Written = RunEditor({"plan", "Small.t3d", "--out", "Pictures/Small.svg"});
	ASSERT_EQ(Written.ExitCode, Exit_Success) << Written.Err;
	// The 11 previews are Squad's 6 less the one taken off its array, Ring's 3 and Wedge's 3. The
	// test makes no Pictures folder, so the command has to.
	EXPECT_EQ(Written.Out,
		"drew the plan of Small.t3d to Pictures/Small.svg: 3 spawners, 11 previews, 2 empty slots, 2 other actors\n");
	EXPECT_EQ(ReadBytes("Pictures/Small.svg"), Printed.Out);
	EXPECT_EQ(RunEditor({"plan", "Small.t3d"}).Out, Printed.Out);
	EXPECT_EQ(ReadBytes("Small.t3d"), Level) << "plan changes no level";
}

TEST_F(VaroEditorPlanTest, ChosenActorsNarrowThePicture)
{
	MakeSmallPlanLevel("Small.t3d");
	// Both spellings of the option are used, and rock in lower case must still find Rock, the one
	// other actor counted below.
	const FEditorRun Plan = RunEditor({"plan", "Small.t3d", "--actor", "Ring", "--actor=rock"});
	ASSERT_EQ(Plan.ExitCode, Exit_Success) << Plan.Err;
	EXPECT_TRUE(Contains(Plan.Out, ">Ring</text>"));
	EXPECT_FALSE(Contains(Plan.Out, ">Squad</text>"));
	EXPECT_TRUE(Contains(Plan.Out, "1 spawner, 3 previews, 0 empty slots, 1 other actor"));
}

TEST_F(VaroEditorPlanTest, MistakesAreReportedAndNothingIsWritten)
{
	MakeSmallPlanLevel("Small.t3d");
	const std::string Level = ReadBytes("Small.t3d");
	// Each row holds a label, the arguments, the exit code and the expected error text.
	// ./Small.t3d spells the level's path differently, so comparing the two arguments as plain
	// strings would miss the overwrite.
	ExpectEachRefused({
		{"no level", {"plan"}, Exit_Usage, "expected LEVEL"},
		{"two levels", {"plan", "Small.t3d", "Other.t3d"}, Exit_Usage, "unexpected argument 'Other.t3d'"},
		{"empty --out", {"plan", "Small.t3d", "--out="}, Exit_Usage, "--out needs a file name"},
		{"unknown option", {"plan", "Small.t3d", "--json"}, Exit_Usage, "unknown option '--json'"},
		{"unknown actor", {"plan", "Small.t3d", "--actor", "Squad", "--actor", "Nobody", "--out", "Out.svg"}, Exit_Failure,
			"no actor named 'Nobody' in Small.t3d; its actors: Squad, "},
		{"missing level", {"plan", "Missing.t3d", "--out", "Out.svg"}, Exit_Failure, "Missing.t3d"},
		{"over the level itself", {"plan", "Small.t3d", "--out", "./Small.t3d"}, Exit_Failure,
			"will not write over the level Small.t3d itself"},
	});
	EXPECT_EQ(ReadBytes("Small.t3d"), Level);
	EXPECT_FALSE(std::filesystem::exists("Out.svg"));
}
