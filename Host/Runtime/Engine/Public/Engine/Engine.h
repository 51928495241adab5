#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "Engine.generated.h"

class UWorld;

ENGINE_API DECLARE_LOG_CATEGORY_EXTERN(LogOnScreenDebug, Log, All);

/** What GetWorldFromContextObject does when it finds no world. */
enum class EGetWorldErrorMode
{
	/** Return null. */
	ReturnNull,
	/** Log a warning (LogScript) and return null. */
	LogAndReturnNull,
	/** Fatal error. */
	Assert,
};

/**
 * The engine object (GEngine): knows the worlds it was told about. The host makes one, a
 * UGameEngine, the first time a world is created with bInformEngineOfWorld; GEngine is null
 * before that.
 */
UCLASS(abstract, config = Engine, defaultconfig, transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	/**
	 * The world of a world-context object: the object's own GetWorld (a world answers itself, an
	 * actor its level's world, a component its owner's world). Null (reported as ErrorMode says)
	 * for a null object or an object outside any world.
	 */
	UWorld* GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const;
	UWorld* GetWorldFromContextObjectChecked(const UObject* Object) const
	{
		return GetWorldFromContextObject(Object, EGetWorldErrorMode::Assert);
	}

	// The worlds created or destroyed with bInformEngineOfWorld.
	void WorldAdded(UWorld* World);
	void WorldDestroyed(UWorld* World);
	const TArray<UWorld*>& GetWorlds() const { return Worlds; }

	// GEngine, made (a rooted UGameEngine) when there is none yet.
	static UEngine* GetOrCreateEngine();

	// ---- on-screen debug messages: the host has no screen, so each goes to the log ----
	/**
	 * Shows DebugMessage for TimeToDisplay seconds. A Key of INDEX_NONE (-1) adds a message; any
	 * other key replaces the message shown under it.
	 */
	void AddOnScreenDebugMessage(uint64 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
		bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D::UnitVector);
	void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
		bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D::UnitVector);
	bool OnScreenDebugMessageExists(uint64 Key) const { return KeyedMessages.Contains(Key); }
	void RemoveOnScreenDebugMessage(uint64 Key) { KeyedMessages.Remove(Key); }
	void ClearOnScreenDebugMessages() { KeyedMessages.Empty(); }

	/** Whether on-screen debug messages are shown (logged) at all. */
	UPROPERTY(config)
	uint32 bEnableOnScreenDebugMessages : 1;

private:
	UPROPERTY(Transient)
	TArray<UWorld*> Worlds;

	// The message shown under each key.
	TMap<uint64, FString> KeyedMessages;
};

/** The engine object; null until a world is created with bInformEngineOfWorld. */
extern ENGINE_API UEngine* GEngine;

// The world of a world-context object, with or without GEngine (see UEngine::GetWorldFromContextObject).
ENGINE_API UWorld* GetWorldFromContextObjectHelper(const UObject* Object, EGetWorldErrorMode ErrorMode);
