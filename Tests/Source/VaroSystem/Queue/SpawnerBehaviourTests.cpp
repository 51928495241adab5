// What the spawner does in a world: the three preview kinds, clearing, refusals, dispatch to
// Blueprint overrides, and the deferred-spawn library.
#include "BlueprintFunc/VaroLibrary.h"
#include "Queue/BaseSpawn.h"
#include "Queue/SquareSpawn.h"
#include "VaroComp/VaroArrowComponent.h"

#include "Animation/SkeletalMeshActor.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/LineBatchComponent.h"
#include "Components/StaticMeshComponent.h"
#include "DrawDebugHelpers.h"
#include "Host/InMemoryAssets.h"
#include "Engine/Level.h"
#include "Host/ScriptClassBuilder.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "Host/OutputDeviceCapture.h"
#include "Host/CodeGen.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Counts what PreviewSpawnLast received, through a Blueprint override as a designer would.
	struct FSpawnLastLog
	{
		int32 Calls = 0;
		AActor* LastActor = nullptr;
		// Which of the spawner's arrays held the actor when the event was raised.
		bool bInStaticMeshActors = false;
		bool bInSkeletalMeshActors = false;
		bool bInActors = false;
	};

	// Each test gets its own editor world with one spawner at the origin, whose class is a script
	// class built over ABaseSpawn. That class overrides PreviewSpawnLast, so an event the spawner
	// raises is recorded in Log together with the state of the three arrays at that moment. SetUp
	// builds the class before spawning from it, and TearDown takes the two apart in the opposite
	// order.
	class SpawnerTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ProcessNewlyLoadedUObjects();
			World = UWorld::CreateWorld(EWorldType::Editor, false);
			// The lambda writes through this pointer, so Log must outlive the class; it does, as a
			// fixture member, because TearDown removes the class first.
			FSpawnLastLog* SpawnLast = &Log;
			SpawnerClass = FScriptClassBuilder(TEXT("/Game/Tests/BP_CountingSpawner"), ABaseSpawn::StaticClass())
							   .Override(TEXT("PreviewSpawnLast"),
								   [SpawnLast](FScriptCall& Call) {
									   ++SpawnLast->Calls;
									   AActor* Actor = Call.Param<AActor*>(TEXT("_actor"));
									   const ABaseSpawn* Self = Call.GetSelf<ABaseSpawn>();
									   SpawnLast->LastActor = Actor;
									   AStaticMeshActor* AsStaticMesh = Cast<AStaticMeshActor>(Actor);
									   ASkeletalMeshActor* AsSkeletalMesh = Cast<ASkeletalMeshActor>(Actor);
									   // Membership is read while the event runs, not after
									   // SpawnPreviewActor returns, so the flag is true just when
									   // the actor was listed before the event was raised. A
									   // failed cast gives null and leaves it false.
									   SpawnLast->bInStaticMeshActors = AsStaticMesh && Self->RuntimeStaticMeshActors.Contains(AsStaticMesh);
									   SpawnLast->bInSkeletalMeshActors = AsSkeletalMesh && Self->RuntimeSkeletalMeshActors.Contains(AsSkeletalMesh);
									   SpawnLast->bInActors = Actor && Self->RuntimeActors.Contains(Actor);
								   })
							   .Build();
			ASSERT_NE(SpawnerClass, nullptr);
			Spawner = World->SpawnActor<ABaseSpawn>(SpawnerClass, FTransform::Identity);
			ASSERT_NE(Spawner, nullptr);
		}

		void TearDown() override
		{
			// The world goes first, so its actors are destroyed before the script class they were
			// made from is removed; the collection at the end then frees what both left behind.
			World->DestroyWorld(false);
			FScriptClassBuilder::RemoveScriptClass(SpawnerClass);
			CollectGarbage(RF_NoFlags);
		}

		// Walks the level's own array, independent of the spawner's lists. IsA also accepts
		// subclasses, so passing AActor counts everything still alive, the spawner included; empty
		// slots and destroyed actors fail IsValid and count as zero.
		int32 CountLevelActors(UClass* Class) const
		{
			int32 Count = 0;
			for (AActor* Actor : World->PersistentLevel->Actors)
			{
				Count += (IsValid(Actor) && Actor->IsA(Class)) ? 1 : 0;
			}
			return Count;
		}

		UWorld* World = nullptr;
		UClass* SpawnerClass = nullptr;
		ABaseSpawn* Spawner = nullptr;
		FSpawnLastLog Log;
	};

	// Away from the origin and rotated, so a spawn that ignored the transform would miss the
	// location checks.
	const FTransform SlotTransform(FRotator(0.f, 45.f, 0.f), FVector(300.f, -200.f, 10.f));
} // namespace

