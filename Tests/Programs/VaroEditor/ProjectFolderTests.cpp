// Every command that reads a level reads the gameplay tags of the level's project: the folder given
// with --project, else the nearest folder at or above the level with a .uproject.
#include "EditorRun.h"
#include "TemporaryFolder.h"

#include "GameplayTagContainer.h"
#include "GameplayTagsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
	class ProjectFolderTest : public FInTemporaryFolder
	{
	protected:
		void SetUp() override
		{
			FInTemporaryFolder::SetUp();
			std::filesystem::create_directories("Game/Config");
			std::filesystem::create_directories("Game/Maps/Arena");
			WriteBytes("Game/Game.uproject", "{}\n");
			WriteBytes("Game/Config/DefaultGameplayTags.ini",
				"[/Script/GameplayTags.GameplayTagsSettings]\n+GameplayTagList=(Tag=\"Game.Only\",DevComment=\"\")\n");
			std::filesystem::create_directories("Other");
			ASSERT_EQ(RunEditor({"new", Level}).ExitCode, Exit_Success);
			ASSERT_EQ(RunEditor({"place", Level, "SquareSpawn", "--name", "Squad"}).ExitCode, Exit_Success);
		}

		void TearDown() override
		{
			ForgetTags();
			FInTemporaryFolder::TearDown();
		}

		// Reads the tags of a folder that defines none, so that the next command's are its own.
		static void ForgetTags() { UGameplayTagsManager::Get().LoadTagsFromProjectConfig(TEXT("Other/")); }

		static bool KnowsTheGamesTag()
		{
			return UGameplayTagsManager::Get().RequestGameplayTag(FName(TEXT("Game.Only")), false).IsValid();
		}

		const std::string Level = "Game/Maps/Arena/Arena.t3d";
	};

	struct FCommandRow
	{
		const char* Name;
		std::vector<std::string> Args; // after the command's name and the level
	};

	const FCommandRow ReadingCommands[] = {
		{"show", {}},
		{"place", {"SquareSpawn"}},
		{"set", {"Squad", "Square.SquareX=3"}},
		{"call", {"Squad", "ClearDebugLine"}},
		{"details", {"Squad"}},
		{"plan", {"--out", "Picture.svg"}},
		{"report", {"--out", "Page.html"}},
	};

	std::vector<std::string> CommandLine(const FCommandRow& Row, const std::string& Level, std::vector<std::string> Extra)
	{
		std::vector<std::string> Args = {Row.Name, Level};
		Args.insert(Args.end(), Row.Args.begin(), Row.Args.end());
		Args.insert(Args.end(), Extra.begin(), Extra.end());
		return Args;
	}
} // namespace

TEST_F(ProjectFolderTest, EveryCommandReadsTheTagsOfTheNearestProjectAboveTheLevel)
{
	for (const FCommandRow& Row : ReadingCommands)
	{
		SCOPED_TRACE(Row.Name);
		ForgetTags();
		const FEditorRun Run = RunEditor(CommandLine(Row, Level, {}));
		EXPECT_EQ(Run.ExitCode, Exit_Success) << Run.Err;
		EXPECT_TRUE(KnowsTheGamesTag());
	}
}

TEST_F(ProjectFolderTest, ProjectOptionChoosesTheFolderAndMustBeOne)
{
	// A copy of the level outside any project reads no project's tags unless told where it is.
	std::filesystem::copy_file(Level, "Other/Arena.t3d");
	for (const FCommandRow& Row : ReadingCommands)
	{
		SCOPED_TRACE(Row.Name);
		ForgetTags();
		FEditorRun Run = RunEditor(CommandLine(Row, "Other/Arena.t3d", {}));
		EXPECT_EQ(Run.ExitCode, Exit_Success) << Run.Err;
		EXPECT_FALSE(KnowsTheGamesTag());

		Run = RunEditor(CommandLine(Row, "Other/Arena.t3d", {"--project", "Game"}));
		EXPECT_EQ(Run.ExitCode, Exit_Success) << Run.Err;
		EXPECT_TRUE(KnowsTheGamesTag());

		const std::string Before = ReadBytes("Other/Arena.t3d");
		Run = RunEditor(CommandLine(Row, "Other/Arena.t3d", {"--project", "NoSuchFolder"}));
		EXPECT_EQ(Run.ExitCode, Exit_Usage);
		EXPECT_NE(Run.Err.find("--project NoSuchFolder is not a folder"), std::string::npos) << Run.Err;
		EXPECT_EQ(ReadBytes("Other/Arena.t3d"), Before);
	}
}
