/*
 * Pins down what the demo command reports and what it saves. The tests compare its plain text,
 * then its JSON, with fixed lines and counts, and finally pass the saved level to the show command
 * to see that the same facts come back from the file. Every test runs the demo for itself, so none
 * depends on a level left by another.
 */
#include "EditorRun.h"
#include "TemporaryFolder.h"
#include "TextChecks.h"

#include <gtest/gtest.h>

using VaroTest::Contains;

// The demo saves its level below the working directory.
class VaroEditorDemoTest : public FInTemporaryFolder
{
};

// Holds the numbers of the report together: 10 x 10 slots give 100 actors and 100 transforms, and
// the level counts 101 with the spawner. Slots run from 0 to 9 on each side, so at 100.0 apart the
// last one lies at 9 x 100 = 900. Clearing removes the 100 preview actors and leaves the
// transforms.
TEST_F(VaroEditorDemoTest, RunsTheCourseOfWorkAndReportsEachStep)
{
	const FEditorRun Result = RunEditor({"demo"});
	ASSERT_EQ(Result.ExitCode, Exit_Success) << Result.Err;
	const char* ExpectedLines[] = {
		"1. placed a /Game/Blueprints/BP_SquareFormation.BP_SquareFormation_C spawner",
		"2. preview type E_Preview_SkeletalMesh, mesh /Game/Characters/SK_Soldier.SK_Soldier",
		"3. added the tag Spawn.Type.Square to SpawnContainer; Square = 10 x 10 slots, 100.0 x 100.0 apart",
		"4. PreviewSpawnRule: RuntimeStaticMeshActors 0, RuntimeSkeletalMeshActors 100, RuntimeActors 0, "
		"RuntimeTransforms 100; level actors 101",
		"   first slot (0.0, 0.0, 0.0), last slot (900.0, 900.0, 0.0)",
		"   PreviewSpawnLast raised 100 times",
		"5. ClearPreviewActor: RuntimeStaticMeshActors 0, RuntimeSkeletalMeshActors 0, RuntimeActors 0, "
		"RuntimeTransforms 100; level actors 1",
	};
	for (const char* Line : ExpectedLines)
	{
		// Searches for each line by itself, so this test does not fix the order of the lines; the
		// panel test below compares the opening steps as one block.
		EXPECT_TRUE(Contains(Result.Out, Line)) << "missing: " << Line << "\n" << Result.Out;
	}

	// The same run twice gives the same report.
	EXPECT_EQ(RunEditor({"demo"}).Out, Result.Out);
}

// The designer's edits go through the Details panel; the editor module's rules show and hide rows.
TEST_F(VaroEditorDemoTest, ThePanelShowsTheRowsEachEditReveals)
{
	const FEditorRun Result = RunEditor({"demo"});
	ASSERT_EQ(Result.ExitCode, Exit_Success) << Result.Err;
	// One unbroken text up to the start of step 4, so an extra, missing or reordered panel line
	// among the first three steps fails the comparison. A row is named again after an edit when
	// its visibility changed.
	const std::string Expected =
		"1. placed a /Game/Blueprints/BP_SquareFormation.BP_SquareFormation_C spawner and opened the Details panel on it\n"
		"   panel: Square hidden, PreviewStaticMesh shown, PreviewSkeletalMesh collapsed, PreviewActorClass collapsed, "
		"RoleAnimData.MaxWalkSpeed collapsed\n"
		"2. preview type E_Preview_SkeletalMesh, mesh /Game/Characters/SK_Soldier.SK_Soldier\n"
		"   panel: PreviewStaticMesh collapsed, PreviewSkeletalMesh shown\n"
		"3. added the tag Spawn.Type.Square to SpawnContainer; Square = 10 x 10 slots, 100.0 x 100.0 apart\n"
		"   panel: Square shown\n"
		"   RoleAnimData.IsRandomWalkSpeed on\n"
		"   panel: RoleAnimData.MaxWalkSpeed shown\n"
		"4. ";
	EXPECT_EQ(Result.Out.substr(0, Expected.size()), Expected);

	const FEditorRun Json = RunEditor({"demo", "--json"});
	ASSERT_EQ(Json.ExitCode, Exit_Success) << Json.Err;
	// The JSON labels each panel state with what came before it: "open" for the first, then the
	// property that was edited.
	for (const char* Part : {"\"after\": \"open\"", "\"Square\": \"hidden\"", "\"after\": \"SpawnContainer\"",
			 "\"Square shown\"", "\"RoleAnimData.MaxWalkSpeed shown\"", "\"PreviewStaticMesh collapsed\""})
	{
		EXPECT_TRUE(Contains(Json.Out, Part)) << Part << "\n" << Json.Out;
	}
}

