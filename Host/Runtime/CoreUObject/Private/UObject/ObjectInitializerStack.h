// The initializers of the constructors running on this thread, innermost last.
#pragma once

#include "CoreMinimal.h"

class FObjectInitializer;
class UObject;

struct FObjectInitializerStack
{
	static void Push(FObjectInitializer* Initializer);
	static void Pop(FObjectInitializer* Initializer);
	static FObjectInitializer* Top();
	// The innermost initializer constructing Object, or null.
	static FObjectInitializer* FindFor(const UObject* Object);
	static bool IsEmpty();
};
