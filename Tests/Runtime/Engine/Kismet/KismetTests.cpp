/*
 * Tests world lookup, deferred spawning and debug lines through the engine's static helpers, and
 * the engine's list of worlds. Each test builds a world, calls a helper with some context object,
 * and checks both the result and the log. A log capture is created right before the calls it
 * judges, since the tests compare exact line counts and earlier setup could add to them. Worlds
 * and assets are registered with the fixture, whose TearDown releases them even when an ASSERT
 * ends a test early.
 */
#include "EngineTestFixture.h"
#include "EngineTestTypes.h"

#include "Components/LineBatchComponent.h"
#include "DrawDebugHelpers.h"
#include "Engine/Engine.h"
#include "Engine/Level.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/KismetSystemLibrary.h"
#include "Host/OutputDeviceCapture.h"

// A world context object leads to the world it is in: the world itself, its level, an actor, a component.
TEST_F(EngineTest, WorldContextObjectsLeadToTheirWorld)
{
	UWorld* World = MakeWorld();
	AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>();
	ASSERT_NE(Actor, nullptr);
	// The line batcher is a component held by the world and not by an actor, so a lookup that goes
	// through an owning actor alone would miss it.
	const UObject* Contexts[] = {World, World->PersistentLevel, Actor, Actor->GetStaticMeshComponent(), World->PersistentLineBatcher};
	for (const UObject* Context : Contexts)
	{
		SCOPED_TRACE(ToUtf8(Context->GetName()));
		EXPECT_EQ(GetWorldFromContextObjectHelper(Context, EGetWorldErrorMode::ReturnNull), World);
	}

	// An asset lives in its own package, so no chain of outers leads from it to a world.
	UStaticMesh* Mesh = MakeAsset<UStaticMesh>(TEXT("/Game/Meshes/ContextMesh"));
	FOutputDeviceCapture Capture;
	EXPECT_EQ(GetWorldFromContextObjectHelper(Mesh, EGetWorldErrorMode::ReturnNull), nullptr);
	EXPECT_EQ(Capture.GetLines().Num(), 0);
	EXPECT_EQ(GetWorldFromContextObjectHelper(Mesh, EGetWorldErrorMode::LogAndReturnNull), nullptr);
	EXPECT_EQ(GetWorldFromContextObjectHelper(nullptr, EGetWorldErrorMode::LogAndReturnNull), nullptr);
	// One warning for the mesh and one for null; the earlier ReturnNull call must add none.
	EXPECT_EQ(Capture.Count(TEXT("LogScript"), ELogVerbosity::Warning), 2);
}

// Begin and finish a deferred spawn through the library: construction waits for the finish.
TEST_F(EngineTest, GameplayStaticsDeferredSpawn)
{
	UWorld* World = MakeWorld();
	APawn* Pawn = World->SpawnActor<APawn>();
	ASSERT_NE(Pawn, nullptr);
	// Differs from identity in both rotation and location, so the transform check at the end
	// cannot pass by default.
	const FTransform Transform(FRotator(0.0f, 45.0f, 0.0f), FVector(1.0f, 2.0f, 3.0f));

	// The pawn serves twice: it supplies the world and, being a pawn, becomes the instigator. It
	// does not become the owner.
	AActor* Spawned = UGameplayStatics::BeginDeferredActorSpawnFromClass(Pawn, ATestConstructionActor::StaticClass(), Transform);
	ATestConstructionActor* Actor = Cast<ATestConstructionActor>(Spawned);
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->ConstructionCount, 0);
	EXPECT_EQ(Actor->GetOwner(), nullptr);
	EXPECT_EQ(Actor->GetInstigator(), Pawn);
	// Set between begin and finish, so OnConstruction must already see 3. That gap is what a
	// deferred spawn is for.
	Actor->Value = 3;
	EXPECT_EQ(UGameplayStatics::FinishSpawningActor(Actor, Transform), Actor);
	EXPECT_EQ(Actor->ConstructionCount, 1);
	EXPECT_EQ(Actor->ValueSeenAtConstruction, 3);
	EXPECT_TRUE(Actor->GetActorTransform().Equals(Transform, 1.e-3f));

	// The override reaches the spawn: a blocked place refuses.
	AStaticMeshActor* Blocker = World->SpawnActor<AStaticMeshActor>();
	ASSERT_NE(Blocker, nullptr);
	FOutputDeviceCapture Capture;
	// The blocker was spawned without a location, so it stands at the origin, just where the
	// identity transform asks to spawn.
	EXPECT_EQ(UGameplayStatics::BeginDeferredActorSpawnFromClass(Blocker, AStaticMeshActor::StaticClass(), FTransform::Identity,
				  ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding),
		nullptr);
	EXPECT_EQ(Capture.Count(TEXT("LogSpawn"), ELogVerbosity::Warning), 1);
}

