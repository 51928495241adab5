/*
 * Carries a component through its life: joining its owning actor, entering a world, playing,
 * ticking, being switched on and off, and being destroyed. Registration stores the world, runs
 * OnRegister and, when the owner is already in play, goes on to initialization, tick registration
 * and BeginPlay. Unregistering ends play first, then runs OnUnregister, drops the ticks and
 * forgets the world. bRegistered and bHasBegunPlay keep these steps from running twice, and they
 * are set in the base OnRegister, BeginPlay and EndPlay, so an override has to call Super.
 */
#include "Components/ActorComponent.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

DEFINE_LOG_CATEGORY_STATIC(LogActorComponent, Log, All);

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, CreationMethod(EComponentCreationMethod::Native)
	, bAutoActivate(false)
	, bTickInEditor(false)
	, bWantsInitializeComponent(false)
	, OwnerPrivate(nullptr)
	, WorldPrivate(nullptr)
	, bIsActive(false)
	, bRegistered(false)
	, bHasBegunPlay(false)
	, bHasBeenInitialized(false)
	, bIsBeingDestroyed(false)
{
	// Components tick after the actors have moved, unless they say otherwise.
	PrimaryComponentTick.TickGroup = TG_DuringPhysics;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	// A subclass that wants to tick must set this to true: while it is false,
	// SetupActorComponentTickFunction refuses to register and SetComponentTickEnabled does
	// nothing.
	PrimaryComponentTick.bCanEverTick = false;
	// Takes the nearest actor among the outers, so a component nested inside another object still
	// finds its owner; null when there is none.
	OwnerPrivate = GetTypedOuter<AActor>();
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	if (OwnerPrivate)
	{
		OwnerPrivate->AddOwnedComponent(this);
	}
}

void UActorComponent::BeginDestroy()
{
	// Freed without being destroyed first (its actor or world was collected): leave cleanly.
	if (bRegistered)
	{
		ExecuteUnregisterEvents();
		WorldPrivate = nullptr;
	}
	// Done for an unregistered component too, because a tick function left behind would have a
	// Target that no longer exists.
	PrimaryComponentTick.UnRegisterTickFunction();
	Super::BeginDestroy();
}

// ---- ownership and world ---------------------------------------------------------------------

UWorld* UActorComponent::GetWorld() const
{
	return WorldPrivate ? WorldPrivate : GetWorld_Uncached();
}

UWorld* UActorComponent::GetWorld_Uncached() const
{
	// A class default object belongs to no world, so neither its owner nor its outers are asked.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	if (OwnerPrivate)
	{
		return OwnerPrivate->GetWorld();
	}
	// Components without an owner (a world's line batchers) find the world among their outers.
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (UWorld* World = Outer->GetWorld())
		{
			return World;
		}
	}
	return nullptr;
}

ULevel* UActorComponent::GetComponentLevel() const
{
	if (OwnerPrivate)
	{
		return OwnerPrivate->GetLevel();
	}
	// Without an owner the persistent level stands in, which gives ownerless components a level to
	// register their ticks with.
	UWorld* World = GetWorld();
	return World ? World->PersistentLevel : nullptr;
}

bool UActorComponent::IsOwnerRunningUserConstructionScript() const
{
	return OwnerPrivate && OwnerPrivate->IsRunningUserConstructionScript();
}

bool UActorComponent::IsCreatedByConstructionScript() const
{
	return CreationMethod == EComponentCreationMethod::SimpleConstructionScript
		|| CreationMethod == EComponentCreationMethod::UserConstructionScript;
}

// ---- registration ------------------------------------------------------------------------------

void UActorComponent::RegisterComponent()
{
	UWorld* World = OwnerPrivate ? OwnerPrivate->GetWorld() : GetWorld();
	if (!World)
	{
		UE_LOG(LogActorComponent, Warning, TEXT("RegisterComponent: %s is in no world; not registered"), *GetPathName());
		return;
	}
	RegisterComponentWithWorld(World);
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	if (IsPendingKill() || bRegistered || !InWorld)
	{
		return;
	}
	// An owner that is the outer was already asked by IsTemplate, which walks the outers.
	if (IsTemplate() || (OwnerPrivate && OwnerPrivate != GetOuter() && OwnerPrivate->IsTemplate()))
	{
		UE_LOG(LogActorComponent, Error, TEXT("RegisterComponentWithWorld: %s is a template and cannot be registered"),
			*GetPathName());
		return;
	}
	// Set before the events run, so that an OnRegister override can already reach the world
	// through GetWorld.
	WorldPrivate = InWorld;
	ExecuteRegisterEvents();

	// Components of an actor that is already playing join in at once; the others start ticking
	// and playing with their actor.
	if (OwnerPrivate && (OwnerPrivate->HasActorBegunPlay() || OwnerPrivate->IsActorBeginningPlay()))
	{
		// Comes before BeginPlay. UnregisterComponent does not uninitialize, so
		// bHasBeenInitialized is what stops a second initialization when the component is
		// registered again.
		if (OwnerPrivate->IsActorInitialized() && bWantsInitializeComponent && !bHasBeenInitialized)
		{
			InitializeComponent();
		}
		RegisterAllComponentTickFunctions(true);
		if (!bHasBegunPlay)
		{
			BeginPlay();
		}
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	if (bHasBegunPlay)
	{
		// Play ends while the component is still registered and WorldPrivate is still set, so an
		// EndPlay override can use both.
		EndPlay(EEndPlayReason::RemovedFromWorld);
	}
	ExecuteUnregisterEvents();
	WorldPrivate = nullptr;
}

void UActorComponent::ReregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	// Kept aside because UnregisterComponent clears WorldPrivate. For a component in play the
	// round trip means an EndPlay followed, if the owner still plays, by a new BeginPlay.
	UWorld* World = WorldPrivate;
	UnregisterComponent();
	RegisterComponentWithWorld(World);
}

