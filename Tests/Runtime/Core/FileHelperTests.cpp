/*
 * Checks FFileHelper on real files: round trips, replacement, encodings and failures. Results are
 * read back as raw bytes through the standard library as well as through FFileHelper, so a mistake
 * made alike in saving and loading still shows. The fixture's folder is empty at the start, which
 * lets CountEntries reveal temporary files left behind by a save.
 */
#include "CoreMinimal.h"
#include "CoreTestPrinters.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace
{
	// Each test works in a fresh folder of its own, removed afterwards.
	class FileHelperTests : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			const ::testing::TestInfo* Info = ::testing::UnitTest::GetInstance()->current_test_info();
			// The test name and process id keep test runs in parallel processes apart.
			Folder = std::filesystem::temp_directory_path() / ("CoreFileHelperTests_" + std::string(Info->name()) + "_" + std::to_string(::getpid()));
			// A run that was cut short may have left a folder with the same name.
			std::filesystem::remove_all(Folder);
			std::filesystem::create_directories(Folder);
		}
		void TearDown() override { std::filesystem::remove_all(Folder); }

		FString PathOf(const char* Name) const { return FString((Folder / Name).string().c_str()); }

		std::string ReadBytes(const char* Name) const
		{
			std::ifstream Stream(Folder / Name, std::ios::binary);
			return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
		}

		// Counts direct children, folders included, and does not descend.
		int32 CountEntries() const
		{
			int32 Count = 0;
			for (const auto& Entry : std::filesystem::directory_iterator(Folder))
			{
				(void)Entry;
				++Count;
			}
			return Count;
		}

		std::filesystem::path Folder;
	};
} // namespace

TEST_F(FileHelperTests, SaveAndLoadRoundTripUtf8)
{
	const FString Text(TEXT("Begin Map\n  Name=方块\nEnd Map\n"));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *PathOf("Level.t3d")));
	EXPECT_EQ(ReadBytes("Level.t3d"), std::string(*Text)); // UTF-8, no BOM
	EXPECT_EQ(CountEntries(), 1);                            // no temporary left behind

	FString Loaded;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *PathOf("Level.t3d")));
	EXPECT_TRUE(Loaded.Equals(Text));

	TArray<FString> Lines;
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, *PathOf("Level.t3d")));
	// The final line break ends the third line and does not start an empty fourth.
	EXPECT_EQ(Lines, (TArray<FString>{TEXT("Begin Map"), TEXT("  Name=方块"), TEXT("End Map")}));
}

TEST_F(FileHelperTests, SavingReplacesTheOldContentAndCreatesFolders)
{
	// Longer than the second text, so a save that overwrote without truncating would leave a
	// visible tail.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("first version, longer"), *PathOf("File.txt")));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("second"), *PathOf("File.txt")));
	EXPECT_EQ(ReadBytes("File.txt"), "second");

	ASSERT_TRUE(FFileHelper::SaveStringArrayToFile({TEXT("a"), TEXT("b")}, *PathOf("New/Deeper/Lines.txt")));
	// The last line gets a line break too.
	EXPECT_EQ(ReadBytes("New/Deeper/Lines.txt"), "a\nb\n");
}

TEST_F(FileHelperTests, EncodingsAreReadBack)
{
	const FString Text(TEXT("Tag=中"));
	struct FCase
	{
		const char* Name;
		FFileHelper::EEncodingOptions Encoding;
		// First bytes the file must have: a byte order mark or, for UTF-8 without one, the text's
		// own "T".
		std::string Prefix;
	};
	const FCase Cases[] = {
		{"Utf8Bom", FFileHelper::EEncodingOptions::ForceUTF8, "\xEF\xBB\xBF"},
		{"Utf16", FFileHelper::EEncodingOptions::ForceUnicode, "\xFF\xFE"},
		{"Utf8", FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM, "T"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *PathOf(Case.Name), Case.Encoding));
		// The rest differs with the encoding and is checked by loading it back.
		EXPECT_EQ(ReadBytes(Case.Name).substr(0, Case.Prefix.size()), Case.Prefix);
		FString Loaded;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *PathOf(Case.Name)));
		EXPECT_TRUE(Loaded.Equals(Text)) << *Loaded;
	}
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *PathOf("Ansi"), FFileHelper::EEncodingOptions::ForceAnsi));
	// Kept out of the loop because it loses data: the character ANSI cannot hold becomes "?", so
	// the text would not load back equal.
	EXPECT_EQ(ReadBytes("Ansi"), "Tag=?");
}

TEST_F(FileHelperTests, FailuresReturnFalseAndLeaveNoTemporaryFile)
{
	std::filesystem::create_directories(Folder / "ADirectory");
	// The target is a directory. The next failures are a path with a file as its parent and an
	// empty path.
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("x"), *PathOf("ADirectory")));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("x"), *PathOf("AFile")));
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("y"), *PathOf("AFile/Child.txt")));
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("y"), TEXT("")));
	// Just ADirectory and AFile; a leftover temporary would be a third entry.
	EXPECT_EQ(CountEntries(), 2);
	EXPECT_EQ(ReadBytes("AFile"), "x");

	// Preset so that the last check can tell that failed loads left the string alone.
	FString Loaded(TEXT("untouched"));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Loaded, *PathOf("Missing.txt")));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Loaded, *PathOf("ADirectory")));
	EXPECT_STREQ(*Loaded, "untouched");
}
