#include "UObject/UObjectBase.h"

#include "UObject/Class.h"
#include "UObject/ObjectRegistry.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectBaseUtility.h"
#include "UObject/WeakObjectPtr.h"

#include <cstdlib>

namespace
{
	// The object the allocator is about to construct on this thread. (Initial exec: a plain
	// thread-pointer access, not a call per use.)
	thread_local FObjectUnderConstruction GObjectUnderConstruction __attribute__((tls_model("initial-exec")));

	FUObjectItem* ItemOf(const UObjectBase* Object)
	{
		return FObjectRegistry::Get().ItemOfConstructed(Object);
	}

#if defined(__SANITIZE_ADDRESS__)
	// The sanitizer checks each block the system allocator hands out; pooled blocks would hide
	// uses of freed objects from it.
	constexpr bool bPoolObjectMemory = false;
#else
	constexpr bool bPoolObjectMemory = true;
#endif

	// The pool's arenas: large aligned blocks from the system allocator.
	constexpr SIZE_T ArenaAlignment = SIZE_T(2) * 1024 * 1024;

	void* AllocateArena(SIZE_T Size)
	{
		void* Memory = nullptr;
		return posix_memalign(&Memory, ArenaAlignment, Size) == 0 ? Memory : nullptr;
	}

	void FreeArena(void* Arena)
	{
		std::free(Arena);
	}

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
				// The next allocation reads the next free block's link: fetch it now.
				__builtin_prefetch(Chunk->FreeBlocks, 1);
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

		FChunk* TakeChunk(uint32 ClassIndex)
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
					Class.BlockSize = uint32(ClassIndex * Granularity);
					Class.BlocksPerChunk = uint32((ChunkSize - HeaderSize) / Class.BlockSize);
				}
			}
			*Chunk = FChunk{nullptr, nullptr, nullptr, 0, 0, ClassIndex, false};
			return Chunk;
		}

		void RetireChunk(FSizeClass& Class, FChunk* Chunk)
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

		FChunk* TakeArenaChunk()
		{
			while (!ArenasWithRoom.empty())
			{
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
			FArena& Arena = Arenas[size_t(ArenaIndex)];
			Arena = FArena();
			Arena.Base = static_cast<uint8*>(Memory);
			ArenaByAddress.Add(ArenaKey(Memory), ArenaIndex);
			++NumEmptyArenas; // until its first chunk is taken, just below
			Arena.bHasRoomListed = true;
			ArenasWithRoom.push_back(ArenaIndex);
			return TakeChunkFrom(Arena);
		}

		FChunk* TakeChunkFrom(FArena& Arena)
		{
			FChunk* Chunk = Arena.FreeChunks;
			if (Chunk)
			{
				Arena.FreeChunks = Chunk->NextPartial;
			}
			else
			{
				Chunk = reinterpret_cast<FChunk*>(Arena.Base + SIZE_T(Arena.NumCarved++) * ChunkSize);
			}
			if (Arena.NumLive++ == 0)
			{
				--NumEmptyArenas;
			}
			return Chunk;
		}

		void ReturnArenaChunk(FChunk* Chunk)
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
			FreeArena(Arena.Base);
			Arena.Base = nullptr;
			Arena.FreeChunks = nullptr;
			UnusedArenaSlots.push_back(ArenaIndex);
		}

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
} // namespace

// =============================================================================================
// Allocation
// =============================================================================================
UObjectBase* FUObjectAllocator::AllocateAndRegister(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags,
	int32 Size, int32 Alignment, EInternalObjectFlags InternalFlags, EObjectKind Kind)
{
	const uint32 BlockAlignment = uint32(Alignment > 16 ? Alignment : 16);
	void* Memory =
		FObjectMemoryPool::Accepts(SIZE_T(Size), BlockAlignment) ? FObjectMemoryPool::Get().Allocate(SIZE_T(Size)) : nullptr;
	if (Memory)
	{
		FMemory::Memzero(Memory, SIZE_T(Size));
	}
	else
	{
		Memory = FMemory::MallocZeroed(SIZE_T(Size), BlockAlignment);
	}
	UObjectBase* Object = static_cast<UObjectBase*>(Memory);
	const int32 Index = FObjectRegistry::Get().Add(Object, Name, (const UObjectBase*)Outer, InternalFlags, Kind);
	GObjectUnderConstruction = FObjectUnderConstruction{Memory, Class, Name, Outer, Flags, Index};
	return Object;
}

