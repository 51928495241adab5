// Counts the heap allocations of the whole process, for counters that must stay at zero (an
// attribute evaluated every frame allocates nothing). Linking AllocationCounter.cpp replaces malloc,
// calloc and realloc; operator new and the host's FMemory allocate through malloc, so they count too.
#pragma once

#include <cstdint>

// Allocations made since the process started.
int64_t GetAllocationCount();
