#include "EditorRun.h"

#include <gtest/gtest.h>

namespace
{
	bool Contains(const std::string& Text, const std::string& Part)
	{
		return Text.find(Part) != std::string::npos;
	}
} // namespace

TEST(VaroEditorDemo, RunsTheCourseOfWorkAndReportsEachStep)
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
		EXPECT_TRUE(Contains(Result.Out, Line)) << "missing: " << Line << "\n" << Result.Out;
	}

	// The same run twice gives the same report.
	EXPECT_EQ(RunEditor({"demo"}).Out, Result.Out);
}

TEST(VaroEditorDemo, JsonCarriesTheSameFacts)
{
	const FEditorRun Result = RunEditor({"demo", "--json"});
	ASSERT_EQ(Result.ExitCode, Exit_Success) << Result.Err;
	EXPECT_EQ(Result.Out.front(), '{');
	for (const char* Part : {"\"spawnTag\": \"Spawn.Type.Square\"", "\"RuntimeSkeletalMeshActors\": 100",
			 "\"previewSpawnLastCalls\": 100", "\"levelActors\": 1"})
	{
		EXPECT_TRUE(Contains(Result.Out, Part)) << Part;
	}
	EXPECT_EQ(RunEditor({"demo", "--yaml"}).ExitCode, Exit_Usage);
}
