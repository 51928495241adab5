/*
 * Takes an actor from spawn to destruction and hands transform, tick, collision and overlap work
 * to its components. PostSpawnInitialize registers the components, and FinishSpawning then runs
 * construction, initialises the components and, in a world already playing, begins play; a
 * deferred spawn waits for a separate FinishSpawning call. Destroyed goes the other way, through
 * RouteEndPlay. ActorHasBegunPlay, bActorInitialized and bHasFinishedSpawning record how far the
 * actor has come and stop a stage from running twice. The root component holds the actor's place
 * in the world; without one, ActorTransform does.
 */
#include "GameFramework/Actor.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"

DEFINE_LOG_CATEGORY(LogActor);

AActor::AActor()
{
	InitializeActorDefaults();
}

AActor::AActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	InitializeActorDefaults();
}

void AActor::InitializeActorDefaults()
{
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	// While this is false, registration and SetActorTickEnabled both do nothing, so a subclass
	// that wants Tick must set it.
	PrimaryActorTick.bCanEverTick = false;
	PrimaryActorTick.bStartWithTickEnabled = true;
	SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	RootComponent = nullptr;
	Owner = nullptr;
	Instigator = nullptr;
	bActorEnableCollision = true;
	bHidden = false;
	InitialLifeSpan = 0.f;
	// A negative time means no expiry is set; GetLifeSpan then answers 0.
	LifeSpanExpireTime = -1.f;
	ActorTransform = FTransform::Identity;
	ActorListIndex = INDEX_NONE;
	ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
	bActorInitialized = false;
	bActorIsBeingDestroyed = false;
	bHasFinishedSpawning = false;
	bRunningUserConstructionScript = false;
}

void AActor::BeginDestroy()
{
	// Freed without DestroyActor (its world was collected): drop out of the level's lists.
	RegisterAllActorTickFunctions(false, false);
	if (ULevel* Level = GetLevel())
	{
		// A level whose own destruction has begun is left alone, since both may go in the same
		// collection.
		if (!Level->HasAnyFlags(RF_BeginDestroyed))
		{
			Level->RemoveActorFromList(this);
		}
	}
	Super::BeginDestroy();
}

// True for classes without the native flag. It gates the Receive events and the construction
// script, so native classes skip those calls.
bool AActor::IsScriptClassInstance() const
{
	const UClass* Class = GetClass();
	return Class && !Class->HasAnyClassFlags(CLASS_Native);
}

// ---- world and level -----------------------------------------------------------------------------

UWorld* AActor::GetWorld() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	const ULevel* Level = GetLevel();
	return Level ? Level->OwningWorld : nullptr;
}

ULevel* AActor::GetLevel() const
{
	// Actors sit directly in their level; check that first.
	if (ULevel* Level = Cast<ULevel>(GetOuter()))
	{
		return Level;
	}
	// Otherwise walks up the chain of outers to the nearest level, or null if there is none.
	return GetTypedOuter<ULevel>();
}

// ---- play ----------------------------------------------------------------------------------------

void AActor::DispatchBeginPlay(bool bFromLevelStreaming)
{
	(void)bFromLevelStreaming;
	// Repeated calls stop here, as do calls while BeginPlay is still running. Past this point
	// BeginPlay can count on a world.
	if (ActorHasBegunPlay != EActorBeginPlayState::HasNotBegunPlay || IsPendingKillPending() || !GetWorld())
	{
		return;
	}
	ActorHasBegunPlay = EActorBeginPlayState::BeginningPlay;
	BeginPlay();
	// AActor::BeginPlay sets HasBegunPlay as its last step, so a state still at BeginningPlay
	// means an override skipped it. The state is forced on because EndPlay ignores an actor that
	// is not at HasBegunPlay.
	if (ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay)
	{
		UE_LOG(LogActor, Error, TEXT("%s did not call its parent's BeginPlay"), *GetFullName());
		ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
	}
}

