// The engine API ordinary gameplay code reaches first: worlds through outers, hidden actors, tags,
// life spans on world time, shape components in the collision model, hit results, easing, curves,
// on-screen messages, empty functions and editor graphs.
#include "EngineTestFixture.h"
#include "GameplayTestTypes.h"

#include "Curves/CurveFloat.h"
#include "Engine/Engine.h"
#include "Engine/EngineTypes.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMeshActor.h"
#include "Host/OutputDeviceCapture.h"
#include "Templates/Function.h"

namespace
{
	TEST_F(EngineTest, ObjectsFindTheirWorldThroughTheirOuters)
	{
		UWorld* World = MakeWorld();
		ATestBoxActor* Actor = World->SpawnActor<ATestBoxActor>();
		ASSERT_NE(Actor, nullptr);
		// A plain object made inside an actor (or inside a component) is in the actor's world.
		UObject* Inner = NewObject<UEdGraph>(Actor);
		// Two steps away from the actor, so the lookup has to climb the whole chain and not just
		// the direct outer.
		UObject* Deeper = NewObject<UEdGraphNode>(Inner);
		UObject* InComponent = NewObject<UEdGraphNode>(Actor->Box);
		EXPECT_EQ(Actor->GetWorld(), World);
		EXPECT_EQ(Actor->Box->GetWorld(), World);
		EXPECT_EQ(Inner->GetWorld(), World);
		EXPECT_EQ(Deeper->GetWorld(), World);
		EXPECT_EQ(InComponent->GetWorld(), World);
		// Without an outer the object goes into the transient package, which belongs to no world.
		EXPECT_EQ(NewObject<UEdGraph>()->GetWorld(), nullptr);
		// The class default object is a template that was never spawned into a world.
		EXPECT_EQ(GetDefault<ATestBoxActor>()->GetWorld(), nullptr);
	}

	TEST_F(EngineTest, HiddenActorsAndTags)
	{
		UWorld* World = MakeWorld();
		ATestBoxActor* Actor = World->SpawnActor<ATestBoxActor>();
		ASSERT_NE(Actor, nullptr);
		EXPECT_FALSE(Actor->IsHidden());
		Actor->SetActorHiddenInGame(true);
		EXPECT_TRUE(Actor->IsHidden());
		FBoolProperty* Hidden = FindFProperty<FBoolProperty>(AActor::StaticClass(), TEXT("bHidden"));
		ASSERT_NE(Hidden, nullptr);
		// The flag is a bitfield sharing its byte with others, so reflection has to read it
		// through a mask. The two reads below check that the mask picks the same bit that
		// SetActorHiddenInGame writes.
		EXPECT_FALSE(Hidden->IsNativeBool());
		EXPECT_TRUE(Hidden->GetPropertyValue_InContainer(Actor));
		Actor->SetActorHiddenInGame(false);
		EXPECT_FALSE(Hidden->GetPropertyValue_InContainer(Actor));

		Actor->Tags.Add(TEXT("Enemy"));
		EXPECT_TRUE(Actor->ActorHasTag(TEXT("Enemy")));
		EXPECT_TRUE(Actor->ActorHasTag(TEXT("enemy"))) << "names compare without case";
		EXPECT_FALSE(Actor->ActorHasTag(TEXT("Friend")));
		Actor->Tags.Add(NAME_None);
		// None is in the list by now, yet the answer is still false: None means "no tag" and never
		// matches.
		EXPECT_FALSE(Actor->ActorHasTag(NAME_None));
	}

