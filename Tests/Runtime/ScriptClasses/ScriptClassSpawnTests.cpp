// Script classes in a world: spawned actors start from the script defaults, construction scripts
// run once at the end of a spawn (only at FinishSpawning for a deferred one), parents' first, and
// removing a class takes its actors out of the world.
#include "ScriptClassTestFixture.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/Level.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"

namespace
{
	// Records "<Tag>:<Label>" on the actor being constructed.
	FScriptConstructionScript RecordConstruction(const TCHAR* Tag)
	{
		// The tag is copied into an FString that the returned function keeps, so the text does not
		// depend on the caller's pointer when an actor is built later.
		const FString Recorded(Tag);
		return [Recorded](AActor* Actor) {
			// The script fits only classes derived from AScriptTestActor; CastChecked stops on any
			// other actor.
			AScriptTestActor* TestActor = CastChecked<AScriptTestActor>(Actor);
			// Label is read when the script runs, not when the class is built, so the entry shows
			// the value in place at construction: tag "Base" on an actor labelled "derived" gives
			// "Base:derived".
			TestActor->Trace.Add(Recorded + TEXT(":") + TestActor->Label);
		};
	}
} // namespace

// Adds a game world to the base fixture's package, log capture and class removal. Play has not
// begun in it: a test that needs BeginPlay starts the world itself.
class ScriptClassSpawnTest : public FScriptClassTest
{
protected:
	void SetUp() override
	{
		FScriptClassTest::SetUp();
		World = UWorld::CreateWorld(EWorldType::Game, false);
		ASSERT_NE(World, nullptr);
	}

	// Undoes SetUp in reverse. The world and its actors go first, and only then does the base
	// remove the script classes those actors were made from.
	void TearDown() override
	{
		World->DestroyWorld(false);
		CollectGarbage(RF_NoFlags);
		FScriptClassTest::TearDown();
	}

	// Class decides what is spawned and T is only the type of the returned pointer, so T must be
	// the native type of Class or a parent of it.
	template <class T = AScriptTestActor>
	T* Spawn(UClass* Class, const FVector& Location = FVector::ZeroVector)
	{
		return World->SpawnActor<T>(Class, FTransform(Location));
	}

	// The live actors of the world's level that are of Class.
	int32 CountActorsOf(UClass* Class) const
	{
		int32 Count = 0;
		for (AActor* Actor : World->PersistentLevel->Actors)
		{
			// A destroyed actor may stay in memory until garbage collection, and the array may
			// hold null entries; skipping both makes the count right straight after Destroy. IsA
			// also accepts derived classes, so an actor of a child class counts for its parent.
			Count += (Actor && !Actor->IsPendingKill() && Actor->IsA(Class)) ? 1 : 0;
		}
		return Count;
	}

	UWorld* World = nullptr;
};

// Covers both kinds of default: variables that the script class adds itself (Count, Title) and a
// new value for a property the native parent already has (Bonus).
TEST_F(ScriptClassSpawnTest, SpawnedActorStartsFromTheScriptDefaults)
{
	// Bonus is 10 in the native class, so reading 25 on the actor shows that the script default
	// replaced it.
	UBlueprintGeneratedClass* Class = Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_Defaults"), AScriptTestActor::StaticClass())
											   .AddVariable<int32>(TEXT("Count"), 7)
											   .AddVariable<FString>(TEXT("Title"), FString(TEXT("spawned title")))
											   .SetDefault<int32>(TEXT("Bonus"), 25));
	ASSERT_NE(Class, nullptr);

	AScriptTestActor* Actor = Spawn(Class, FVector(100.0f, 0.0f, 0.0f));
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->GetClass(), Class);
	EXPECT_EQ(Actor->GetLevel(), World->PersistentLevel);
	// The generated class is named after the asset with "_C" added, and its first actor takes the
	// number 0.
	EXPECT_STREQ(*Actor->GetName(), TEXT("BP_Defaults_C_0"));
	EXPECT_EQ(Actor->Bonus, 25);
	// No C++ member stands behind Count, so the property is looked up by name and its value read
	// at the property's place inside the actor.
	EXPECT_EQ(*Class->FindPropertyByName(TEXT("Count"))->ContainerPtrToValuePtr<int32>(Actor), 7);
	EXPECT_STREQ(**Class->FindPropertyByName(TEXT("Title"))->ContainerPtrToValuePtr<FString>(Actor), TEXT("spawned title"));
	EXPECT_EQ(Actor->GetActorLocation(), FVector(100.0f, 0.0f, 0.0f));
	// A spawn that is not deferred has already finished when SpawnActor returns.
	EXPECT_TRUE(Actor->HasActorFinishedSpawning());
}