void UActorComponent::ExecuteRegisterEvents()
{
	if (!bRegistered)
	{
		OnRegister();
	}
}

void UActorComponent::ExecuteUnregisterEvents()
{
	if (bRegistered)
	{
		// The flag is cleared only after the call, so an OnUnregister override still sees a
		// registered component.
		OnUnregister();
		bRegistered = false;
	}
	RegisterAllComponentTickFunctions(false);
}

void UActorComponent::OnRegister()
{
	bRegistered = true;
	// This runs before RegisterComponentWithWorld registers the ticks; the enabled state that
	// Activate sets is picked up there by SetupActorComponentTickFunction.
	if (bAutoActivate && !bIsActive && OwnerPrivate && OwnerPrivate->IsActorInitialized())
	{
		Activate(true);
	}
}

void UActorComponent::OnUnregister()
{
}

// ---- play --------------------------------------------------------------------------------------

void UActorComponent::BeginPlay()
{
	bHasBegunPlay = true;
}

void UActorComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	(void)EndPlayReason;
	bHasBegunPlay = false;
}

void UActorComponent::InitializeComponent()
{
	bHasBeenInitialized = true;
}

void UActorComponent::UninitializeComponent()
{
	bHasBeenInitialized = false;
}

// ---- ticking -------------------------------------------------------------------------------------

void UActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	(void)DeltaTime;
	(void)TickType;
	(void)ThisTickFunction;
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
	if (PrimaryComponentTick.bCanEverTick && !IsTemplate())
	{
		PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
	}
}

bool UActorComponent::IsComponentTickEnabled() const
{
	return PrimaryComponentTick.IsTickFunctionEnabled();
}

void UActorComponent::SetComponentTickInterval(float TickInterval)
{
	PrimaryComponentTick.TickInterval = TickInterval;
}

float UActorComponent::GetComponentTickInterval() const
{
	return PrimaryComponentTick.TickInterval;
}

void UActorComponent::RegisterAllComponentTickFunctions(bool bRegister)
{
	RegisterComponentTickFunctions(bRegister);
}

void UActorComponent::RegisterComponentTickFunctions(bool bRegister)
{
	if (bRegister)
	{
		// Target is set only when setup succeeds; a refusal leaves the tick function untouched.
		if (SetupActorComponentTickFunction(&PrimaryComponentTick))
		{
			PrimaryComponentTick.Target = this;
		}
	}
	else if (PrimaryComponentTick.IsTickFunctionRegistered())
	{
		PrimaryComponentTick.UnRegisterTickFunction();
	}
}

bool UActorComponent::SetupActorComponentTickFunction(FTickFunction* TickFunction)
{
	if (!TickFunction->bCanEverTick || IsTemplate() || (OwnerPrivate && OwnerPrivate->IsTemplate()))
	{
		return false;
	}
	ULevel* Level = GetComponentLevel();
	if (!Level)
	{
		return false;
	}
	// Registered in the state it has now: as it starts, or as it was switched before play.
	TickFunction->SetTickFunctionEnable(TickFunction->IsTickFunctionEnabled());
	TickFunction->RegisterTickFunction(Level);
	return true;
}

// ---- activation --------------------------------------------------------------------------------

bool UActorComponent::ShouldActivate() const
{
	return !bIsActive;
}

void UActorComponent::Activate(bool bReset)
{
	// bReset goes through even on an active component, which turns its ticking back on if
	// SetComponentTickEnabled had switched it off.
	if (bReset || ShouldActivate())
	{
		bIsActive = true;
		SetComponentTickEnabled(true);
	}
}

void UActorComponent::Deactivate()
{
	if (bIsActive)
	{
		bIsActive = false;
		SetComponentTickEnabled(false);
	}
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
	if (bNewActive)
	{
		Activate(bReset);
	}
	else
	{
		Deactivate();
	}
}

void UActorComponent::ToggleActive()
{
	SetActive(!bIsActive);
}

// ---- destruction ---------------------------------------------------------------------------------

void UActorComponent::DestroyComponent(bool bPromoteChildren)
{
	(void)bPromoteChildren;
	if (IsPendingKill() || bIsBeingDestroyed)
	{
		return;
	}
	// Set before any callback, so a DestroyComponent call made from EndPlay or OnUnregister
	// returns at the test above instead of starting over.
	bIsBeingDestroyed = true;
	if (bHasBegunPlay)
	{
		// Ended here rather than in UnregisterComponent, which would give RemovedFromWorld as the
		// reason.
		EndPlay(EEndPlayReason::Destroyed);
	}
	UnregisterComponent();
	if (AActor* Owner = OwnerPrivate)
	{
		Owner->RemoveOwnedComponent(this);
		// Clears the owner's root too, so that the actor does not go on using a component that is
		// about to be pending kill.
		if (Owner->GetRootComponent() == this)
		{
			Owner->SetRootComponent(nullptr);
		}
	}
	OnComponentDestroyed(false);
	MarkPendingKill();
}

void UActorComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	(void)bDestroyingHierarchy;
	// DestroyComponent has already ended play by the time it calls this, so the test matters to
	// callers that arrive another way.
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
}