void FUObjectAllocator::BeginConstruction(UObjectBase* Object, UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
	GObjectUnderConstruction =
		FObjectUnderConstruction{Object, Class, Name, Outer, Flags, FObjectRegistry::Get().IndexOf(Object)};
}

void FUObjectAllocator::TakeConstructionRecord(UObjectBase* Object)
{
	FObjectUnderConstruction& Record = GObjectUnderConstruction;
	if (Record.Memory == Object)
	{
		Object->ObjectFlags = Record.Flags;
		Object->InternalIndex = Record.InternalIndex;
		Object->ClassPrivate = Record.Class;
		Object->NamePrivate = Record.Name;
		Object->OuterPrivate = Record.Outer;
		FObjectRegistry::Get().MarkConstructed(Record.InternalIndex);
		Record = FObjectUnderConstruction();
	}
	else
	{
		// Not made by the object system (a stack or member object): it has no place in the list.
		Object->ObjectFlags = RF_NoFlags;
		Object->InternalIndex = INDEX_NONE;
		Object->ClassPrivate = nullptr;
		Object->OuterPrivate = nullptr;
	}
}

void FUObjectAllocator::Destroy(UObjectBase* Object)
{
	FObjectRegistry::Get().Remove(FObjectRegistry::Get().IndexOf(Object));
	Object->InternalIndex = INDEX_NONE;
	Object->~UObjectBase();
}

void FUObjectAllocator::FreeMemory(UObjectBase* Object)
{
	if (!bPoolObjectMemory || !Object || !FObjectMemoryPool::Get().Free(Object))
	{
		FMemory::Free(Object);
	}
}

// =============================================================================================
// UObjectBase
// =============================================================================================
UObjectBase::UObjectBase()
{
	FUObjectAllocator::TakeConstructionRecord(this);
}

UObjectBase::~UObjectBase()
{
	// Objects are normally removed from the list before their destructor runs; this covers the rest.
	if (InternalIndex != INDEX_NONE && FObjectRegistry::Get().GetObject(InternalIndex) == this)
	{
		FObjectRegistry::Get().Remove(InternalIndex);
	}
}

bool UObjectBase::IsValidLowLevel() const
{
	return ClassPrivate && FObjectRegistry::Get().GetObject(InternalIndex) == this;
}

bool UObjectBase::IsValidLowLevelFast(bool bRecursive) const
{
	if (!IsValidLowLevel())
	{
		return false;
	}
	return !bRecursive || ClassPrivate->IsValidLowLevelFast(false);
}

void UObjectBase::LowLevelRename(FName NewName, UObject* NewOuter)
{
	UObject* FinalOuter = NewOuter ? NewOuter : OuterPrivate;
	FObjectRegistry::Get().Rename(InternalIndex, NewName, (const UObjectBase*)FinalOuter);
	NamePrivate = NewName;
	OuterPrivate = FinalOuter;
}

void UObjectBase::SetClass(UClass* NewClass)
{
	ClassPrivate = NewClass;
	if (FObjectRegistryItem* Item = FObjectRegistry::Get().ItemOfConstructed(this))
	{
		Item->Kind = FObjectRegistry::Get().KindOfInstancesOf(NewClass);
	}
}

// =============================================================================================
// UObjectBaseUtility
// =============================================================================================
void UObjectBaseUtility::SetInternalFlags(EInternalObjectFlags FlagsToSet) const
{
	if (FUObjectItem* Item = ItemOf(this))
	{
		Item->Flags |= FlagsToSet;
	}
}

void UObjectBaseUtility::ClearInternalFlags(EInternalObjectFlags FlagsToClear) const
{
	if (FUObjectItem* Item = ItemOf(this))
	{
		Item->Flags &= ~FlagsToClear;
	}
}

EInternalObjectFlags UObjectBaseUtility::GetInternalFlags() const
{
	const FUObjectItem* Item = ItemOf(this);
	return Item ? Item->Flags : EInternalObjectFlags::None;
}