TEST_F(SpawnerTest, StaticMeshPreviewIsTrackedWithCollisionAndOverlapsOff)
{
	for (const bool bWithMesh : {false, true})
	{
		SCOPED_TRACE(bWithMesh ? "with a mesh" : "without a mesh");
		Spawner->PreviewStaticMesh = bWithMesh ? CreateInMemoryAsset<UStaticMesh>(TEXT("/Game/Tests/SM_Cube")) : nullptr;
		const int32 Before = Spawner->RuntimeStaticMeshActors.Num();
		Spawner->SpawnPreviewActor(SlotTransform);

		ASSERT_EQ(Spawner->RuntimeStaticMeshActors.Num(), Before + 1);
		AStaticMeshActor* Actor = Spawner->RuntimeStaticMeshActors.Last();
		ASSERT_TRUE(IsValid(Actor));
		EXPECT_TRUE(Actor->GetActorLocation().Equals(SlotTransform.GetLocation(), 1e-3f));
		EXPECT_FALSE(Actor->GetActorEnableCollision());
		EXPECT_EQ(Actor->GetStaticMeshComponent()->GetStaticMesh(), Spawner->PreviewStaticMesh);
		EXPECT_FALSE(Actor->GetStaticMeshComponent()->GetGenerateOverlapEvents());
		EXPECT_EQ(Log.LastActor, Actor);
	}
	// Two passes raise two events. The transforms array stays empty because SpawnPreviewActor does
	// not record where it spawned; storing transforms is left to the layout that calls it.
	EXPECT_EQ(Log.Calls, 2);
	EXPECT_EQ(Spawner->RuntimeSkeletalMeshActors.Num(), 0);
	EXPECT_EQ(Spawner->RuntimeActors.Num(), 0);
	EXPECT_EQ(Spawner->RuntimeTransforms.Num(), 0);
}

TEST_F(SpawnerTest, SkeletalMeshPreviewSetsItsMeshAfterOverlapsAndReinitialisesThePose)
{
	Spawner->PreviewType = EPreviewType::E_Preview_SkeletalMesh;
	Spawner->PreviewSkeletalMesh = CreateInMemoryAsset<USkeletalMesh>(TEXT("/Game/Tests/SK_Soldier"));
	Spawner->SpawnPreviewActor(SlotTransform);

	ASSERT_EQ(Spawner->RuntimeSkeletalMeshActors.Num(), 1);
	ASkeletalMeshActor* Actor = Spawner->RuntimeSkeletalMeshActors[0];
	USkeletalMeshComponent* Mesh = Actor->GetSkeletalMeshComponent();
	EXPECT_FALSE(Actor->GetActorEnableCollision());
	EXPECT_FALSE(Mesh->GetGenerateOverlapEvents());
	EXPECT_EQ(Mesh->GetSkeletalMesh(), Spawner->PreviewSkeletalMesh);
	// One spawn must reset the pose once: zero would mean the pose was not reinitialised for this
	// mesh, two that the work was repeated.
	EXPECT_EQ(Mesh->GetPoseResetCount(), 1);
	EXPECT_EQ(Log.Calls, 1);
	EXPECT_EQ(Spawner->RuntimeStaticMeshActors.Num(), 0);

	Spawner->ClearPreviewActor();
	EXPECT_EQ(Spawner->RuntimeSkeletalMeshActors.Num(), 0);
	EXPECT_FALSE(IsValid(Actor));
}