// The trace is compared as a whole string, so a second run of the script or a changed order fails
// as surely as a missing entry.
TEST_F(ScriptClassSpawnTest, ConstructionScriptRunsOnceAtSpawnBeforeBeginPlay)
{
	// Label gets a script default so that the trace also tells whether the defaults were applied
	// before the construction script read them.
	UBlueprintGeneratedClass* Class = Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_Constructed"), AScriptTestActor::StaticClass())
											   .SetDefault<FString>(TEXT("Label"), FString(TEXT("script label")))
											   .SetConstructionScript(RecordConstruction(TEXT("Construction"))));
	ASSERT_NE(Class, nullptr);

	// Before play: construction at spawn, BeginPlay with the world's.
	AScriptTestActor* Early = Spawn(Class);
	ASSERT_NE(Early, nullptr);
	EXPECT_STREQ(*JoinTrace(Early), TEXT("Construction:script label"));
	World->BeginPlay();
	// The first entry is still there just once: starting play does not construct the actor again.
	EXPECT_STREQ(*JoinTrace(Early), TEXT("Construction:script label,BeginPlay"));

	// During play: construction, then BeginPlay, within the spawn.
	AScriptTestActor* Late = Spawn(Class);
	ASSERT_NE(Late, nullptr);
	EXPECT_STREQ(*JoinTrace(Late), TEXT("Construction:script label,BeginPlay"));

	// A native actor of the parent class runs no construction script, and creating instances
	// outside a world runs none either.
	AScriptTestActor* Native = Spawn(AScriptTestActor::StaticClass());
	ASSERT_NE(Native, nullptr);
	EXPECT_STREQ(*JoinTrace(Native), TEXT("BeginPlay"));
	EXPECT_STREQ(*JoinTrace(NewInstance(Class)), TEXT(""));
}

// Puts two ways of deferring a spawn through the same checks, so that they must behave alike.
TEST_F(ScriptClassSpawnTest, DeferredSpawnRunsTheConstructionScriptAtFinishWithTheValueSetBetween)
{
	UBlueprintGeneratedClass* Class = Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_Deferred"), AScriptTestActor::StaticClass())
											   .SetConstructionScript(RecordConstruction(TEXT("Construction"))));
	ASSERT_NE(Class, nullptr);
	// With play already begun, finishing a spawn also brings BeginPlay in the same call, which is
	// why the expected traces below end with it.
	World->BeginPlay();

	// One way to defer a spawn, as a pair of calls: Begin returns the unfinished actor and Finish
	// completes it.
	struct FRow
	{
		const char* Name;
		TFunction<AActor*(const FTransform&)> Begin;
		TFunction<void(AActor*, const FTransform&)> Finish;
	};
	// The Begin functions capture by reference and use this test's World and Class, so the rows
	// must not outlive the test body.
	const FRow Rows[] = {
		{"UWorld::SpawnActorDeferred and AActor::FinishSpawning",
			[&](const FTransform& Transform) { return World->SpawnActorDeferred<AActor>(Class, Transform); },
			[](AActor* Actor, const FTransform& Transform) { Actor->FinishSpawning(Transform); }},
		{"UGameplayStatics",
			[&](const FTransform& Transform) {
				return UGameplayStatics::BeginDeferredActorSpawnFromClass(World, Class, Transform);
			},
			[](AActor* Actor, const FTransform& Transform) { UGameplayStatics::FinishSpawningActor(Actor, Transform); }},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		const FTransform Transform(FVector(0.0f, 50.0f, 0.0f));
		// Cast rather than CastChecked: an actor of the wrong type becomes null and is reported by
		// the assertion below.
		AScriptTestActor* Actor = Cast<AScriptTestActor>(Row.Begin(Transform));
		ASSERT_NE(Actor, nullptr);
		EXPECT_STREQ(*JoinTrace(Actor), TEXT("")) << "nothing has run before the spawn finishes";
		EXPECT_FALSE(Actor->HasActorFinishedSpawning());

		// Until here the label is "native label". Finding the new text in the trace proves that
		// the script ran in Finish and not in Begin.
		Actor->Label = TEXT("set between begin and finish");
		Row.Finish(Actor, Transform);
		EXPECT_STREQ(*JoinTrace(Actor), TEXT("Construction:set between begin and finish,BeginPlay"));

		// If the second call constructed the actor again, the trace would grow beyond its two
		// entries.
		Row.Finish(Actor, Transform);
		EXPECT_STREQ(*JoinTrace(Actor), TEXT("Construction:set between begin and finish,BeginPlay"))
			<< "a second finish runs nothing";
	}
}

