// varo-editor's Details panel with the editor module loaded, as the editor loads it after the game
// module: the spawner layout on the demo's level and its rules reacting to --set, the building
// sample's data rows, and the reduced form (--reduced) in a varo-editor process of its own.
#include "EditorRun.h"
#include "TemporaryFolder.h"
#include "TextChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <sys/wait.h>

namespace
{
	using VaroTest::Contains;

	// The program beside this test executable.
	std::string EditorProgram()
	{
		char Path[4096];
		const ssize_t Length = ::readlink("/proc/self/exe", Path, sizeof(Path) - 1);
		const std::string Self(Path, Length > 0 ? size_t(Length) : 0);
		return Self.substr(0, Self.rfind('/') + 1) + "varo-editor";
	}

	// Runs varo-editor as a program of its own (a fresh process loads whichever form it is told to),
	// by default the one beside this test.
	FEditorRun RunProgram(const std::string& Arguments, const std::string& Program = EditorProgram(), const std::string& Environment = "")
	{
		FEditorRun Run{-1, std::string(), std::string()};
		FILE* Pipe = ::popen((Environment + " '" + Program + "' " + Arguments + " 2>&1").c_str(), "r");
		if (!Pipe)
		{
			return Run;
		}
		char Buffer[4096];
		for (size_t Read; (Read = std::fread(Buffer, 1, sizeof(Buffer), Pipe)) > 0;)
		{
			Run.Out.append(Buffer, Read);
		}
		const int Status = ::pclose(Pipe);
		Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
		return Run;
	}

	class VaroEditorPanelTest : public FInTemporaryFolder
	{
	protected:
		// The demo's level, with its square-formation spawner.
		void SetUp() override
		{
			FInTemporaryFolder::SetUp();
			const FEditorRun Demo = RunEditor({"demo", "--out", "Demo.t3d"});
			ASSERT_EQ(Demo.ExitCode, Exit_Success) << Demo.Err;
		}

		const std::string Spawner = "BP_SquareFormation_C_0";
	};
} // namespace

TEST_F(VaroEditorPanelTest, DetailsShowsTheSpawnerLayoutWhoseRulesFollowSet)
{
	const FEditorRun Panel = RunEditor({"details", "Demo.t3d", Spawner, "--all"});
	ASSERT_EQ(Panel.ExitCode, Exit_Success) << Panel.Err;
	for (const char* Line : {"Varo\n  Spawn\n    生成Tag: ", "  Behavior\n", "    Role\n", "      RoleEvent\n", "    RunTime\n",
			 "预览的静态网格体: None (Collapsed)", "          走路动画最大速度: 1.000000\n"})
	{
		EXPECT_TRUE(Contains(Panel.Out, Line)) << Line << "\n" << Panel.Out;
	}
	EXPECT_FALSE(Contains(Panel.Out, "Base Spawn")) << Panel.Out;

	// Each --set goes through the row's handle, so the rules react before the panel is drawn.
	const FEditorRun Changed = RunEditor({"details", "Demo.t3d", Spawner, "--all", "--set", "PreviewType=E_Preview_ActorClass",
		"--set", "SpawnContainer=(GameplayTags=())", "--set", "RoleAnimData.IsRandomWalkSpeed=False"});
	ASSERT_EQ(Changed.ExitCode, Exit_Success) << Changed.Err;
	for (const char* Line : {"预览的骨骼网格体: SkeletalMesh'/Game/Characters/SK_Soldier.SK_Soldier' (Collapsed)", "预览的Actor类: None\n", "    Square (Hidden)\n",
			 "走路动画最大速度: 1.000000 (Collapsed)"})
	{
		EXPECT_TRUE(Contains(Changed.Out, Line)) << Line << "\n" << Changed.Out;
	}
}

