// FStructOnScope: one value of a reflected struct (or a function's parameter block) owned by the
// scope: allocated, initialised with the struct's defaults, destroyed and freed with the scope.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

class COREUOBJECT_API FStructOnScope
{
public:
	explicit FStructOnScope(const UStruct* InScriptStruct);
	~FStructOnScope();
	FStructOnScope(const FStructOnScope&) = delete;
	FStructOnScope& operator=(const FStructOnScope&) = delete;

	bool IsValid() const { return ScriptStruct && SampleStructMemory; }
	const UStruct* GetStruct() const { return ScriptStruct; }
	uint8* GetStructMemory() { return SampleStructMemory; }
	const uint8* GetStructMemory() const { return SampleStructMemory; }

private:
	const UStruct* ScriptStruct;
	uint8* SampleStructMemory = nullptr;
};
