/*
 * Checks what happens when a world is asked to spawn an actor: where it is placed, what it is
 * named, which object owns it, when construction and begin play run, and when the spawn is
 * refused. Most tests are tables whose rows hold the spawn parameters or a callable that does the
 * spawn, and a loop that spawns and compares. Refusals are judged by three things together: a null
 * result, the log lines caught by a capture object, and the number of actors left in the level.
 * Deferred spawns are followed through both halves, SpawnActorDeferred and then FinishSpawning,
 * with state read in between.
 */
#include "EngineTestFixture.h"
#include "EngineTestTypes.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/Level.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Host/OutputDeviceCapture.h"

#include <functional>
#include <limits>

namespace
{
	// Both values differ from the identity, so an overload that drops its location or rotation
	// fails the comparison.
	const FVector SpawnLocation(100.0f, -50.0f, 25.0f);
	const FRotator SpawnRotation(0.0f, 90.0f, 0.0f);

	bool TransformsMatch(const FTransform& A, const FTransform& B)
	{
		// The tolerance absorbs the float rounding that comes with passing a rotation through a
		// transform.
		return A.Equals(B, 1.e-3f);
	}
} // namespace

// Every overload hands its transform to the actor's root component, and the actor reports it.
TEST_F(EngineTest, EverySpawnOverloadPlacesTheRootComponent)
{
	UWorld* World = MakeWorld();
	UClass* Class = AStaticMeshActor::StaticClass();
	// The scale of 2 shows whether an overload that takes a whole transform keeps all of it.
	// Overloads that take a location and a rotation are held to PlacedNoScale instead.
	const FTransform Placed(SpawnRotation, SpawnLocation, FVector(2.0f, 2.0f, 2.0f));
	const FTransform PlacedNoScale(SpawnRotation, SpawnLocation);

	struct FRow
	{
		const char* Name;
		// Called from the loop and not while the table is built, so a failure inside a spawn is
		// reported under its row's name.
		std::function<AActor*()> Spawn;
		FTransform Expected;
	};
	const FRow Rows[] = {
		{"SpawnActor(Class)", [&] { return World->SpawnActor(Class); }, FTransform::Identity},
		{"SpawnActor(Class, Location, Rotation)", [&] { return World->SpawnActor(Class, &SpawnLocation, &SpawnRotation); },
			PlacedNoScale},
		{"SpawnActor(Class, Transform*)", [&] { return World->SpawnActor(Class, &Placed); }, Placed},
		{"SpawnActorAbsolute(Class, Transform)", [&] { return World->SpawnActorAbsolute(Class, Placed); }, Placed},
		{"SpawnActor<T>()", [&] { return World->SpawnActor<AStaticMeshActor>(); }, FTransform::Identity},
		{"SpawnActor<T>(Location, Rotation)", [&] { return World->SpawnActor<AStaticMeshActor>(SpawnLocation, SpawnRotation); },
			PlacedNoScale},
		{"SpawnActor<T>(Class)", [&] { return World->SpawnActor<AStaticMeshActor>(Class); }, FTransform::Identity},
		{"SpawnActor<T>(Class, Location, Rotation)",
			[&] { return World->SpawnActor<AStaticMeshActor>(Class, SpawnLocation, SpawnRotation); }, PlacedNoScale},
		{"SpawnActor<T>(Class, Transform)", [&] { return World->SpawnActor<AStaticMeshActor>(Class, Placed); }, Placed},
		{"SpawnActorAbsolute<T>(Location, Rotation)",
			[&] { return World->SpawnActorAbsolute<AStaticMeshActor>(SpawnLocation, SpawnRotation); }, PlacedNoScale},
		{"SpawnActorAbsolute<T>(Class, Transform)", [&] { return World->SpawnActorAbsolute<AStaticMeshActor>(Class, Placed); },
			Placed},
		{"SpawnActorDeferred<T> + FinishSpawning",
			[&] {
				AStaticMeshActor* Actor = World->SpawnActorDeferred<AStaticMeshActor>(Class, Placed);
				// A failed spawn is handed on as null for the loop's assertion to report, instead
				// of crashing here.
				if (Actor)
				{
					Actor->FinishSpawning(Placed);
				}
				return Actor;
			},
			Placed},
	};
	// The rows share one world and several spawn at the same place. That works because the class
	// default of AStaticMeshActor spawns in spite of a collision, as the first row of the
	// collision test shows.
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		AActor* Actor = Row.Spawn();
		ASSERT_NE(Actor, nullptr);
		// Several overloads return a plain AActor, so the cast checks that the class argument was
		// honoured.
		AStaticMeshActor* MeshActor = Cast<AStaticMeshActor>(Actor);
		ASSERT_NE(MeshActor, nullptr);
		UStaticMeshComponent* Root = MeshActor->GetStaticMeshComponent();
		// With the mesh component confirmed as the root, the next two checks compare the stored
		// transform and the one the actor reports against the same expectation.
		ASSERT_EQ(Actor->GetRootComponent(), Root);
		EXPECT_TRUE(TransformsMatch(Root->GetComponentTransform(), Row.Expected)) << ToUtf8(Root->GetComponentTransform().ToString());
		EXPECT_TRUE(TransformsMatch(Actor->GetActorTransform(), Row.Expected));
		EXPECT_TRUE(Root->IsRegistered());
		EXPECT_TRUE(Actor->IsActorInitialized());
		EXPECT_EQ(Actor->GetLevel(), World->PersistentLevel);
		EXPECT_TRUE(World->PersistentLevel->Actors.Contains(Actor));
	}
}