void AActor::BeginPlay()
{
	// The life span counts from the start of play, not from the spawn, because SetLifeSpan adds it
	// to the world time read now.
	if (InitialLifeSpan > 0.f)
	{
		SetLifeSpan(InitialLifeSpan);
	}
	// Components are left out here; the loop below registers each one's ticks just before its own
	// BeginPlay.
	RegisterAllActorTickFunctions(true, false);
	// Components attached or added during this loop begin play too (the list is re-read).
	for (int32 Index = 0; Index < OwnedComponents.Num(); ++Index)
	{
		UActorComponent* Component = OwnedComponents[Index];
		if (Component && Component->IsRegistered() && !Component->HasBegunPlay())
		{
			Component->RegisterAllComponentTickFunctions(true);
			Component->BeginPlay();
		}
	}
	// The script event comes after the components' BeginPlay, so a script finds them already in
	// play.
	if (IsScriptClassInstance())
	{
		ReceiveBeginPlay();
	}
	ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (ActorHasBegunPlay != EActorBeginPlayState::HasBegunPlay)
	{
		return;
	}
	// Cleared before the components are told, so a nested EndPlay call returns at the check above.
	ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
	for (int32 Index = 0; Index < OwnedComponents.Num(); ++Index)
	{
		UActorComponent* Component = OwnedComponents[Index];
		if (Component && Component->HasBegunPlay())
		{
			Component->EndPlay(EndPlayReason);
		}
	}
}

// Undoes start-up in reverse: play ends before the components are uninitialised. Tick functions
// are removed even when the actor was never initialised, because that call stands outside the
// check.
void AActor::RouteEndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (bActorInitialized)
	{
		if (HasActorBegunPlay())
		{
			EndPlay(EndPlayReason);
		}
		UninitializeComponents();
	}
	RegisterAllActorTickFunctions(false, true);
}

void AActor::Tick(float DeltaSeconds)
{
	if (IsScriptClassInstance())
	{
		ReceiveTick(DeltaSeconds);
	}
}

void AActor::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	(void)TickType;
	(void)ThisTickFunction;
	// Keeps Tick from running on an actor whose destruction is already under way.
	if (!IsPendingKillPending())
	{
		Tick(DeltaTime);
	}
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
	if (!IsTemplate() && PrimaryActorTick.bCanEverTick)
	{
		PrimaryActorTick.SetTickFunctionEnable(bEnabled);
	}
}

bool AActor::IsActorTickEnabled() const
{
	return PrimaryActorTick.IsTickFunctionEnabled();
}

void AActor::SetActorTickInterval(float TickInterval)
{
	PrimaryActorTick.TickInterval = TickInterval;
}

float AActor::GetActorTickInterval() const
{
	return PrimaryActorTick.TickInterval;
}

// Templates are skipped in both directions. With bDoComponents false only the actor's own tick
// function is touched, as BeginPlay and BeginDestroy need.
void AActor::RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents)
{
	if (IsTemplate())
	{
		return;
	}
	RegisterActorTickFunctions(bRegister);
	if (bDoComponents)
	{
		for (UActorComponent* Component : OwnedComponents)
		{
			if (Component)
			{
				Component->RegisterAllComponentTickFunctions(bRegister);
			}
		}
	}
}

void AActor::RegisterActorTickFunctions(bool bRegister)
{
	// Removal does not look at bCanEverTick, so a tick function is still taken out if that flag
	// was cleared after registration.
	if (!bRegister)
	{
		PrimaryActorTick.UnRegisterTickFunction();
		return;
	}
	if (PrimaryActorTick.bCanEverTick)
	{
		if (ULevel* Level = GetLevel())
		{
			PrimaryActorTick.Target = this;
			// Registered in the state it has now: as it starts, or as it was switched before play.
			PrimaryActorTick.SetTickFunctionEnable(PrimaryActorTick.IsTickFunctionEnabled());
			PrimaryActorTick.RegisterTickFunction(Level);
		}
	}
}

// ---- collision -----------------------------------------------------------------------------------

void AActor::SetActorEnableCollision(bool bNewActorEnableCollision)
{
	if (bActorEnableCollision == bNewActorEnableCollision)
	{
		return;
	}
	// Stored before the primitives are notified, so one that reads the flag back sees the new
	// value.
	bActorEnableCollision = bNewActorEnableCollision;
	for (UActorComponent* Component : OwnedComponents)
	{
		if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
		{
			Primitive->OnActorEnableCollisionChanged();
		}
	}
}

// ---- destruction ---------------------------------------------------------------------------------

bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
	if (!IsPendingKillPending())
	{
		if (UWorld* World = GetWorld())
		{
			World->DestroyActor(this, bNetForce, bShouldModifyLevel);
		}
		else
		{
			UE_LOG(LogSpawn, Warning, TEXT("Cannot destroy %s: it is in no world"), *GetFullName());
		}
	}
	// Answers from the state after the attempt: true for an actor that was already going, false
	// when it has no world or is still not pending kill.
	return IsPendingKillPending();
}

