// Forward declarations of the containers with their default template arguments.
#pragma once

#include "CoreTypes.h"
#include "Containers/ContainerAllocationPolicies.h"

// Names the container templates ahead of their definitions and gives their default arguments,
// which C++ forbids repeating in a later declaration of the same template, so the definition of
// TMap in Map.h lists its parameters without any defaults.
template <typename T, typename Allocator = FDefaultAllocator>
class TArray;
template <typename ElementType, bool bInAllowDuplicateKeys = false>
struct DefaultKeyFuncs;
template <typename ElementType, typename KeyFuncs = DefaultKeyFuncs<ElementType>, typename Allocator = FDefaultSetAllocator>
class TSet;
template <typename KeyType, typename ValueType, bool bInAllowDuplicateKeys = false>
struct TDefaultMapHashableKeyFuncs;
template <typename KeyType, typename ValueType, typename SetAllocator = FDefaultSetAllocator,
	typename KeyFuncs = TDefaultMapHashableKeyFuncs<KeyType, ValueType, false>>
class TMap;

class FString;
class FName;
class FText;