// Builds two chains below the native class: Base, Derived, Quiet, and Unscripted, LateScript.
// Between them they cover a script at the top, at the bottom, at two levels and at none.
TEST_F(ScriptClassSpawnTest, ConstructionScriptsRunParentFirst)
{
	UClass* Native = AScriptTestActor::StaticClass();
	UBlueprintGeneratedClass* Base =
		Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_Base"), Native).SetConstructionScript(RecordConstruction(TEXT("Base"))));
	// Only Derived sets Label, yet the script of Base is expected to record "derived" too: the
	// defaults of the actor's own class are in place before the first parent script runs.
	UBlueprintGeneratedClass* Derived = Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_Derived"), Base)
												 .SetDefault<FString>(TEXT("Label"), FString(TEXT("derived")))
												 .SetConstructionScript(RecordConstruction(TEXT("Derived"))));
	// Quiet adds neither a script nor a default, so its trace must equal that of Derived.
	UBlueprintGeneratedClass* Quiet = Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_Quiet"), Derived));
	UBlueprintGeneratedClass* Unscripted = Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_Unscripted"), Native));
	UBlueprintGeneratedClass* LateScript = Make(
		FScriptClassBuilder(TEXT("/Game/Spawn/BP_LateScript"), Unscripted).SetConstructionScript(RecordConstruction(TEXT("Late"))));
	// A failed Make does not stop the test by itself, so this keeps null classes out of the table.
	ASSERT_FALSE(HasFailure());

	// The world has not begun play in this test, so no expected trace holds BeginPlay.
	const FTraceCase Rows[] = {
		{"one script", Base, TEXT("Base:native label")},
		{"parent's script first", Derived, TEXT("Base:derived,Derived:derived")},
		{"inherited scripts", Quiet, TEXT("Base:derived,Derived:derived")},
		{"no script", Unscripted, TEXT("")},
		{"script below a class without one", LateScript, TEXT("Late:native label")},
	};
	for (const FTraceCase& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		AScriptTestActor* Actor = Spawn(Row.Class);
		ASSERT_NE(Actor, nullptr);
		EXPECT_STREQ(*JoinTrace(Actor), Row.Expected);
	}
}

