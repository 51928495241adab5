// The edit fuzz target's check, seeded: each seed level of the target (kept lines of every kind)
// edited by sequences drawn from fixed seeds, saved and read back (see Fuzz/LevelEdits.h).
#include "LevelEdits.h"

#include "Command.h"
#include "Levels/LevelSession.h"

#include "Misc/FileHelper.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace
{
	// The level of a seed: its text up to the NUL that starts the fuzzer's edit bytes.
	FString SeedLevelText(const std::filesystem::path& Path)
	{
		TArray<uint8> Bytes;
		EXPECT_TRUE(FFileHelper::LoadFileToArray(Bytes, *FString(Path.string().c_str())));
		const int32 Nul = Bytes.Find(uint8(0));
		FString Text;
		FFileHelper::BufferToString(Text, Bytes.GetData(), Nul == INDEX_NONE ? Bytes.Num() : Nul);
		return Text;
	}
} // namespace

TEST(VaroEditorLevelEditsTest, EditedLevelsSaveTheEditsAndKeepTheRest)
{
	std::ostringstream Out;
	std::ostringstream Err;
	FCommandContext Context{Out, Err};
	ASSERT_TRUE(PrepareLevelWork(Context, "test")) << Err.str();
	VaroFuzz::PrepareLevelEditing();

	int32 NumSeedLevels = 0;
	for (const auto& Entry : std::filesystem::directory_iterator(VARO_LEVEL_EDIT_SEEDS))
	{
		const FString Text = SeedLevelText(Entry.path());
		++NumSeedLevels;
		for (uint32_t Seed = 1; Seed <= 24; ++Seed)
		{
			VaroFuzz::FEditChoices Choices(Seed);
			FString Failure;
			EXPECT_TRUE(VaroFuzz::CheckLevelEdits(Text, Choices, 24, Failure))
				<< Entry.path().filename().string() << ", seed " << Seed << ":\n" << *Failure;
			CollectGarbage(RF_NoFlags);
		}
	}
	EXPECT_GT(NumSeedLevels, 0) << "no seed levels in " << VARO_LEVEL_EDIT_SEEDS;
}