// An actor without a root component keeps the spawn transform itself.
TEST_F(EngineTest, ActorWithoutRootComponentKeepsItsSpawnTransform)
{
	UWorld* World = MakeWorld();
	// Three different scale factors would expose a mix-up of the axes.
	const FTransform Placed(SpawnRotation, SpawnLocation, FVector(1.0f, 2.0f, 3.0f));
	ATestConstructionActor* Actor = World->SpawnActor<ATestConstructionActor>(ATestConstructionActor::StaticClass(), Placed);
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->GetRootComponent(), nullptr);
	EXPECT_TRUE(TransformsMatch(Actor->GetActorTransform(), Placed));
	// The construction step must already see the spawn transform, not have it filled in
	// afterwards.
	EXPECT_TRUE(TransformsMatch(Actor->ConstructionTransform, Placed));

	// Moving the actor must work without a root component as well, so the location cannot depend
	// on one.
	Actor->SetActorLocation(FVector(1.0f, 1.0f, 1.0f));
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(1.0f, 1.0f, 1.0f)));
}

// World package, world, persistent level and actor nest as in the engine, which gives the paths.
TEST_F(EngineTest, ActorsLiveInThePersistentLevelOfTheirWorld)
{
	UWorld* World = MakeWorld(EWorldType::Editor);
	UPackage* Package = World->GetOutermost();
	const FString PackageName = Package->GetName();
	EXPECT_TRUE(PackageName.StartsWith(TEXT("/Temp/Untitled_"))) << ToUtf8(PackageName);
	// "/Temp/" is 6 characters long, so chopping them leaves the "Untitled_" part with its suffix,
	// which is also the world's name.
	EXPECT_EQ(World->GetName(), PackageName.RightChop(6));
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_ContainsMap));
	ASSERT_NE(World->PersistentLevel, nullptr);
	EXPECT_EQ(World->PersistentLevel->GetOuter(), World);
	EXPECT_EQ(World->PersistentLevel->OwningWorld, World);
	EXPECT_EQ(World->GetCurrentLevel(), World->PersistentLevel);

	AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>();
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->GetOuter(), World->PersistentLevel);
	EXPECT_EQ(Actor->GetWorld(), World);
	EXPECT_TRUE(Actor->GetName().StartsWith(TEXT("StaticMeshActor_")));
	// The first object inside the world follows a colon and deeper ones a dot, for example
	// /Temp/Untitled_1.Untitled_1:PersistentLevel.StaticMeshActor_0.
	const FString ExpectedPath = PackageName + TEXT(".") + World->GetName() + TEXT(":PersistentLevel.") + Actor->GetName();
	EXPECT_EQ(ToUtf8(Actor->GetPathName()), ToUtf8(ExpectedPath));
	EXPECT_EQ(ToUtf8(Actor->GetStaticMeshComponent()->GetPathName()), ToUtf8(ExpectedPath + TEXT(".StaticMeshComponent0")));

	// A world in a given package is named after it.
	UPackage* MapPackage = CreatePackage(TEXT("/Game/Maps/SpawnTestMap"));
	// No name is passed, so the world must take the last part of the package path, SpawnTestMap.
	UWorld* MapWorld = UWorld::CreateWorld(EWorldType::Editor, false, NAME_None, MapPackage);
	// This world was not made by MakeWorld, so it has to be added to the fixture's list by hand.
	Worlds.Add(MapWorld);
	EXPECT_EQ(ToUtf8(MapWorld->GetPathName()), "/Game/Maps/SpawnTestMap.SpawnTestMap");
	MapPackage->MarkPendingKill();
}

