/*
 * Runs a world from creation to teardown: it sets up the persistent level and the line batchers,
 * begins and ends play, advances the clocks, runs the tick groups and expires life spans.
 * Callbacks may spawn or destroy actors at almost any point, so actor lists are walked by index
 * under FActorIterationLock, and their gaps are closed when the outermost lock ends. Once
 * bIsTearingDown is set, BeginPlay and Tick return at once.
 */
#include "Engine/World.h"

#include "Components/LineBatchComponent.h"
#include "Engine/Engine.h"
#include "Engine/Level.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"

DEFINE_LOG_CATEGORY(LogSpawn);
DEFINE_LOG_CATEGORY(LogWorld);

FActorSpawnParameters::FActorSpawnParameters()
	: Name(NAME_None)
	, Template(nullptr)
	, Owner(nullptr)
	, Instigator(nullptr)
	, OverrideLevel(nullptr)
#if WITH_EDITOR
	, OverridePackage(nullptr)
	, OverrideParentComponent(nullptr)
#endif
	, SpawnCollisionHandlingOverride(ESpawnActorCollisionHandlingMethod::Undefined)
	, bRemoteOwned(false)
	, bNoFail(false)
	, bDeferConstruction(false)
	, bAllowDuringConstructionScript(false)
#if WITH_EDITOR
	, bTemporaryEditorActor(false)
	, bHideFromSceneOutliner(false)
	, bCreateActorPackage(false)
#endif
	, NameMode(ESpawnActorNameMode::Required_Fatal)
	, ObjectFlags(RF_Transactional)
{
}

UWorld::UWorld(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, PersistentLevel(nullptr)
	, LineBatcher(nullptr)
	, PersistentLineBatcher(nullptr)
	, ForegroundLineBatcher(nullptr)
	, WorldType(EWorldType::None)
	, bIsTearingDown(false)
	, CurrentLevel(nullptr)
	, TimeSeconds(0.0f)
	, UnpausedTimeSeconds(0.0f)
	, RealTimeSeconds(0.0f)
	, DeltaTimeSeconds(0.0f)
	, bBegunPlay(false)
	, bIsInformedEngine(false)
	, ConstructionScriptDepth(0)
	, ActorIterationDepth(0)
{
}

// ---- creation and destruction --------------------------------------------------------------------

namespace
{
	// "/Temp/Untitled_1", "/Temp/Untitled_2", ...: the first name no package has.
	FString MakeUntitledPackageName()
	{
		// The counter is shared by all calls and only rises, so a number tried once is not tried
		// again even if its package is gone.
		static int32 NextNumber = 1;
		for (;;)
		{
			FString Candidate = FString::Printf(TEXT("/Temp/Untitled_%d"), NextNumber++);
			if (!FindPackage(nullptr, *Candidate))
			{
				return Candidate;
			}
		}
	}

	FString ShortPackageName(const FString& LongName)
	{
		int32 LastSlash = INDEX_NONE;
		// "/Temp/Untitled_3" gives "Untitled_3"; a name without a slash is returned whole.
		return LongName.FindLastChar(TEXT('/'), LastSlash) ? LongName.RightChop(LastSlash + 1) : LongName;
	}

	// Each actor of each of the world's levels, under the world's iteration lock. By index, so that
	// actors added on the way (spawned by another actor's BeginPlay) are visited in turn.
	template <typename TVisit>
	void ForEachLevelActor(const UWorld* World, TVisit Visit)
	{
		UWorld::FActorIterationLock Lock(World);
		const TArray<ULevel*>& Levels = World->GetLevels();
		for (int32 LevelIndex = 0; LevelIndex < Levels.Num(); ++LevelIndex)
		{
			ULevel* Level = Levels[LevelIndex];
			// Num() is read again on each pass, which is what brings appended actors into the
			// walk. Removed actors leave null slots, skipped below.
			for (int32 Index = 0; Level && Index < Level->Actors.Num(); ++Index)
			{
				if (AActor* Actor = Level->Actors[Index])
				{
					Visit(Actor);
				}
			}
		}
	}
} // namespace

UWorld* UWorld::CreateWorld(const EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName,
	UPackage* InWorldPackage, bool bAddToRoot, ERHIFeatureLevel::Type InFeatureLevel, const InitializationValues* InIVS,
	bool bInSkipInitWorld)
{
	(void)InFeatureLevel;
	(void)InIVS;
	(void)bInSkipInitWorld;
	UPackage* WorldPackage = InWorldPackage ? InWorldPackage : CreatePackage(*MakeUntitledPackageName());
	if (InWorldType == EWorldType::PIE)
	{
		WorldPackage->SetPackageFlags(PKG_PlayInEditor);
	}
	WorldPackage->SetPackageFlags(PKG_ContainsMap);

	const FName Name = WorldName.IsNone() ? FName(*ShortPackageName(WorldPackage->GetName())) : WorldName;
	UWorld* NewWorld = NewObject<UWorld>(WorldPackage, Name, RF_Transactional);
	NewWorld->WorldType = InWorldType;
	if (bAddToRoot)
	{
		NewWorld->AddToRoot();
	}
	NewWorld->InitializeNewWorld();
	if (bInformEngineOfWorld)
	{
		// Remembered so that DestroyWorld tells the engine even when its own argument is false.
		NewWorld->bIsInformedEngine = true;
		UEngine::GetOrCreateEngine()->WorldAdded(NewWorld);
	}
	return NewWorld;
}

void UWorld::InitializeNewWorld()
{
	// The level and the batchers have the world as their outer, which is how DestroyWorld reaches
	// them when it marks everything inside.
	PersistentLevel = NewObject<ULevel>(this, FName(TEXT("PersistentLevel")), RF_Transactional);
	PersistentLevel->OwningWorld = this;
	Levels.Add(PersistentLevel);
	CurrentLevel = PersistentLevel;

	LineBatcher = NewObject<ULineBatchComponent>(this, FName(TEXT("LineBatcher")), RF_Transient);
	PersistentLineBatcher = NewObject<ULineBatchComponent>(this, FName(TEXT("PersistentLineBatcher")), RF_Transient);
	ForegroundLineBatcher = NewObject<ULineBatchComponent>(this, FName(TEXT("ForegroundLineBatcher")), RF_Transient);
}

void UWorld::EndPlayOfAllActors(EEndPlayReason::Type Reason)
{
	ForEachLevelActor(this, [Reason](AActor* Actor) { Actor->RouteEndPlay(Reason); });
}

void UWorld::DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld)
{
	(void)NewWorld;
	// Both conditions are needed: a world that was only marked pending kill elsewhere still gets
	// its full teardown.
	if (bIsTearingDown && IsPendingKill())
	{
		return;
	}
	if (bBegunPlay)
	{
		// Play ends first, while the actors still have their components and tick functions, which
		// the walk below takes away.
		EndPlayOfAllActors(WorldType == EWorldType::PIE ? EEndPlayReason::EndPlayInEditor : EEndPlayReason::LevelTransition);
	}
	bIsTearingDown = true;
	bBegunPlay = false;
	ForEachLevelActor(this, [](AActor* Actor) {
		Actor->RegisterAllActorTickFunctions(false, true);
		Actor->UnregisterAllComponents();
	});
	// Everything inside the world goes with it at the next garbage collection.
	ForEachObjectWithOuter(this, [](UObject* Object) { Object->MarkPendingKill(); }, true);
	if ((bInformEngineOfWorld || bIsInformedEngine) && GEngine)
	{
		GEngine->WorldDestroyed(this);
	}
	bIsInformedEngine = false;
	RemoveFromRoot();
	MarkPendingKill();
}

