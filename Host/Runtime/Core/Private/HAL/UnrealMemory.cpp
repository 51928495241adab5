/*
 * Wraps the C allocator so that ordinary and over-aligned blocks can both be released by Free.
 * Requests for zero bytes still allocate one, except in Realloc, where a zero size frees the block
 * and returns null.
 */
#include "HAL/UnrealMemory.h"

#include <cstdlib>
#include <malloc.h>

namespace
{
	// malloc already aligns to this; larger alignments go through posix_memalign.
	constexpr SIZE_T NaturalAlignment = alignof(std::max_align_t);

	void* AllocateAligned(SIZE_T Count, SIZE_T Alignment)
	{
		void* Result = nullptr;
		if (posix_memalign(&Result, Alignment, Count ? Count : 1) != 0)
		{
			return nullptr;
		}
		return Result;
	}
} // namespace

void* FMemory::Malloc(SIZE_T Count, uint32 Alignment)
{
	if (Alignment <= NaturalAlignment)
	{
		return std::malloc(Count ? Count : 1);
	}
	return AllocateAligned(Count, Alignment);
}

void* FMemory::Realloc(void* Original, SIZE_T Count, uint32 Alignment)
{
	if (Original == nullptr)
	{
		return Malloc(Count, Alignment);
	}
	if (Count == 0)
	{
		Free(Original);
		return nullptr;
	}
	if (Alignment <= NaturalAlignment)
	{
		return std::realloc(Original, Count);
	}
	// realloc does not preserve alignments above the natural one, so a new block is allocated and
	// filled by hand. If that fails, Original stays valid and still belongs to the caller.
	void* Result = AllocateAligned(Count, Alignment);
	if (Result)
	{
		const SIZE_T OldSize = malloc_usable_size(Original);
		// The usable size can exceed what was requested, and copying the smaller of the two sizes
		// stays inside both blocks.
		std::memcpy(Result, Original, OldSize < Count ? OldSize : Count);
		std::free(Original);
	}
	return Result;
}

void FMemory::Free(void* Original)
{
	std::free(Original);
}

void* FMemory::MallocZeroed(SIZE_T Count, uint32 Alignment)
{
	void* Result = Malloc(Count, Alignment);
	if (Result)
	{
		Memzero(Result, Count);
	}
	return Result;
}

SIZE_T FMemory::GetAllocSize(void* Original)
{
	return Original ? malloc_usable_size(Original) : 0;
}

void FMemory::Memswap(void* Ptr1, void* Ptr2, SIZE_T Size)
{
	uint8* A = static_cast<uint8*>(Ptr1);
	uint8* B = static_cast<uint8*>(Ptr2);
	for (SIZE_T Index = 0; Index < Size; ++Index)
	{
		const uint8 Temp = A[Index];
		A[Index] = B[Index];
		B[Index] = Temp;
	}
}
