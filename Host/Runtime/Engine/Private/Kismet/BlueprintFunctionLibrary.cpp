/*
 * Defines a constructor that just forwards to its parent, and a default destructor.
 */
#include "Kismet/BlueprintFunctionLibrary.h"

UBlueprintFunctionLibrary::UBlueprintFunctionLibrary(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UBlueprintFunctionLibrary::~UBlueprintFunctionLibrary() = default;