TEST_F(VaroEditorPanelTest, TheBuildingSampleShowsItsDiffusionRowForDiffusionBuildings)
{
	ASSERT_EQ(RunEditor({"place", "Demo.t3d", "BP_Building", "--name", "House"}).ExitCode, Exit_Success);
	const FEditorRun Normal = RunEditor({"details", "Demo.t3d", "House"});
	ASSERT_EQ(Normal.ExitCode, Exit_Success) << Normal.Err;
	EXPECT_TRUE(Contains(Normal.Out, "  Build Data\n    Build Type: 正常\n    Build Norma Data\n")) << Normal.Out;

	const FEditorRun Diffusion = RunEditor({"details", "Demo.t3d", "House", "--set", "BuildData.BuildType=E_Build_Diffusion"});
	ASSERT_EQ(Diffusion.ExitCode, Exit_Success) << Diffusion.Err;
	EXPECT_TRUE(Contains(Diffusion.Out, "    Build Type: 扩散\n    Diffusion: 向内\n    Build Norma Data\n")) << Diffusion.Out;
}

TEST_F(VaroEditorPanelTest, ReducedLoadsTheReducedFormOfTheEditorModule)
{
	const FEditorRun Reduced = RunProgram("details Demo.t3d " + Spawner + " --reduced");
	ASSERT_EQ(Reduced.ExitCode, Exit_Success) << Reduced.Out;
	EXPECT_TRUE(Contains(Reduced.Out, "Varo\n  Spawn\n    生成Tag: (GameplayTags=((TagName=\"Spawn.Type.Square\")))\n    Square\n"))
		<< Reduced.Out;
	EXPECT_TRUE(Contains(Reduced.Out, "Base Spawn\n  角色Tag: ")) << Reduced.Out;
	EXPECT_FALSE(Contains(Reduced.Out, "  Behavior\n")) << Reduced.Out;
	// The role animation keeps its standard rows: the maximum speeds are there whatever the switches.
	EXPECT_TRUE(Contains(Reduced.Out, "    待机动画最大速度: 1.000000\n")) << Reduced.Out;
}

TEST_F(VaroEditorPanelTest, ReducedNamesTheMissingLibraryWhenTheReducedFormWasNotBuilt)
{
	// The same program in a folder without reduced/ beside it (a hard link, so that it finds its
	// folder there; the libraries it links come from where they were built).
	const std::filesystem::path Built = std::filesystem::path(EditorProgram()).parent_path();
	const std::filesystem::path Alone = Built.parent_path() / ("VaroEditorWithoutReduced_" + std::to_string(::getpid()));
	std::filesystem::remove_all(Alone);
	std::filesystem::create_directories(Alone);
	std::error_code Status;
	std::filesystem::create_hard_link(EditorProgram(), Alone / "varo-editor", Status);
	if (Status)
	{
		std::filesystem::remove_all(Alone);
		GTEST_SKIP() << "cannot link the program into " << Alone << ": " << Status.message();
	}
	const FEditorRun Missing = RunProgram("details Demo.t3d " + Spawner + " --reduced", (Alone / "varo-editor").string(),
		"LD_LIBRARY_PATH='" + Built.string() + "'");
	std::filesystem::remove_all(Alone);
	EXPECT_EQ(Missing.ExitCode, Exit_Failure) << Missing.Out;
	EXPECT_TRUE(Contains(Missing.Out, "varo-editor details: the reduced editor module was not built: " + (Alone / "reduced").string()
		+ "/libVaroSystemSlate.so is missing")) << Missing.Out;
}

TEST_F(VaroEditorPanelTest, OneProcessKeepsTheFormOfTheEditorModuleItLoadedFirst)
{
	ASSERT_EQ(RunEditor({"details", "Demo.t3d", Spawner}).ExitCode, Exit_Success);
	// Both forms register the same reflected types: a process never holds both.
	const FEditorRun Reduced = RunEditor({"details", "Demo.t3d", Spawner, "--reduced"});
	EXPECT_EQ(Reduced.ExitCode, Exit_Failure);
	EXPECT_TRUE(Contains(Reduced.Err, "the full editor module (")) << Reduced.Err;
	EXPECT_TRUE(Reduced.Out.empty()) << Reduced.Out;
}
