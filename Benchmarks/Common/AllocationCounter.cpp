/*
 * Interposes the C allocation functions: each adds one to a shared counter, then forwards to
 * glibc, whose unreplaced free can release the result.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>

extern "C" void* __libc_malloc(size_t Size);
extern "C" void* __libc_calloc(size_t Count, size_t Size);
extern "C" void* __libc_realloc(void* Pointer, size_t Size);

namespace
{
	// Constant-initialised, so allocations made by earlier static constructors are counted.
	std::atomic<int64_t> Allocations{0};
}

int64_t GetAllocationCount()
{
	return Allocations.load(std::memory_order_relaxed);
}

extern "C" void* malloc(size_t Size)
{
	Allocations.fetch_add(1, std::memory_order_relaxed);
	return __libc_malloc(Size);
}

extern "C" void* calloc(size_t Count, size_t Size)
{
	Allocations.fetch_add(1, std::memory_order_relaxed);
	return __libc_calloc(Count, Size);
}

extern "C" void* realloc(void* Pointer, size_t Size)
{
	// Counts calls, not blocks: resizing in place or failing still adds one.
	Allocations.fetch_add(1, std::memory_order_relaxed);
	return __libc_realloc(Pointer, Size);
}
