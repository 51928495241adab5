#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "RHIDefinitions.h"
#include "World.generated.h"

class APawn;
class ULevel;
class UPackage;
class ULineBatchComponent;
class UChildActorComponent;
class UPrimitiveComponent;

ENGINE_API DECLARE_LOG_CATEGORY_EXTERN(LogSpawn, Warning, All);
ENGINE_API DECLARE_LOG_CATEGORY_EXTERN(LogWorld, Log, All);

/** Everything a spawn can be told besides the class and the transform. */
struct ENGINE_API FActorSpawnParameters
{
	FActorSpawnParameters();

	/** The name of the new actor; None makes a unique "<Class>_<N>". */
	FName Name;

	/** An actor whose property values the new actor starts from; it must be of the spawned class. */
	AActor* Template;

	/** The new actor's owner. */
	AActor* Owner;

	/** The pawn responsible for what the new actor does. */
	APawn* Instigator;

	/** The level to spawn in; null: the world's current level. */
	ULevel* OverrideLevel;

#if WITH_EDITOR
	/** The package to put the actor in (one-file-per-actor levels; unused by the host). */
	UPackage* OverridePackage;

	/** The child actor component that will own the actor (unused by the host). */
	UChildActorComponent* OverrideParentComponent;
#endif

	/** Overrides the class's SpawnCollisionHandlingMethod unless Undefined. */
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride;

private:
	/** Spawned on behalf of a remote owner (the host has no network). */
	uint8 bRemoteOwned : 1;

public:
	bool IsRemoteOwned() const { return bRemoteOwned; }

	/** The spawn must not fail for collision or a template of the wrong class. */
	uint8 bNoFail : 1;

	/** Leaves construction to a later FinishSpawning. */
	uint8 bDeferConstruction : 1;

	/** Allows spawning while a construction script runs. */
	uint8 bAllowDuringConstructionScript : 1;

#if WITH_EDITOR
	/** A temporary editor actor (not saved; unused by the host). */
	uint8 bTemporaryEditorActor : 1;

	/** Hidden from the editor's outliner (unused by the host). */
	uint8 bHideFromSceneOutliner : 1;

	/** Give the actor its own package (unused by the host). */
	uint8 bCreateActorPackage : 1;
#endif

	/** What to do when Name is already taken in the level. */
	enum class ESpawnActorNameMode : uint8
	{
		/** Fatal error. */
		Required_Fatal,
		/** Log an error and return null. */
		Required_ErrorAndReturnNull,
		/** Return null silently. */
		Required_ReturnNull,
		/** Use a unique name made from Name instead. */
		Requested,
	};

	ESpawnActorNameMode NameMode;

	/** Flags of the new actor. */
	EObjectFlags ObjectFlags;
};

/**
 * A world: a package holding the world, its persistent level ("PersistentLevel") and the actors
 * inside that level, so an actor's path reads "/Temp/Untitled_1.Untitled_1:PersistentLevel.StaticMeshActor_0".
 *
 * Spawning (SpawnActor) refuses a null, deprecated or abstract class, a class that is not an actor
 * class, a template of another class, a spawn during a construction script (unless allowed), a
 * world being torn down and a transform with NaNs, each with one LogSpawn warning and a null result.
 * Collision handling follows the spawn parameters' override, else the class default's
 * SpawnCollisionHandlingMethod (Undefined counts as AlwaysSpawn): AlwaysSpawn never looks for
 * collisions, so it costs O(1); the other methods test the class default's root component
 * against the world (see EncroachingBlockingGeometry).
 *
 * Play: BeginPlay begins play on every initialised actor; an actor spawned afterwards begins play
 * when its spawn finishes. Tick advances the clocks and runs the registered, enabled tick
 * functions (registered when an actor or component begins play) group by group.
 */