bool UObjectBaseUtility::HasAnyInternalFlags(EInternalObjectFlags FlagsToCheck) const
{
	const FUObjectItem* Item = ItemOf(this);
	return Item && !!(Item->Flags & FlagsToCheck);
}

void UObjectBaseUtility::MarkPendingKill()
{
	if (FUObjectItem* Item = ItemOf(this))
	{
		Item->Flags |= EInternalObjectFlags::PendingKill;
	}
}

void UObjectBaseUtility::ClearPendingKill()
{
	if (FUObjectItem* Item = ItemOf(this))
	{
		Item->Flags &= ~EInternalObjectFlags::PendingKill;
	}
}

bool UObjectBaseUtility::IsPendingKill() const
{
	const FUObjectItem* Item = ItemOf(this);
	return Item && Item->IsPendingKill();
}

void UObjectBaseUtility::AddToRoot()
{
	if (FUObjectItem* Item = ItemOf(this))
	{
		Item->Flags |= EInternalObjectFlags::RootSet;
	}
}

void UObjectBaseUtility::RemoveFromRoot()
{
	if (FUObjectItem* Item = ItemOf(this))
	{
		Item->Flags &= ~EInternalObjectFlags::RootSet;
	}
}

bool UObjectBaseUtility::IsRooted() const
{
	const FUObjectItem* Item = ItemOf(this);
	return Item && Item->IsRootSet();
}

FString UObjectBaseUtility::GetName() const
{
	return GetFName().ToString();
}

void UObjectBaseUtility::GetName(FString& ResultString) const
{
	ResultString = GetFName().ToString();
}

void UObjectBaseUtility::AppendName(FString& ResultString) const
{
	GetFName().AppendString(ResultString);
}

FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
	FString Result;
	GetPathName(StopOuter, Result);
	return Result;
}

void UObjectBaseUtility::GetPathName(const UObject* StopOuter, FString& ResultString) const
{
	if ((const UObjectBaseUtility*)StopOuter == this)
	{
		ResultString += TEXT("None");
		return;
	}
	const UObject* ObjOuter = GetOuter();
	if (ObjOuter && ObjOuter != StopOuter)
	{
		ObjOuter->GetPathName(StopOuter, ResultString);
		// ':' marks the step from an object that sits directly in a package to one inside it.
		const UObject* OuterOuter = ObjOuter->GetOuter();
		if (ObjOuter->GetClass() != UPackage::StaticClass() && OuterOuter
			&& OuterOuter->GetClass() == UPackage::StaticClass())
		{
			ResultString += TEXT(":");
		}
		else
		{
			ResultString += TEXT(".");
		}
	}
	AppendName(ResultString);
}

FString UObjectBaseUtility::GetFullName(const UObject* StopOuter, EObjectFullNameFlags Flags) const
{
	FString Result;
	if (GetClass())
	{
		Result = Flags == EObjectFullNameFlags::IncludeClassPackage ? GetClass()->GetPathName() : GetClass()->GetName();
	}
	Result += TEXT(" ");
	GetPathName(StopOuter, Result);
	return Result;
}

FString UObjectBaseUtility::GetFullGroupName(bool bStartWithOuter) const
{
	const UObjectBaseUtility* Obj = bStartWithOuter ? GetOuter() : this;
	return Obj ? Obj->GetPathName(GetOutermost()) : FString();
}

UPackage* UObjectBaseUtility::GetOutermost() const
{
	const UObjectBaseUtility* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return (UPackage*)(const UObject*)Top;
}

UObject* UObjectBaseUtility::GetTypedOuter(UClass* Target) const
{
	for (UObject* NextOuter = GetOuter(); NextOuter; NextOuter = NextOuter->GetOuter())
	{
		if (NextOuter->IsA(Target))
		{
			return NextOuter;
		}
	}
	return nullptr;
}

bool UObjectBaseUtility::IsIn(const UObject* SomeOuter) const
{
	for (UObject* It = GetOuter(); It; It = It->GetOuter())
	{
		if (It == SomeOuter)
		{
			return true;
		}
	}
	return SomeOuter == nullptr;
}

bool UObjectBaseUtility::IsInA(const UClass* SomeBaseClass) const
{
	for (const UObjectBaseUtility* It = this; It; It = It->GetOuter())
	{
		if (It->IsA(SomeBaseClass))
		{
			return true;
		}
	}
	return false;
}

