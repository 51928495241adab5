#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "Engine.generated.h"

class UWorld;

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

private:
	UPROPERTY(Transient)
	TArray<UWorld*> Worlds;
};

/** The engine object; null until a world is created with bInformEngineOfWorld. */
extern ENGINE_API UEngine* GEngine;

// The world of a world-context object, with or without GEngine (see UEngine::GetWorldFromContextObject).
ENGINE_API UWorld* GetWorldFromContextObjectHelper(const UObject* Object, EGetWorldErrorMode ErrorMode);