// Unique names count per class; a requested name that is taken follows the name mode.
TEST_F(EngineTest, SpawnNamesFollowTheNameMode)
{
	UWorld* World = MakeWorld();
	AStaticMeshActor* First = World->SpawnActor<AStaticMeshActor>();
	AStaticMeshActor* Second = World->SpawnActor<AStaticMeshActor>();
	ASSERT_TRUE(First && Second);
	EXPECT_NE(First->GetFName(), Second->GetFName());

	FActorSpawnParameters Named;
	// This actor takes the name that every row below asks for again, so each row starts with a
	// clash.
	Named.Name = FName(TEXT("Crate"));
	AActor* Crate = World->SpawnActor(AStaticMeshActor::StaticClass(), nullptr, Named);
	ASSERT_NE(Crate, nullptr);
	EXPECT_EQ(ToUtf8(Crate->GetName()), "Crate");

	using ENameMode = FActorSpawnParameters::ESpawnActorNameMode;
	struct FRow
	{
		const char* Name;
		ENameMode Mode;
		bool bSpawns;
		int32 ExpectedErrors;
	};
	const FRow Rows[] = {
		{"Requested makes a unique name", ENameMode::Requested, true, 0},
		{"Required_ReturnNull refuses quietly", ENameMode::Required_ReturnNull, false, 0},
		{"Required_ErrorAndReturnNull refuses with an error", ENameMode::Required_ErrorAndReturnNull, false, 1},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// Created inside the loop so that each row counts its own log lines and not those of
		// earlier rows.
		FOutputDeviceCapture Capture;
		FActorSpawnParameters Params;
		Params.Name = FName(TEXT("Crate"));
		Params.NameMode = Row.Mode;
		AActor* Actor = World->SpawnActor(AStaticMeshActor::StaticClass(), nullptr, Params);
		EXPECT_EQ(Actor != nullptr, Row.bSpawns);
		if (Actor)
		{
			// The new actor gets another name, and the one that already held "Crate" is not
			// renamed.
			EXPECT_NE(Actor->GetFName(), Crate->GetFName());
		}
		// Required_ReturnNull expects 0 here, so its silence is tested as well as its null result.
		EXPECT_EQ(Capture.Count(TEXT("LogSpawn"), ELogVerbosity::Error), Row.ExpectedErrors) << ToUtf8(Capture.ToString());
	}
}

