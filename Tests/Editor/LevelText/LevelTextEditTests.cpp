// Levels read from text the writer would not write itself, then edited: what the document holds for
// the kept text while it is open (names, edits told by PostEditChangeProperty, components a kept
// block stands for) and how the reader resolves the names that text uses.
#include "Host/LevelText.h"
#include "LevelTextTestSupport.h"

#include "Queue/BaseSpawn.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/Level.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	using namespace LevelTextTest;

	class LevelTextEditTest : public FLevelTextFixture
	{
	};

	FString LevelOf(const FString& Actors)
	{
		return TEXT("Begin Map\n   Begin Level\n") + Actors + TEXT("   End Level\nBegin Surface\nEnd Surface\nEnd Map\n");
	}

	const TCHAR* const MeshActorHeader = TEXT("      Begin Actor Class=/Script/Engine.StaticMeshActor Name=%s\n");

	// Tells the document what the Details panel tells an object after an edit.
	void NotifyEdited(UObject* Object, const TCHAR* PropertyName, int32 Index)
	{
		FProperty* Property = Object->GetClass()->FindPropertyByName(FName(PropertyName));
		ASSERT_TRUE(Property);
		FPropertyChangedEvent Event(Property, EPropertyChangeType::ValueSet);
		if (Index != INDEX_NONE)
		{
			TArray<TMap<FString, int32>> Indices;
			Indices.AddDefaulted_GetRef().Add(Property->GetName(), Index);
			Event.SetArrayIndexPerObject(Indices);
		}
		Object->PostEditChangeProperty(Event);
	}

	TEST_F(LevelTextEditTest, EveryNameTheFileUsesIsHeldWhileItIsOpen)
	{
		const FString Text = LevelOf(TEXT("      Begin Actor Class=/Script/Future.Tower Name=Ghost\n"
										  "         Begin Object Class=/Script/Engine.SceneComponent Name=\"Root\"\n"
										  "         End Object\n"
										  "      End Actor\n"
										  "      Begin Actor Class=/Script/VaroSystem.BaseSpawn Name=Spawner\n"
										  "         Begin Object Class=/Script/Future.Banner Name=\"Banner\"\n"
										  "         End Object\n"
										  "         RuntimeActors(0)=Missing_7\n"
										  "         RuntimeActors(1)=PersistentLevel.Lost_2\n"
										  "      End Actor\n"));
		TUniquePtr<FLevelDocument> Document = ReadOrFail(Text, false);
		ASSERT_TRUE(Document);
		for (const TCHAR* Name : {TEXT("Ghost"), TEXT("ghost"), TEXT("Missing_7"), TEXT("Lost_2"), TEXT("Spawner")})
		{
			EXPECT_TRUE(Document->IsNameTaken(Name)) << Name;
		}
		EXPECT_FALSE(Document->IsNameTaken(TEXT("Banner"))); // a component's name, held inside its actor
		EXPECT_FALSE(Document->FindActor(TEXT("Ghost")));    // held, not an actor

		FActorSpawnParameters Parameters;
		Parameters.Name = FName(TEXT("Ghost"));
		Parameters.NameMode = FActorSpawnParameters::ESpawnActorNameMode::Required_ReturnNull;
		EXPECT_FALSE(Document->GetWorld()->SpawnActor(ABaseSpawn::StaticClass(), &FTransform::Identity, Parameters));
		// Names inside the kept actor and the known one are held where the file has them.
		UObject* Ghost = StaticFindObjectFast(nullptr, Document->GetLevel(), FName(TEXT("Ghost")));
		ASSERT_TRUE(Ghost);
		EXPECT_TRUE(StaticFindObjectFast(nullptr, Ghost, FName(TEXT("Root"))));
		AActor* Spawner = Document->FindActor(TEXT("Spawner"));
		ASSERT_TRUE(Spawner);
		EXPECT_NE(NewObject<UStaticMeshComponent>(Spawner, FName(TEXT("Banner")))->GetFName(), FName(TEXT("Banner")));

		// The save is the file, and reads back.
		const FString Saved = FLevelTextWriter::Write(*Document);
		ExpectSameLines(Saved, Text);
		EXPECT_TRUE(ReadOrFail(Saved, false));
	}

	TEST_F(LevelTextEditTest, ABareNameIsTheObjectsOwnComponentOrAnActorOfTheFile)
	{
		// A spawner without a component of that name finds none (not a class default's template);
		// an actor named like a component does not take the place of the object's own component.
		const FString Text = LevelOf(FString::Printf(MeshActorHeader, TEXT("Rock"))
			+ TEXT("         RootComponent=StaticMeshComponent0\n"
				   "      End Actor\n"
				   "      Begin Actor Class=/Script/VaroSystem.BaseSpawn Name=StaticMeshComponent0\n"
				   "      End Actor\n"
				   "      Begin Actor Class=/Script/VaroSystem.BaseSpawn Name=Spawner\n"
				   "         RootComponent=DefaultSceneRoot\n"
				   "         RuntimeActors(0)=StaticMeshComponent0\n"
				   "      End Actor\n"));
		const FString Saved = [&Text] {
			TUniquePtr<FLevelDocument> First = ReadOrFail(Text, false);
			return First ? FLevelTextWriter::Write(*First) : FString();
		}();
		for (const FString& Level : {Text, Saved}) // what was read, and its save, alike
		{
			TUniquePtr<FLevelDocument> Document = ReadOrFail(Level, false);
			ASSERT_TRUE(Document);
			AStaticMeshActor* Rock = Cast<AStaticMeshActor>(Document->FindActor(TEXT("Rock")));
			ABaseSpawn* Spawner = Cast<ABaseSpawn>(Document->FindActor(TEXT("Spawner")));
			ASSERT_TRUE(Rock && Spawner);
			EXPECT_EQ(Rock->GetRootComponent(), Rock->GetStaticMeshComponent());
			EXPECT_EQ(Spawner->GetRootComponent(), nullptr);
			ASSERT_EQ(Spawner->RuntimeActors.Num(), 1);
			EXPECT_EQ(Spawner->RuntimeActors[0], Document->FindActor(TEXT("StaticMeshComponent0")));
		}
	}

	TEST_F(LevelTextEditTest, AnEditToldForOneElementWritesThatElementOnly)
	{
		const FString Text = LevelWith(TEXT("/Script/VaroSystem.BaseSpawn"), TEXT("Spawner"),
			{TEXT("FolderPath=\"Spawners\""), TEXT("RuntimeActors(0)=Missing_0"), TEXT("RuntimeActors(1)=Missing_1"),
				TEXT("PreviewStaticMesh=/Game/Missing/Mesh.Mesh")});
		struct FCase
		{
			const TCHAR* Property;
			int32 Index;
			TArray<const TCHAR*> Kept;
			TArray<const TCHAR*> Gone;
		};
		const FCase Cases[] = {
			{TEXT("RuntimeActors"), 1, {TEXT("RuntimeActors(0)=Missing_0"), TEXT("RuntimeActors(1)=None"), TEXT("/Game/Missing/Mesh.Mesh")},
				{TEXT("Missing_1")}},
			{TEXT("RuntimeActors"), INDEX_NONE, {TEXT("RuntimeActors(0)=None"), TEXT("RuntimeActors(1)=None")}, {TEXT("Missing_")}},
			{TEXT("PreviewStaticMesh"), INDEX_NONE, {TEXT("RuntimeActors(0)=Missing_0"), TEXT("RuntimeActors(1)=Missing_1")},
				{TEXT("/Game/Missing/Mesh.Mesh")}},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(FString::Printf(TEXT("%s(%d)"), Case.Property, Case.Index).ToView().data());
			TUniquePtr<FLevelDocument> Document = ReadOrFail(Text, false);
			ASSERT_TRUE(Document);
			NotifyEdited(Document->FindActor(TEXT("Spawner")), Case.Property, Case.Index);
			const FString Saved = FLevelTextWriter::Write(*Document);
			EXPECT_TRUE(Saved.Contains(TEXT("FolderPath=\"Spawners\""))) << *Saved;
			for (const TCHAR* Part : Case.Kept)
			{
				EXPECT_TRUE(Saved.Contains(Part)) << Part << "\n" << *Saved;
			}
			for (const TCHAR* Part : Case.Gone)
			{
				EXPECT_FALSE(Saved.Contains(Part)) << Part << "\n" << *Saved;
			}
		}
		// An edit of another document's objects, or none at all, leaves the text as read.
		TUniquePtr<FLevelDocument> Other = ReadOrFail(Text, false);
		TUniquePtr<FLevelDocument> Document = ReadOrFail(Text, false);
		NotifyEdited(Other->FindActor(TEXT("Spawner")), TEXT("RuntimeActors"), 0);
		ExpectSameLines(FLevelTextWriter::Write(*Document), Text);
	}

	TEST_F(LevelTextEditTest, EditsOfAComponentAKeptBlockStandsForAreSavedAfterItsLines)
	{
		// The declaration names a class the host does not know: the block is kept whole, and the
		// actor's own component of that name gets none of its values.
		const FString Declaration = TEXT("         Begin Object Class=/Script/Future.FancyMeshComponent Name=\"StaticMeshComponent0\"\n"
										 "         End Object\n");
		const FString Values = TEXT("         Begin Object Name=\"StaticMeshComponent0\"\n"
									"            RelativeLocation=(X=100.000000,Y=0.000000,Z=0.000000)\n"
									"            FancyGlow=3\n"
									"         End Object\n");
		for (const bool bWithValues : {true, false})
		{
			SCOPED_TRACE(bWithValues ? "with a values block" : "a declaration only");
			const FString Text = LevelOf(FString::Printf(MeshActorHeader, TEXT("Rock")) + Declaration + (bWithValues ? Values : FString())
				+ TEXT("      End Actor\n"));
			TUniquePtr<FLevelDocument> Document = ReadOrFail(Text, false);
			ASSERT_TRUE(Document);
			AStaticMeshActor* Rock = Cast<AStaticMeshActor>(Document->FindActor(TEXT("Rock")));
			ASSERT_TRUE(Rock);
			UStaticMeshComponent* Component = Rock->GetStaticMeshComponent();
			EXPECT_TRUE(Document->IsHeldByKeptText(Component));
			EXPECT_FALSE(Document->IsHeldByKeptText(Rock));
			EXPECT_FALSE(FLevelTextWriter::Write(*Document).Contains(TEXT("StaticMesh=")));

			Component->SetStaticMesh(Cube);
			const FString Saved = FLevelTextWriter::Write(*Document);
			const int32 Edit = Saved.Find(TEXT("            StaticMesh=StaticMesh'/Game/Tests/Cube.Cube'\n"));
			EXPECT_NE(Edit, INDEX_NONE) << *Saved;
			if (bWithValues)
			{
				EXPECT_LT(Saved.Find(TEXT("FancyGlow=3")), Edit) << *Saved; // the block's lines first, then the edit
			}
			EXPECT_TRUE(Saved.Contains(TEXT("Class=/Script/Future.FancyMeshComponent"))) << *Saved;
			EXPECT_TRUE(ReadOrFail(Saved, false));
		}
	}
} // namespace
