// The classes `place` can put into a level: the game module's actor classes that are neither
// abstract nor deprecated nor marked not placeable, then the sample Blueprints.
#pragma once

#include "CoreMinimal.h"

class UClass;

struct FPlaceableClass
{
	UClass* Class = nullptr;
	// What a designer types: the class name for native classes ("SquareSpawn"), the asset name for
	// Blueprints ("BP_SquareFormation").
	FString ShortName;
};

// Native classes by name, then the samples in their order.
TArray<FPlaceableClass> GetPlaceableClasses();

// The class Name means (case-insensitively): a short name, the C++ name ("ASquareSpawn"), the
// class path ("/Script/VaroSystem.SquareSpawn", "/Game/Blueprints/BP_SquareFormation.BP_SquareFormation_C"),
// the Blueprint's package or generated class name; or, given as a path, any other loaded actor
// class that can be placed. Null when none.
UClass* FindPlaceableClass(const FString& Name);

// Whether instances of Class may be placed in a level.
bool IsPlaceableActorClass(const UClass* Class);
