// The fixture of the gameplay tag tests: a fresh tag manager over a fixture project for every test,
// and a captured log that must hold no warning the test did not take.
#pragma once

#include "GameplayTagContainer.h"
#include "GameplayTagsManager.h"
#include "Host/OutputDeviceCapture.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const FGameplayTag& Tag, std::ostream* Out)
{
	*Out << '"' << *Tag.ToString() << '"';
}

inline void PrintTo(const FGameplayTagContainer& Container, std::ostream* Out)
{
	*Out << '{' << *Container.ToStringSimple() << '}';
}

namespace GameplayTagsTest
{
	/** A folder under Tests/Runtime/GameplayTags/Fixtures, with a trailing '/'. */
	FString FixtureDir(const TCHAR* Name);

	/** The game project's own folder (it holds Config/DefaultGameplayTags.ini). */
	FString GameProjectDir();
} // namespace GameplayTagsTest

class GameplayTagTest : public ::testing::Test
{
protected:
	static void SetUpTestSuite();
	void SetUp() override;
	void TearDown() override;

	/** Reads the tag lists of a fixture project into a new manager. */
	void UseFixtureProject(const TCHAR* Name);

	/** The warnings logged so far (any category), and forgets every captured message. */
	std::vector<std::string> TakeWarnings();

	/** The tag named Name; an unknown name is a failure (its warning is left for TearDown). */
	static FGameplayTag Tag(const TCHAR* Name);

	/** A container of the named tags. */
	static FGameplayTagContainer Tags(const std::vector<const TCHAR*>& Names);

	FOutputDeviceCapture Log;
};
