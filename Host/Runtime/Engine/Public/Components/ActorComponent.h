#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "Templates/Casts.h"
#include "Engine/EngineBaseTypes.h"
#include "Interfaces/Interface_AssetUserData.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;
class ULevel;

/** How a component came to exist, which decides whether it is saved with its actor. */
UENUM()
enum class EComponentCreationMethod : uint8
{
	/** Made by the actor's native constructor. */
	Native,
	/** Made from a script class's component list. */
	SimpleConstructionScript,
	/** Made by a construction script; remade whenever the script runs. */
	UserConstructionScript,
	/** Added to one actor instance (by the designer or at run time). */
	Instance,
};

/**
 * Base of every component: a reusable piece of behaviour that an actor owns.
 *
 * Lifecycle: made inside its actor (CreateDefaultSubobject in the actor's constructor, or NewObject
 * with the actor as outer), registered with the actor's world when the actor is spawned (or by
 * RegisterComponent), BeginPlay when the actor begins play, TickComponent each frame while its tick
 * function is enabled, EndPlay, unregistered, and finally DestroyComponent or the actor's destruction.
 */
UCLASS(DefaultToInstanced, BlueprintType, abstract, config = Engine)
class ENGINE_API UActorComponent : public UObject, public IInterface_AssetUserData
{
	GENERATED_BODY()

public:
	UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The component's tick function; set bCanEverTick in the constructor to let it tick. */
	UPROPERTY(EditDefaultsOnly, Category = "ComponentTick")
	FActorComponentTickFunction PrimaryComponentTick;

	/** How the component was made. */
	UPROPERTY()
	EComponentCreationMethod CreationMethod;

	/** Whether the component activates itself when its actor is initialised. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Activation")
	bool bAutoActivate;

	/** Whether the component ticks in editor viewports (LEVELTICK_ViewportsOnly). */
	uint8 bTickInEditor : 1;

	/** Whether InitializeComponent is called for this component. */
	uint8 bWantsInitializeComponent : 1;

	// ---- ownership and world ----
	AActor* GetOwner() const { return OwnerPrivate; }
	template <class T>
	T* GetOwner() const
	{
		return Cast<T>(OwnerPrivate);
	}
	// The world the component is registered with, else its owner's (or outer's) world.
	virtual UWorld* GetWorld() const override final;
	// The level of the owner.
	ULevel* GetComponentLevel() const;
	bool IsOwnerRunningUserConstructionScript() const;
	bool IsCreatedByConstructionScript() const;

	// ---- registration ----
	// Registers with the owner's world.
	void RegisterComponent();
	void RegisterComponentWithWorld(UWorld* InWorld);
	// Ends play if it had begun, unregisters the tick function, detaches from the world.
	void UnregisterComponent();
	bool IsRegistered() const { return bRegistered; }
	// Unregisters and registers again (with the same world).
	void ReregisterComponent();

	// ---- play ----
	/** Begins play: called when the owner begins play, or on registration with an owner that already has. */
	virtual void BeginPlay();
	/** Ends play: called when the owner ends play, or on unregistration or destruction. */
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	bool HasBegunPlay() const { return bHasBegunPlay; }

	// Called once, after the owner's construction, for components that ask for it.
	virtual void InitializeComponent();
	virtual void UninitializeComponent();
	bool HasBeenInitialized() const { return bHasBeenInitialized; }

	// ---- ticking ----
	/** The component's per-frame work, run by its tick function. */
	virtual void TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);
	/** Enables or disables the tick function (only for components that can ever tick). */
	virtual void SetComponentTickEnabled(bool bEnabled);
	virtual bool IsComponentTickEnabled() const;
	void SetComponentTickInterval(float TickInterval);
	float GetComponentTickInterval() const;
	// Registers (or removes) the component's tick functions with the owner's level.
	void RegisterAllComponentTickFunctions(bool bRegister);

	// ---- activation ----
	virtual void Activate(bool bReset = false);
	virtual void Deactivate();
	virtual void SetActive(bool bNewActive, bool bReset = false);
	virtual void ToggleActive();
	bool IsActive() const { return bIsActive; }

	// ---- destruction ----
	/** Ends play, unregisters, leaves the owner and marks the component pending kill. */
	virtual void DestroyComponent(bool bPromoteChildren = false);
	// Called when the component is destroyed; bDestroyingHierarchy when its whole actor goes.
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy);
	bool IsBeingDestroyed() const { return bIsBeingDestroyed; }

	// ---- UObject ----
	virtual void PostInitProperties() override;
	virtual void BeginDestroy() override;

protected:
	// Called when the component is registered with a world (bRegistered is set before it).
	virtual void OnRegister();
	// Called when the component is unregistered (bRegistered is still set during it).
	virtual void OnUnregister();
	// Registers (or removes) the tick functions; override to add tick functions of a subclass.
	virtual void RegisterComponentTickFunctions(bool bRegister);
	// Prepares TickFunction for this component and registers it; false when the component cannot tick.
	bool SetupActorComponentTickFunction(FTickFunction* TickFunction);
	// Whether Activate should change anything.
	virtual bool ShouldActivate() const;

private:
	// Registration without touching the owner's other components.
	void ExecuteRegisterEvents();
	void ExecuteUnregisterEvents();
	UWorld* GetWorld_Uncached() const;

	AActor* OwnerPrivate;
	UWorld* WorldPrivate;

	/** Whether the component is active (Activate, Deactivate). */
	UPROPERTY(Transient)
	bool bIsActive;

	bool bRegistered;
	bool bHasBegunPlay;
	bool bHasBeenInitialized;
	bool bIsBeingDestroyed;
};
