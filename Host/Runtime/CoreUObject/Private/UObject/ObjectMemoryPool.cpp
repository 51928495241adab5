/*
 * Feeds the size classes with chunks and takes them back once their blocks are all free. A request
 * tries the class's spares, then an arena with room, and last a new arena from the system; a
 * retired chunk goes the opposite way. NextPartial links whichever list holds the chunk, so a
 * chunk may be in only one list at a time.
 */
#include "UObject/ObjectMemoryPool.h"

#include <cstdlib>

namespace
{
	void* AllocateArena(SIZE_T Size)
	{
		void* Memory = nullptr;
		return posix_memalign(&Memory, ArenaAlignment, Size) == 0 ? Memory : nullptr;
	}

	void FreeArena(void* Arena)
	{
		std::free(Arena);
	}
} // namespace

FObjectMemoryPool::FChunk* FObjectMemoryPool::TakeChunk(uint32 ClassIndex)
{
	FSizeClass& Class = Classes[ClassIndex];
	FChunk* Chunk = Class.Spares;
	if (Chunk)
	{
		Class.Spares = Chunk->NextPartial;
		--Class.NumSpares;
	}
	else
	{
		Chunk = TakeArenaChunk();
		if (!Chunk)
		{
			return nullptr;
		}
		if (Class.BlockSize == 0)
		{
			// Set with the class's first chunk: index 3 gives 48-byte blocks, and (65536 - 64) /
			// 48 = 1364 of them per chunk.
			Class.BlockSize = uint32(ClassIndex * Granularity);
			Class.BlocksPerChunk = uint32((ChunkSize - HeaderSize) / Class.BlockSize);
		}
	}
	*Chunk = FChunk{nullptr, nullptr, nullptr, 0, 0, ClassIndex, false};
	return Chunk;
}

void FObjectMemoryPool::RetireChunk(FSizeClass& Class, FChunk* Chunk)
{
	if (Class.NumSpares < MaxSparesPerClass)
	{
		Chunk->NextPartial = Class.Spares;
		Class.Spares = Chunk;
		++Class.NumSpares;
		return;
	}
	ReturnArenaChunk(Chunk);
}

FObjectMemoryPool::FChunk* FObjectMemoryPool::TakeArenaChunk()
{
	while (!ArenasWithRoom.empty())
	{
		// Entries go stale when an arena fills up or is freed, and are dropped only once they
		// reach the back.
		FArena& Arena = Arenas[size_t(ArenasWithRoom.back())];
		if (Arena.Base && (Arena.FreeChunks || Arena.NumCarved < ChunksPerArena))
		{
			return TakeChunkFrom(Arena);
		}
		Arena.bHasRoomListed = false;
		ArenasWithRoom.pop_back();
	}
	void* Memory = AllocateArena(ArenaSize);
	if (!Memory)
	{
		return nullptr;
	}
	int32 ArenaIndex;
	if (!UnusedArenaSlots.empty())
	{
		ArenaIndex = UnusedArenaSlots.back();
		UnusedArenaSlots.pop_back();
	}
	else
	{
		ArenaIndex = int32(Arenas.size());
		Arenas.emplace_back();
	}
	// Taken after emplace_back, which may move the array's elements.
	FArena& Arena = Arenas[size_t(ArenaIndex)];
	Arena = FArena();
	Arena.Base = static_cast<uint8*>(Memory);
	ArenaByAddress.Add(ArenaKey(Memory), ArenaIndex);
	++NumEmptyArenas; // until its first chunk is taken, just below
	Arena.bHasRoomListed = true;
	ArenasWithRoom.push_back(ArenaIndex);
	return TakeChunkFrom(Arena);
}

FObjectMemoryPool::FChunk* FObjectMemoryPool::TakeChunkFrom(FArena& Arena)
{
	FChunk* Chunk = Arena.FreeChunks;
	if (Chunk)
	{
		Arena.FreeChunks = Chunk->NextPartial;
	}
	else
	{
		// The base is 2 MiB aligned, so each chunk starts on a 64 KiB boundary, which the address
		// mask in Free relies on.
		Chunk = reinterpret_cast<FChunk*>(Arena.Base + SIZE_T(Arena.NumCarved++) * ChunkSize);
	}
	if (Arena.NumLive++ == 0)
	{
		--NumEmptyArenas;
	}
	return Chunk;
}

void FObjectMemoryPool::ReturnArenaChunk(FChunk* Chunk)
{
	const int32 ArenaIndex = ArenaByAddress.Find(ArenaKey(Chunk));
	FArena& Arena = Arenas[size_t(ArenaIndex)];
	Chunk->NextPartial = Arena.FreeChunks;
	Arena.FreeChunks = Chunk;
	if (!Arena.bHasRoomListed)
	{
		Arena.bHasRoomListed = true;
		ArenasWithRoom.push_back(ArenaIndex);
	}
	if (--Arena.NumLive > 0)
	{
		return;
	}
	if (NumEmptyArenas < MaxEmptyArenas)
	{
		++NumEmptyArenas;
		return;
	}
	// Back to the system; its entry in ArenasWithRoom is skipped when met.
	ArenaByAddress.Remove(ArenaKey(Arena.Base), ArenaIndex);
	// With its key already removed, Free cannot claim later system memory at this address.
	FreeArena(Arena.Base);
	Arena.Base = nullptr;
	Arena.FreeChunks = nullptr;
	UnusedArenaSlots.push_back(ArenaIndex);
}