// A native constructor that makes components must run for the script class as well, giving a
// spawned actor a mesh component separate from the one in the class defaults.
TEST_F(ScriptClassSpawnTest, SpawnedActorOfAComponentOwningParentHasComponentsOfItsOwn)
{
	UBlueprintGeneratedClass* Class =
		Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_Mesh"), AStaticMeshActor::StaticClass())
				 .SetConstructionScript([](AActor* Actor) {
					 // Marks the component when the script sees the actor's own one, already the root.
					 UStaticMeshComponent* Mesh = CastChecked<AStaticMeshActor>(Actor)->GetStaticMeshComponent();
					 // A component shared with the class defaults would have the default object as
					 // its outer and fail this condition.
					 if (Mesh && Mesh->GetOuter() == Actor && Actor->GetRootComponent() == Mesh)
					 {
						 // AStaticMeshActor has no Trace, so this flag carries the result out of
						 // the script; the last check shows that it is off in the defaults.
						 Mesh->SetGenerateOverlapEvents(true);
					 }
				 }));
	ASSERT_NE(Class, nullptr);
	// These are the defaults of the script class, not those of AStaticMeshActor itself.
	const AStaticMeshActor* Defaults = GetDefault<AStaticMeshActor>(Class);
	ASSERT_NE(Defaults->GetStaticMeshComponent(), nullptr);

	AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>(Class, FTransform(FVector(0.0f, 0.0f, 30.0f)));
	ASSERT_NE(Actor, nullptr);
	UStaticMeshComponent* Mesh = Actor->GetStaticMeshComponent();
	ASSERT_NE(Mesh, nullptr);
	EXPECT_NE(Mesh, Defaults->GetStaticMeshComponent());
	EXPECT_EQ(Mesh->GetOuter(), Actor);
	EXPECT_EQ(Actor->GetRootComponent(), Mesh);
	EXPECT_EQ(Actor->GetActorLocation(), FVector(0.0f, 0.0f, 30.0f));
	EXPECT_TRUE(Mesh->GetGenerateOverlapEvents()) << "the construction script saw the actor's own root component";
	EXPECT_FALSE(Defaults->GetStaticMeshComponent()->GetGenerateOverlapEvents()) << "the defaults are untouched";
}

// The two overrides replace events that the engine raises, so the test never calls them directly.
// Scripts and native code write to the same Trace, which makes their relative order visible.
TEST_F(ScriptClassSpawnTest, EngineEventsReachScriptOverrides)
{
	UBlueprintGeneratedClass* Class = Make(
		FScriptClassBuilder(TEXT("/Game/Spawn/BP_Events"), AScriptTestActor::StaticClass())
			.SetConstructionScript(RecordConstruction(TEXT("Construction")))
			.Override(TEXT("ReceiveBeginPlay"),
				[](FScriptCall& Call) { Call.GetSelf<AScriptTestActor>()->Trace.Add(TEXT("ScriptBeginPlay")); })
			.Override(TEXT("ReceiveDestroyed"),
				[](FScriptCall& Call) { Call.GetSelf<AScriptTestActor>()->Trace.Add(TEXT("ScriptDestroyed")); }));
	ASSERT_NE(Class, nullptr);
	World->BeginPlay();

	// AActor::BeginPlay raises the script's BeginPlay; the test actor records its own after that.
	AScriptTestActor* Actor = Spawn(Class);
	ASSERT_NE(Actor, nullptr);
	EXPECT_STREQ(*JoinTrace(Actor), TEXT("Construction:native label,ScriptBeginPlay,BeginPlay"));
	Actor->Destroy();
	// The actor can still be read after Destroy because its memory stays until garbage is
	// collected, and nothing collects it in between.
	EXPECT_STREQ(*JoinTrace(Actor), TEXT("Construction:native label,ScriptBeginPlay,BeginPlay,ScriptDestroyed"));
	EXPECT_EQ(CountActorsOf(Class), 0);
}

TEST_F(ScriptClassSpawnTest, ConstructionScriptNeedsAnActorClassAndNoOtherUserConstructionScript)
{
	// Build is called directly here, since Make would fail the test on the null result that is
	// expected.
	EXPECT_EQ(FScriptClassBuilder(TEXT("/Game/Spawn/BP_NotAnActor"), UObject::StaticClass())
				  .SetConstructionScript(RecordConstruction(TEXT("x")))
				  .Build(),
		nullptr);
	// Taking the errors also clears the log. Without that, TearDown would fail the test for them
	// and the count for the next class would start too high.
	EXPECT_GE(TakeScriptClassErrors(), 1);

	// The override and the construction script both claim the UserConstructionScript function, so
	// the builder refuses the class.
	EXPECT_EQ(FScriptClassBuilder(TEXT("/Game/Spawn/BP_Both"), AScriptTestActor::StaticClass())
				  .Override(TEXT("UserConstructionScript"), [](FScriptCall&) {})
				  .SetConstructionScript(RecordConstruction(TEXT("x")))
				  .Build(),
		nullptr);
	EXPECT_EQ(TakeScriptClassErrors(), 1);
	// The refused build leaves no class to be found under its path.
	EXPECT_EQ(FScriptClassBuilder::FindScriptClass(TEXT("/Game/Spawn/BP_Both")), nullptr);
}