// ---- levels and kinds ----------------------------------------------------------------------------

bool UWorld::SetCurrentLevel(ULevel* InLevel)
{
	if (InLevel && !Levels.Contains(InLevel))
	{
		return false;
	}
	// Null selects the persistent level, while a level of another world has been refused above and
	// changes nothing.
	CurrentLevel = InLevel ? InLevel : PersistentLevel;
	return true;
}

bool UWorld::IsGameWorld() const
{
	return WorldType == EWorldType::Game || WorldType == EWorldType::PIE || WorldType == EWorldType::GamePreview
		|| WorldType == EWorldType::GameRPC;
}

bool UWorld::IsEditorWorld() const
{
	// PIE is in this list and in that of IsGameWorld, so the two tests do not exclude each other.
	return WorldType == EWorldType::Editor || WorldType == EWorldType::EditorPreview || WorldType == EWorldType::PIE;
}

// ---- iteration lock ------------------------------------------------------------------------------

UWorld::FActorIterationLock::FActorIterationLock(const UWorld* InWorld)
	: World(const_cast<UWorld*>(InWorld))
{
	if (World)
	{
		// Locks may nest, so a depth is counted, and each BeginWalk here is paired with an EndWalk
		// in the destructor.
		++World->ActorIterationDepth;
		for (ULevel* Level : World->Levels)
		{
			if (Level)
			{
				Level->GetTickFunctions().BeginWalk();
			}
		}
	}
}

