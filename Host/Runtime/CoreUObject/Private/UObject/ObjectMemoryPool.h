// The object allocator's memory pool. Its block paths are here, inline, for the allocator;
// taking and returning chunks and arenas is in ObjectMemoryPool.cpp.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectRegistry.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer checks each block the system allocator hands out; pooled blocks would hide
// uses of freed objects from it.
constexpr bool bPoolObjectMemory = false;
#else
constexpr bool bPoolObjectMemory = true;
#endif

// The pool's arenas: large aligned blocks from the system allocator.
constexpr SIZE_T ArenaAlignment = SIZE_T(2) * 1024 * 1024;

// Memory for objects. Objects are made and freed in large numbers and in few sizes, so each
// size (rounded up to 16 bytes) takes its blocks from 64 KiB chunks of its own: a freed block
// goes to the next object of that size. Chunks come from 2 MiB arenas; a chunk whose blocks
// are all free goes back to its arena (a few stay with their size, so a size that empties and
// fills again does not churn), and an arena with no chunk in use goes back to the system once
// more than a few such arenas are kept.
class FObjectMemoryPool
{
public:
	static constexpr SIZE_T Granularity = 16;
	static constexpr SIZE_T MaxBlockSize = 4096;

	static FObjectMemoryPool& Get()
	{
		static FObjectMemoryPool* Pool = new FObjectMemoryPool();
		return *Pool;
	}

	static bool Accepts(SIZE_T Size, SIZE_T Alignment)
	{
		return bPoolObjectMemory && Size > 0 && Size <= MaxBlockSize && Alignment <= Granularity;
	}

	// A block of at least Size bytes (Accepts(Size) must hold); its contents are undefined.
	void* Allocate(SIZE_T Size)
	{
		const uint32 ClassIndex = uint32((Size + Granularity - 1) / Granularity);
		FSizeClass& Class = Classes[ClassIndex];
		FChunk* Chunk = Class.Partial;
		if (!Chunk)
		{
			Chunk = TakeChunk(ClassIndex);
			if (!Chunk)
			{
				return nullptr;
			}
			LinkPartial(Class, Chunk);
		}
		void* Block;
		if (Chunk->FreeBlocks)
		{
			Block = Chunk->FreeBlocks;
			Chunk->FreeBlocks = Chunk->FreeBlocks->Next;
		}
		else
		{
			Block = reinterpret_cast<uint8*>(Chunk) + HeaderSize + SIZE_T(Chunk->NumCarved++) * Class.BlockSize;
		}
		if (++Chunk->NumLive == Class.BlocksPerChunk)
		{
			UnlinkPartial(Class, Chunk);
		}
		return Block;
	}

	// Takes back a block of the pool; false (and nothing done) for memory it did not hand out.
	bool Free(void* Memory)
	{
		if (ArenaByAddress.Find(ArenaKey(Memory)) == INDEX_NONE)
		{
			return false;
		}
		FChunk* Chunk = reinterpret_cast<FChunk*>(UPTRINT(Memory) & ~UPTRINT(ChunkSize - 1));
		FSizeClass& Class = Classes[Chunk->ClassIndex];
		FBlock* Block = static_cast<FBlock*>(Memory);
		Block->Next = Chunk->FreeBlocks;
		Chunk->FreeBlocks = Block;
		if (Chunk->NumLive-- == Class.BlocksPerChunk)
		{
			LinkPartial(Class, Chunk);
		}
		if (Chunk->NumLive == 0)
		{
			UnlinkPartial(Class, Chunk);
			RetireChunk(Class, Chunk);
		}
		return true;
	}

private:
	static constexpr SIZE_T ArenaSize = ArenaAlignment;
	static constexpr SIZE_T ChunkSize = 64 * 1024;
	static constexpr uint32 ChunksPerArena = uint32(ArenaSize / ChunkSize);
	// The chunk's bookkeeping sits at its start; blocks follow.
	static constexpr SIZE_T HeaderSize = 64;
	static constexpr int32 MaxSparesPerClass = 8;
	static constexpr int32 MaxEmptyArenas = 32;

	struct FBlock
	{
		FBlock* Next;
	};
	struct FChunk
	{
		FBlock* FreeBlocks;
		FChunk* PrevPartial;
		FChunk* NextPartial;
		uint32 NumLive;
		uint32 NumCarved;
		uint32 ClassIndex;
		bool bInPartialList;
	};
	static_assert(sizeof(FChunk) <= HeaderSize, "chunk header too large");
	struct FSizeClass
	{
		FChunk* Partial = nullptr; // chunks with free blocks, the one in use first
		FChunk* Spares = nullptr;  // empty chunks kept for reuse (linked by NextPartial)
		int32 NumSpares = 0;
		uint32 BlockSize = 0;
		uint32 BlocksPerChunk = 0;
	};
	struct FArena
	{
		uint8* Base = nullptr; // null: the slot is unused
		FChunk* FreeChunks = nullptr; // linked by NextPartial
		uint32 NumCarved = 0;
		uint32 NumLive = 0;
		bool bHasRoomListed = false;
	};
	struct FKeyTraits
	{
		static uint64 Hash(uint64 Key) { return Key; }
	};

	static uint64 ArenaKey(const void* Memory) { return uint64(UPTRINT(Memory)) / ArenaSize; }

	FChunk* TakeChunk(uint32 ClassIndex);

	void RetireChunk(FSizeClass& Class, FChunk* Chunk);

	FChunk* TakeArenaChunk();

	FChunk* TakeChunkFrom(FArena& Arena);

	void ReturnArenaChunk(FChunk* Chunk);

	static void LinkPartial(FSizeClass& Class, FChunk* Chunk)
	{
		Chunk->PrevPartial = nullptr;
		Chunk->NextPartial = Class.Partial;
		if (Class.Partial)
		{
			Class.Partial->PrevPartial = Chunk;
		}
		Class.Partial = Chunk;
		Chunk->bInPartialList = true;
	}

	static void UnlinkPartial(FSizeClass& Class, FChunk* Chunk)
	{
		if (!Chunk->bInPartialList)
		{
			return;
		}
		if (Chunk->PrevPartial)
		{
			Chunk->PrevPartial->NextPartial = Chunk->NextPartial;
		}
		else
		{
			Class.Partial = Chunk->NextPartial;
		}
		if (Chunk->NextPartial)
		{
			Chunk->NextPartial->PrevPartial = Chunk->PrevPartial;
		}
		Chunk->PrevPartial = nullptr;
		Chunk->NextPartial = nullptr;
		Chunk->bInPartialList = false;
	}

	FSizeClass Classes[MaxBlockSize / Granularity + 1];
	std::vector<FArena> Arenas;
	std::vector<int32> ArenasWithRoom;
	std::vector<int32> UnusedArenaSlots;
	int32 NumEmptyArenas = 0;
	// Every arena the pool holds, by address (the blocks' owner check).
	TObjectSlotTable<uint64, FKeyTraits> ArenaByAddress;
};