// Two actors at one place: the handling method decides, the override beats the class default,
// and an actor whose collision is off blocks nothing.
TEST_F(EngineTest, CollisionHandlingDecidesWhetherABlockedSpawnHappens)
{
	using EMethod = ESpawnActorCollisionHandlingMethod;
	struct FRow
	{
		const char* Name;
		UClass* Class;
		// Undefined leaves the decision to the class default; another value replaces it for this
		// spawn.
		EMethod Override;
		bool bNoFail;
		bool bFirstCollides;
		FVector Location;
		bool bSpawns;
		// Whether the second actor ends up away from the requested location; it has no meaning in
		// rows that refuse.
		bool bMoved;
	};
	const FVector Origin(0.0f, 0.0f, 0.0f);
	const FVector FarAway(1000.0f, 0.0f, 0.0f);
	UClass* MeshActor = AStaticMeshActor::StaticClass();
	UClass* Blocking = ATestBlockingActor::StaticClass();
	// The rows change one thing at a time. DontSpawnIfColliding at the origin refuses, the same
	// row with bNoFail spawns without moving, and a blocking class placed 1000 units away spawns
	// because nothing is in its way. Both adjusting methods are expected to find a free spot, so
	// they spawn and move.
	const FRow Rows[] = {
		{"class default AlwaysSpawn spawns", MeshActor, EMethod::Undefined, false, true, Origin, true, false},
		{"override AlwaysSpawn spawns", MeshActor, EMethod::AlwaysSpawn, false, true, Origin, true, false},
		{"override DontSpawnIfColliding refuses", MeshActor, EMethod::DontSpawnIfColliding, false, true, Origin, false, false},
		{"class default DontSpawnIfColliding refuses", Blocking, EMethod::Undefined, false, true, Origin, false, false},
		{"override AlwaysSpawn beats the class default", Blocking, EMethod::AlwaysSpawn, false, true, Origin, true, false},
		{"bNoFail turns a refusing override into a spawn", MeshActor, EMethod::DontSpawnIfColliding, true, true, Origin, true,
			false},
		{"a free place is not blocked", Blocking, EMethod::Undefined, false, true, FarAway, true, false},
		{"collision disabled on the first actor blocks nothing", Blocking, EMethod::Undefined, false, false, Origin, true, false},
		{"adjust, always spawn: moved", MeshActor, EMethod::AdjustIfPossibleButAlwaysSpawn, false, true, Origin, true, true},
		{"adjust, don't spawn if colliding: moved", MeshActor, EMethod::AdjustIfPossibleButDontSpawnIfColliding, false, true,
			Origin, true, true},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		UWorld* World = MakeWorld();
		AStaticMeshActor* First = World->SpawnActor<AStaticMeshActor>(Origin, FRotator::ZeroRotator);
		ASSERT_NE(First, nullptr);
		// Has to come before the second spawn, because that is when the first actor is tested as
		// an obstacle.
		First->SetActorEnableCollision(Row.bFirstCollides);

		// Starts after the first actor is in place, so that only the second spawn is being
		// counted.
		FOutputDeviceCapture Capture;
		FActorSpawnParameters Params;
		Params.SpawnCollisionHandlingOverride = Row.Override;
		Params.bNoFail = Row.bNoFail;
		AActor* Second = World->SpawnActor(Row.Class, &Row.Location, &FRotator::ZeroRotator, Params);
		EXPECT_EQ(Second != nullptr, Row.bSpawns);
		// A spawn that goes through must be silent, including one that bNoFail or an adjustment
		// rescued; a refusal logs one warning.
		EXPECT_EQ(Capture.Count(TEXT("LogSpawn"), ELogVerbosity::Warning), Row.bSpawns ? 0 : 1) << ToUtf8(Capture.ToString());
		// A refused spawn must not leave a half-made actor in the level.
		EXPECT_EQ(World->PersistentLevel->GetNumActors(), Row.bSpawns ? 2 : 1);
		if (Second)
		{
			// Compares in both directions: rows that should not move fail if the actor was
			// shifted, and rows that should move fail if it stayed.
			EXPECT_EQ(!Second->GetActorLocation().Equals(Row.Location, 1.e-3f), Row.bMoved);
			if (Row.bMoved)
			{
				// Moved clear of the first actor's collision sphere.
				EXPECT_FALSE(World->EncroachingBlockingGeometry(Second, Second->GetActorLocation(), Second->GetActorRotation()));
			}
		}
	}
}

