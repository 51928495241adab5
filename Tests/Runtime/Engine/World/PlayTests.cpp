/*
 * Checks how play begins in a world and which actors and components tick afterwards. The tests
 * build worlds through the fixture, spawn actors that count their calls, start play, drive
 * World->Tick by hand with a chosen tick type and delta, and then read the counters back. The
 * order of those steps is what is being tested: the same switch is thrown before play, after it
 * begins, or between a deferred spawn and its finish, and the expected tick counts follow from
 * that. Two further tests cover tick intervals and the world's clocks.
 */
#include "EngineTestFixture.h"
#include "EngineTestTypes.h"

#include "Engine/World.h"

#include <functional>

// World BeginPlay reaches every actor and its registered components, once; later spawns begin at once.
TEST_F(EngineTest, BeginPlayReachesActorsAndComponents)
{
	UWorld* World = MakeWorld();
	ATestTickActor* Early = World->SpawnActor<ATestTickActor>();
	ASSERT_NE(Early, nullptr);
	EXPECT_FALSE(World->HasBegunPlay());
	EXPECT_EQ(Early->BeginPlayCount, 0);
	EXPECT_FALSE(Early->HasActorBegunPlay());

	World->BeginPlay();
	EXPECT_TRUE(World->HasBegunPlay());
	EXPECT_EQ(Early->BeginPlayCount, 1);
	EXPECT_TRUE(Early->HasActorBegunPlay());
	EXPECT_EQ(Early->TickingComponent->BeginPlayCount, 1);
	EXPECT_TRUE(Early->TickingComponent->HasBegunPlay());

	ATestTickActor* Late = World->SpawnActor<ATestTickActor>();
	ASSERT_NE(Late, nullptr);
	EXPECT_EQ(Late->BeginPlayCount, 1);
	EXPECT_EQ(Late->TickingComponent->BeginPlayCount, 1);

	// The second call must change nothing, neither for the actor that began with the world nor for
	// the one that began at its spawn, so both counts stay at 1.
	World->BeginPlay();
	EXPECT_EQ(Early->BeginPlayCount, 1);
	EXPECT_EQ(Late->BeginPlayCount, 1);

	// A component registered on a playing actor joins in.
	UTestTickComponent* Added = NewObject<UTestTickComponent>(Late);
	// The count is read right after this call and before a tick, so begin play has to happen
	// inside the registration.
	Added->RegisterComponent();
	EXPECT_EQ(Added->BeginPlayCount, 1);
	// A single frame is enough: registration must also have hooked up the component's tick,
	// without a frame of delay.
	World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_EQ(Added->TickCount, 1);
}

// Enabled tick functions of ticking classes run with the frame's delta; the others do not.
TEST_F(EngineTest, TickRunsEnabledTickFunctions)
{
	struct FRow
	{
		const char* Name;
		std::function<void(ATestTickActor*)> Prepare; // before BeginPlay
		std::function<void(ATestTickActor*)> Adjust;  // after BeginPlay
		ELevelTick TickType;
		int32 ExpectedActorTicks;
		int32 ExpectedComponentTicks;
	};
	const auto Nothing = [](ATestTickActor*) {};
	// Actor and component ticks are switched separately, so turning one off leaves the other at 1.
	// In the last three rows both are enabled, and the tick type alone brings the counts to 0.
	const FRow Rows[] = {
		{"everything enabled", Nothing, Nothing, LEVELTICK_All, 1, 1},
		{"actor tick disabled", Nothing, [](ATestTickActor* Actor) { Actor->SetActorTickEnabled(false); }, LEVELTICK_All, 0, 1},
		{"component tick disabled", Nothing,
			[](ATestTickActor* Actor) { Actor->TickingComponent->SetComponentTickEnabled(false); }, LEVELTICK_All, 1, 0},
		{"actor starts disabled", [](ATestTickActor* Actor) { Actor->PrimaryActorTick.bStartWithTickEnabled = false; }, Nothing,
			LEVELTICK_All, 0, 1},
		{"actor starts disabled, enabled later",
			[](ATestTickActor* Actor) { Actor->PrimaryActorTick.bStartWithTickEnabled = false; },
			[](ATestTickActor* Actor) { Actor->SetActorTickEnabled(true); }, LEVELTICK_All, 1, 1},
		{"time only", Nothing, Nothing, LEVELTICK_TimeOnly, 0, 0},
		{"paused", Nothing, Nothing, LEVELTICK_PauseTick, 0, 0},
		{"viewports only", Nothing, Nothing, LEVELTICK_ViewportsOnly, 0, 0},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// A new world and actor for each row keeps the counters at zero and the switches of one
		// row out of the next.
		UWorld* World = MakeWorld();
		ATestTickActor* Actor = World->SpawnActor<ATestTickActor>();
		ASSERT_NE(Actor, nullptr);
		Row.Prepare(Actor);
		World->BeginPlay();
		Row.Adjust(Actor);
		World->Tick(Row.TickType, 0.25f);
		EXPECT_EQ(Actor->TickCount, Row.ExpectedActorTicks);
		EXPECT_EQ(Actor->TickingComponent->TickCount, Row.ExpectedComponentTicks);
		// The recorded delta means something only after a tick, so rows that expect 0 ticks skip
		// the check.
		if (Row.ExpectedActorTicks > 0)
		{
			EXPECT_FLOAT_EQ(Actor->LastDeltaSeconds, 0.25f);
		}
		if (Row.ExpectedComponentTicks > 0)
		{
			EXPECT_FLOAT_EQ(Actor->TickingComponent->LastDeltaTime, 0.25f);
		}
	}
}

