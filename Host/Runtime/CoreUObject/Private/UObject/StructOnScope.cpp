/*
 * Holds one heap instance of a reflected struct for a scope: the constructor allocates then
 * initializes it, the destructor destroys it before freeing the memory, and a null struct
 * allocates nothing.
 */
#include "UObject/StructOnScope.h"

#include "HAL/UnrealMemory.h"

FStructOnScope::FStructOnScope(const UStruct* InScriptStruct)
	: ScriptStruct(InScriptStruct)
{
	if (!ScriptStruct)
	{
		return;
	}
	const int32 Size = ScriptStruct->GetStructureSize();
	const int32 Alignment = ScriptStruct->GetMinAlignment();
	SampleStructMemory = static_cast<uint8*>(FMemory::Malloc(Size > 0 ? Size : 1, Alignment > 0 ? Alignment : 1));
	ScriptStruct->InitializeStruct(SampleStructMemory);
}

FStructOnScope::~FStructOnScope()
{
	if (SampleStructMemory)
	{
		ScriptStruct->DestroyStruct(SampleStructMemory);
		FMemory::Free(SampleStructMemory);
	}
}