UWorld::FActorIterationLock::~FActorIterationLock()
{
	if (!World)
	{
		return;
	}
	--World->ActorIterationDepth;
	for (ULevel* Level : World->Levels)
	{
		if (Level)
		{
			Level->GetTickFunctions().EndWalk();
			// Catches up on compaction put off during the walk, once at least half of the slots
			// are empty: 5 actors in 10 slots qualify, 6 do not.
			if (World->ActorIterationDepth == 0 && Level->Actors.Num() > 0 && Level->GetNumActors() * 2 <= Level->Actors.Num())
			{
				Level->CompactActors();
			}
		}
	}
}

// ---- play and time -------------------------------------------------------------------------------

void UWorld::BeginPlay()
{
	if (bBegunPlay || bIsTearingDown)
	{
		return;
	}
	// Actors spawned by another actor's BeginPlay are appended to the list and begin in turn.
	ForEachLevelActor(this, [](AActor* Actor) {
		// A deferred spawn that has not finished begins play when it does.
		if (Actor->IsActorInitialized())
		{
			Actor->DispatchBeginPlay();
		}
	});
	// Set after the walk, so actors that begin play still see a world that has not begun.
	bBegunPlay = true;
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	if (bIsTearingDown)
	{
		return;
	}
	// Lines of the previous frame are gone.
	if (LineBatcher)
	{
		LineBatcher->Flush();
	}
	const bool bIsPaused = TickType == LEVELTICK_PauseTick;
	DeltaTimeSeconds = DeltaSeconds;
	RealTimeSeconds += DeltaSeconds;
	// Under pause only real time moves on. TimeSeconds stands still, so life spans, which are
	// measured against it, do not run down.
	if (!bIsPaused)
	{
		TimeSeconds += DeltaSeconds;
		UnpausedTimeSeconds += DeltaSeconds;
	}

	if (TickType != LEVELTICK_TimeOnly)
	{
		// Held over all groups and released before life spans expire. A time-only tick skips this
		// block but still expires life spans.
		FActorIterationLock Lock(this);
		for (int32 Group = TG_PrePhysics; Group < TG_MAX; ++Group)
		{
			RunTickGroup(ETickingGroup(Group), TickType, DeltaSeconds);
		}
	}

	if (!bIsPaused)
	{
		ExpireLifeSpans();
	}

	if (PersistentLineBatcher && !bIsPaused)
	{
		PersistentLineBatcher->TickComponent(DeltaSeconds, TickType, nullptr);
	}
}

void UWorld::ExpireLifeSpans()
{
	if (LifeSpanActors.Num() == 0)
	{
		return;
	}
	// Expiring may destroy actors and set new life spans: work on what is due now.
	TArray<AActor*> Due;
	// Going backwards, RemoveAt does not shift entries still to be visited. Inserting at the front
	// restores list order: due entries 1 and 4 are found as 4, 1 and end up as 1, 4.
	for (int32 Index = LifeSpanActors.Num() - 1; Index >= 0; --Index)
	{
		AActor* Actor = LifeSpanActors[Index].Get();
		if (!Actor || Actor->LifeSpanExpireTime < 0.f)
		{
			LifeSpanActors.RemoveAt(Index);
		}
		else if (Actor->LifeSpanExpireTime <= TimeSeconds)
		{
			// Cleared before LifeSpanExpired is called, so a new life span set in there is not
			// overwritten.
			Actor->LifeSpanExpireTime = -1.f;
			LifeSpanActors.RemoveAt(Index);
			Due.Insert(Actor, 0);
		}
	}
	for (AActor* Actor : Due)
	{
		// An actor earlier in Due may have destroyed this one when it expired.
		if (IsValid(Actor) && !Actor->IsActorBeingDestroyed())
		{
			Actor->LifeSpanExpired();
		}
	}
}

void UWorld::RunTickGroup(ETickingGroup Group, ELevelTick TickType, float DeltaSeconds)
{
	const bool bIsPaused = TickType == LEVELTICK_PauseTick;
	for (int32 LevelIndex = 0; LevelIndex < Levels.Num(); ++LevelIndex)
	{
		ULevel* Level = Levels[LevelIndex];
		if (!Level)
		{
			continue;
		}
		FLevelTickFunctions& Functions = Level->GetTickFunctions();
		// Functions registered during this group run from the next frame on.
		const int32 NumSlots = Functions.NumSlots();
		for (int32 Index = 0; Index < NumSlots; ++Index)
		{
			FTickFunction* Function = Functions.GetSlot(Index);
			// Each group goes through the whole list and picks its own functions. Slots can be
			// empty, and under pause only functions with bTickEvenWhenPaused run.
			if (Function && Function->TickGroup == Group && Function->IsTickFunctionEnabled()
				&& (!bIsPaused || Function->bTickEvenWhenPaused))
			{
				Function->RunTick(DeltaSeconds, TickType);
			}
		}
	}
}
