// Raw memory: allocation with an alignment, and the mem* helpers.
#pragma once

#include "CoreTypes.h"

#include <cstring>

enum
{
	// Alignment 0 means "whatever the allocator gives", at least 16 bytes on this platform.
	DEFAULT_ALIGNMENT = 0,
	MIN_ALIGNMENT = 8
};

struct CORE_API FMemory
{
	static void* Malloc(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	static void* Realloc(void* Original, SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	static void Free(void* Original);
	// Zero-filled allocation.
	static void* MallocZeroed(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	// Usable size of an allocation made here (at least the size asked for).
	static SIZE_T GetAllocSize(void* Original);

	static FORCEINLINE void* Memcpy(void* Dest, const void* Src, SIZE_T Count)
	{
		return Count ? std::memcpy(Dest, Src, Count) : Dest;
	}
	static FORCEINLINE void* Memmove(void* Dest, const void* Src, SIZE_T Count)
	{
		return Count ? std::memmove(Dest, Src, Count) : Dest;
	}
	static FORCEINLINE void* Memset(void* Dest, uint8 Char, SIZE_T Count)
	{
		return Count ? std::memset(Dest, Char, Count) : Dest;
	}
	static FORCEINLINE void* Memzero(void* Dest, SIZE_T Count) { return Memset(Dest, 0, Count); }
	static FORCEINLINE int32 Memcmp(const void* Buf1, const void* Buf2, SIZE_T Count)
	{
		return Count ? std::memcmp(Buf1, Buf2, Count) : 0;
	}
	static void Memswap(void* Ptr1, void* Ptr2, SIZE_T Size);

	template <typename T>
	static FORCEINLINE void Memzero(T& Src)
	{
		Memzero(&Src, sizeof(T));
	}
	template <typename T>
	static FORCEINLINE void Memcpy(T& Dest, const T& Src)
	{
		Memcpy(&Dest, &Src, sizeof(T));
	}
};
