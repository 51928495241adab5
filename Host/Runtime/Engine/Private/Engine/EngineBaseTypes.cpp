/*
 * Implements tick functions and the per-level list that holds them. A function registers with a
 * level's list and remembers the list and its slot there, so it can be removed without a search.
 * RunTick applies the tick interval and then calls ExecuteTick, which the actor and component
 * variants override to forward to their target if it may tick. Removal only empties a slot; the
 * list is compacted later, when no walk is in progress.
 */
#include "Engine/EngineBaseTypes.h"

#include "Components/ActorComponent.h"
#include "Engine/Level.h"
#include "Engine/SlotList.h"
#include "GameFramework/Actor.h"

// =============================================================================================
// FTickFunction
// =============================================================================================
FTickFunction::FTickFunction()
	: TickGroup(TG_PrePhysics)
	, bTickEvenWhenPaused(false)
	, bCanEverTick(false)
	, bStartWithTickEnabled(true)
	, bAllowTickOnDedicatedServer(true)
	, bHighPriority(false)
	, bRunOnAnyThread(false)
	, TickInterval(0.0f)
	, RegisteredList(nullptr)
	, RegisteredIndex(INDEX_NONE)
	, bTickEnabled(false)
	, bTickEnabledSet(false)
	, TimeSinceLastTick(0.0f)
{
}

FTickFunction::~FTickFunction()
{
	// The list holds raw pointers, so a function must leave it before its memory goes away.
	UnRegisterTickFunction();
}

// Copies the settings only. Registration, enabled state and elapsed time stay with each object,
// since a list slot belongs to exactly one function.
FTickFunction& FTickFunction::operator=(const FTickFunction& Other)
{
	if (this != &Other)
	{
		TickGroup = Other.TickGroup;
		bTickEvenWhenPaused = Other.bTickEvenWhenPaused;
		bCanEverTick = Other.bCanEverTick;
		bStartWithTickEnabled = Other.bStartWithTickEnabled;
		bAllowTickOnDedicatedServer = Other.bAllowTickOnDedicatedServer;
		bHighPriority = Other.bHighPriority;
		bRunOnAnyThread = Other.bRunOnAnyThread;
		TickInterval = Other.TickInterval;
	}
	return *this;
}

void FTickFunction::RegisterTickFunction(ULevel* Level)
{
	if (!IsTickFunctionRegistered() && Level)
	{
		Level->GetTickFunctions().Add(this);
		TimeSinceLastTick = 0.0f;
	}
}

void FTickFunction::UnRegisterTickFunction()
{
	// Remove clears RegisteredList, so a second call, such as the one from the destructor, does
	// nothing.
	if (RegisteredList)
	{
		RegisteredList->Remove(this);
	}
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
	// Only a change from disabled to enabled restarts the interval; enabling an already enabled
	// function keeps the time gathered so far.
	if (bInEnabled && !IsTickFunctionEnabled())
	{
		TimeSinceLastTick = 0.0f;
	}
	bTickEnabled = bInEnabled;
	bTickEnabledSet = true;
}

void FTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	(void)DeltaTime;
	(void)TickType;
}

void FTickFunction::RunTick(float DeltaTime, ELevelTick TickType)
{
	if (TickInterval > 0.0f)
	{
		TimeSinceLastTick += DeltaTime;
		if (TimeSinceLastTick < TickInterval)
		{
			return;
		}
		// Passes on the whole time since the last run. With an interval of 0.1 and frames of 0.04,
		// the third call runs with 0.12 and counting restarts at 0, without carrying over the
		// extra 0.02.
		DeltaTime = TimeSinceLastTick;
		TimeSinceLastTick = 0.0f;
	}
	ExecuteTick(DeltaTime, TickType);
}

// =============================================================================================
// FActorTickFunction, FActorComponentTickFunction
// =============================================================================================
void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (!Target || Target->IsPendingKillPending())
	{
		return;
	}
	// In a viewports-only tick the actor has to opt in.
	if (TickType == LEVELTICK_ViewportsOnly && !Target->ShouldTickIfViewportsOnly())
	{
		return;
	}
	Target->TickActor(DeltaTime, TickType, *this);
}

FString FActorTickFunction::DiagnosticMessage()
{
	return GetFullNameSafe(Target) + TEXT("[TickActor]");
}

void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	// A component that is not registered is skipped even if its tick function is still in a list.
	if (!Target || !Target->IsRegistered() || Target->IsPendingKill())
	{
		return;
	}
	if (TickType == LEVELTICK_ViewportsOnly && !Target->bTickInEditor)
	{
		return;
	}
	Target->TickComponent(DeltaTime, TickType, this);
}

FString FActorComponentTickFunction::DiagnosticMessage()
{
	return GetFullNameSafe(Target) + TEXT("[TickComponent]");
}

// =============================================================================================
// FLevelTickFunctions
// =============================================================================================
FLevelTickFunctions::~FLevelTickFunctions()
{
	// Functions that outlive the level must not point back at it.
	for (FTickFunction* Function : Functions)
	{
		// Slots emptied by Remove stay null until compaction.
		if (Function)
		{
			Function->RegisteredList = nullptr;
			Function->RegisteredIndex = INDEX_NONE;
		}
	}
}

void FLevelTickFunctions::Add(FTickFunction* Function)
{
	check(Function && !Function->RegisteredList);
	Function->RegisteredList = this;
	// The slot index is what lets Remove find the entry directly; compaction must keep it up to
	// date.
	Function->RegisteredIndex = Functions.Add(Function);
}

void FLevelTickFunctions::Remove(FTickFunction* Function)
{
	// A function that belongs to another list, or to none, is left alone.
	if (!Function || Function->RegisteredList != this)
	{
		return;
	}
	const int32 Index = Function->RegisteredIndex;
	check(Functions.IsValidIndex(Index) && Functions[Index] == Function);
	// Emptying the slot instead of erasing it keeps other functions' indexes valid and lets a
	// function unregister during a walk.
	Functions[Index] = nullptr;
	++NumEmptySlots;
	Function->RegisteredList = nullptr;
	Function->RegisteredIndex = INDEX_NONE;
	CompactIfWorthwhile();
}

void FLevelTickFunctions::EndWalk()
{
	check(WalkDepth > 0);
	--WalkDepth;
	// Removals during the walk could not compact, so it is tried again here; with nested walks
	// only the outermost end gets through.
	CompactIfWorthwhile();
}

void FLevelTickFunctions::CompactIfWorthwhile()
{
	if (WalkDepth > 0 || !IsSlotListWorthCompacting(NumEmptySlots, Functions.Num()))
	{
		return;
	}
	// Entries move, so each reported function gets its new slot index stored.
	CompactSlotList(Functions, [](FTickFunction& Function, int32 Index) { Function.RegisteredIndex = Index; });
	NumEmptySlots = 0;
}
