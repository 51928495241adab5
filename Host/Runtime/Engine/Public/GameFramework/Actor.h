#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Actor.generated.h"

class APawn;
class ULevel;
class UWorld;
class UPrimitiveComponent;
class FComponentInstanceDataCache;
struct FRotationConversionCache;

ENGINE_API DECLARE_LOG_CATEGORY_EXTERN(LogActor, Log, All);

/**
 * An object that can be placed or spawned in a level.
 *
 * Spawning (UWorld::SpawnActor) makes the actor inside a level, places its root component at the
 * spawn transform, registers its components and, unless construction is deferred, finishes
 * spawning: FinishSpawning runs the construction step (the class's construction script, then
 * OnConstruction), initialises the components and, when the world has begun play, BeginPlay.
 *
 * Script classes (classes made at run time on a native parent) give their construction script as
 * an override of the event UserConstructionScript; ExecuteConstruction raises it only for classes
 * that are not native. The events ReceiveBeginPlay, ReceiveTick and ReceiveDestroyed are raised the
 * same way, for script classes only.
 *
 * Destroy (UWorld::DestroyActor) ends play, calls Destroyed, removes the actor from its level,
 * unregisters its components and marks the actor and its components pending kill: IsValid turns
 * false at once, and CollectGarbage later frees them and nulls every reflected reference to them.
 */