// Each refusal returns null and writes exactly one LogSpawn warning.
TEST_F(EngineTest, RefusedSpawnsReturnNullWithOneWarning)
{
	UWorld* World = MakeWorld();
	UWorld* TornDown = MakeWorld();
	// Torn down before the table runs, while the pointer is still used by one row to ask for a
	// spawn.
	TornDown->DestroyWorld(false);
	// Serves as the template of the wrong class and is also the only actor this world should hold
	// at the end.
	AStaticMeshActor* OtherClassTemplate = World->SpawnActor<AStaticMeshActor>();
	ASSERT_NE(OtherClassTemplate, nullptr);
	// One NaN component is enough to make the whole transform unacceptable.
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	const FTransform BadTransform(FRotator::ZeroRotator, FVector(NaN, 0.0f, 0.0f));

	struct FRow
	{
		const char* Name;
		std::function<AActor*()> Spawn;
	};
	const FRow Rows[] = {
		{"null class", [&] { return World->SpawnActor(nullptr); }},
		{"abstract class", [&] { return World->SpawnActor(ATestAbstractActor::StaticClass()); }},
		{"not an actor class", [&] { return World->SpawnActor(UStaticMesh::StaticClass()); }},
		{"world torn down", [&] { return TornDown->SpawnActor(AStaticMeshActor::StaticClass()); }},
		{"template of another class",
			[&] {
				FActorSpawnParameters Params;
				Params.Template = OtherClassTemplate;
				return World->SpawnActor(ATestConstructionActor::StaticClass(), nullptr, Params);
			}},
		{"transform with NaN", [&] { return World->SpawnActor(AStaticMeshActor::StaticClass(), &BadTransform); }},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		FOutputDeviceCapture Capture;
		EXPECT_EQ(Row.Spawn(), nullptr);
		EXPECT_EQ(Capture.Count(TEXT("LogSpawn"), ELogVerbosity::Warning), 1) << ToUtf8(Capture.ToString());
		// The count above covers LogSpawn warnings alone; this one makes sure that nothing else
		// was logged under another category or level.
		EXPECT_EQ(Capture.GetLines().Num(), 1) << ToUtf8(Capture.ToString());
	}
	// The one actor is OtherClassTemplate, so none of the refused spawns left anything behind.
	EXPECT_EQ(World->PersistentLevel->GetNumActors(), 1);
}