// What the sample Blueprints do: a layout override that spawns one actor per slot and announces it.
TEST_F(ScriptClassSpawnTest, LayoutOverrideSpawnsOneActorPerSlot)
{
	// Built before the spawner, whose SlotClass default needs the finished class.
	UBlueprintGeneratedClass* SlotClass = Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_SlotActor"), AActor::StaticClass()));
	ASSERT_NE(SlotClass, nullptr);
	UBlueprintGeneratedClass* Spawner =
		Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_Spawner"), AScriptTestActor::StaticClass())
				 .AddVariable<int32>(TEXT("Slots"), 3)
				 .AddVariable<float>(TEXT("Spacing"), 100.0f)
				 .SetDefault<TSubclassOf<AActor>>(TEXT("SlotClass"), TSubclassOf<AActor>(SlotClass))
				 .Override(TEXT("Layout"), [](FScriptCall& Call) {
					 AScriptTestActor* Self = Call.GetSelf<AScriptTestActor>();
					 // Slots and Spacing are declared by the script class, so they are looked up
					 // on the actor's actual class.
					 UClass* Class = Self->GetClass();
					 const int32 Slots = *Class->FindPropertyByName(TEXT("Slots"))->ContainerPtrToValuePtr<int32>(Self);
					 const float Spacing = *Class->FindPropertyByName(TEXT("Spacing"))->ContainerPtrToValuePtr<float>(Self);
					 for (int32 Index = 0; Index < Slots; ++Index)
					 {
						 // With a spacing of 100, indexes 0, 1 and 2 give X = 0, 100 and 200.
						 const FTransform Transform(FVector(Spacing * Index, 0.0f, 0.0f));
						 // A slot whose spawn fails is not announced, so the SlotPlaced override
						 // can use its actor without a null check.
						 if (AActor* Slot = Self->GetWorld()->SpawnActor<AActor>(Self->SlotClass, Transform))
						 {
							 // SlotPlaced has no native body, so this call ends in the override
							 // below.
							 Self->SlotPlaced(Slot, Index);
						 }
					 }
				 })
				 .Override(TEXT("SlotPlaced"), [](FScriptCall& Call) {
					 // Parameters are fetched by the names in the native declaration of
					 // SlotPlaced, so renaming them there requires the same change here.
					 AActor* Slot = Call.Param<AActor*>(TEXT("Slot"));
					 // "%.0f" drops the decimals: index 1 at X = 100.0 is recorded as "1@100".
					 Call.GetSelf<AScriptTestActor>()->Trace.Add(
						 FString::Printf(TEXT("%d@%.0f"), Call.Param<int32>(TEXT("Index")), Slot->GetActorLocation().X));
				 }));
	ASSERT_NE(Spawner, nullptr);

	AScriptTestActor* Actor = Spawn(Spawner);
	ASSERT_NE(Actor, nullptr);
	// Called through the native event. The native body would record "Native", so its absence from
	// the trace shows that the override took its place.
	Actor->Layout();
	EXPECT_STREQ(*JoinTrace(Actor), TEXT("0@0,1@100,2@200"));
	EXPECT_EQ(CountActorsOf(SlotClass), 3);
}