// Nothing ticks before play begins, and a class that can never tick ignores SetActorTickEnabled.
TEST_F(EngineTest, OnlyPlayingActorsOfTickingClassesTick)
{
	UWorld* World = MakeWorld();
	ATestTickActor* Ticking = World->SpawnActor<ATestTickActor>();
	ATestNonTickingActor* NonTicking = World->SpawnActor<ATestNonTickingActor>();
	ASSERT_TRUE(Ticking && NonTicking);

	World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_EQ(Ticking->TickCount, 0);

	// Asking for the opposite of the present state makes the check work whichever state the class
	// starts in; asking for the same state would pass even if the setter took effect.
	const bool bWasEnabled = NonTicking->IsActorTickEnabled();
	NonTicking->SetActorTickEnabled(!bWasEnabled);
	EXPECT_EQ(NonTicking->IsActorTickEnabled(), bWasEnabled);
	World->BeginPlay();
	// Tried again once play has begun, in case registration would let the switch through.
	NonTicking->SetActorTickEnabled(true);
	World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_EQ(NonTicking->TickCount, 0);
	// Two frames ran, but the first came before BeginPlay, so the count is 1 and not 2.
	EXPECT_EQ(Ticking->TickCount, 1);
	EXPECT_TRUE(Ticking->IsActorTickEnabled());
}

