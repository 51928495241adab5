// The call frame a native function runs in.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Script.h"

class UObject;
class UFunction;

struct FFrame
{
	UFunction* Node = nullptr;  // the function being run
	UObject* Object = nullptr;  // the object it runs on (null for a static function called without one)
	uint8* Locals = nullptr;    // the parameter block, laid out as the function's parameter struct
};
