// Allocator tags of the containers. The host's containers always allocate from the heap through
// FMemory; the tags exist so that declarations written for the engine (TArray<T, TInlineAllocator<4>>)
// compile. They do not change behaviour.
#pragma once

#include "CoreTypes.h"

class FDefaultAllocator
{
};
class FDefaultSetAllocator
{
};
class FDefaultBitArrayAllocator
{
};
class FDefaultSparseArrayAllocator
{
};
template <uint32 NumInlineElements, typename SecondaryAllocator = FDefaultAllocator>
class TInlineAllocator
{
};
template <uint32 NumInlineElements>
class TFixedAllocator
{
};
template <int IndexSize>
class TSizedDefaultAllocator
{
};
using FDefaultAllocator64 = TSizedDefaultAllocator<64>;