// Construction runs at FinishSpawning, once, and sees what was set in between.
TEST_F(EngineTest, DeferredSpawnConstructsAtFinishSpawning)
{
	UWorld* World = MakeWorld();
	// Begin and Finish differ in place and rotation, so the later checks can tell which of the two
	// was applied.
	const FTransform Begin(FRotator::ZeroRotator, FVector(10.0f, 0.0f, 0.0f));
	const FTransform Finish(SpawnRotation, SpawnLocation);

	ATestConstructionActor* Actor =
		World->SpawnActorDeferred<ATestConstructionActor>(ATestConstructionActor::StaticClass(), Begin);
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->ConstructionCount, 0);
	EXPECT_FALSE(Actor->IsActorInitialized());
	// The actor is listed in the level while still unfinished, so code that walks Actors can meet
	// one whose construction has not run.
	EXPECT_TRUE(World->PersistentLevel->Actors.Contains(Actor));

	Actor->Value = 7;
	Actor->FinishSpawning(Finish);
	EXPECT_EQ(Actor->ConstructionCount, 1);
	EXPECT_EQ(Actor->ValueSeenAtConstruction, 7);
	EXPECT_TRUE(TransformsMatch(Actor->ConstructionTransform, Finish));
	EXPECT_TRUE(TransformsMatch(Actor->GetActorTransform(), Finish));
	EXPECT_TRUE(Actor->IsActorInitialized());

	// A repeated finish must not run construction a second time.
	Actor->FinishSpawning(Begin);
	EXPECT_EQ(Actor->ConstructionCount, 1);

	// A root component moves to the transform given at the finish.
	AStaticMeshActor* MeshActor = World->SpawnActorDeferred<AStaticMeshActor>(AStaticMeshActor::StaticClass(), Begin);
	ASSERT_NE(MeshActor, nullptr);
	MeshActor->FinishSpawning(Finish);
	EXPECT_TRUE(TransformsMatch(MeshActor->GetStaticMeshComponent()->GetComponentTransform(), Finish));

	// Without deferral the construction step runs inside the spawn.
	ATestConstructionActor* Immediate = World->SpawnActor<ATestConstructionActor>();
	ASSERT_NE(Immediate, nullptr);
	EXPECT_EQ(Immediate->ConstructionCount, 1);
	// Value is still 0 because an immediate spawn leaves the caller no moment to set it before
	// construction, unlike the 7 above.
	EXPECT_EQ(Immediate->ValueSeenAtConstruction, 0);
}

// A deferred actor in a playing world begins play when its spawn finishes, not before.
TEST_F(EngineTest, DeferredSpawnBeginsPlayAtFinishSpawning)
{
	UWorld* World = MakeWorld();
	// Still unfinished when the world begins play on the next line, so that call must pass it
	// over.
	ATestTickActor* BeforePlay = World->SpawnActorDeferred<ATestTickActor>(ATestTickActor::StaticClass(), FTransform::Identity);
	World->BeginPlay();
	ATestTickActor* DuringPlay = World->SpawnActorDeferred<ATestTickActor>(ATestTickActor::StaticClass(), FTransform::Identity);
	for (ATestTickActor* Actor : {BeforePlay, DuringPlay})
	{
		ASSERT_NE(Actor, nullptr);
		// Holds for both actors: neither the world's BeginPlay nor a spawn into a playing world
		// may start an unfinished actor.
		EXPECT_EQ(Actor->BeginPlayCount, 0);
		Actor->FinishSpawning(FTransform::Identity);
		EXPECT_EQ(Actor->BeginPlayCount, 1);
		EXPECT_TRUE(Actor->HasActorBegunPlay());
		EXPECT_EQ(Actor->TickingComponent->BeginPlayCount, 1);
	}
}

// Template, owner and instigator reach the new actor.
TEST_F(EngineTest, SpawnParametersReachTheActor)
{
	UWorld* World = MakeWorld();
	// The template has been through its own construction, so its ConstructionCount is already 1.
	// If that were copied, the new actor would end at 2 instead of the 1 expected below.
	ATestConstructionActor* Template = World->SpawnActor<ATestConstructionActor>();
	APawn* Pawn = World->SpawnActor<APawn>();
	ASSERT_TRUE(Template && Pawn);
	// Set on this instance after its spawn, so a 5 in the new actor can only come from the
	// template and not from the class defaults.
	Template->Value = 5;

	FActorSpawnParameters Params;
	Params.Template = Template;
	Params.Owner = Pawn;
	Params.Instigator = Pawn;
	ATestConstructionActor* Actor = World->SpawnActor<ATestConstructionActor>(ATestConstructionActor::StaticClass(), Params);
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->Value, 5);
	// The template's values must be in place before the construction step runs, not just by the
	// time the spawn returns.
	EXPECT_EQ(Actor->ValueSeenAtConstruction, 5);
	EXPECT_EQ(Actor->GetOwner(), Pawn);
	EXPECT_EQ(Actor->GetInstigator(), Pawn);
	// The template's run-time state is not copied.
	EXPECT_EQ(Actor->ConstructionCount, 1);
}
