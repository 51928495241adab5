// What varo-editor prints and saves for the demo, against golden files: the demo's report (text and
// JSON), the level it saves (the level writer's output) and what show prints of that level (text
// and JSON). A change to any of them shows as a difference to review.
// To accept an intended change: VARO_UPDATE_GOLDEN=1 ctest -R VaroEditorTests.VaroEditorOutputGoldenTest
// (then review the diff of Golden/).
#include "EditorRun.h"
#include "GoldenFile.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	const char* const Regenerate = "VaroEditorTests.VaroEditorOutputGoldenTest";

	std::string GoldenPath(const char* Name)
	{
		return std::string(VARO_PLAN_GOLDEN_DIR) + "/" + Name;
	}
} // namespace

class VaroEditorOutputGoldenTest : public FInTemporaryFolder
{
};

// (Each test runs the demo once: object names count on within one process.)
TEST_F(VaroEditorOutputGoldenTest, DemoReportsAndSavesAsItsGoldenFiles)
{
	const FEditorRun Text = RunEditor({"demo", "--out", "Demo.t3d"});
	ASSERT_EQ(Text.ExitCode, Exit_Success) << Text.Err;
	VaroTest::ExpectMatchesGoldenFile(Text.Out, GoldenPath("demo.txt"), Regenerate);
	VaroTest::ExpectMatchesGoldenFile(ReadBytes("Demo.t3d"), GoldenPath("demo-level.t3d"), Regenerate);
}

TEST_F(VaroEditorOutputGoldenTest, DemoReportsItsJsonAsItsGoldenFile)
{
	const FEditorRun Json = RunEditor({"demo", "--json", "--out", "Demo.t3d"});
	ASSERT_EQ(Json.ExitCode, Exit_Success) << Json.Err;
	VaroTest::ExpectMatchesGoldenFile(Json.Out, GoldenPath("demo.json"), Regenerate);
	// The report's form does not change what is saved.
	EXPECT_EQ(ReadBytes("Demo.t3d"), ReadBytes(GoldenPath("demo-level.t3d")));
}

TEST_F(VaroEditorOutputGoldenTest, ShowPrintsTheDemoLevelAsItsGoldenFiles)
{
	WriteBytes("Demo.t3d", ReadBytes(GoldenPath("demo-level.t3d")));
	struct FCase
	{
		std::vector<std::string> Args;
		const char* Golden;
	};
	const FCase Cases[] = {
		{{"show", "Demo.t3d"}, "show.txt"},
		{{"show", "Demo.t3d", "--json"}, "show.json"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Golden);
		const FEditorRun Show = RunEditor(Case.Args);
		ASSERT_EQ(Show.ExitCode, Exit_Success) << Show.Err;
		VaroTest::ExpectMatchesGoldenFile(Show.Out, GoldenPath(Case.Golden), Regenerate);
	}
}
