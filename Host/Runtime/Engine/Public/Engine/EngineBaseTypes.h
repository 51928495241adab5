// Tick types and tick functions: how the world runs per-frame work on actors and components.
#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "UObject/ObjectMacros.h"
#include "EngineBaseTypes.generated.h"

class AActor;
class UActorComponent;
class ULevel;
class FLevelTickFunctions;

// What a world tick advances.
enum ELevelTick
{
	// Advance the clocks only; no tick function runs.
	LEVELTICK_TimeOnly = 0,
	// Only what must tick while the editor's viewports update (actors that ask for it).
	LEVELTICK_ViewportsOnly = 1,
	// Everything.
	LEVELTICK_All = 2,
	// The game is paused: only tick functions that tick while paused run, and game time stands still.
	LEVELTICK_PauseTick = 3,
};

// The phases of a frame, in the order the world runs them.
UENUM(BlueprintType)
enum ETickingGroup : uint8
{
	// Before the physics simulation starts.
	TG_PrePhysics UMETA(DisplayName = "Pre Physics"),
	// Starts the physics simulation.
	TG_StartPhysics UMETA(Hidden, DisplayName = "Start Physics"),
	// In parallel with the physics simulation.
	TG_DuringPhysics UMETA(DisplayName = "During Physics"),
	// Ends the physics simulation.
	TG_EndPhysics UMETA(Hidden, DisplayName = "End Physics"),
	// After rigid bodies and cloth have been simulated.
	TG_PostPhysics UMETA(DisplayName = "Post Physics"),
	// After everything else has been updated.
	TG_PostUpdateWork UMETA(DisplayName = "Post Update Work"),
	// Tick functions moved to the end of the frame.
	TG_LastDemotable UMETA(Hidden, DisplayName = "Last Demotable"),
	// Work that was spawned during the frame.
	TG_NewlySpawned UMETA(Hidden, DisplayName = "Newly Spawned"),

	TG_MAX,
};

// Why an actor or component stops playing.
namespace EEndPlayReason
{
	enum Type
	{
		// Destroyed explicitly (Destroy, DestroyComponent).
		Destroyed,
		// The world is being replaced by another one.
		LevelTransition,
		// Play in the editor ended.
		EndPlayInEditor,
		// Removed from the world without being destroyed (unregistered).
		RemovedFromWorld,
		// The application is shutting down.
		Quit,
	};
}

/**
 * One unit of per-frame work, registered with a level. The settings (group, interval, the flags)
 * are configured in constructors; registration and the enabled state are runtime state. The flag
 * bits are plain C++ bit-fields, so only TickGroup and TickInterval are reflected.
 *
 * A new tick function is enabled as bStartWithTickEnabled says until it is switched on or off
 * explicitly, whether or not it is registered yet. Registration (when an actor or component begins
 * play) keeps that state, so a function switched off before play stays off.
 */
USTRUCT()
struct ENGINE_API FTickFunction
{
	GENERATED_USTRUCT_BODY()

	/** The phase of the frame in which this function ticks. */
	UPROPERTY(EditDefaultsOnly, Category = "Tick", AdvancedDisplay)
	TEnumAsByte<ETickingGroup> TickGroup;

	/** Ticks even while the game is paused. */
	uint8 bTickEvenWhenPaused : 1;
	/** Whether this function can ever tick; when false it is never registered. */
	uint8 bCanEverTick : 1;
	/** Whether the function is enabled when it is registered. */
	uint8 bStartWithTickEnabled : 1;
	/** Whether a dedicated server runs this function (the host has no servers; kept for source compatibility). */
	uint8 bAllowTickOnDedicatedServer : 1;
	/** Run early within its group (the host keeps registration order within a group). */
	uint8 bHighPriority : 1;
	/** May run on any thread (the host runs every tick on the game thread). */
	uint8 bRunOnAnyThread : 1;

	/** Seconds between two ticks; 0 or less ticks every frame. */
	UPROPERTY(EditDefaultsOnly, Category = "Tick", meta = (DisplayName = "Tick Interval (secs)"))
	float TickInterval;

	FTickFunction();
	virtual ~FTickFunction();
	// Copies the settings, not the registration or the enabled state (an actor made from a template
	// gets the template's settings, not its place in a level).
	FTickFunction& operator=(const FTickFunction& Other);
	FTickFunction(const FTickFunction&) = delete;

	// Adds the function to Level's tick list (no-op when already registered).
	void RegisterTickFunction(ULevel* Level);
	void UnRegisterTickFunction();
	bool IsTickFunctionRegistered() const { return RegisteredList != nullptr; }

	void SetTickFunctionEnable(bool bInEnabled);
	bool IsTickFunctionEnabled() const { return bTickEnabledSet ? bTickEnabled : bool(bStartWithTickEnabled); }

	// The work itself. DeltaTime is the time since this function last ran.
	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType);
	virtual FString DiagnosticMessage() { return TEXT("FTickFunction"); }

	// Runs the function for one frame of DeltaTime, honouring TickInterval (called by the world).
	void RunTick(float DeltaTime, ELevelTick TickType);

private:
	friend class FLevelTickFunctions;

	FLevelTickFunctions* RegisteredList;
	int32 RegisteredIndex;
	bool bTickEnabled;
	// Whether SetTickFunctionEnable has decided the state; until then bStartWithTickEnabled does.
	bool bTickEnabledSet;
	float TimeSinceLastTick;
};

/** The tick function that calls AActor::TickActor. */
USTRUCT()
struct ENGINE_API FActorTickFunction : public FTickFunction
{
	GENERATED_USTRUCT_BODY()

	/** The actor to tick (set when the actor registers its tick function). */
	AActor* Target = nullptr;

	FActorTickFunction() = default;
	FActorTickFunction& operator=(const FActorTickFunction& Other)
	{
		FTickFunction::operator=(Other);
		return *this;
	}

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
	virtual FString DiagnosticMessage() override;
};

/** The tick function that calls UActorComponent::TickComponent. */
USTRUCT()
struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
	GENERATED_USTRUCT_BODY()

	/** The component to tick (set when the component registers its tick function). */
	UActorComponent* Target = nullptr;

	FActorComponentTickFunction() = default;
	FActorComponentTickFunction& operator=(const FActorComponentTickFunction& Other)
	{
		FTickFunction::operator=(Other);
		return *this;
	}

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
	virtual FString DiagnosticMessage() override;
};

/**
 * The tick functions registered with one level, in registration order. Removing one leaves an
 * empty slot (O(1)); the slots are compacted, order kept, when most are empty and nobody is
 * walking the list.
 */
class ENGINE_API FLevelTickFunctions
{
public:
	FLevelTickFunctions() = default;
	~FLevelTickFunctions();
	FLevelTickFunctions(const FLevelTickFunctions&) = delete;
	FLevelTickFunctions& operator=(const FLevelTickFunctions&) = delete;

	void Add(FTickFunction* Function);
	void Remove(FTickFunction* Function);

	// Slots, empty ones included (null).
	int32 NumSlots() const { return Functions.Num(); }
	FTickFunction* GetSlot(int32 Index) const { return Functions[Index]; }
	int32 Num() const { return Functions.Num() - NumEmptySlots; }

	// While a walk is in progress slots keep their indices.
	void BeginWalk() { ++WalkDepth; }
	void EndWalk();

private:
	void CompactIfWorthwhile();

	TArray<FTickFunction*> Functions;
	int32 NumEmptySlots = 0;
	int32 WalkDepth = 0;
};