void AActor::Destroyed()
{
	// Play ends and the components are uninitialised before the script hears of the destruction.
	RouteEndPlay(EEndPlayReason::Destroyed);
	if (IsScriptClassInstance())
	{
		ReceiveDestroyed();
	}
}

// ---- spawning and construction -------------------------------------------------------------------

void AActor::PostSpawnInitialize(FTransform const& SpawnTransform, AActor* InOwner, APawn* InInstigator, bool bRemoteOwned,
	bool bNoFail, bool bDeferConstruction)
{
	(void)bRemoteOwned;
	(void)bNoFail;
	// Owner and instigator are set before construction, so construction scripts and BeginPlay can
	// read them.
	SetOwner(InOwner);
	Instigator = InInstigator;

	// The root keeps the offset its class gave it, relative to the spawn transform.
	ActorTransform = SpawnTransform;
	if (RootComponent)
	{
		// The left transform applies first. With no rotation and unit scale, a root offset of
		// (0,0,50) and a spawn at (100,0,0) put the root at (100,0,50).
		RootComponent->SetWorldTransform(RootComponent->GetRelativeTransform() * SpawnTransform);
	}

	// Runs after the root is placed, so that components register at the spawn position.
	RegisterAllComponents();

	// A deferred spawn stops here, leaving the caller free to set properties before calling
	// FinishSpawning.
	if (!bDeferConstruction)
	{
		FinishSpawning(SpawnTransform, true);
	}
}

// Completes the spawn once. bIsDefaultTransform means UserTransform is the one already applied by
// PostSpawnInitialize, so the root is not moved again.
void AActor::FinishSpawning(const FTransform& UserTransform, bool bIsDefaultTransform, const FComponentInstanceDataCache* InstanceDataCache)
{
	if (bHasFinishedSpawning)
	{
		return;
	}
	// Set before any work, so a nested call made during construction also returns early.
	bHasFinishedSpawning = true;

	FTransform FinalTransform = UserTransform;
	if (RootComponent)
	{
		// Properties set between the spawn and now (a deferred spawn, a loaded level) may have moved
		// the components: bring the world transforms up to date first.
		RootComponent->UpdateComponentToWorld();
		FinalTransform = RootComponent->GetComponentTransform();
		if (!bIsDefaultTransform && !UserTransform.Equals(ActorTransform))
		{
			// Moved to a new transform: the root keeps its offset from the spawn transform.
			const FTransform RootOffset = FinalTransform.GetRelativeTransform(ActorTransform);
			// Continuing the case of a spawn at (100,0,0) with the root at (100,0,50): a
			// UserTransform at (200,0,0) keeps the offset (0,0,50) and moves the root to
			// (200,0,50).
			FinalTransform = RootOffset * UserTransform;
			RootComponent->SetWorldTransform(FinalTransform);
		}
	}
	if (!bIsDefaultTransform)
	{
		// Must follow the block above, which measures the root's offset against the old spawn
		// transform.
		ActorTransform = UserTransform;
	}

	ExecuteConstruction(FinalTransform, nullptr, InstanceDataCache, bIsDefaultTransform);
	// A construction script may destroy its own actor; initialisation and BeginPlay are then
	// skipped.
	if (!IsPendingKill())
	{
		PostActorConstruction();
	}
}

bool AActor::ExecuteConstruction(const FTransform& Transform, const FRotationConversionCache* TransformRotationCache,
	const FComponentInstanceDataCache* InstanceDataCache, bool bIsDefaultTransform)
{
	(void)TransformRotationCache;
	(void)InstanceDataCache;
	(void)bIsDefaultTransform;

	// A script class's construction script (an override of UserConstructionScript); native
	// classes have none, so they skip the dispatch.
	if (IsScriptClassInstance())
	{
		UWorld* World = GetWorld();
		if (World)
		{
			// A depth rather than a flag, so construction scripts that spawn further scripted
			// actors can nest. The local World pointer makes the decrement hit the same world as
			// the increment.
			++World->ConstructionScriptDepth;
		}
		bRunningUserConstructionScript = true;
		UserConstructionScript();
		bRunningUserConstructionScript = false;
		if (World)
		{
			--World->ConstructionScriptDepth;
		}
	}
	// Checked again after the script, which may have destroyed the actor; OnConstruction is not
	// called in that case.
	if (IsPendingKillPending())
	{
		return false;
	}
	OnConstruction(Transform);
	return !IsPendingKillPending();
}