// Checks the JSON against the values the text report gives: 100 skeletal mesh actors and 100 calls
// after the preview, one actor in the level after the clearing.
TEST_F(VaroEditorDemoTest, JsonCarriesTheSameFacts)
{
	const FEditorRun Result = RunEditor({"demo", "--json"});
	ASSERT_EQ(Result.ExitCode, Exit_Success) << Result.Err;
	EXPECT_EQ(Result.Out.front(), '{');
	for (const char* Part : {"\"spawnTag\": \"Spawn.Type.Square\"", "\"RuntimeSkeletalMeshActors\": 100",
			 "\"previewSpawnLastCalls\": 100", "\"levelActors\": 1"})
	{
		EXPECT_TRUE(Contains(Result.Out, Part)) << Part;
	}
	// The format switch is --json alone; another one is a usage error, not a fall back to text.
	EXPECT_EQ(RunEditor({"demo", "--yaml"}).ExitCode, Exit_Usage);
}

TEST_F(VaroEditorDemoTest, SavesItsLevelWhereShowReadsItBack)
{
	// The default place, folders made on the way.
	const FEditorRun Demo = RunEditor({"demo"});
	ASSERT_EQ(Demo.ExitCode, Exit_Success) << Demo.Err;
	EXPECT_TRUE(Contains(Demo.Out, "6. saved the level to Saved/Levels/Demo.t3d\n")) << Demo.Out;

	// Uses the path exactly as the demo printed it, relative to the working directory.
	const FEditorRun Show = RunEditor({"show", "Saved/Levels/Demo.t3d"});
	ASSERT_EQ(Show.ExitCode, Exit_Success) << Show.Err;
	EXPECT_TRUE(Show.Err.empty()) << Show.Err; // the sample mesh and tag resolve
	// The class path begins with a space because the actor's name stands before it; the name is
	// left out, as its number depends on what the process has made before. The saved state is the
	// one after clearing: no preview actors, but all 100 transforms.
	for (const char* Part : {"Saved/Levels/Demo.t3d: 1 actor\n",
			 " /Game/Blueprints/BP_SquareFormation.BP_SquareFormation_C\n",
			 "  PreviewType=E_Preview_SkeletalMesh\n", "  SpawnContainer=(GameplayTags=((TagName=\"Spawn.Type.Square\")))\n",
			 "  PreviewSkeletalMesh=SkeletalMesh'/Game/Characters/SK_Soldier.SK_Soldier'\n",
			 "    RuntimeSkeletalMeshActors (0)\n",
			 "    RuntimeTransforms (100): first (0.0, 0.0, 0.0), last (900.0, 900.0, 0.0)\n"})
	{
		EXPECT_TRUE(Contains(Show.Out, Part)) << Part << "\n" << Show.Out;
	}

	// --out elsewhere; the JSON report names the file.
	const FEditorRun Json = RunEditor({"demo", "--json", "--out", "Levels/Mine.t3d"});
	ASSERT_EQ(Json.ExitCode, Exit_Success) << Json.Err;
	EXPECT_TRUE(Contains(Json.Out, "\"levelFile\": \"Levels/Mine.t3d\"")) << Json.Out;
	const FEditorRun ShowJson = RunEditor({"show", "Levels/Mine.t3d", "--json"});
	EXPECT_TRUE(Contains(ShowJson.Out, "\"count\": 100")) << ShowJson.Err << ShowJson.Out;
}
