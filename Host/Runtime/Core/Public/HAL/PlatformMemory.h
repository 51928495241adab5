// FPlatformMemory: what the platform says about memory (page sizes, physical memory) and the raw
// memory operations FMemory builds on.
#pragma once

#include "CoreTypes.h"

#include <cstring>

struct FPlatformMemoryConstants
{
	uint64 TotalPhysical = 0;
	uint64 TotalVirtual = 0;
	SIZE_T PageSize = 4096;
	uint32 TotalPhysicalGB = 0;
};

struct FPlatformMemoryStats : public FPlatformMemoryConstants
{
	uint64 AvailablePhysical = 0;
	uint64 AvailableVirtual = 0;
	uint64 UsedPhysical = 0;
	uint64 PeakUsedPhysical = 0;
	uint64 UsedVirtual = 0;
	uint64 PeakUsedVirtual = 0;
};

struct CORE_API FPlatformMemory
{
	// Read once from the system.
	static const FPlatformMemoryConstants& GetConstants();
	// The current figures (this process's use, and what the system has free).
	static FPlatformMemoryStats GetStats();

	static void* Memcpy(void* Dest, const void* Src, SIZE_T Count) { return std::memcpy(Dest, Src, Count); }
	static void* Memmove(void* Dest, const void* Src, SIZE_T Count) { return std::memmove(Dest, Src, Count); }
	static void* Memset(void* Dest, uint8 Char, SIZE_T Count) { return std::memset(Dest, Char, Count); }
	static void* Memzero(void* Dest, SIZE_T Count) { return std::memset(Dest, 0, Count); }
	static int32 Memcmp(const void* Buf1, const void* Buf2, SIZE_T Count) { return std::memcmp(Buf1, Buf2, Count); }
};