UCLASS(CustomConstructor, config = Engine)
class ENGINE_API UWorld final : public UObject
{
	GENERATED_BODY()

public:
	UWorld(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Options for CreateWorld (none are used by the host).
	struct InitializationValues
	{
	};

	/** The level every world has; its actors are the world's actors. */
	UPROPERTY(Transient)
	ULevel* PersistentLevel;

	/** Lines drawn for one frame. */
	UPROPERTY(Transient)
	ULineBatchComponent* LineBatcher;

	/** Lines that stay until they expire or are flushed (DrawDebugLine with bPersistentLines). */
	UPROPERTY(Transient)
	ULineBatchComponent* PersistentLineBatcher;

	/** Lines drawn in front of everything. */
	UPROPERTY(Transient)
	ULineBatchComponent* ForegroundLineBatcher;

	/** The kind of world. */
	TEnumAsByte<EWorldType::Type> WorldType;

	/** Set while the world is being destroyed: nothing more can be spawned. */
	bool bIsTearingDown;

	// ---- creation and destruction ----
	/**
	 * Creates a world with its persistent level. Without InWorldPackage a package
	 * "/Temp/Untitled_<N>" is made; without WorldName the world is named after its package's last
	 * path element. bAddToRoot keeps the world from garbage collection until DestroyWorld.
	 */
	static UWorld* CreateWorld(const EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName = NAME_None,
		UPackage* InWorldPackage = nullptr, bool bAddToRoot = true, ERHIFeatureLevel::Type InFeatureLevel = ERHIFeatureLevel::Num,
		const InitializationValues* InIVS = nullptr, bool bInSkipInitWorld = false);

	/**
	 * Ends play, unregisters every component and marks the world and everything in it pending
	 * kill (the world leaves the root set). CollectGarbage frees it; do that before making another
	 * world of the same name in the same package.
	 */
	void DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld = nullptr);

	virtual UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	// ---- levels ----
	ULevel* GetCurrentLevel() const { return CurrentLevel; }
	bool SetCurrentLevel(ULevel* InLevel);
	const TArray<ULevel*>& GetLevels() const { return Levels; }
	int32 GetNumLevels() const { return Levels.Num(); }

	// ---- kinds ----
	bool IsGameWorld() const;
	bool IsEditorWorld() const;
	bool IsPlayInEditor() const { return WorldType == EWorldType::PIE; }

