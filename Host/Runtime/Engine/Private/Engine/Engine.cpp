/*
 * Provides the global engine object, the list of worlds it knows, the lookup from an object to its
 * world, and debug messages. GetOrCreateEngine creates the engine on first use and stores it in
 * GEngine.
 */
#include "Engine/Engine.h"

#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "UObject/Package.h"

UEngine* GEngine = nullptr;

UEngine::UEngine(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bEnableOnScreenDebugMessages = true;
}

// Asks the object for its world. ErrorMode decides only how a null object or a missing world is
// reported; if execution continues, the result is null in both cases.
UWorld* GetWorldFromContextObjectHelper(const UObject* Object, EGetWorldErrorMode ErrorMode)
{
	if (!Object)
	{
		switch (ErrorMode)
		{
		case EGetWorldErrorMode::Assert:
			checkf(false, TEXT("A null object was passed as a world context object"));
			break;
		case EGetWorldErrorMode::LogAndReturnNull:
			UE_LOG(LogScript, Warning, TEXT("A null object was passed as a world context object"));
			break;
		case EGetWorldErrorMode::ReturnNull:
			break;
		}
		return nullptr;
	}
	UWorld* World = Object->GetWorld();
	if (!World)
	{
		switch (ErrorMode)
		{
		case EGetWorldErrorMode::Assert:
			checkf(false, TEXT("No world was found for the world context object %s"), *Object->GetFullName());
			break;
		case EGetWorldErrorMode::LogAndReturnNull:
			UE_LOG(LogScript, Warning, TEXT("No world was found for the world context object %s"), *Object->GetFullName());
			break;
		case EGetWorldErrorMode::ReturnNull:
			break;
		}
	}
	return World;
}

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const
{
	return GetWorldFromContextObjectHelper(Object, ErrorMode);
}

void UEngine::WorldAdded(UWorld* World)
{
	if (World)
	{
		Worlds.AddUnique(World);
	}
}

void UEngine::WorldDestroyed(UWorld* World)
{
	// Removing one entry is enough, because WorldAdded never stores a world twice.
	Worlds.RemoveSingle(World);
}

UEngine* UEngine::GetOrCreateEngine()
{
	if (!GEngine)
	{
		GEngine = NewObject<UGameEngine>(GetTransientPackage(), FName(TEXT("GameEngine")), RF_Transient);
		// GEngine is a plain pointer that garbage collection does not follow, so the root set
		// keeps the engine alive.
		GEngine->AddToRoot();
	}
	return GEngine;
}

DEFINE_LOG_CATEGORY(LogOnScreenDebug);

void UEngine::AddOnScreenDebugMessage(uint64 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
	bool bNewerOnTop, const FVector2D& TextScale)
{
	(void)TimeToDisplay, (void)DisplayColor, (void)bNewerOnTop, (void)TextScale;
	if (!bEnableOnScreenDebugMessages)
	{
		return;
	}
	// A key of -1 marks a message without identity: it is logged but not stored under a key.
	if (Key != uint64(-1))
	{
		KeyedMessages.Add(Key, DebugMessage);
	}
	UE_LOG(LogOnScreenDebug, Log, TEXT("%s"), *DebugMessage);
}

void UEngine::AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
	bool bNewerOnTop, const FVector2D& TextScale)
{
	// INDEX_NONE must map to the 64-bit -1 to stay the no-key marker. Other keys pass through
	// uint32 to prevent sign extension: -2 becomes 4294967294.
	AddOnScreenDebugMessage(Key == INDEX_NONE ? uint64(-1) : uint64(uint32(Key)), TimeToDisplay, DisplayColor, DebugMessage,
		bNewerOnTop, TextScale);
}
