/*
 * Runs the types command three ways, for the full listing, for one type as JSON and for an unknown
 * name, and checks the exit code and the printed text. Results are expected in Out and complaints
 * in Err, so the full listing must leave Err empty and the unknown name must leave Out empty.
 */
#include "EditorRun.h"
#include "TextChecks.h"

#include <gtest/gtest.h>

using VaroTest::Contains;

TEST(VaroEditorTypesTest, ListsTheVocabularyWithItsTexts)
{
	const FEditorRun Result = RunEditor({"types"});
	ASSERT_EQ(Result.ExitCode, Exit_Success) << Result.Err;
	EXPECT_TRUE(Result.Err.empty()) << Result.Err;

	// One line from each kind of entry the listing carries.
	const char* ExpectedLines[] = {
		"enum EPreviewType",
		"  tooltip \"//预览的类型\"",
		"  2  E_Spawm_Quadr  \"四边形\"",
		"  tooltip \"事件\\n//角色事件\"",
		"struct FRoleAttribute (RoleAttribute)",
		"  EvetnID: TArray<int32> = ()",
		"    category \"RoleAttribute\"  display \"事件ID\"  tooltip \"玩家事件\"",
		"struct FBuildInfromation_Normal (BuildInfromation_Normal)",
		"  Rotspeed: float = 1.000000",
		"  BuildNormaData: FBuildInfromation_Normal",
		"    category \"VaroData|BuildData\"  display \"Build Norma Data\"",
		"struct FSquareQueue (SquareQueue)",
		"  SquareX: int32 = 0",
		"class ABaseSpawn (BaseSpawn) : /Script/Engine.Actor",
		"  function SpawnPreviewActor(FTransform transform)",
		"      category \"Varo|Event\"  display \"生成预览Actor\"  tooltip \"生成预览模型\"",
		"class ASquareSpawn (SquareSpawn) : /Script/VaroSystem.BaseSpawn",
		"  display \"正方形阵列\"",
		"class UVaroArrowComponent (VaroArrowComponent) : /Script/Engine.SceneComponent",
		"  function BeginSpawnActor(UObject* WorldContextObject, TSubclassOf<AActor> actor, FTransform Transform) -> AActor*",
	};
	// Each line is looked for on its own and reported if missing. Their order in the listing is
	// not checked.
	for (const char* Line : ExpectedLines)
	{
		EXPECT_TRUE(Contains(Result.Out, Line)) << "missing: " << Line;
	}
}

TEST(VaroEditorTypesTest, OneTypeByEitherNameAsJson)
{
	// The second spelling is all lower case, so the lookup must ignore case and still print the
	// name as declared.
	for (const char* Name : {"ERoleStateCpp", "erolestatecpp"})
	{
		SCOPED_TRACE(Name);
		const FEditorRun Result = RunEditor({"types", Name, "--json"});
		ASSERT_EQ(Result.ExitCode, Exit_Success) << Result.Err;
		// The JSON starts at the first character, with no heading before it, so a program can
		// parse the output whole.
		EXPECT_EQ(Result.Out.front(), '{');
		EXPECT_TRUE(Contains(Result.Out, "\"name\": \"ERoleStateCpp\""));
		EXPECT_TRUE(Contains(Result.Out, "\"fullName\": \"ERoleStateCpp::E_Role_Attack\""));
		EXPECT_TRUE(Contains(Result.Out, "\"displayName\": \"攻击\""));
		// A struct from the same module must not appear, which shows that the output is limited to
		// the type asked for.
		EXPECT_FALSE(Contains(Result.Out, "RoleAnimData"));
		// Unreal's reflection adds a closing _MAX entry to enums, and the listing leaves it out.
		EXPECT_FALSE(Contains(Result.Out, "_MAX"));
	}

	// The struct is asked for with its C++ prefix F and reported without it.
	const FEditorRun Struct = RunEditor({"types", "FBuildDataCpp", "--json"});
	ASSERT_EQ(Struct.ExitCode, Exit_Success) << Struct.Err;
	EXPECT_TRUE(Contains(Struct.Out, "\"name\": \"BuildDataCpp\""));
	EXPECT_TRUE(Contains(Struct.Out, "\"default\": \"E_Build_Normal\""));
}

TEST(VaroEditorTypesTest, UnknownTypeIsAnErrorNamingIt)
{
	const FEditorRun Result = RunEditor({"types", "FNoSuchThing"});
	// The command line is well formed, so this is Exit_Failure and not a usage error.
	EXPECT_EQ(Result.ExitCode, Exit_Failure);
	EXPECT_TRUE(Result.Out.empty());
	EXPECT_TRUE(Contains(Result.Err, "varo-editor types: no reflected type named 'FNoSuchThing' in /Script/VaroSystem"))
		<< Result.Err;
}