void AActor::OnConstruction(const FTransform& Transform)
{
	(void)Transform;
}

// Initialises in three steps, with hooks before and after the components, then begins play if the
// world already has. In a world not yet playing, DispatchBeginPlay has to come later.
void AActor::PostActorConstruction()
{
	PreInitializeComponents();
	InitializeComponents();
	PostInitializeComponents();
	if (IsPendingKillPending())
	{
		return;
	}
	// AActor::PostInitializeComponents sets this flag, so finding it unset means an override
	// skipped the parent. It is forced on because RouteEndPlay ends play only for initialised
	// actors.
	if (!bActorInitialized)
	{
		UE_LOG(LogActor, Error, TEXT("%s did not call its parent's PostInitializeComponents"), *GetFullName());
		bActorInitialized = true;
	}
	UWorld* World = GetWorld();
	if (World && World->HasBegunPlay())
	{
		DispatchBeginPlay();
	}
}

void AActor::PreInitializeComponents()
{
}

void AActor::PostInitializeComponents()
{
	// An actor destroyed during initialisation stays marked uninitialised.
	if (!IsPendingKill())
	{
		bActorInitialized = true;
	}
}

void AActor::InitializeComponents()
{
	// Walked by index with Num read again each time, since activating or initialising a component
	// may add others.
	for (int32 Index = 0; Index < OwnedComponents.Num(); ++Index)
	{
		UActorComponent* Component = OwnedComponents[Index];
		if (!Component || !Component->IsRegistered())
		{
			continue;
		}
		// Activation is independent of bWantsInitializeComponent, and comes first, so
		// InitializeComponent finds an auto-activating component already activated.
		if (Component->bAutoActivate && !Component->IsActive())
		{
			Component->Activate(true);
		}
		if (Component->bWantsInitializeComponent && !Component->HasBeenInitialized())
		{
			Component->InitializeComponent();
		}
	}
}

void AActor::UninitializeComponents()
{
	for (int32 Index = 0; Index < OwnedComponents.Num(); ++Index)
	{
		UActorComponent* Component = OwnedComponents[Index];
		// Only components that were initialised are undone, which matches the opt-in in
		// InitializeComponents.
		if (Component && Component->HasBeenInitialized())
		{
			Component->UninitializeComponent();
		}
	}
}

// ---- owner ---------------------------------------------------------------------------------------

void AActor::SetOwner(AActor* NewOwner)
{
	if (NewOwner == Owner)
	{
		return;
	}
	// An actor cannot own itself, directly or through its owners.
	for (AActor* Test = NewOwner; Test; Test = Test->Owner)
	{
		// If A owns B, then A.SetOwner(B) walks from B to A, meets itself and is refused. The walk
		// relies on existing chains having no loop, so that it ends at null.
		if (Test == this)
		{
			UE_LOG(LogActor, Warning, TEXT("SetOwner: %s cannot be owned by %s (ownership would be circular)"),
				*GetName(), *NewOwner->GetName());
			return;
		}
	}
	// A null NewOwner skips the walk and simply clears the owner.
	Owner = NewOwner;
}

// ---- components ----------------------------------------------------------------------------------

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// Another actor's component is refused. Null is accepted and clears the root, after which the
	// getters and setters fall back to ActorTransform.
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

void AActor::GetComponents(TArray<UActorComponent*>& OutComponents, bool bIncludeFromChildActors) const
{
	(void)bIncludeFromChildActors;
	// Replaces whatever the caller's array held with a copy, so later changes to the actor's list
	// do not affect it.
	OutComponents = OwnedComponents;
}

// Returns the first match in list order, subclasses included. An unset class finds nothing.
UActorComponent* AActor::FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const
{
	UClass* Class = *ComponentClass;
	if (!Class)
	{
		return nullptr;
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component && Component->IsA(Class))
		{
			return Component;
		}
	}
	return nullptr;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	if (Component && Component->GetOwner() == this)
	{
		OwnedComponents.AddUnique(Component);
	}
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	// Drops the component from all three lists so that none keeps a stale pointer; a list that
	// does not hold it is unchanged.
	OwnedComponents.RemoveSingle(Component);
	InstanceComponents.RemoveSingle(Component);
	BlueprintCreatedComponents.RemoveSingle(Component);
}

void AActor::AddInstanceComponent(UActorComponent* Component)
{
	if (!Component)
	{
		return;
	}
	// Marks the component as belonging to this one instance. This call does not put it in
	// OwnedComponents; AddOwnedComponent does that.
	Component->CreationMethod = EComponentCreationMethod::Instance;
	InstanceComponents.AddUnique(Component);
}