// The library's null paths: a null class is silent, a missing world warns once, null stays null.
TEST_F(EngineTest, GameplayStaticsNullPaths)
{
	UWorld* World = MakeWorld();
	UStaticMesh* OutsideAnyWorld = MakeAsset<UStaticMesh>(TEXT("/Game/Meshes/Outside"));
	struct FRow
	{
		const char* Name;
		const UObject* Context;
		UClass* Class;
		int32 ExpectedWarnings;
	};
	// The last row fixes the order of the checks: with both null the count is 0, as for a null
	// class alone, so the class is tested before the world.
	const FRow Rows[] = {
		{"null class", World, nullptr, 0},
		{"null context", nullptr, AStaticMeshActor::StaticClass(), 1},
		{"context in no world", OutsideAnyWorld, AStaticMeshActor::StaticClass(), 1},
		{"null class and context", nullptr, nullptr, 0},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		FOutputDeviceCapture Capture;
		EXPECT_EQ(UGameplayStatics::BeginDeferredActorSpawnFromClass(Row.Context, Row.Class, FTransform::Identity), nullptr);
		// Together with the next check this shows that the LogScript warnings are the whole
		// output.
		EXPECT_EQ(Capture.GetLines().Num(), Row.ExpectedWarnings) << ToUtf8(Capture.ToString());
		EXPECT_EQ(Capture.Count(TEXT("LogScript"), ELogVerbosity::Warning), Row.ExpectedWarnings);
		if (Row.ExpectedWarnings > 0)
		{
			EXPECT_TRUE(Capture.Contains(TEXT("can not be spawned in NULL world")));
		}
	}
	FOutputDeviceCapture Capture;
	EXPECT_EQ(UGameplayStatics::FinishSpawningActor(nullptr, FTransform::Identity), nullptr);
	EXPECT_EQ(Capture.GetLines().Num(), 0);
	EXPECT_EQ(World->PersistentLevel->GetNumActors(), 0);
}

// Persistent lines stay until flushed or expired; the others last one frame.
TEST_F(EngineTest, DebugLinesPersistAndFlush)
{
	UWorld* World = MakeWorld();
	AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>();
	ASSERT_NE(Actor, nullptr);
	const FVector Start(0.0f, 0.0f, 0.0f);
	const FVector End(100.0f, 0.0f, 0.0f);
	DrawDebugLine(World, Start, End, FColor::Red, true);
	DrawDebugLine(World, Start, End, FColor::Green, false, 1.0f);
	DrawDebugLine(World, Start, End, FColor::Blue);
	DrawDebugLine(nullptr, Start, End, FColor::Blue, true);
	// Red is persistent and green has a lifetime, so both land here; blue has neither and goes to
	// LineBatcher. The call with a null world adds nothing. ASSERT guards the index below.
	ASSERT_EQ(World->PersistentLineBatcher->BatchedLines.Num(), 2);
	EXPECT_TRUE(World->PersistentLineBatcher->BatchedLines[0].End.Equals(End));
	EXPECT_EQ(World->LineBatcher->BatchedLines.Num(), 1);

	World->Tick(LEVELTICK_All, 0.5f);
	EXPECT_EQ(World->LineBatcher->BatchedLines.Num(), 0);
	EXPECT_EQ(World->PersistentLineBatcher->BatchedLines.Num(), 2);
	// 0.5 + 0.6 = 1.1 seconds passes green's lifetime of 1.0; red has no lifetime and stays.
	World->Tick(LEVELTICK_All, 0.6f);
	EXPECT_EQ(World->PersistentLineBatcher->BatchedLines.Num(), 1);

	FlushPersistentDebugLines(World);
	EXPECT_EQ(World->PersistentLineBatcher->BatchedLines.Num(), 0);

	// Through the system library, with an actor as the world context.
	DrawDebugLine(World, Start, End, FColor::Red, true);
	UKismetSystemLibrary::FlushPersistentDebugLines(Actor);
	EXPECT_EQ(World->PersistentLineBatcher->BatchedLines.Num(), 0);

	FOutputDeviceCapture Capture;
	UKismetSystemLibrary::FlushPersistentDebugLines(nullptr);
	EXPECT_EQ(Capture.Count(TEXT("LogScript"), ELogVerbosity::Warning), 1);
	EXPECT_EQ(Capture.GetLines().Num(), 1);
}

// The engine object knows the worlds it was told about.
TEST_F(EngineTest, EngineKnowsInformedWorlds)
{
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, true);
	// MakeWorld does not inform the engine, so the world is created directly and must be
	// registered by hand for TearDown.
	Worlds.Add(World);
	ASSERT_NE(GEngine, nullptr);
	EXPECT_TRUE(GEngine->GetWorlds().Contains(World));
	EXPECT_EQ(GEngine->GetWorldFromContextObject(World->PersistentLevel, EGetWorldErrorMode::ReturnNull), World);
	World->DestroyWorld(true);
	EXPECT_FALSE(GEngine->GetWorlds().Contains(World));

	// The engine object was made for this test; it goes with it.
	GEngine->RemoveFromRoot();
	// A rooted object survives collection, so it has to leave the root set first; the collection
	// in TearDown can then free it.
	GEngine->MarkPendingKill();
	// Cleared so that no later test reaches a freed engine through the global.
	GEngine = nullptr;
}