TEST_F(SpawnerTest, ActorClassPreviewOfATickingClassHasTickAndCollisionOff)
{
	Spawner->PreviewType = EPreviewType::E_Preview_ActorClass;
	// The spawner itself is a class that ticks.
	Spawner->PreviewActorClass = ABaseSpawn::StaticClass();
	Spawner->SpawnPreviewActor(SlotTransform);

	ASSERT_EQ(Spawner->RuntimeActors.Num(), 1);
	AActor* Actor = Spawner->RuntimeActors[0];
	// Shows that the class is able to tick, so the disabled tick on the next line is the spawner's
	// doing and not a property of the class.
	EXPECT_TRUE(Actor->PrimaryActorTick.bCanEverTick);
	EXPECT_FALSE(Actor->IsActorTickEnabled());
	EXPECT_FALSE(Actor->GetActorEnableCollision());
	EXPECT_EQ(Log.LastActor, Actor);
}

TEST_F(SpawnerTest, PreviewSpawnLastSeesTheNewActorInItsArray)
{
	struct FCase
	{
		const char* Name;
		EPreviewType Type;
		UClass* ActorClass;
		bool FSpawnLastLog::*ExpectedArray;
	};
	// An actor class that is itself a static-mesh actor must still be listed as a plain actor.
	const FCase Cases[] = {
		{"static mesh", EPreviewType::E_Preview_StaticMesh, nullptr, &FSpawnLastLog::bInStaticMeshActors},
		{"skeletal mesh", EPreviewType::E_Preview_SkeletalMesh, nullptr, &FSpawnLastLog::bInSkeletalMeshActors},
		{"actor class", EPreviewType::E_Preview_ActorClass, AStaticMeshActor::StaticClass(), &FSpawnLastLog::bInActors},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Assigning in place resets the count and flags while the override's pointer to Log stays
		// good; without it Calls would already be 2 in the second case.
		Log = FSpawnLastLog();
		Spawner->PreviewType = Case.Type;
		Spawner->PreviewActorClass = Case.ActorClass;
		Spawner->SpawnPreviewActor(SlotTransform);

		ASSERT_EQ(Log.Calls, 1);
		ASSERT_NE(Log.LastActor, nullptr);
		EXPECT_TRUE(Log.*Case.ExpectedArray) << "raised before the actor was listed";
		// The bools add up as integers. For the actor class case that is 0 + 0 + 1; a static mesh
		// actor listed in both its own array and the plain one would give 2.
		EXPECT_EQ(Log.bInStaticMeshActors + Log.bInSkeletalMeshActors + Log.bInActors, 1);
	}
}

