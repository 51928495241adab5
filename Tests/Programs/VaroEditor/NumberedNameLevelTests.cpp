// A level whose actor names end in numbers of every kind (generated ones, a leading zero, no digits
// after the '_', a number too large to be a name's number), saved by an editor that kept each name
// as one whole text (Fixtures/numbered-names.t3d). It reads and writes back to the same bytes, and
// the commands tell its names apart as the text does.
#include "EditorRun.h"
#include "TemporaryFolder.h"
#include "TextChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

namespace
{
	using VaroTest::Contains;

	const std::string Level = "Numbered.t3d";
} // namespace

class VaroEditorNumberedNamesTest : public FInTemporaryFolder
{
protected:
	void SetUp() override
	{
		FInTemporaryFolder::SetUp();
		Original = ReadBytes((PreviousFolder / "Fixtures" / "numbered-names.t3d").string());
		ASSERT_FALSE(Original.empty());
		WriteBytes(Level, Original);
	}

	// The names of the level's actors, in file order.
	std::vector<std::string> ActorNames() const
	{
		const std::string Text = ReadBytes(Level);
		const std::regex Header(R"(Begin Actor Class=\S+ Name=(\S+))");
		std::vector<std::string> Names;
		for (auto It = std::sregex_iterator(Text.begin(), Text.end(), Header); It != std::sregex_iterator(); ++It)
		{
			Names.push_back((*It)[1].str());
		}
		return Names;
	}

	std::string Original;
};

TEST_F(VaroEditorNumberedNamesTest, ALevelSavedWithWholeNamesSavesBackToTheSameBytes)
{
	// Setting a value to the one it has changes nothing: the level is read and written whole.
	ExpectSuccess({"set", Level, "Gate_", "PreviewIsBeginPlaySpawn=False"});
	EXPECT_EQ(ReadBytes(Level), Original);

	const FEditorRun Show = ExpectSuccess({"show", Level});
	for (const char* Part : {
			 "Numbered.t3d: 17 actors\n",
			 "\nFormation_01 /Game/Blueprints/BP_SquareFormation.BP_SquareFormation_C\n",
			 "\nTower_2147483647 /Script/VaroSystem.BaseSpawn\n",
			 "\nGate_ /Script/VaroSystem.BaseSpawn\n",
			 "\ntower_3 /Script/VaroSystem.BaseSpawn\n",
			 "\nSkeletalMeshActor_3 /Script/VaroSystem.BaseSpawn\n",
			 "\nskeletalmeshactor_04 /Script/VaroSystem.BaseSpawn\n",
			 "\nSkeletalMeshActor_4 /Script/Engine.SkeletalMeshActor\n",
			 "  RuntimeSkeletalMeshActors(7)=SkeletalMeshActor'SkeletalMeshActor_8'\n",
			 "  RuntimeActors(0)=BaseSpawn'Tower_2147483647'\n",
			 "  RuntimeActors(1)=BP_SquareFormation_C'Formation_01'\n",
		 })
	{
		EXPECT_TRUE(Contains(Show.Out, Part)) << "missing: " << Part << "\n" << Show.Out;
	}
}

TEST_F(VaroEditorNumberedNamesTest, NamesThatDifferOnlyInTheirDigitsStayApart)
{
	// "_04" is no number: that actor is another one than "_4", in references as in lookups.
	const FEditorRun Set = ExpectSuccess({"set", Level, "Gate_", "RuntimeActors(1)=SkeletalMeshActor_4",
		"RuntimeActors(2)=skeletalmeshactor_04", "RuntimeActors(3)=SKELETALMESHACTOR_3", "RuntimeActors(4)=Tower_2147483647"});
	EXPECT_TRUE(Contains(Set.Out, "Gate_.RuntimeActors(1)=SkeletalMeshActor'")) << Set.Out;
	EXPECT_TRUE(Contains(Set.Out, "Gate_.RuntimeActors(2)=BaseSpawn'")) << Set.Out;
	const FEditorRun Show = ExpectSuccess({"show", Level});
	for (const char* Part : {
			 "  RuntimeActors(0)=SquareSpawn'Spawner_7'\n",
			 "  RuntimeActors(1)=SkeletalMeshActor'SkeletalMeshActor_4'\n",
			 "  RuntimeActors(2)=BaseSpawn'skeletalmeshactor_04'\n",
			 "  RuntimeActors(3)=BaseSpawn'SkeletalMeshActor_3'\n",
			 "  RuntimeActors(4)=BaseSpawn'Tower_2147483647'\n",
		 })
	{
		EXPECT_TRUE(Contains(Show.Out, Part)) << "missing: " << Part << "\n" << Show.Out;
	}
	ExpectSuccess({"set", Level, "SkeletalMeshActor_3", "PreviewIsBeginPlaySpawn=True"});
	ExpectSuccess({"set", Level, "skeletalmeshactor_04", "Square.SquareX=9"});
	const std::string Text = ReadBytes(Level);
	const size_t Three = Text.find("Name=SkeletalMeshActor_3 ");
	const size_t Four = Text.find("Name=skeletalmeshactor_04 ");
	ASSERT_NE(Three, std::string::npos);
	ASSERT_NE(Four, std::string::npos);
	EXPECT_NE(Text.find("PreviewIsBeginPlaySpawn=True", Three), std::string::npos);
	EXPECT_LT(Text.find("PreviewIsBeginPlaySpawn=True", Three), Four);
	EXPECT_NE(Text.find("Square=(SquareX=9", Four), std::string::npos);
}

TEST_F(VaroEditorNumberedNamesTest, SpawnedActorsTakeNumbersNoActorHas)
{
	const std::vector<std::string> Before = ActorNames();
	ExpectSuccess({"call", Level, "BP_SquareFormation_C_0", "PreviewSpawnRule"});
	const std::vector<std::string> After = ActorNames();
	ASSERT_EQ(After.size(), Before.size() + 5);
	// The actors read keep their names and places; the new ones have names of their own.
	EXPECT_TRUE(std::equal(Before.begin(), Before.end(), After.begin()));
	std::set<std::string> Lowered;
	for (std::string Name : After)
	{
		std::transform(Name.begin(), Name.end(), Name.begin(), [](unsigned char C) { return char(std::tolower(C)); });
		EXPECT_TRUE(Lowered.insert(Name).second) << "two actors named " << Name;
	}
	for (size_t Index = Before.size(); Index < After.size(); ++Index)
	{
		EXPECT_EQ(After[Index].rfind("SkeletalMeshActor_", 0), 0u) << After[Index];
	}
}