	TEST_F(EngineTest, LifeSpansRunOnWorldTime)
	{
		UWorld* World = MakeWorld();
		// Play must have begun in the world, so that finishing the deferred spawn further down
		// also begins play for that actor.
		World->BeginPlay();
		ATestBoxActor* Short = World->SpawnActor<ATestBoxActor>(FVector(0.0f, 0.0f, 0.0f), FRotator::ZeroRotator);
		ATestBoxActor* Cancelled = World->SpawnActor<ATestBoxActor>(FVector(1000.0f, 0.0f, 0.0f), FRotator::ZeroRotator);
		ASSERT_NE(Short, nullptr);
		ASSERT_NE(Cancelled, nullptr);
		EXPECT_EQ(Short->GetLifeSpan(), 0.0f);
		Short->SetLifeSpan(1.0f);
		Cancelled->SetLifeSpan(0.5f);
		// Zero cancels the countdown. Left at 0.5, it would run out in the first tick of 0.6.
		Cancelled->SetLifeSpan(0.0f);
		EXPECT_FLOAT_EQ(Short->GetLifeSpan(), 1.0f);

		World->Tick(LEVELTICK_All, 0.6f);
		// 1.0 - 0.6 leaves 0.4.
		EXPECT_NEAR(Short->GetLifeSpan(), 0.4f, 1e-5f);
		// Paused time does not count.
		World->Tick(LEVELTICK_PauseTick, 5.0f);
		EXPECT_FALSE(Short->IsActorBeingDestroyed());
		// Counted time is now 0.6 + 0.5 = 1.1, past the span of 1.0; the five paused seconds added
		// nothing.
		World->Tick(LEVELTICK_All, 0.5f);
		EXPECT_EQ(Short->Expirations, 1);
		EXPECT_TRUE(Short->IsActorBeingDestroyed());
		EXPECT_FALSE(Cancelled->IsActorBeingDestroyed());
		EXPECT_EQ(Cancelled->Expirations, 0);

		// InitialLifeSpan takes effect when play begins for the actor.
		FActorSpawnParameters Deferred;
		// Deferring leaves a gap in which InitialLifeSpan can be set on this one instance before
		// its play begins.
		Deferred.bDeferConstruction = true;
		ATestBoxActor* Timed = World->SpawnActor<ATestBoxActor>(ATestBoxActor::StaticClass(), FVector(-1000.0f, 0.0f, 0.0f),
			FRotator::ZeroRotator, Deferred);
		ASSERT_NE(Timed, nullptr);
		Timed->InitialLifeSpan = 0.25f;
		Timed->FinishSpawning(FTransform(FVector(-1000.0f, 0.0f, 0.0f)));
		EXPECT_FLOAT_EQ(Timed->GetLifeSpan(), 0.25f);
		// 0.3 is past the initial span of 0.25.
		World->Tick(LEVELTICK_All, 0.3f);
		EXPECT_TRUE(Timed->IsActorBeingDestroyed());
	}