TEST_F(SpawnerTest, ActorClassPreviewsNeverTickInTheEditorOrDuringPlay)
{
	// A ticking class that counts its ticks through the Blueprint tick event.
	int32 Ticks = 0;
	int32* TickCount = &Ticks;
	UClass* Counting = FScriptClassBuilder(TEXT("/Game/Tests/BP_CountingTicks"), ABaseSpawn::StaticClass())
						   .Override(TEXT("ReceiveTick"), [TickCount](FScriptCall&) { ++*TickCount; })
						   .Build();
	ASSERT_NE(Counting, nullptr);

	struct FCase
	{
		const char* Name;
		EWorldType::Type WorldType;
		bool bPlayBeforeSpawning;
	};
	const FCase Cases[] = {
		{"editor world, play begins later", EWorldType::Editor, false},
		{"game world already playing", EWorldType::Game, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Ticks = 0;
		UWorld* PreviewWorld = UWorld::CreateWorld(Case.WorldType, false);
		// Actors spawned into a world that is already playing begin play during the spawn, so the
		// tick has to stay off through both orders of spawning and BeginPlay.
		if (Case.bPlayBeforeSpawning)
		{
			PreviewWorld->BeginPlay();
		}
		ABaseSpawn* Placed = PreviewWorld->SpawnActor<ABaseSpawn>(SpawnerClass, FTransform::Identity);
		ASSERT_NE(Placed, nullptr);
		Placed->PreviewType = EPreviewType::E_Preview_ActorClass;
		Placed->PreviewActorClass = Counting;
		Placed->SpawnPreviewActor(SlotTransform);

		ASSERT_EQ(Placed->RuntimeActors.Num(), 1);
		AActor* Preview = Placed->RuntimeActors[0];
		EXPECT_FALSE(Preview->IsActorTickEnabled());
		EXPECT_FALSE(Preview->GetActorEnableCollision());
		// A control of the same class, spawned beside it, does tick.
		AActor* Control = PreviewWorld->SpawnActor<AActor>(Counting, FTransform(FVector(0.f, 0.f, 500.f)));
		ASSERT_NE(Control, nullptr);
		EXPECT_TRUE(Control->IsActorTickEnabled());

		PreviewWorld->BeginPlay();
		// Two frames with one ticking actor of the class give 2. If the preview ticked as well,
		// the shared counter would read 4. The placed spawner is of another class and does not
		// count.
		PreviewWorld->Tick(LEVELTICK_All, 0.016f);
		PreviewWorld->Tick(LEVELTICK_All, 0.016f);
		EXPECT_EQ(Ticks, 2) << "only the control ticks";
		EXPECT_FALSE(Preview->IsActorTickEnabled());
		PreviewWorld->DestroyWorld(false);
	}
	CollectGarbage(RF_NoFlags);
	FScriptClassBuilder::RemoveScriptClass(Counting);
}

TEST_F(SpawnerTest, RefusedSpawnsAddNothingAndRaiseNothing)
{
	// An actor with collision that blocks the slot.
	AStaticMeshActor* Blocker = World->SpawnActor<AStaticMeshActor>(AStaticMeshActor::StaticClass(), SlotTransform);
	ASSERT_NE(Blocker, nullptr);
	// With the blocker standing at SlotTransform, this default makes the engine turn the spawn
	// down, so the spawner gets no actor to list.
	UClass* Careful = FScriptClassBuilder(TEXT("/Game/Tests/BP_Careful"), AStaticMeshActor::StaticClass())
						  .SetDefault(TEXT("SpawnCollisionHandlingMethod"), ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding)
						  .Build();
	ASSERT_NE(Careful, nullptr);

	struct FCase
	{
		const char* Name;
		UClass* ActorClass;
	};
	const FCase Cases[] = {
		{"no class chosen", nullptr},
		{"the class refuses a blocked place", Careful},
	};
	FOutputDeviceCapture Capture;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Spawner->PreviewType = EPreviewType::E_Preview_ActorClass;
		Spawner->PreviewActorClass = Case.ActorClass;
		Spawner->SpawnPreviewActor(SlotTransform);
		EXPECT_EQ(Spawner->RuntimeActors.Num(), 0);
		EXPECT_EQ(Log.Calls, 0);
	}
	// The spawner reports nothing itself.
	EXPECT_EQ(Capture.Count(FName(TEXT("LogTemp")), ELogVerbosity::Warning), 0);

	// A spawner outside any world spawns nothing.
	ABaseSpawn* Loose = NewObject<ABaseSpawn>();
	// Loose keeps the default preview type, static mesh, so the static mesh array is the one that
	// would grow if it did spawn.
	Loose->SpawnPreviewActor(SlotTransform);
	EXPECT_EQ(Loose->RuntimeStaticMeshActors.Num(), 0);

	FScriptClassBuilder::RemoveScriptClass(Careful);
}

TEST_F(SpawnerTest, SpawningTwiceAtOnePlaceGivesTwoActorsWhenTheClassAllowsIt)
{
	Spawner->SpawnPreviewActor(SlotTransform);
	Spawner->SpawnPreviewActor(SlotTransform);
	EXPECT_EQ(Spawner->RuntimeStaticMeshActors.Num(), 2);
	// Counted in the level as well, so two entries for one actor would not pass. The spawner is no
	// static mesh actor and does not add to the count.
	EXPECT_EQ(CountLevelActors(AStaticMeshActor::StaticClass()), 2);
	EXPECT_EQ(Log.Calls, 2);
}