void AActor::RemoveInstanceComponent(UActorComponent* Component)
{
	InstanceComponents.RemoveSingle(Component);
}

void AActor::ClearInstanceComponents(bool bDestroyComponents)
{
	if (bDestroyComponents)
	{
		// Walks a copy, because a destroyed component leaves its owner and RemoveOwnedComponent
		// edits InstanceComponents.
		const TArray<UActorComponent*> Components = InstanceComponents;
		for (UActorComponent* Component : Components)
		{
			if (Component)
			{
				Component->DestroyComponent();
			}
		}
	}
	InstanceComponents.Empty();
}

void AActor::RegisterComponentAndParents(UActorComponent* Component, UWorld* World)
{
	// Stopping on registered components lets RegisterAllComponents pass the root and then meet it
	// again in the list. It also covers a null root.
	if (!Component || Component->IsRegistered() || Component->IsPendingKill())
	{
		return;
	}
	// A scene component's parent first, so that attaching finds the parent's world transform.
	if (USceneComponent* Scene = Cast<USceneComponent>(Component))
	{
		USceneComponent* Parent = Scene->GetAttachParent();
		// Only parents owned by this actor are pulled in. For a chain root, arm, hand, a call on
		// the hand registers the root, then the arm, then the hand.
		if (Parent && Parent->GetOwner() == this && !Parent->IsRegistered())
		{
			RegisterComponentAndParents(Parent, World);
		}
	}
	Component->RegisterComponentWithWorld(World);
}

void AActor::RegisterAllComponents()
{
	UWorld* World = GetWorld();
	// Without a world nothing is registered, and PostRegisterAllComponents is not called either.
	if (!World)
	{
		return;
	}
	RegisterComponentAndParents(RootComponent, World);
	// By index, since registering a component may add more to the list; those are reached as well.
	for (int32 Index = 0; Index < OwnedComponents.Num(); ++Index)
	{
		RegisterComponentAndParents(OwnedComponents[Index], World);
	}
	PostRegisterAllComponents();
}

void AActor::UnregisterAllComponents(bool bForReregister)
{
	(void)bForReregister;
	// Runs backwards so that a component removing itself from the list does not cause another to
	// be skipped.
	for (int32 Index = OwnedComponents.Num() - 1; Index >= 0; --Index)
	{
		if (UActorComponent* Component = OwnedComponents[Index])
		{
			Component->UnregisterComponent();
		}
	}
	PostUnregisterAllComponents();
}

void AActor::MarkComponentsAsPendingKill()
{
	for (UActorComponent* Component : OwnedComponents)
	{
		// Skipping components already pending kill avoids telling them twice. The true argument
		// says the whole actor is going, not just this component.
		if (Component && !Component->IsPendingKill())
		{
			Component->OnComponentDestroyed(true);
			Component->MarkPendingKill();
		}
	}
}

// ---- transform -----------------------------------------------------------------------------------

FTransform AActor::GetActorTransform() const
{
	// The root wins whenever there is one. ActorTransform then keeps only the spawn transform and
	// does not follow later moves.
	return RootComponent ? RootComponent->GetComponentTransform() : ActorTransform;
}

FVector AActor::GetActorLocation() const
{
	return GetActorTransform().GetLocation();
}

FRotator AActor::GetActorRotation() const
{
	return GetActorTransform().Rotator();
}

FQuat AActor::GetActorQuat() const
{
	return GetActorTransform().GetRotation();
}

FVector AActor::GetActorScale3D() const
{
	return GetActorTransform().GetScale3D();
}

FVector AActor::GetActorForwardVector() const
{
	// Forward, right and up are the X, Y and Z axes of the actor's rotation, as unit vectors in
	// world space.
	return GetActorTransform().GetUnitAxis(EAxis::X);
}

FVector AActor::GetActorRightVector() const
{
	return GetActorTransform().GetUnitAxis(EAxis::Y);
}

FVector AActor::GetActorUpVector() const
{
	return GetActorTransform().GetUnitAxis(EAxis::Z);
}