UCLASS(BlueprintType, Blueprintable, config = Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();
	AActor(const FObjectInitializer& ObjectInitializer);

	/** The actor's tick function; set bCanEverTick in the constructor to let the actor tick. */
	UPROPERTY(EditDefaultsOnly, Category = "Tick")
	FActorTickFunction PrimaryActorTick;

	/** What a spawn of this class does when the place is blocked; "Default" spawns anyway. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Actor", AdvancedDisplay)
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingMethod;

	/** Components made by construction scripts (remade when the scripts run again). */
	UPROPERTY(TextExportTransient, NonPIEDuplicateTransient)
	TArray<UActorComponent*> BlueprintCreatedComponents;

	// ---- world and level ----
	virtual UWorld* GetWorld() const override;
	ULevel* GetLevel() const;

	// ---- play ----
	// Begins play once (called by the world; does nothing when play has begun already).
	void DispatchBeginPlay(bool bFromLevelStreaming = false);
	bool HasActorBegunPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::HasBegunPlay; }
	bool IsActorBeginningPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay; }
	// Ends play if it had begun and uninitialises the components.
	void RouteEndPlay(const EEndPlayReason::Type EndPlayReason);

	/** The actor's per-frame work, called by TickActor while the tick function is enabled. */
	virtual void Tick(float DeltaSeconds);
	// Called by the actor's tick function.
	virtual void TickActor(float DeltaTime, enum ELevelTick TickType, FActorTickFunction& ThisTickFunction);
	// Whether the actor ticks in editor viewports (LEVELTICK_ViewportsOnly).
	virtual bool ShouldTickIfViewportsOnly() const { return false; }

	/** Enables or disables the tick function; no effect on a class that can never tick. */
	void SetActorTickEnabled(bool bEnabled);
	bool IsActorTickEnabled() const;
	void SetActorTickInterval(float TickInterval);
	float GetActorTickInterval() const;
	// Registers (or removes) the actor's tick function, and with bDoComponents its components'.
	void RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents);

	// ---- visibility, tags, life span ----
	/** Hides or shows the whole actor in game. */
	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (DisplayName = "Set Actor Hidden In Game"))
	virtual void SetActorHiddenInGame(bool bNewHidden);
	/** Whether the actor is hidden in game. */
	bool IsHidden() const { return bHidden; }

	/** Whether a component of this actor overlaps a component of Other (see UPrimitiveComponent). */
	UFUNCTION(BlueprintPure, Category = "Collision")
	bool IsOverlappingActor(const AActor* Other) const;
	/** The actors (of ClassFilter, when given) a component of this actor overlaps, each once. */
	UFUNCTION(BlueprintPure, Category = "Collision")
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;

	/** Whether Tags holds Tag (never for None). */
	UFUNCTION(BlueprintCallable, Category = "Actor")
	bool ActorHasTag(FName Tag) const;

	/**
	 * Destroys the actor InLifespan seconds of world time from now; 0 (or less) cancels it. The
	 * world's Tick advances the time.
	 */
	UFUNCTION(BlueprintCallable, Category = "Actor")
	virtual void SetLifeSpan(float InLifespan);
	/** The seconds left before the actor is destroyed, 0 when it has no life span. */
	UFUNCTION(BlueprintCallable, Category = "Actor")
	virtual float GetLifeSpan() const;
	/** Called when the life span has run out: destroys the actor. */
	virtual void LifeSpanExpired();

	/** Free-form names for gameplay code to find and group actors by. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, AdvancedDisplay, Category = "Actor")
	TArray<FName> Tags;

	/** The life span the actor starts play with (0: lives until destroyed). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = "Actor")
	float InitialLifeSpan;

	// ---- collision ----
	/** Turns collision of the whole actor on or off (its components keep their own settings). */
	void SetActorEnableCollision(bool bNewActorEnableCollision);
	bool GetActorEnableCollision() const { return bActorEnableCollision; }

	// ---- destruction ----
	/**
	 * Destroys the actor through its world. An actor already being destroyed is left alone.
	 * @return true when the actor is (now or already) being destroyed; false without a world
	 */
	bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
	// Being destroyed or already pending kill.
	bool IsPendingKillPending() const { return bActorIsBeingDestroyed || IsPendingKill(); }
	/** Called when the actor is being destroyed: ends play, then raises ReceiveDestroyed. */
	virtual void Destroyed();

	// ---- spawning and construction ----
	// Called by the world right after the actor is made: sets owner and instigator, places the
	// root component, registers the components and, unless deferred, finishes spawning.
	void PostSpawnInitialize(FTransform const& SpawnTransform, AActor* InOwner, APawn* InInstigator, bool bRemoteOwned,
		bool bNoFail, bool bDeferConstruction);
	/**
	 * Completes a spawn: runs the construction step at UserTransform (a transform that differs from
	 * the spawn transform moves the actor first, unless bIsDefaultTransform), initialises the
	 * components and begins play if the world has. Does nothing the second time.
	 */
	void FinishSpawning(const FTransform& UserTransform, bool bIsDefaultTransform = false,
		const FComponentInstanceDataCache* InstanceDataCache = nullptr);
	/**
	 * The construction step: the class's construction script (UserConstructionScript, for classes
	 * that are not native), then OnConstruction. Returns false when the actor was destroyed by it.
	 */
	bool ExecuteConstruction(const FTransform& Transform, const FRotationConversionCache* TransformRotationCache,
		const FComponentInstanceDataCache* InstanceDataCache, bool bIsDefaultTransform = false);
	/** Called at the end of the construction step (placed in the editor or spawned). */
	virtual void OnConstruction(const FTransform& Transform);
	// Initialises the components after construction, then begins play if the world has.
	void PostActorConstruction();
	virtual void PreInitializeComponents();
	virtual void PostInitializeComponents();
	bool IsActorInitialized() const { return bActorInitialized; }
	bool HasActorFinishedSpawning() const { return bHasFinishedSpawning; }
	bool IsRunningUserConstructionScript() const { return bRunningUserConstructionScript; }

	/** The construction script of a script class (not raised for native classes). */
	UFUNCTION(BlueprintImplementableEvent, meta = (BlueprintInternalUseOnly = "true", DisplayName = "Construction Script"))
	void UserConstructionScript();

	// ---- owner and instigator ----
	AActor* GetOwner() const { return Owner; }
	template <class T>
	T* GetOwner() const
	{
		return Cast<T>(Owner);
	}
	virtual void SetOwner(AActor* NewOwner);
	APawn* GetInstigator() const { return Instigator; }
	void SetInstigator(APawn* InInstigator) { Instigator = InInstigator; }

	// ---- components ----
	USceneComponent* GetRootComponent() const { return RootComponent; }
	/** The root component, for Blueprints. */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Transformation", meta = (DisplayName = "GetRootComponent"))
	USceneComponent* K2_GetRootComponent() const { return RootComponent; }
	/** Makes NewRootComponent (owned by this actor, or null) the root; false for another actor's component. */
	bool SetRootComponent(USceneComponent* NewRootComponent);

	// Every component the actor owns, in the order they were made.
	const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }
	void GetComponents(TArray<UActorComponent*>& OutComponents, bool bIncludeFromChildActors = false) const;
	template <class T>
	void GetComponents(TArray<T*>& OutComponents, bool bIncludeFromChildActors = false) const
	{
		(void)bIncludeFromChildActors;
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}
	// The first owned component of ComponentClass, or null.
	UActorComponent* FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const;
	template <class T>
	T* FindComponentByClass() const
	{
		return static_cast<T*>(FindComponentByClass(T::StaticClass()));
	}
	// Called by components made inside this actor (PostInitProperties) and by DestroyComponent.
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);

	// Components added to this instance (by the designer or at run time), saved with the actor.
	void AddInstanceComponent(UActorComponent* Component);
	void RemoveInstanceComponent(UActorComponent* Component);
	void ClearInstanceComponents(bool bDestroyComponents);
	const TArray<UActorComponent*>& GetInstanceComponents() const { return InstanceComponents; }

	// Registers every owned component with the actor's world (parents before the components
	// attached to them).
	void RegisterAllComponents();
	void UnregisterAllComponents(bool bForReregister = false);
	virtual void PostRegisterAllComponents() {}
	virtual void PostUnregisterAllComponents() {}
	// Marks every owned component pending kill (part of destroying the actor).
	void MarkComponentsAsPendingKill();

	// ---- transform (through the root component; an actor without one keeps its own) ----
	FTransform GetActorTransform() const;
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FQuat GetActorQuat() const;
	FVector GetActorScale3D() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetActorScale3D(FVector NewScale3D);
	void SetActorRelativeLocation(FVector NewRelativeLocation);
	void SetActorRelativeRotation(FRotator NewRelativeRotation);
	void SetActorRelativeScale3D(FVector NewRelativeScale);