TEST_F(SpawnerTest, ClearPreviewActorRemovesEveryKindAndSkipsEmptyOrDeletedEntries)
{
	// Sets up four previews, two static, one skeletal and one of an actor class, plus two stored
	// transforms that the clear has to leave alone.
	Spawner->RuntimeTransforms = {SlotTransform, FTransform::Identity};
	Spawner->SpawnPreviewActor(SlotTransform);
	Spawner->SpawnPreviewActor(SlotTransform);
	Spawner->PreviewType = EPreviewType::E_Preview_SkeletalMesh;
	Spawner->SpawnPreviewActor(SlotTransform);
	Spawner->PreviewType = EPreviewType::E_Preview_ActorClass;
	Spawner->PreviewActorClass = AStaticMeshActor::StaticClass();
	Spawner->SpawnPreviewActor(SlotTransform);
	// The designer's empty entry, and a preview deleted by hand (collected: the reference is gone).
	Spawner->RuntimeActors.Add(nullptr);
	// Destroying the actor does not shorten the array. The collection that follows clears the
	// reference to it, which leaves a null in slot 0 and a count of 2, the state the next two
	// assertions confirm before the clear is tried.
	Spawner->RuntimeStaticMeshActors[0]->Destroy();
	CollectGarbage(RF_NoFlags);
	ASSERT_EQ(Spawner->RuntimeStaticMeshActors[0], nullptr);
	ASSERT_EQ(Spawner->RuntimeStaticMeshActors.Num(), 2);

	// The type no longer matters: every array is walked.
	Spawner->PreviewType = EPreviewType::E_Preview_StaticMesh;
	Spawner->ClearPreviewActor();

	EXPECT_EQ(Spawner->RuntimeStaticMeshActors.Num(), 0);
	EXPECT_EQ(Spawner->RuntimeSkeletalMeshActors.Num(), 0);
	EXPECT_EQ(Spawner->RuntimeActors.Num(), 0);
	// Max is the allocated capacity. Num would be 0 after a Reset too, which keeps the memory, so
	// this check tells the two apart.
	EXPECT_EQ(Spawner->RuntimeStaticMeshActors.Max(), 0) << "storage is released";
	EXPECT_EQ(Spawner->RuntimeSkeletalMeshActors.Max(), 0) << "storage is released";
	EXPECT_EQ(Spawner->RuntimeActors.Max(), 0) << "storage is released";
	EXPECT_EQ(Spawner->RuntimeTransforms.Num(), 2) << "stored transforms stay";
	EXPECT_EQ(CountLevelActors(AActor::StaticClass()), 1) << "only the spawner is left";
	EXPECT_TRUE(World->PersistentLevel->GetOutermost()->IsDirty());

	// Clearing again with nothing to clear changes nothing.
	Spawner->ClearPreviewActor();
	EXPECT_EQ(Spawner->RuntimeTransforms.Num(), 2);
}

TEST_F(SpawnerTest, ClearPreviewTransformLeavesThePreviews)
{
	Spawner->RuntimeTransforms = {SlotTransform};
	Spawner->SpawnPreviewActor(SlotTransform);
	Spawner->ClearPreviewTransform();
	EXPECT_EQ(Spawner->RuntimeTransforms.Num(), 0);
	EXPECT_EQ(Spawner->RuntimeTransforms.Max(), 0);
	ASSERT_EQ(Spawner->RuntimeStaticMeshActors.Num(), 1);
	EXPECT_TRUE(IsValid(Spawner->RuntimeStaticMeshActors[0]));
}

TEST_F(SpawnerTest, BeginPlaySpawnsNothingByItself)
{
	// Turned on before play starts, and still BeginPlay and one frame leave the spawner as the
	// sole actor in the level.
	Spawner->PreviewIsBeginPlaySpawn = true;
	World->BeginPlay();
	World->Tick(LEVELTICK_All, 0.016f);
	EXPECT_TRUE(Spawner->HasActorBegunPlay());
	EXPECT_EQ(Spawner->RuntimeStaticMeshActors.Num(), 0);
	EXPECT_EQ(CountLevelActors(AActor::StaticClass()), 1);
}

