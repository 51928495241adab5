/*
 * Pins how FPaths takes path text apart, joins and collapses it, and how the project folders
 * follow the configured location. That location is static state shared by the process, so the
 * tests run on a fixture that clears it afterwards.
 */
#include "CoreMinimal.h"
#include "CoreTestPrinters.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

namespace
{
	// Restores the project location the tests change.
	class PathsTest : public ::testing::Test
	{
	protected:
		// gtest calls this even after a failed assertion, so a location set by one test does not
		// reach the next.
		void TearDown() override { FPaths::SetProjectFilePath(FString()); }
	};
} // namespace

TEST_F(PathsTest, PathPieces)
{
	struct FCase
	{
		const TCHAR* Path;
		const TCHAR* Extension;
		const TCHAR* CleanFilename;
		const TCHAR* BaseFilename;
		const TCHAR* Folder;
	};
	// Only the last dot of the file name starts the extension, so file.tar.gz gives gz and
	// file.tar, and the dot in dir.d is ignored. A backslash separates folders just as a slash
	// does.
	const FCase Cases[] = {
		{TEXT("Game/Maps/Level.t3d"), TEXT("t3d"), TEXT("Level.t3d"), TEXT("Level"), TEXT("Game/Maps")},
		{TEXT("/abs/file.tar.gz"), TEXT("gz"), TEXT("file.tar.gz"), TEXT("file.tar"), TEXT("/abs")},
		{TEXT("dir.d/noext"), TEXT(""), TEXT("noext"), TEXT("noext"), TEXT("dir.d")},
		{TEXT("plain.txt"), TEXT("txt"), TEXT("plain.txt"), TEXT("plain"), TEXT("")},
		{TEXT("win\\style.ini"), TEXT("ini"), TEXT("style.ini"), TEXT("style"), TEXT("win")},
		{TEXT("关卡/地图.t3d"), TEXT("t3d"), TEXT("地图.t3d"), TEXT("地图"), TEXT("关卡")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		EXPECT_STREQ(*FPaths::GetExtension(Case.Path), Case.Extension);
		EXPECT_STREQ(*FPaths::GetCleanFilename(Case.Path), Case.CleanFilename);
		EXPECT_STREQ(*FPaths::GetBaseFilename(Case.Path), Case.BaseFilename);
		EXPECT_STREQ(*FPaths::GetPath(Case.Path), Case.Folder);
	}
	EXPECT_STREQ(*FPaths::GetExtension(TEXT("a/b.c"), true), ".c");
	EXPECT_STREQ(*FPaths::GetBaseFilename(TEXT("a/b.c"), false), "a/b");
	EXPECT_STREQ(*FPaths::SetExtension(TEXT("a/b.c"), TEXT("d")), "a/b.d");
	// ChangeExtension only replaces an extension that is there, so a path without one stays as it
	// is.
	EXPECT_STREQ(*FPaths::ChangeExtension(TEXT("a/b"), TEXT("d")), "a/b");
	EXPECT_STREQ(*FPaths::GetPathLeaf(TEXT("a/sub/")), "sub");
}

TEST_F(PathsTest, CombineAndCollapse)
{
	EXPECT_STREQ(*FPaths::Combine(TEXT("Project/"), TEXT("Config"), FString(TEXT("DefaultGameplayTags.ini"))),
		"Project/Config/DefaultGameplayTags.ini");
	// One slash remains where both pieces bring their own.
	EXPECT_STREQ(*FPaths::Combine(TEXT("a/"), TEXT("/b")), "a/b");
	// An empty first piece adds no slash, which would turn the result into an absolute path.
	EXPECT_STREQ(*FPaths::Combine(TEXT(""), TEXT("b")), "b");

	FString Path(TEXT("a/./b/../c/"));
	EXPECT_TRUE(FPaths::CollapseRelativeDirectories(Path));
	// The ./ is dropped and b/../ cancels out, leaving a/c/.
	EXPECT_STREQ(*Path, "a/c/");
	FString Escaping(TEXT("a/../../b"));
	// The first .. cancels a and the second climbs above the start, so the call reports failure.
	EXPECT_FALSE(FPaths::CollapseRelativeDirectories(Escaping));
	EXPECT_STREQ(*FPaths::ConvertRelativePathToFull(TEXT("/base"), TEXT("x/../y")), "/base/y");
	EXPECT_TRUE(FPaths::IsRelative(TEXT("x/y")));
	EXPECT_FALSE(FPaths::IsRelative(TEXT("/x")));
}

TEST_F(PathsTest, ProjectFoldersFollowTheProjectLocation)
{
	FPaths::SetProjectDir(TEXT("/projects/Varo"));
	// The missing final slash is added, which lets folder names be appended directly.
	EXPECT_STREQ(*FPaths::ProjectDir(), "/projects/Varo/");
	EXPECT_STREQ(*FPaths::ProjectConfigDir(), "/projects/Varo/Config/");

	// The project file's folder replaces the directory set before.
	FPaths::SetProjectFilePath(TEXT("/other/VaroSystem.uproject"));
	EXPECT_STREQ(*FPaths::GetProjectFilePath(), "/other/VaroSystem.uproject");
	EXPECT_STREQ(*FPaths::ProjectDir(), "/other/");

	// With the directory cleared, the result depends on the environment, so only its form is
	// checked.
	FPaths::SetProjectDir(FString());
	EXPECT_TRUE(FPaths::ProjectDir().EndsWith(TEXT("/")));
	EXPECT_FALSE(FPaths::IsRelative(FPaths::ProjectDir()));
}
