// varo-editor plan on levels made by the other commands: the golden picture, and the errors.
// To accept an intended change of the picture: VARO_UPDATE_GOLDEN=1 ctest -R VaroEditorPlan (then
// review the diff of Golden/).
#include "EditorRun.h"
#include "PlanLevels.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace
{
	bool Contains(const std::string& Text, const std::string& Part)
	{
		return Text.find(Part) != std::string::npos;
	}

	// "line N: golden has '...', plan gives '...'" for the first line that differs.
	std::string FirstDifference(const std::string& Expected, const std::string& Actual)
	{
		size_t Line = 1;
		size_t ExpectedAt = 0;
		size_t ActualAt = 0;
		while (ExpectedAt < Expected.size() || ActualAt < Actual.size())
		{
			const size_t ExpectedEnd = std::min(Expected.find('\n', ExpectedAt), Expected.size());
			const size_t ActualEnd = std::min(Actual.find('\n', ActualAt), Actual.size());
			const std::string ExpectedLine = Expected.substr(ExpectedAt, ExpectedEnd - ExpectedAt);
			const std::string ActualLine = Actual.substr(ActualAt, ActualEnd - ActualAt);
			if (ExpectedLine != ActualLine)
			{
				return "line " + std::to_string(Line) + ": golden has '" + ExpectedLine + "', plan gives '" + ActualLine + "'";
			}
			ExpectedAt = ExpectedEnd + 1;
			ActualAt = ActualEnd + 1;
			++Line;
		}
		return "they differ only in the last line end";
	}
} // namespace

class VaroEditorPlan : public FInTemporaryFolder
{
};

TEST_F(VaroEditorPlan, TheSmallLevelDrawsAsItsGoldenPicture)
{
	MakeSmallPlanLevel("Small.t3d");
	const FEditorRun Plan = RunEditor({"plan", "Small.t3d"});
	ASSERT_EQ(Plan.ExitCode, Exit_Success) << Plan.Err;

	const std::string GoldenPath = std::string(VARO_PLAN_GOLDEN_DIR) + "/SmallLevel.svg";
	if (const char* Update = std::getenv("VARO_UPDATE_GOLDEN"); Update && *Update)
	{
		std::ofstream(GoldenPath, std::ios::binary | std::ios::trunc) << Plan.Out;
	}
	const std::string Golden = ReadBytes(GoldenPath);
	ASSERT_FALSE(Golden.empty()) << "Golden/SmallLevel.svg is missing. Create it with: VARO_UPDATE_GOLDEN=1 ctest -R VaroEditorPlan";
	EXPECT_TRUE(Golden == Plan.Out) << "the plan of the small level differs from Golden/SmallLevel.svg ("
									<< FirstDifference(Golden, Plan.Out) << ").\n"
									<< "If the change is intended: VARO_UPDATE_GOLDEN=1 ctest -R VaroEditorPlan, then review the diff.";
}

TEST_F(VaroEditorPlan, TheFileHoldsTheSameBytesAsStandardOutputEveryTime)
{
	MakeSmallPlanLevel("Small.t3d");
	const std::string Level = ReadBytes("Small.t3d");
	const FEditorRun Printed = RunEditor({"plan", "Small.t3d"});
	ASSERT_EQ(Printed.ExitCode, Exit_Success) << Printed.Err;
	const FEditorRun Written = RunEditor({"plan", "Small.t3d", "--out", "Pictures/Small.svg"});
	ASSERT_EQ(Written.ExitCode, Exit_Success) << Written.Err;
	EXPECT_EQ(Written.Out,
		"drew the plan of Small.t3d to Pictures/Small.svg: 3 spawners, 11 previews, 2 empty slots, 2 other actors\n");
	EXPECT_EQ(ReadBytes("Pictures/Small.svg"), Printed.Out);
	EXPECT_EQ(RunEditor({"plan", "Small.t3d"}).Out, Printed.Out);
	EXPECT_EQ(ReadBytes("Small.t3d"), Level) << "plan changes no level";
}

TEST_F(VaroEditorPlan, ChosenActorsNarrowThePicture)
{
	MakeSmallPlanLevel("Small.t3d");
	const FEditorRun Plan = RunEditor({"plan", "Small.t3d", "--actor", "Ring", "--actor=rock"});
	ASSERT_EQ(Plan.ExitCode, Exit_Success) << Plan.Err;
	EXPECT_TRUE(Contains(Plan.Out, ">Ring</text>"));
	EXPECT_FALSE(Contains(Plan.Out, ">Squad</text>"));
	EXPECT_TRUE(Contains(Plan.Out, "1 spawner, 3 previews, 0 empty slots, 1 other actor"));
}

TEST_F(VaroEditorPlan, MistakesAreReportedAndNothingIsWritten)
{
	MakeSmallPlanLevel("Small.t3d");
	const std::string Level = ReadBytes("Small.t3d");
	struct FCase
	{
		const char* Name;
		std::vector<std::string> Args;
		int ExitCode;
		std::string Message;
	};
	const FCase Cases[] = {
		{"no level", {"plan"}, Exit_Usage, "expected LEVEL"},
		{"two levels", {"plan", "Small.t3d", "Other.t3d"}, Exit_Usage, "unexpected argument 'Other.t3d'"},
		{"empty --out", {"plan", "Small.t3d", "--out="}, Exit_Usage, "--out needs a file name"},
		{"unknown option", {"plan", "Small.t3d", "--json"}, Exit_Usage, "unknown option '--json'"},
		{"unknown actor", {"plan", "Small.t3d", "--actor", "Squad", "--actor", "Nobody", "--out", "Out.svg"}, Exit_Failure,
			"no actor named 'Nobody' in Small.t3d; its actors: Squad, "},
		{"missing level", {"plan", "Missing.t3d", "--out", "Out.svg"}, Exit_Failure, "Missing.t3d"},
		{"over the level itself", {"plan", "Small.t3d", "--out", "./Small.t3d"}, Exit_Failure,
			"will not write over the level Small.t3d itself"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FEditorRun Run = RunEditor(Case.Args);
		EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.Err;
		EXPECT_TRUE(Run.Out.empty()) << Run.Out;
		EXPECT_EQ(Run.Err.rfind("varo-editor plan: ", 0), 0u) << Run.Err;
		EXPECT_TRUE(Contains(Run.Err, Case.Message)) << "missing: " << Case.Message << "\n" << Run.Err;
	}
	EXPECT_EQ(ReadBytes("Small.t3d"), Level);
	EXPECT_FALSE(std::filesystem::exists("Out.svg"));
}