// Covers what refers to a removed class: its own actors, a derived class with an actor of its own,
// and a class reference held by an actor that stays.
TEST_F(ScriptClassSpawnTest, RemovingAClassTakesItsActorsOutOfTheWorld)
{
	UBlueprintGeneratedClass* Parent = Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_Removed"), AScriptTestActor::StaticClass()));
	UBlueprintGeneratedClass* Child = Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_RemovedChild"), Parent));
	ASSERT_FALSE(HasFailure());
	World->BeginPlay();
	Spawn(Parent);
	Spawn(Parent);
	AScriptTestActor* ChildActor = Spawn(Child);
	AScriptTestActor* Native = Spawn(AScriptTestActor::StaticClass());
	ASSERT_NE(ChildActor, nullptr);
	ASSERT_NE(Native, nullptr);
	// Gives the surviving actor a reference to a class that is about to go.
	Native->SlotClass = Child;
	// Two actors of Parent and one of Child, which counts because Child derives from Parent.
	EXPECT_EQ(CountActorsOf(Parent), 3);

	// Only Parent is named, but Child goes with it, as the second lookup below confirms.
	EXPECT_TRUE(FScriptClassBuilder::RemoveScriptClass(Parent));
	EXPECT_EQ(FScriptClassBuilder::FindScriptClass(TEXT("/Game/Spawn/BP_Removed")), nullptr);
	EXPECT_EQ(FScriptClassBuilder::FindScriptClass(TEXT("/Game/Spawn/BP_RemovedChild")), nullptr);
	// Of the four actors spawned, only the native one is left.
	EXPECT_EQ(CountActorsOf(AScriptTestActor::StaticClass()), 1);
	// The reference has become null instead of pointing at the removed class.
	EXPECT_EQ(Native->SlotClass.Get(), nullptr);

	// The world goes on: it ticks and spawns.
	World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_NE(Spawn(AScriptTestActor::StaticClass()), nullptr);
}

// As in the engine, an actor Blueprint whose native class has no root component gets a scene
// component "DefaultSceneRoot" as its root, so a placed actor has a place; one with a root keeps it.
TEST_F(ScriptClassSpawnTest, ScriptClassOfARootlessActorGetsADefaultSceneRoot)
{
	UBlueprintGeneratedClass* Rootless = Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_Rootless"), AActor::StaticClass()));
	ASSERT_NE(Rootless, nullptr);
	// A child of the rootless class shows that the added root is inherited.
	UBlueprintGeneratedClass* Child = Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_RootlessChild"), Rootless));
	// Another test uses this path too; that works because TearDown removes the classes made
	// through Make.
	UBlueprintGeneratedClass* Mesh = Make(FScriptClassBuilder(TEXT("/Game/Spawn/BP_Mesh"), AStaticMeshActor::StaticClass()));
	ASSERT_NE(Child, nullptr);
	ASSERT_NE(Mesh, nullptr);
	// The casts give both elements one type, without which the list could not be deduced.
	for (UClass* Class : {static_cast<UClass*>(Rootless), static_cast<UClass*>(Child)})
	{
		SCOPED_TRACE(*Class->GetName());
		AActor* Actor = Spawn<AActor>(Class, FVector(1.0f, 2.0f, 3.0f));
		ASSERT_NE(Actor, nullptr);
		const USceneComponent* Root = Actor->GetRootComponent();
		ASSERT_NE(Root, nullptr);
		EXPECT_STREQ(*Root->GetName(), TEXT("DefaultSceneRoot"));
		// The root belongs to the spawned actor and is not shared with the class defaults.
		EXPECT_EQ(Root->GetOuter(), Actor);
		EXPECT_EQ(Actor->GetActorLocation(), FVector(1.0f, 2.0f, 3.0f));
	}
	AStaticMeshActor* MeshActor = Spawn<AStaticMeshActor>(Mesh);
	ASSERT_NE(MeshActor, nullptr);
	EXPECT_EQ(MeshActor->GetRootComponent(), MeshActor->GetStaticMeshComponent());
	// Checking the root alone would miss an extra scene component left unused, so the actor is
	// also searched by name, whatever the object's class.
	EXPECT_EQ(StaticFindObjectFast(nullptr, MeshActor, FName(TEXT("DefaultSceneRoot"))), nullptr);
}