	TEST_F(EngineTest, ShapeComponentsBlockSpawnsWithTheirBounds)
	{
		UWorld* World = MakeWorld();
		ATestBoxActor* Blocker = World->SpawnActor<ATestBoxActor>();
		ASSERT_NE(Blocker, nullptr);
		EXPECT_EQ(Blocker->Box->GetUnscaledBoxExtent(), FVector(100.0f, 100.0f, 100.0f));
		// The radius is the half diagonal of the box, 100 * sqrt(3), about 173.2, and so reaches
		// beyond its faces.
		EXPECT_FLOAT_EQ(Blocker->Box->GetCollisionRadius(), FVector(100.0f, 100.0f, 100.0f).Size());
		// The actor's constructor sizes only the box, so 32 is the component's own default.
		EXPECT_FLOAT_EQ(Blocker->Sphere->GetUnscaledSphereRadius(), 32.0f);
		// The radius comes first: 40 with a half height of 10 would be an impossible capsule, so
		// the half height is raised to 40.
		Blocker->Capsule->SetCapsuleSize(40.0f, 10.0f);
		EXPECT_FLOAT_EQ(Blocker->Capsule->GetUnscaledCapsuleHalfHeight(), 40.0f) << "the half height is at least the radius";
		EXPECT_TRUE(Blocker->Box->IsQueryCollisionEnabled());

		struct FSpawnCase
		{
			const char* Name;
			FVector Location;
			bool bSpawns;
		};
		// At 150 the spawn point is past the box face at 100 but within the radius of 173.2
		// checked above. The last case does spawn, but at 2000 it stays clear of the later checks
		// at the origin.
		const FSpawnCase Cases[] = {
			{"at the box", FVector(0.0f, 0.0f, 0.0f), false},
			{"inside the box's bounds", FVector(150.0f, 0.0f, 0.0f), false},
			{"far from the box", FVector(2000.0f, 0.0f, 0.0f), true},
		};
		for (const FSpawnCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			FActorSpawnParameters Parameters;
			Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding;
			AActor* Spawned = World->SpawnActor(AStaticMeshActor::StaticClass(), &Case.Location, nullptr, Parameters);
			EXPECT_EQ(Spawned != nullptr, Case.bSpawns);
		}

		// Every shape blocks on its own; with all of them off the place is free.
		Blocker->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		// The sphere and capsule are attached to the box without an offset, so they still cover
		// the origin.
		FActorSpawnParameters StillBlocked;
		StillBlocked.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding;
		const FVector AtBlocker(0.0f, 0.0f, 0.0f);
		EXPECT_EQ(World->SpawnActor(AStaticMeshActor::StaticClass(), &AtBlocker, nullptr, StillBlocked), nullptr) << "the sphere and capsule";
		Blocker->Sphere->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		// With box and sphere off, the capsule alone decides the next two spawns. QueryOnly keeps
		// it visible to the spawn check.
		Blocker->Capsule->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
		EXPECT_EQ(World->SpawnActor(AStaticMeshActor::StaticClass(), &AtBlocker, nullptr, StillBlocked), nullptr) << "queries still block";
		// The spawn check is a query, so a shape that takes part only in physics no longer stops
		// it.
		Blocker->Capsule->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);
		FActorSpawnParameters Parameters;
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding;
		const FVector Origin(0.0f, 0.0f, 0.0f);
		EXPECT_NE(World->SpawnActor(AStaticMeshActor::StaticClass(), &Origin, nullptr, Parameters), nullptr);
	}

	TEST_F(EngineTest, ShapesOverlapWhatTheirBoundsReach)
	{
		UWorld* World = MakeWorld();
		ATestBoxActor* First = World->SpawnActor<ATestBoxActor>(FVector(0.0f, 0.0f, 0.0f), FRotator::ZeroRotator);
		FActorSpawnParameters Always;
		// The actors are meant to overlap, so the spawn must not be refused or moved for that
		// reason.
		Always.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		// The boxes span -100 to 100 and 50 to 250 along X, so they share the stretch from 50 to
		// 100.
		ATestBoxActor* Near = World->SpawnActor<ATestBoxActor>(ATestBoxActor::StaticClass(), FVector(150.0f, 0.0f, 0.0f),
			FRotator::ZeroRotator, Always);
		ATestBoxActor* Far = World->SpawnActor<ATestBoxActor>(ATestBoxActor::StaticClass(), FVector(5000.0f, 0.0f, 0.0f),
			FRotator::ZeroRotator, Always);
		AStaticMeshActor* Mesh = World->SpawnActor<AStaticMeshActor>(AStaticMeshActor::StaticClass(), FVector(100.0f, 0.0f, 0.0f),
			FRotator::ZeroRotator, Always);
		ASSERT_NE(First, nullptr);
		ASSERT_NE(Near, nullptr);
		ASSERT_NE(Far, nullptr);
		ASSERT_NE(Mesh, nullptr);

		EXPECT_TRUE(First->Box->IsOverlappingActor(Near));
		EXPECT_TRUE(First->IsOverlappingActor(Near));
		EXPECT_FALSE(First->IsOverlappingActor(Far));
		EXPECT_FALSE(First->Box->IsOverlappingComponent(First->Sphere)) << "an actor does not overlap itself";
		// A static mesh actor generates no overlap events (as the engine's), until asked to.
		TArray<AActor*> Overlapping;
		First->GetOverlappingActors(Overlapping);
		// Only Near is found. Mesh stands at 100, within reach, but is left out because it
		// generates no overlap events.
		EXPECT_EQ(Overlapping.Num(), 1);
		EXPECT_FALSE(Overlapping.Contains(Mesh));
		Mesh->GetStaticMeshComponent()->SetGenerateOverlapEvents(true);
		First->GetOverlappingActors(Overlapping);
		EXPECT_EQ(Overlapping.Num(), 2);
		EXPECT_TRUE(Overlapping.Contains(Near));
		EXPECT_TRUE(Overlapping.Contains(Mesh));
		// The count drops from 2 to 1, so a call replaces what the array held instead of adding to
		// it. The class filter drops Mesh.
		First->GetOverlappingActors(Overlapping, ATestBoxActor::StaticClass());
		ASSERT_EQ(Overlapping.Num(), 1);
		EXPECT_EQ(Overlapping[0], Near);

		// Either side can opt out: no overlap events, no query collision.
		for (UPrimitiveComponent* Shape : TArray<UPrimitiveComponent*>{Near->Box, Near->Sphere, Near->Capsule})
		{
			// All three shapes have to opt out, since any one left on could still report the
			// overlap.
			Shape->SetGenerateOverlapEvents(false);
		}
		EXPECT_FALSE(First->IsOverlappingActor(Near));
		// One shape is enough to bring the overlap back.
		Near->Box->SetGenerateOverlapEvents(true);
		EXPECT_TRUE(First->IsOverlappingActor(Near));
		// The switch on the actor wins over its components: the box still generates overlap
		// events, yet nothing overlaps.
		Near->SetActorEnableCollision(false);
		EXPECT_FALSE(First->IsOverlappingActor(Near));
	}

	TEST_F(EngineTest, HitResultsStartEmptyAndNameWhatWasHit)
	{
		UWorld* World = MakeWorld();
		ATestBoxActor* Actor = World->SpawnActor<ATestBoxActor>();
		FHitResult Empty;
		// Time is a fraction of the trace, so 1 means it ran to its end without a hit.
		EXPECT_FLOAT_EQ(Empty.Time, 1.0f);
		EXPECT_FALSE(Empty.bBlockingHit);
		EXPECT_EQ(Empty.FaceIndex, INDEX_NONE);
		EXPECT_EQ(Empty.GetActor(), nullptr);
		EXPECT_FALSE(Empty.IsValidBlockingHit());

		FHitResult Hit(Actor, Actor->Box, FVector(1.0f, 2.0f, 3.0f), FVector(0.0f, 0.0f, 1.0f));
		Hit.bBlockingHit = true;
		// The two names differ so that the swap in GetReversedHit shows.
		Hit.BoneName = TEXT("Other");
		Hit.MyBoneName = TEXT("Mine");
		EXPECT_EQ(Hit.GetActor(), Actor);
		EXPECT_EQ(Hit.GetComponent(), Actor->Box);
		EXPECT_TRUE(Hit.IsValidBlockingHit());
		// bBlockingHit stays true, but a hit that starts in penetration does not count as a valid
		// blocking one.
		Hit.bStartPenetrating = true;
		EXPECT_FALSE(Hit.IsValidBlockingHit());
		// The reversed hit tells it from the other side: the normal is negated and the two bone
		// names trade places.
		const FHitResult Reversed = Hit.GetReversedHit();
		EXPECT_EQ(Reversed.ImpactNormal, FVector(0.0f, 0.0f, -1.0f));
		EXPECT_EQ(Reversed.BoneName, FName(TEXT("Mine")));

		FHitResult Traced(FVector(0.0f, 0.0f, 0.0f), FVector(10.0f, 0.0f, 0.0f));
		Traced.bBlockingHit = true;
		// Reset clears the hit and takes the new time but keeps the ends of the trace.
		Traced.Reset(0.5f);
		EXPECT_FALSE(Traced.bBlockingHit);
		EXPECT_FLOAT_EQ(Traced.Time, 0.5f);
		EXPECT_EQ(Traced.TraceEnd, FVector(10.0f, 0.0f, 0.0f));

		// Reflected, weak references included: a destroyed actor reads as gone.
		UScriptStruct* Struct = FHitResult::StaticStruct();
		ASSERT_NE(Struct, nullptr);
		EXPECT_NE(FindFProperty<FWeakObjectProperty>(Struct, TEXT("Actor")), nullptr);
		EXPECT_NE(FindFProperty<FBoolProperty>(Struct, TEXT("bBlockingHit")), nullptr);
		Actor->Destroy();
		CollectGarbage(RF_NoFlags);
		// Hit is a local that the collector does not know about. Its weak reference is what makes
		// this read null and not a dangling pointer.
		EXPECT_EQ(Hit.GetActor(), nullptr);
	}

	TEST(GameplayMathTest, EasingRunsFromAToB)
	{
		using FEase = float (*)(float);
		struct FEaseCase
		{
			const char* Name;
			// A plain function pointer is enough because the lambdas in the table capture nothing.
			FEase Ease;
			bool bSlowStart; // below the straight line at a quarter
		};
		// With exponent 2, EaseIn gives 10 * 0.0625 = 0.625 at a quarter and EaseOut gives 10 * (1
		// - 0.5625) = 4.375; the straight line gives 2.5. The InOut curves count as slow starters
		// because a quarter falls in their first, accelerating half.
		const FEaseCase Cases[] = {
			{"EaseIn", [](float Alpha) { return FMath::InterpEaseIn(0.0f, 10.0f, Alpha, 2.0f); }, true},
			{"EaseOut", [](float Alpha) { return FMath::InterpEaseOut(0.0f, 10.0f, Alpha, 2.0f); }, false},
			{"EaseInOut", [](float Alpha) { return FMath::InterpEaseInOut(0.0f, 10.0f, Alpha, 2.0f); }, true},
			{"SinIn", [](float Alpha) { return FMath::InterpSinIn(0.0f, 10.0f, Alpha); }, true},
			{"SinOut", [](float Alpha) { return FMath::InterpSinOut(0.0f, 10.0f, Alpha); }, false},
			{"SinInOut", [](float Alpha) { return FMath::InterpSinInOut(0.0f, 10.0f, Alpha); }, true},
			{"ExpoIn", [](float Alpha) { return FMath::InterpExpoIn(0.0f, 10.0f, Alpha); }, true},
			{"ExpoOut", [](float Alpha) { return FMath::InterpExpoOut(0.0f, 10.0f, Alpha); }, false},
			{"ExpoInOut", [](float Alpha) { return FMath::InterpExpoInOut(0.0f, 10.0f, Alpha); }, true},
			{"CircularIn", [](float Alpha) { return FMath::InterpCircularIn(0.0f, 10.0f, Alpha); }, true},
			{"CircularOut", [](float Alpha) { return FMath::InterpCircularOut(0.0f, 10.0f, Alpha); }, false},
			{"CircularInOut", [](float Alpha) { return FMath::InterpCircularInOut(0.0f, 10.0f, Alpha); }, true},
		};
		for (const FEaseCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			EXPECT_NEAR(Case.Ease(0.0f), 0.0f, 1e-5f);
			EXPECT_NEAR(Case.Ease(1.0f), 10.0f, 1e-5f);
			EXPECT_EQ(Case.Ease(0.25f) < 2.5f, Case.bSlowStart);
			// Every curve rises all the way.
			for (float Alpha = 0.05f; Alpha <= 1.0f; Alpha += 0.05f)
			{
				// The small tolerance absorbs float rounding. Alpha is a running sum that may miss
				// 1.0 exactly, which is why the end point has its own check above.
				EXPECT_LE(Case.Ease(Alpha - 0.05f), Case.Ease(Alpha) + 1e-5f) << Alpha;
			}
		}
		EXPECT_NEAR(FMath::InterpEaseInOut(0.0f, 10.0f, 0.5f, 3.0f), 5.0f, 1e-5f);
		// 0.5 squared is 0.25, applied to each component: 4 becomes 1 and 8 becomes 2.
		EXPECT_EQ(FMath::InterpEaseIn(FVector(0.0f, 0.0f, 0.0f), FVector(4.0f, 8.0f, 0.0f), 0.5f, 2.0f), FVector(1.0f, 2.0f, 0.0f));

		// Steps: Alpha falls to the step below, the last step is B.
		EXPECT_FLOAT_EQ(FMath::InterpStep(0.0f, 9.0f, 0.0f, 4), 0.0f);
		// Four steps have three intervals: 0.3 * 4 = 1.2 falls to 1, and 1/3 of 9 is 3. For 0.99,
		// 3.96 falls to 3, which is already B.
		EXPECT_FLOAT_EQ(FMath::InterpStep(0.0f, 9.0f, 0.3f, 4), 3.0f);
		EXPECT_FLOAT_EQ(FMath::InterpStep(0.0f, 9.0f, 0.99f, 4), 9.0f);
		EXPECT_FLOAT_EQ(FMath::InterpStep(0.0f, 9.0f, 1.0f, 4), 9.0f);
		// A single step has no interval to divide by, so the result stays at A.
		EXPECT_FLOAT_EQ(FMath::InterpStep(0.0f, 9.0f, 0.7f, 1), 0.0f);
	}

	TEST_F(EngineTest, FloatCurvesEvaluateTheirKeys)
	{
		UCurveFloat* Curve = NewObject<UCurveFloat>();
		// A curve without keys evaluates to 0.
		EXPECT_FLOAT_EQ(Curve->GetFloatValue(3.0f), 0.0f);
		// Keys go in out of order, at 2, 0 and 4, to show that the curve sorts them. Handles,
		// unlike indices, keep naming their key while others are inserted or removed.
		Curve->FloatCurve.AddKey(2.0f, 20.0f);
		const FKeyHandle First = Curve->FloatCurve.AddKey(0.0f, 0.0f);
		const FKeyHandle Last = Curve->FloatCurve.AddKey(4.0f, 0.0f);
		ASSERT_EQ(Curve->FloatCurve.GetNumKeys(), 3);
		EXPECT_FLOAT_EQ(Curve->FloatCurve.Keys[0].Time, 0.0f) << "keys stay sorted";
		struct FEvalCase
		{
			float Time;
			float Expected;
		};
		// The keys form a triangle, 0 to 20 and back to 0. Time 1 is half way up, so 10; times -1
		// and 9 lie outside and take the value of the nearest end key.
		const FEvalCase Linear[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 20.0f}, {3.0f, 10.0f}, {9.0f, 0.0f}};
		for (const FEvalCase& Case : Linear)
		{
			EXPECT_FLOAT_EQ(Curve->GetFloatValue(Case.Time), Case.Expected) << Case.Time;
		}
		Curve->FloatCurve.SetKeyInterpMode(First, RCIM_Constant);
		// A key's mode governs the stretch up to the next key: constant holds 0 until time 2,
		// where linear would give 15 here.
		EXPECT_FLOAT_EQ(Curve->GetFloatValue(1.5f), 0.0f);
		// Cubic with flat ends: half way between two keys is half way in value, but not a line.
		Curve->FloatCurve.SetKeyInterpMode(First, RCIM_Cubic);
		EXPECT_FLOAT_EQ(Curve->GetFloatValue(0.0f), 0.0f);
		// Linear would give 5. With flat tangents at both keys a cubic gives 20 * (3 * 0.25^2 - 2
		// * 0.25^3) = 3.125.
		EXPECT_LT(Curve->GetFloatValue(0.5f), 5.0f);
		// A key already sits at time 4, so it is changed in place: the count stays 3 and Last
		// remains valid.
		Curve->FloatCurve.UpdateOrAddKey(4.0f, 8.0f);
		EXPECT_FLOAT_EQ(Curve->FloatCurve.GetKey(Last).Value, 8.0f);
		EXPECT_EQ(Curve->FloatCurve.GetNumKeys(), 3);
		float MinValue = 0.0f;
		float MaxValue = 0.0f;
		Curve->GetValueRange(MinValue, MaxValue);
		EXPECT_FLOAT_EQ(MaxValue, 20.0f);
		Curve->FloatCurve.DeleteKey(First);
		EXPECT_FALSE(Curve->FloatCurve.IsKeyHandleValid(First));
		// The key at time 2 is now the first, so earlier times take its value of 20.
		EXPECT_FLOAT_EQ(Curve->GetFloatValue(0.0f), 20.0f);
	}

	TEST_F(EngineTest, OnScreenMessagesGoToTheLog)
	{
		UEngine* Engine = UEngine::GetOrCreateEngine();
		ASSERT_NE(Engine, nullptr);
		FOutputDeviceCapture Capture;
		// The key -1 means no key: the message is logged but cannot be looked up afterwards, as
		// the uint64(-1) check below shows.
		Engine->AddOnScreenDebugMessage(-1, 5.0f, FColor::Red, TEXT("hello from gameplay"));
		Engine->AddOnScreenDebugMessage(7, 5.0f, FColor::Green, TEXT("keyed"));
		EXPECT_TRUE(Capture.Contains(TEXT("hello from gameplay")));
		EXPECT_TRUE(Engine->OnScreenDebugMessageExists(7));
		EXPECT_FALSE(Engine->OnScreenDebugMessageExists(uint64(-1)));
		Engine->ClearOnScreenDebugMessages();
		EXPECT_FALSE(Engine->OnScreenDebugMessageExists(7));
	}

	TEST(GameplayCoreTest, EmptyFunctionsEqualNull)
	{
		TFunction<int32(int32)> Function;
		// Both operand orders and both operators are tried, since each form has to compile as well
		// as give the right answer.
		EXPECT_TRUE(Function == nullptr);
		EXPECT_TRUE(nullptr == Function);
		EXPECT_FALSE(Function != nullptr);
		Function = [](int32 Value) { return Value + 1; };
		EXPECT_TRUE(Function != nullptr);
		EXPECT_FALSE(nullptr == Function);
		TUniqueFunction<void()> Unique;
		EXPECT_TRUE(Unique == nullptr);
		// The buffer must hold more than the longest plain name, because a printed name can also
		// carry a number suffix.
		EXPECT_GT(FName::StringBufferSize, uint32(NAME_SIZE));
	}

	TEST_F(EngineTest, EditorGraphsAreReflectedObjects)
	{
		UClass* Graph = UEdGraph::StaticClass();
		ASSERT_NE(Graph, nullptr);
		// Reflected native classes live in the script package of their module, here Engine.
		EXPECT_EQ(Graph->GetPathName(), TEXT("/Script/Engine.EdGraph"));
		EXPECT_NE(FindFProperty<FArrayProperty>(Graph, TEXT("Nodes")), nullptr);
		UWorld* World = MakeWorld();
		ATestBoxActor* Actor = World->SpawnActor<ATestBoxActor>();
		UEdGraph* Made = NewObject<UEdGraph>(Actor);
		UEdGraphNode* Node = NewObject<UEdGraphNode>(Made);
		// Having the graph as its outer does not list the node; AddNode puts it into Nodes.
		Made->AddNode(Node);
		// EditorGraph is declared only under WITH_EDITORONLY_DATA, so this test needs a build that
		// defines it as true.
		Actor->EditorGraph = Made;
		EXPECT_TRUE(Made->bEditable);
		EXPECT_EQ(Made->Nodes.Num(), 1);
		EXPECT_TRUE(Made->RemoveNode(Node));
	}
} // namespace
