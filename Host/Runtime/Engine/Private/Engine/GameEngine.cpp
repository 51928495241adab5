/*
 * Constructs the game engine object through UEngine alone; GetOrCreateEngine makes its instance.
 */
#include "Engine/GameEngine.h"

UGameEngine::UGameEngine(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