// A tick function that can ever run is enabled from the start, before anything registers it, unless
// it starts disabled; what it is switched to before play is what registration at begin play keeps.
TEST_F(EngineTest, TickStateBeforePlayIsWhatPlayStartsWith)
{
	struct FRow
	{
		const char* Name;
		std::function<void(ATestTickActor*)> Prepare; // before BeginPlay
		bool bActorEnabledBeforePlay;
		bool bComponentEnabledBeforePlay;
		int32 ExpectedActorTicks;
		int32 ExpectedComponentTicks;
	};
	const FRow Rows[] = {
		{"as constructed", [](ATestTickActor*) {}, true, true, 1, 1},
		{"both start disabled",
			[](ATestTickActor* Actor) {
				Actor->PrimaryActorTick.bStartWithTickEnabled = false;
				Actor->TickingComponent->PrimaryComponentTick.bStartWithTickEnabled = false;
			},
			false, false, 0, 0},
		{"switched off before play",
			[](ATestTickActor* Actor) {
				Actor->SetActorTickEnabled(false);
				Actor->TickingComponent->SetComponentTickEnabled(false);
			},
			false, false, 0, 0},
		{"starts disabled, switched on before play",
			[](ATestTickActor* Actor) {
				// The explicit switch outranks the start flag: the flag says disabled, the call
				// says enabled, and the row expects one actor tick.
				Actor->PrimaryActorTick.bStartWithTickEnabled = false;
				Actor->SetActorTickEnabled(true);
			},
			true, true, 1, 1},
	};
	// The four rows run in a game world and again in an editor world, and the expectations are the
	// same for both.
	for (const EWorldType::Type WorldType : {EWorldType::Game, EWorldType::Editor})
	{
		for (const FRow& Row : Rows)
		{
			SCOPED_TRACE(WorldType == EWorldType::Game ? "game world" : "editor world");
			SCOPED_TRACE(Row.Name);
			UWorld* World = MakeWorld(WorldType);
			ATestTickActor* Actor = World->SpawnActor<ATestTickActor>();
			ASSERT_NE(Actor, nullptr);
			// Makes sure the enabled state read below comes from a tick function that nothing has
			// registered yet.
			ASSERT_FALSE(Actor->PrimaryActorTick.IsTickFunctionRegistered());
			Row.Prepare(Actor);
			EXPECT_EQ(Actor->IsActorTickEnabled(), Row.bActorEnabledBeforePlay);
			EXPECT_EQ(Actor->TickingComponent->IsComponentTickEnabled(), Row.bComponentEnabledBeforePlay);

			World->BeginPlay();
			// The same two expectations as before play: registration must neither re-enable a tick
			// nor switch one off.
			EXPECT_EQ(Actor->IsActorTickEnabled(), Row.bActorEnabledBeforePlay);
			EXPECT_EQ(Actor->TickingComponent->IsComponentTickEnabled(), Row.bComponentEnabledBeforePlay);
			World->Tick(LEVELTICK_All, 0.1f);
			EXPECT_EQ(Actor->TickCount, Row.ExpectedActorTicks);
			EXPECT_EQ(Actor->TickingComponent->TickCount, Row.ExpectedComponentTicks);
		}
	}

	// The same holds between a deferred spawn and its finish in a world that is already playing.
	UWorld* Playing = MakeWorld();
	Playing->BeginPlay();
	FActorSpawnParameters Deferred;
	// Deferral makes SpawnActor return before the spawn is finished, which leaves a gap in a
	// playing world where the tick can still be switched.
	Deferred.bDeferConstruction = true;
	ATestTickActor* Late = Playing->SpawnActor<ATestTickActor>(ATestTickActor::StaticClass(), FTransform::Identity, Deferred);
	ASSERT_NE(Late, nullptr);
	EXPECT_TRUE(Late->IsActorTickEnabled());
	Late->SetActorTickEnabled(false);
	Late->FinishSpawning(FTransform::Identity);
	ASSERT_TRUE(Late->HasActorBegunPlay());
	Playing->Tick(LEVELTICK_All, 0.1f);
	EXPECT_FALSE(Late->IsActorTickEnabled());
	EXPECT_EQ(Late->TickCount, 0);
	// The component was left alone and ticks once, which shows that the actor's 0 comes from its
	// own switch and not from the world passing it over.
	EXPECT_EQ(Late->TickingComponent->TickCount, 1);
}

// A tick interval gathers the frames' time into one tick.
TEST_F(EngineTest, TickIntervalGathersFrames)
{
	UWorld* World = MakeWorld();
	ATestTickActor* Actor = World->SpawnActor<ATestTickActor>();
	ASSERT_NE(Actor, nullptr);
	Actor->SetActorTickInterval(1.0f);
	World->BeginPlay();
	World->Tick(LEVELTICK_All, 0.4f);
	World->Tick(LEVELTICK_All, 0.4f);
	EXPECT_EQ(Actor->TickCount, 0);
	// After two frames 0.8 s have gathered, short of the 1.0 s interval. This one makes 1.2 s, so
	// the actor ticks once and receives the whole 1.2, not 1.0 or the last 0.4.
	World->Tick(LEVELTICK_All, 0.4f);
	EXPECT_EQ(Actor->TickCount, 1);
	EXPECT_NEAR(Actor->LastDeltaSeconds, 1.2f, 1.e-5f);
	// The interval belongs to the actor's tick alone; its component still ticks on all three
	// frames.
	EXPECT_EQ(Actor->TickingComponent->TickCount, 3);
}

// Game time follows the ticks and stands still while paused; real time always runs.
TEST_F(EngineTest, WorldClocksFollowTheTicks)
{
	UWorld* World = MakeWorld();
	World->BeginPlay();
	World->Tick(LEVELTICK_All, 0.5f);
	World->Tick(LEVELTICK_TimeOnly, 0.25f);
	World->Tick(LEVELTICK_PauseTick, 1.0f);
	// Game time is 0.5 + 0.25 = 0.75, as the paused second is left out; real time is 0.5 + 0.25 +
	// 1.0 = 1.75. The delta is that of the latest frame, even though it was a paused one.
	EXPECT_FLOAT_EQ(World->GetTimeSeconds(), 0.75f);
	EXPECT_FLOAT_EQ(World->GetRealTimeSeconds(), 1.75f);
	EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), 1.0f);
}