#if WITH_EDITOR
	// ---- editor label ----
	// The label the editor shows: the one set, else the object name.
	FString GetActorLabel() const;
	void SetActorLabel(const FString& NewActorLabel);
#endif

	// ---- UObject ----
	virtual void BeginDestroy() override;

protected:
	/** Begins play: registers the tick functions and begins play on the registered components. */
	virtual void BeginPlay();
	/** Ends play: ends play on the components. */
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	// Registers (or removes) the actor's own tick function.
	virtual void RegisterActorTickFunctions(bool bRegister);

	/** Raised for script classes when play begins. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "BeginPlay"))
	void ReceiveBeginPlay();
	/** Raised for script classes every tick. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);
	/** Raised for script classes when the actor is being destroyed. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Destroyed"))
	void ReceiveDestroyed();

	/** The component that defines the actor's transform; the other scene components attach below it. */
	UPROPERTY(BlueprintGetter = K2_GetRootComponent, Category = "Utilities|Transformation")
	USceneComponent* RootComponent;

private:
	friend class UWorld;
	friend class ULevel;

	enum class EActorBeginPlayState : uint8
	{
		HasNotBegunPlay,
		BeginningPlay,
		HasBegunPlay,
	};

	void InitializeActorDefaults();
	void InitializeComponents();
	void UninitializeComponents();
	void RegisterComponentAndParents(UActorComponent* Component, UWorld* World);
	bool IsScriptClassInstance() const;

	/** The actor that owns this one (for the game: who is responsible for it). */
	UPROPERTY()
	AActor* Owner;

	/** The pawn responsible for what this actor does (damage, noise). */
	UPROPERTY(BlueprintReadWrite, Category = "Actor", meta = (ExposeOnSpawn = "true", AllowPrivateAccess = "true"))
	APawn* Instigator;

	/** Whether the actor takes part in collision; off, its components block nothing. */
	UPROPERTY()
	bool bActorEnableCollision;

	/** Whether the actor is hidden in game (the editor still shows it). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering", meta = (AllowPrivateAccess = "true", DisplayName = "Actor Hidden In Game"))
	uint8 bHidden : 1;

	// World time at which the life span runs out; negative without one.
	float LifeSpanExpireTime;

	/** Components added to this instance rather than made by the class. */
	UPROPERTY(Instanced)
	TArray<UActorComponent*> InstanceComponents;

#if WITH_EDITORONLY_DATA
	/** The label the editor shows for this actor. */
	UPROPERTY()
	FString ActorLabel;
#endif

	// Every component made inside this actor, in creation order.
	TArray<UActorComponent*> OwnedComponents;

	// The transform the actor was spawned at (and the actor's transform while it has no root component).
	FTransform ActorTransform;

	// Position in the level's actor list (ULevel keeps it up to date).
	int32 ActorListIndex;

	EActorBeginPlayState ActorHasBegunPlay;
	bool bActorInitialized;
	bool bActorIsBeingDestroyed;
	bool bHasFinishedSpawning;
	bool bRunningUserConstructionScript;
};