	// ---- spawning ----
	AActor* SpawnActor(UClass* InClass, FVector const* Location = nullptr, FRotator const* Rotation = nullptr,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, FTransform const* Transform,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	/** Spawns so that the root component ends up at AbsoluteTransform, whatever its class-default offset. */
	AActor* SpawnActorAbsolute(UClass* Class, FTransform const& AbsoluteTransform,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template <class T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	template <class T>
	T* SpawnActor(FVector const& Location, FRotator const& Rotation,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	template <class T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(Class, nullptr, nullptr, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	template <class T>
	T* SpawnActor(UClass* Class, FVector const& Location, FRotator const& Rotation,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	template <class T>
	T* SpawnActor(UClass* Class, FTransform const& Transform,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(Class, &Transform, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	template <class T>
	T* SpawnActorAbsolute(FVector const& AbsoluteLocation, FRotator const& AbsoluteRotation,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActorAbsolute(T::StaticClass(), FTransform(AbsoluteRotation, AbsoluteLocation), SpawnParameters),
			ECastCheckedType::NullAllowed);
	}

	template <class T>
	T* SpawnActorAbsolute(UClass* Class, FTransform const& Transform,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActorAbsolute(Class, Transform, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	/**
	 * Spawns without running the construction step: set properties on the result, then call
	 * FinishSpawning (UGameplayStatics::FinishSpawningActor). A null class gives null silently.
	 */
	template <class T>
	T* SpawnActorDeferred(UClass* Class, FTransform const& Transform, AActor* Owner = nullptr, APawn* Instigator = nullptr,
		ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined)
	{
		FActorSpawnParameters SpawnInfo;
		SpawnInfo.SpawnCollisionHandlingOverride = CollisionHandlingOverride;
		SpawnInfo.Owner = Owner;
		SpawnInfo.Instigator = Instigator;
		SpawnInfo.bDeferConstruction = true;
		return Class ? Cast<T>(SpawnActor(Class, &Transform, SpawnInfo)) : nullptr;
	}

	// ---- destruction ----
	/**
	 * Destroys Actor (see AActor::Destroy). An actor already being destroyed is left alone and
	 * true returned. bShouldModifyLevel marks the level modified.
	 */
	bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

	// ---- collision (the host's model: spheres, see UPrimitiveComponent) ----
	/**
	 * Whether TestActor, placed with its root component at TestLocation / TestRotation, would
	 * overlap a blocking component of another actor. Only TestActor's root component counts, and
	 * only when it is a primitive with query collision and TestActor's collision is enabled.
	 */
	bool EncroachingBlockingGeometry(const AActor* TestActor, FVector TestLocation, FRotator TestRotation,
		FVector* ProposedAdjustment = nullptr);
	/** Moves TestLocation to a nearby place where TestActor would not be blocked; false when none was found. */
	bool FindTeleportSpot(const AActor* TestActor, FVector& TestLocation, FRotator TestRotation);

	// ---- play and time ----
	/** Begins play on every actor (once). */
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }
	/**
	 * Advances the clocks by DeltaSeconds (game time stands still for LEVELTICK_PauseTick) and runs
	 * the enabled tick functions, TG_PrePhysics first. LEVELTICK_TimeOnly runs none.
	 */
	void Tick(ELevelTick TickType, float DeltaSeconds);
	float GetTimeSeconds() const { return TimeSeconds; }
	float GetUnpausedTimeSeconds() const { return UnpausedTimeSeconds; }
	float GetRealTimeSeconds() const { return RealTimeSeconds; }
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }

	// True while a construction script runs in this world (spawning then needs bAllowDuringConstructionScript).
	bool IsRunningConstructionScript() const { return ConstructionScriptDepth > 0; }

	// Held while code walks the world's actors or tick functions: level lists keep their slots.
	struct ENGINE_API FActorIterationLock
	{
		explicit FActorIterationLock(const UWorld* InWorld);
		~FActorIterationLock();
		FActorIterationLock(const FActorIterationLock&) = delete;
		FActorIterationLock& operator=(const FActorIterationLock&) = delete;

	private:
		UWorld* World;
	};
	bool IsIteratingActors() const { return ActorIterationDepth > 0; }

private:
	friend class AActor;

	void InitializeNewWorld();
	// Removes the actor from its level's list; bShouldModifyLevel marks the level modified.
	void RemoveActor(AActor* Actor, bool bShouldModifyLevel);
	// The first component of another actor that blocks a sphere at Center; null when none does.
	const UPrimitiveComponent* FindBlockingComponent(const AActor* IgnoredActor, const FVector& Center, float Radius) const;
	// The collision sphere TestActor's root would have at RootTransform; false when it has none.
	static bool GetSpawnCollisionSphere(const AActor* TestActor, const FTransform& RootTransform, FVector& OutCenter,
		float& OutRadius);
	bool FindFreeSpot(const AActor* IgnoredActor, FVector& InOutCenter, float Radius) const;
	void RunTickGroup(ETickingGroup Group, ELevelTick TickType, float DeltaSeconds);
	void EndPlayOfAllActors(EEndPlayReason::Type Reason);
	// Calls LifeSpanExpired on the actors whose life span has run out by TimeSeconds.
	void ExpireLifeSpans();

	// Actors with a life span running (AActor::SetLifeSpan), held weakly.
	TArray<TWeakObjectPtr<AActor>> LifeSpanActors;

	UPROPERTY(Transient)
	TArray<ULevel*> Levels;

	UPROPERTY(Transient)
	ULevel* CurrentLevel;

	float TimeSeconds;
	float UnpausedTimeSeconds;
	float RealTimeSeconds;
	float DeltaTimeSeconds;
	bool bBegunPlay;
	bool bIsInformedEngine;
	int32 ConstructionScriptDepth;
	mutable int32 ActorIterationDepth;
};
