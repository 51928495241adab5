/*
 * Construction adds nothing to what the parent class already sets up.
 */
#include "GameFramework/Pawn.h"

APawn::APawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