TEST_F(SpawnerTest, NativeEventsDispatchToTheMostDerivedBody)
{
	// Without an override the layout rule does nothing.
	Spawner->PreviewSpawnRule();
	EXPECT_EQ(Spawner->RuntimeStaticMeshActors.Num(), 0);

	// A Blueprint layout that spawns two slots, and a SpawnPreviewActor override that stores each
	// transform before calling the native body.
	UClass* Layout = FScriptClassBuilder(TEXT("/Game/Tests/BP_TwoSlots"), SpawnerClass)
						 .Override(TEXT("PreviewSpawnRule"),
							 [](FScriptCall& Call) {
								 // These calls go through event dispatch although they are made on
								 // a native pointer, so each one lands in the SpawnPreviewActor
								 // override below and not straight in the native body.
								 ABaseSpawn* Self = Call.GetSelf<ABaseSpawn>();
								 Self->SpawnPreviewActor(FTransform(FVector(0.f, 0.f, 0.f)));
								 Self->SpawnPreviewActor(FTransform(FVector(100.f, 0.f, 0.f)));
							 })
						 .Override(TEXT("SpawnPreviewActor"),
							 [](FScriptCall& Call) {
								 Call.GetSelf<ABaseSpawn>()->RuntimeTransforms.Add(Call.Param<FTransform>(TEXT("transform")));
								 // Hands over to the native body, which spawns and lists the
								 // actor. Two slots therefore give two transforms, two actors and
								 // two logged events; without this call there would be transforms
								 // but no actors.
								 Call.CallParent();
							 })
						 .Build();
	ASSERT_NE(Layout, nullptr);
	// Layout derives from SpawnerClass and not directly from ABaseSpawn, so this actor inherits
	// the PreviewSpawnLast override that writes to Log.
	ABaseSpawn* Derived = World->SpawnActor<ABaseSpawn>(Layout, FTransform::Identity);
	Derived->PreviewSpawnRule();

	EXPECT_EQ(Derived->RuntimeTransforms.Num(), 2);
	ASSERT_EQ(Derived->RuntimeStaticMeshActors.Num(), 2);
	EXPECT_TRUE(Derived->RuntimeStaticMeshActors[1]->GetActorLocation().Equals(FVector(100.f, 0.f, 0.f), 1e-3f));
	// PreviewSpawnLast comes from the parent script class, once per spawn.
	EXPECT_EQ(Log.Calls, 2);
	FScriptClassBuilder::RemoveScriptClass(Layout);
}

TEST_F(SpawnerTest, SquareSpawnerBehavesAsTheBaseSpawner)
{
	ASquareSpawn* Square = World->SpawnActor<ASquareSpawn>(ASquareSpawn::StaticClass(), FTransform::Identity);
	ASSERT_NE(Square, nullptr);
	Square->SpawnPreviewActor(SlotTransform);
	Square->RuntimeTransforms = {SlotTransform};
	ASSERT_EQ(Square->RuntimeStaticMeshActors.Num(), 1);
	Square->ClearPreviewActor();
	EXPECT_EQ(Square->RuntimeStaticMeshActors.Num(), 0);
	EXPECT_EQ(Square->RuntimeTransforms.Num(), 1);
	Square->ClearPreviewTransform();
	EXPECT_EQ(Square->RuntimeTransforms.Num(), 0);
}

TEST_F(SpawnerTest, DeferredSpawnLetsConstructionSeeValuesSetBeforeFinishing)
{
	// Starts at a value that is neither the default 0 nor the 7 set later, so the three outcomes
	// stay apart: not run yet, run too early, run at the right time.
	int32 SeenMarker = -1;
	int32* Seen = &SeenMarker;
	UClass* Marked = FScriptClassBuilder(TEXT("/Game/Tests/BP_Marked"), AActor::StaticClass())
						 .AddVariable<int32>(TEXT("Marker"), 0)
						 .SetConstructionScript([Seen](AActor* Actor) {
							 *Seen = *FindFProperty<FIntProperty>(Actor->GetClass(), TEXT("Marker"))->ContainerPtrToValuePtr<int32>(Actor);
						 })
						 .Build();
	ASSERT_NE(Marked, nullptr);

	const FTransform Place(FVector(50.f, 60.f, 70.f));
	// Spawner serves as the world context and does not become the owner, which the check on
	// GetOwner confirms. Between this call and FinishSpawn the actor exists but its construction
	// script has not run, and that gap is where variables can be set.
	AActor* Actor = UVaroLibrary::BeginSpawnActor(Spawner, Marked, Place);
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(SeenMarker, -1) << "construction waits for FinishSpawn";
	EXPECT_EQ(Actor->GetOwner(), nullptr);
	*FindFProperty<FIntProperty>(Marked, TEXT("Marker"))->ContainerPtrToValuePtr<int32>(Actor) = 7;

	EXPECT_EQ(UVaroLibrary::FinishSpawn(Actor, Place), Actor);
	EXPECT_EQ(SeenMarker, 7);
	EXPECT_TRUE(Actor->GetActorLocation().Equals(Place.GetLocation(), 1e-3f));
	FScriptClassBuilder::RemoveScriptClass(Marked);
}