// The transient package if it was made already (UObjectGlobals.cpp).
UPackage* FindTransientPackage();

bool UObjectBaseUtility::MarkPackageDirty() const
{
	// Asks without making the package: an object made as a side effect, at whatever point in a
	// session, would hold a slot far down the object list for good.
	UPackage* Package = GetOutermost();
	if (Package && Package != FindTransientPackage() && Package->IsA(UPackage::StaticClass()))
	{
		Package->SetDirtyFlag(true);
	}
	return true;
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	if (!SomeBase)
	{
		return false;
	}
	// UStruct::IsChildOf, walked here: this is asked very often.
	for (const UStruct* Struct = GetClass(); Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

bool UObjectBaseUtility::IsTemplate(EObjectFlags TemplateTypes) const
{
	for (const UObjectBaseUtility* It = this; It; It = It->GetOuter())
	{
		if (It->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

FString GetNameSafe(const UObjectBaseUtility* Object)
{
	return Object ? Object->GetName() : FString(TEXT("None"));
}

FString GetPathNameSafe(const UObjectBaseUtility* Object)
{
	return Object ? Object->GetPathName() : FString(TEXT("None"));
}

FString GetFullNameSafe(const UObjectBaseUtility* Object)
{
	return Object ? Object->GetFullName() : FString(TEXT("None"));
}

// =============================================================================================
// FUObjectArray
// =============================================================================================
FUObjectArray& FUObjectArray::Get()
{
	static FUObjectArray Array;
	return Array;
}

int32 FUObjectArray::GetObjectArrayNum() const
{
	return FObjectRegistry::Get().Num();
}

FUObjectItem* FUObjectArray::IndexToObject(int32 Index)
{
	return FObjectRegistry::Get().GetItem(Index);
}

const FUObjectItem* FUObjectArray::IndexToObject(int32 Index) const
{
	return FObjectRegistry::Get().GetItem(Index);
}

FUObjectItem* FUObjectArray::ObjectToObjectItem(const UObjectBase* Object)
{
	FObjectRegistry& Registry = FObjectRegistry::Get();
	FObjectRegistryItem* Item = Registry.GetItem(Object ? (int32)Object->GetUniqueID() : INDEX_NONE);
	return Item && Item->Object == Object ? Item : nullptr;
}

int32 FUObjectArray::ObjectToIndex(const UObjectBase* Object) const
{
	return FObjectRegistry::Get().IndexOf(Object);
}

int32 FUObjectArray::GetObjectCount() const
{
	return FObjectRegistry::Get().LiveCount();
}

// =============================================================================================
// FWeakObjectPtr
// =============================================================================================
void FWeakObjectPtr::operator=(const UObject* Object)
{
	const FUObjectItem* Item = Object ? FUObjectArray::Get().ObjectToObjectItem(Object) : nullptr;
	if (Item)
	{
		ObjectIndex = (int32)Object->GetUniqueID();
		ObjectSerialNumber = Item->SerialNumber;
	}
	else
	{
		Reset();
	}
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
	if (ObjectSerialNumber == 0)
	{
		return nullptr;
	}
	const FUObjectItem* Item = FUObjectArray::Get().IndexToObject(ObjectIndex);
	if (!Item || !Item->Object || Item->SerialNumber != ObjectSerialNumber)
	{
		return nullptr;
	}
	if (!bEvenIfPendingKill && Item->IsPendingKill())
	{
		return nullptr;
	}
	return static_cast<UObject*>(static_cast<UObjectBaseUtility*>(Item->Object));
}

bool FWeakObjectPtr::IsValid(bool bEvenIfPendingKill, bool bThreadsafeTest) const
{
	(void)bThreadsafeTest;
	return Get(bEvenIfPendingKill) != nullptr;
}

bool FWeakObjectPtr::IsStale(bool bIncludingIfPendingKill, bool bThreadsafeTest) const
{
	(void)bThreadsafeTest;
	if (ObjectSerialNumber == 0)
	{
		return false;
	}
	return Get(!bIncludingIfPendingKill) == nullptr;
}

UObjectBaseUtility::~UObjectBaseUtility() = default;
