/*
 * Spawns each sample class in one editor world, runs its preview on a 4 by 3 formation and
 * compares the actors' positions with those ComputeFormationTransforms gives for the same inputs.
 * The classes have to be registered before they are looked up, and each spawner's preview is
 * cleared before the next spawner is made.
 */
#include "Samples/Formations.h"
#include "Samples/SampleBlueprints.h"

#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "Queue/SquareSpawn.h"
#include "Host/CodeGen.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

TEST(SampleBlueprintsTest, EachFormationSpawnsOnePreviewPerSlot)
{
	ProcessNewlyLoadedUObjects();
	RegisterSampleBlueprints();
	UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false);

	// The two directions differ in both count and interval, so a formation with its axes swapped
	// would not match.
	FSquareQueue Square;
	Square.SquareX = 4;
	Square.SquareXInterval = 120.f;
	Square.SquareY = 3;
	Square.SquareYInterval = 80.f;
	// Away from the origin, a preview that ignored the spawner's placement would be 500 units off.
	const FTransform Placement(FVector(500.f, 0.f, 0.f));

	for (const FSampleBlueprint& Sample : GetSampleBlueprints())
	{
		UBlueprintGeneratedClass* Class = GetSampleBlueprintClass(Sample.Kind);
		ASSERT_NE(Class, nullptr);
		SCOPED_TRACE(std::string(*Class->GetPathName()));
		EXPECT_TRUE(Class->IsChildOf(ASquareSpawn::StaticClass()));

		ASquareSpawn* Spawner = World->SpawnActor<ASquareSpawn>(Class, Placement);
		ASSERT_NE(Spawner, nullptr);
		Spawner->Square = Square;
		Spawner->PreviewSpawnRule();

		const TArray<FTransform> Expected =
			ComputeFormationTransforms(Sample.Kind, Square, Spawner->PreviewTransform, Placement);
		// This is fatal because the loop below indexes the spawned actors by the expected count.
		ASSERT_EQ(Spawner->RuntimeStaticMeshActors.Num(), Expected.Num());
		EXPECT_EQ(Spawner->RuntimeTransforms.Num(), Expected.Num());
		EXPECT_EQ(GetSpawnedCount(Spawner), Expected.Num());
		for (int32 Index = 0; Index < Expected.Num(); ++Index)
		{
			EXPECT_TRUE(Spawner->RuntimeStaticMeshActors[Index]->GetActorLocation().Equals(Expected[Index].GetLocation(), 1e-2f))
				<< Index;
		}
		Spawner->ClearPreviewActor();
		EXPECT_EQ(Spawner->RuntimeStaticMeshActors.Num(), 0);
	}

	World->DestroyWorld(false);
	CollectGarbage(RF_NoFlags);
}
