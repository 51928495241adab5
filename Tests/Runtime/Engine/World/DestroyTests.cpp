#include "EngineTestFixture.h"
#include "EngineTestTypes.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/Level.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Host/OutputDeviceCapture.h"
#include "UObject/WeakObjectPtrTemplates.h"

// Destroy ends play, calls Destroyed once, leaves the level and kills actor and components;
// a second Destroy is harmless.
TEST_F(EngineTest, DestroyRemovesTheActorFromItsLevelOnce)
{
	UWorld* World = MakeWorld();
	World->BeginPlay();
	ATestTickActor* Actor = World->SpawnActor<ATestTickActor>();
	ASSERT_NE(Actor, nullptr);
	UTestTickComponent* Component = Actor->TickingComponent;
	ASSERT_TRUE(Component->IsRegistered());

	EXPECT_TRUE(Actor->Destroy());
	EXPECT_FALSE(IsValid(Actor));
	EXPECT_TRUE(Actor->IsActorBeingDestroyed());
	EXPECT_FALSE(IsValid(Component));
	EXPECT_FALSE(Component->IsRegistered());
	EXPECT_EQ(Actor->DestroyedCount, 1);
	EXPECT_TRUE(Actor->bHadBegunPlayWhenDestroyed);
	EXPECT_EQ(Actor->EndPlayCount, 1);
	EXPECT_EQ(Actor->LastEndPlayReason, EEndPlayReason::Destroyed);
	EXPECT_EQ(Component->EndPlayCount, 1);
	EXPECT_FALSE(World->PersistentLevel->Actors.Contains(Actor));
	EXPECT_EQ(World->PersistentLevel->GetNumActors(), 0);
	EXPECT_FALSE(TActorIterator<AActor>(World));

	FOutputDeviceCapture Capture;
	EXPECT_TRUE(Actor->Destroy());
	EXPECT_TRUE(World->DestroyActor(Actor));
	EXPECT_EQ(Actor->DestroyedCount, 1);
	EXPECT_EQ(Actor->EndPlayCount, 1);
	EXPECT_EQ(Capture.GetLines().Num(), 0) << ToUtf8(Capture.ToString());
}

// A destroy that asks for it marks the level's package dirty; one that does not leaves it clean.
TEST_F(EngineTest, DestroyMarksTheLevelModifiedWhenAsked)
{
	struct FRow
	{
		const char* Name;
		bool bShouldModifyLevel;
	};
	const FRow Rows[] = {{"modify level", true}, {"leave level", false}};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		UWorld* World = MakeWorld(EWorldType::Editor);
		AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>();
		ASSERT_NE(Actor, nullptr);
		UPackage* Package = World->PersistentLevel->GetOutermost();
		Package->SetDirtyFlag(false);
		EXPECT_TRUE(Actor->Destroy(false, Row.bShouldModifyLevel));
		EXPECT_EQ(Package->IsDirty(), Row.bShouldModifyLevel);
	}
}

// Without a world there is nothing to destroy through: a warning, false.
TEST_F(EngineTest, DestroyOutsideAWorldWarnsAndFails)
{
	UPackage* Package = CreatePackage(TEXT("/Temp/EngineTests_NoWorld"));
	AStaticMeshActor* Actor = NewObject<AStaticMeshActor>(Package);
	ASSERT_NE(Actor, nullptr);
	FOutputDeviceCapture Capture;
	EXPECT_FALSE(Actor->Destroy());
	EXPECT_EQ(Capture.Count(TEXT("LogSpawn"), ELogVerbosity::Warning), 1);
	EXPECT_TRUE(IsValid(Actor));
	Package->MarkPendingKill();
}

