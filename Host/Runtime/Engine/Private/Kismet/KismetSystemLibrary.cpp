/*
 * Removes the persistent debug lines of the world that a context object belongs to; does nothing
 * when ENABLE_DRAW_DEBUG is 0.
 */
#include "Kismet/KismetSystemLibrary.h"

#include "DrawDebugHelpers.h"
#include "Engine/Engine.h"
#include "Engine/World.h"

UKismetSystemLibrary::UKismetSystemLibrary(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UKismetSystemLibrary::FlushPersistentDebugLines(const UObject* WorldContextObject)
{
#if ENABLE_DRAW_DEBUG
	// With no world, a warning is logged and nothing is flushed. The leading :: below is needed:
	// without it the method would call itself.
	if (UWorld* World = GetWorldFromContextObjectHelper(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull))
	{
		::FlushPersistentDebugLines(World);
	}
#else
	(void)WorldContextObject;
#endif
}
