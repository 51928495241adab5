/*
 * Ties each gameplay tag test to one fixture project and checks the captured log when the test
 * ends. SetUp and UseFixtureProject both drop the old manager before they change the project
 * directory, so tags of one folder do not carry over to another. The tag helpers then ask the
 * current manager by name, and TakeWarnings empties the capture, so warnings a test has taken no
 * longer count in TearDown.
 */
#include "GameplayTagsTestFixture.h"

#include "Misc/Paths.h"
#include "Host/CodeGen.h"

namespace GameplayTagsTest
{
	FString FixtureDir(const TCHAR* Name)
	{
		return FString(TEXT(GAMEPLAYTAGS_TEST_FIXTURES_DIR)) + Name + TEXT("/");
	}

	FString GameProjectDir()
	{
		return FString(TEXT(GAMEPLAYTAGS_TEST_GAME_PROJECT_DIR));
	}
} // namespace GameplayTagsTest

void GameplayTagTest::SetUpTestSuite()
{
	ProcessNewlyLoadedUObjects();
}

void GameplayTagTest::SetUp()
{
	UGameplayTagsManager::ResetManager();
	FPaths::SetProjectDir(GameplayTagsTest::FixtureDir(TEXT("Project")));
}

void GameplayTagTest::TearDown()
{
	UGameplayTagsManager::ResetManager();
	FPaths::SetProjectDir(FString());
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning) + Log.Count(ELogVerbosity::Error), 0)
		<< "messages no check expected:\n" << *Log.ToString();
}

void GameplayTagTest::UseFixtureProject(const TCHAR* Name)
{
	UGameplayTagsManager::ResetManager();
	FPaths::SetProjectDir(GameplayTagsTest::FixtureDir(Name));
	// Makes the manager now, with the new directory already set, so warnings about the fixture's
	// tag lists are logged before the test goes on.
	UGameplayTagsManager::Get();
}

std::vector<std::string> GameplayTagTest::TakeWarnings()
{
	std::vector<std::string> Warnings;
	for (const FOutputDeviceCapture::FLine& Line : Log.GetLines())
	{
		if (Line.Verbosity == ELogVerbosity::Warning)
		{
			Warnings.push_back(VaroTest::ToUtf8(Line.Message));
		}
	}
	Log.Clear();
	return Warnings;
}

FGameplayTag GameplayTagTest::Tag(const TCHAR* Name)
{
	// An unknown name gives an invalid tag and a non-fatal failure, so the calling test keeps
	// running with that tag.
	const FGameplayTag Result = UGameplayTagsManager::Get().RequestGameplayTag(FName(Name));
	EXPECT_TRUE(Result.IsValid()) << Name << " is not a tag of the fixture";
	return Result;
}

FGameplayTagContainer GameplayTagTest::Tags(const std::vector<const TCHAR*>& Names)
{
	FGameplayTagContainer Container;
	for (const TCHAR* Name : Names)
	{
		Container.AddTag(Tag(Name));
	}
	return Container;
}