// The setters below share this pattern: the root moves if there is one, otherwise the stored
// transform changes and the sweep and teleport arguments go unused. The result is true either way,
// so a sweep's outcome has to be read from OutSweepHitResult.
bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	}
	else
	{
		ActorTransform = NewTransform;
	}
	return true;
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetWorldLocation(NewLocation, bSweep, OutSweepHitResult, Teleport);
	}
	else
	{
		ActorTransform.SetLocation(NewLocation);
	}
	return true;
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
	// Converts and hands over to the quaternion overload, so both forms behave alike.
	return SetActorRotation(NewRotation.Quaternion(), Teleport);
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetWorldRotation(NewRotation, false, nullptr, Teleport);
	}
	else
	{
		ActorTransform.SetRotation(NewRotation);
	}
	return true;
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
	}
	else
	{
		// Location and rotation are replaced one by one, which leaves the stored scale as it was.
		ActorTransform.SetLocation(NewLocation);
		ActorTransform.SetRotation(NewRotation.Quaternion());
	}
	return true;
}

void AActor::SetActorScale3D(FVector NewScale3D)
{
	if (RootComponent)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
	else
	{
		ActorTransform.SetScale3D(NewScale3D);
	}
}

void AActor::SetActorRelativeLocation(FVector NewRelativeLocation)
{
	// The relative setters have no fallback: without a root there is nothing to be relative to,
	// and the call does nothing.
	if (RootComponent)
	{
		RootComponent->SetRelativeLocation(NewRelativeLocation);
	}
}

void AActor::SetActorRelativeRotation(FRotator NewRelativeRotation)
{
	if (RootComponent)
	{
		RootComponent->SetRelativeRotation(NewRelativeRotation);
	}
}

void AActor::SetActorRelativeScale3D(FVector NewRelativeScale)
{
	if (RootComponent)
	{
		RootComponent->SetRelativeScale3D(NewRelativeScale);
	}
}

// ---- editor label --------------------------------------------------------------------------------

#if WITH_EDITOR
FString AActor::GetActorLabel() const
{
	// An empty label falls back to the object name, so setting a label of spaces, which is trimmed
	// to empty, restores that name.
	return ActorLabel.IsEmpty() ? GetName() : ActorLabel;
}

void AActor::SetActorLabel(const FString& NewActorLabel)
{
	FString Trimmed = NewActorLabel;
	Trimmed.TrimStartAndEndInline();
	ActorLabel = Trimmed;
}
#endif

void AActor::SetActorHiddenInGame(bool bNewHidden)
{
	bHidden = bNewHidden;
}

bool AActor::ActorHasTag(FName Tag) const
{
	// NAME_None never matches, even if Tags holds an empty entry.
	return Tag != NAME_None && Tags.Contains(Tag);
}

void AActor::SetLifeSpan(float InLifespan)
{
	// Kept even when there is no world yet, so that BeginPlay can start the countdown later.
	InitialLifeSpan = InLifespan;
	UWorld* World = GetWorld();
	if (InLifespan > 0.f && World)
	{
		// At world time 12 a life span of 5 expires at 17. Calling again restarts the count from
		// the current time, and AddUnique keeps the actor listed once.
		LifeSpanExpireTime = World->GetTimeSeconds() + InLifespan;
		World->LifeSpanActors.AddUnique(this);
	}
	else
	{
		// Zero or a negative span cancels the expiry. The actor is not taken out of LifeSpanActors
		// here; the -1 marks it as having no end.
		LifeSpanExpireTime = -1.f;
	}
}

float AActor::GetLifeSpan() const
{
	const UWorld* World = GetWorld();
	if (LifeSpanExpireTime < 0.f || !World)
	{
		return 0.f;
	}
	// With expiry at 17, time 15 gives 2 and time 18 gives 0. A result of 0 can therefore mean
	// either due now or no life span set.
	return FMath::Max(LifeSpanExpireTime - World->GetTimeSeconds(), 0.f);
}

void AActor::LifeSpanExpired()
{
	Destroy();
}

bool AActor::IsOverlappingActor(const AActor* Other) const
{
	for (const UActorComponent* Component : OwnedComponents)
	{
		const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
		// The cast yields null for components that are not primitives and for null entries, so
		// both are passed over. The first overlap found settles the answer.
		if (Primitive && Primitive->IsOverlappingActor(Other))
		{
			return true;
		}
	}
	return false;
}

void AActor::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	TArray<AActor*> ComponentActors;
	for (const UActorComponent* Component : OwnedComponents)
	{
		if (const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
		{
			Primitive->GetOverlappingActors(ComponentActors, ClassFilter);
			for (AActor* Actor : ComponentActors)
			{
				// Several primitives may overlap the same actor; AddUnique lists it once.
				OverlappingActors.AddUnique(Actor);
			}
		}
	}
}
