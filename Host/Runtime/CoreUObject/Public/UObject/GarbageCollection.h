// Garbage collection: CollectGarbage (UObject/UObjectGlobals.h) and the flags a collection keeps
// objects by.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectGlobals.h"

// What the editor's and the game's collections keep besides rooted objects: in the editor,
// standalone objects (assets) too.
#define GARBAGE_COLLECTION_KEEPFLAGS (GIsEditor ? RF_Standalone : RF_NoFlags)