TEST_F(SpawnerTest, DeferredSpawnLeavesCollisionHandlingToTheClass)
{
	// An actor with collision that blocks the place.
	ASSERT_NE(World->SpawnActor<AStaticMeshActor>(AStaticMeshActor::StaticClass(), SlotTransform), nullptr);

	struct FCase
	{
		const char* Name;
		ESpawnActorCollisionHandlingMethod ClassDefault;
		bool bSpawns;
	};
	const FCase Cases[] = {
		{"refuses a blocked place", ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding, false},
		{"always spawns", ESpawnActorCollisionHandlingMethod::AlwaysSpawn, true},
	};
	// The engine reports the refusal; keep its warning out of the test output.
	FOutputDeviceCapture Capture;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = FScriptClassBuilder(TEXT("/Game/Tests/BP_CollisionHandling"), AStaticMeshActor::StaticClass())
							.SetDefault(TEXT("SpawnCollisionHandlingMethod"), Case.ClassDefault)
							.Build();
		ASSERT_NE(Class, nullptr);
		AActor* Actor = UVaroLibrary::BeginSpawnActor(Spawner, Class, SlotTransform);
		EXPECT_EQ(Actor != nullptr, Case.bSpawns);
		if (Actor)
		{
			EXPECT_EQ(UVaroLibrary::FinishSpawn(Actor, SlotTransform), Actor);
			EXPECT_TRUE(Actor->GetActorLocation().Equals(SlotTransform.GetLocation(), 1e-3f));
			Actor->Destroy();
		}
		// The same asset path is used in both passes, so the class is removed at the end of each
		// one to free the name for the next.
		FScriptClassBuilder::RemoveScriptClass(Class);
	}
}

TEST_F(SpawnerTest, DeferredSpawnNullPathsReturnNullWithoutReportsOfTheirOwn)
{
	FOutputDeviceCapture Capture;
	AActor* Actor = UVaroLibrary::BeginSpawnActor(Spawner, nullptr, FTransform::Identity);
	EXPECT_EQ(Actor, nullptr);
	// Passes on the null from the refused begin, so a caller can chain both calls without a check
	// between them.
	EXPECT_EQ(UVaroLibrary::FinishSpawn(Actor, FTransform::Identity), nullptr);
	EXPECT_EQ(Capture.Count(FName(TEXT("LogTemp")), ELogVerbosity::Warning), 0);
	EXPECT_EQ(Capture.Count(ELogVerbosity::Error), 0);
}

TEST_F(SpawnerTest, ArrowComponentTicksWithoutChangingAnything)
{
	UVaroArrowComponent* Arrow = NewObject<UVaroArrowComponent>(Spawner);
	Arrow->SetRelativeLocation(FVector(10.f, 20.f, 30.f));
	// Without registration the component would take part in neither BeginPlay nor ticking. The
	// starting transform is read after it, so registering cannot be mistaken for a change.
	Arrow->RegisterComponent();
	const FTransform Before = Arrow->GetComponentTransform();
	const FTransform OwnerBefore = Spawner->GetActorTransform();
	EXPECT_FALSE(Arrow->HasBegunPlay());

	World->BeginPlay();
	// Its BeginPlay reaches the scene component's.
	EXPECT_TRUE(Arrow->HasBegunPlay());
	for (int32 Frame = 0; Frame < 3; ++Frame)
	{
		World->Tick(LEVELTICK_All, 0.016f);
	}
	// The tick was on during the three frames, so the unchanged transforms below come from a tick
	// that moves nothing and not from one that was off.
	EXPECT_TRUE(Arrow->IsComponentTickEnabled());
	EXPECT_TRUE(Arrow->GetComponentTransform().Equals(Before));
	EXPECT_TRUE(Spawner->GetActorTransform().Equals(OwnerBefore));
}

TEST_F(SpawnerTest, ClearDebugLineFlushesTheWorldsPersistentLines)
{
	// The last argument makes the lines persistent, so they go to PersistentLineBatcher and do not
	// expire by themselves; the count of 2 makes sure there is something to flush.
	DrawDebugLine(World, FVector(0.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f), FColor::Red, true);
	DrawDebugLine(World, FVector(0.f, 0.f, 0.f), FVector(0.f, 100.f, 0.f), FColor::Green, true);
	ASSERT_EQ(World->PersistentLineBatcher->BatchedLines.Num(), 2);
	Spawner->ClearDebugLine();
	EXPECT_EQ(World->PersistentLineBatcher->BatchedLines.Num(), 0);
}