// The garbage collector frees destroyed actors and clears reflected references to them;
// array entries become null but stay.
TEST_F(EngineTest, GarbageCollectionFreesDestroyedActorsAndClearsReferences)
{
	UWorld* World = MakeWorld();
	AStaticMeshActor* Doomed = World->SpawnActor<AStaticMeshActor>();
	AStaticMeshActor* Survivor = World->SpawnActor<AStaticMeshActor>();
	ASSERT_TRUE(Doomed && Survivor);
	UTestActorHolder* Holder = NewObject<UTestActorHolder>(World);
	Holder->Single = Doomed;
	Holder->Many = {Doomed, Survivor};
	TWeakObjectPtr<AStaticMeshActor> WeakDoomed(Doomed);
	TWeakObjectPtr<UStaticMeshComponent> WeakComponent(Doomed->GetStaticMeshComponent());

	Doomed->Destroy();
	// Until the collector runs, the actor is still there, pending kill.
	EXPECT_EQ(Holder->Single, Doomed);
	CollectGarbage(RF_NoFlags);

	EXPECT_FALSE(WeakDoomed.IsValid());
	EXPECT_FALSE(WeakComponent.IsValid());
	EXPECT_EQ(Holder->Single, nullptr);
	ASSERT_EQ(Holder->Many.Num(), 2);
	EXPECT_EQ(Holder->Many[0], nullptr);
	EXPECT_EQ(Holder->Many[1], Survivor);
	EXPECT_TRUE(IsValid(Survivor));
}

// The level keeps the spawn order of its remaining actors through removals and compaction.
TEST_F(EngineTest, LevelActorsKeepTheirOrderThroughRemovals)
{
	UWorld* World = MakeWorld();
	ULevel* Level = World->PersistentLevel;
	TArray<AActor*> Spawned;
	for (int32 Index = 0; Index < 100; ++Index)
	{
		Spawned.Add(World->SpawnActor<AStaticMeshActor>());
	}
	TArray<AActor*> Expected;
	for (int32 Index = 0; Index < Spawned.Num(); ++Index)
	{
		// Remove three of every four: enough for the list to compact on the way.
		if (Index % 4 == 0)
		{
			Expected.Add(Spawned[Index]);
		}
		else
		{
			Spawned[Index]->Destroy();
		}
	}
	EXPECT_EQ(Level->GetNumActors(), Expected.Num());
	EXPECT_LT(Level->Actors.Num(), Spawned.Num());

	TArray<AActor*> InLevel;
	for (AActor* Actor : Level->Actors)
	{
		if (Actor)
		{
			InLevel.Add(Actor);
		}
	}
	EXPECT_EQ(InLevel, Expected);

	TArray<AActor*> Iterated;
	for (AActor* Actor : TActorRange<AActor>(World))
	{
		Iterated.Add(Actor);
	}
	EXPECT_EQ(Iterated, Expected);

	// Destroying while iterating is safe: the walk skips the destroyed actors.
	int32 Visited = 0;
	for (TActorIterator<AStaticMeshActor> It(World); It; ++It)
	{
		++Visited;
		if (Visited == 1)
		{
			for (AActor* Actor : Expected)
			{
				if (Actor != *It)
				{
					Actor->Destroy();
				}
			}
		}
	}
	EXPECT_EQ(Visited, 1);
	EXPECT_EQ(Level->GetNumActors(), 1);
}

// Destroying the world ends play and leaves everything in it to the collector.
TEST_F(EngineTest, DestroyWorldEndsPlayAndFreesTheWorld)
{
	UWorld* World = MakeWorld();
	World->BeginPlay();
	ATestTickActor* Actor = World->SpawnActor<ATestTickActor>();
	ASSERT_NE(Actor, nullptr);
	TWeakObjectPtr<UWorld> WeakWorld(World);
	TWeakObjectPtr<ATestTickActor> WeakActor(Actor);

	World->DestroyWorld(false);
	EXPECT_EQ(Actor->EndPlayCount, 1);
	EXPECT_EQ(Actor->LastEndPlayReason, EEndPlayReason::LevelTransition);
	EXPECT_FALSE(IsValid(World));
	EXPECT_FALSE(IsValid(Actor));

	CollectGarbage(RF_NoFlags);
	EXPECT_FALSE(WeakWorld.IsValid());
	EXPECT_FALSE(WeakActor.IsValid());
	Worlds.Empty();
}
