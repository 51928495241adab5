// The global object list behind FUObjectArray: slots with O(1) add and remove, the lookup by
// (outer, name), the lookup by name alone, and each outer's children in creation order.
//
// Nothing here allocates per object: an object finds its slot through the index it stores
// (UObjectBase::InternalIndex); the children of an outer and the objects sharing a name are lists
// threaded through the slots, the first of each name found in a hash table by the name's entry and
// number (names that differ only in their numbers are different names); and
// the few objects the lists cannot find quickly by (outer, name) are also held in a flat hash table.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectBase.h"

#include <type_traits>
#include <utility>
#include <vector>

class UObjectBase;
class UObject;
class UClass;

// What an object is, as far as the collector cares (it orders types after instances and, when a
// type goes, looks for what depends on it).
enum class EObjectKind : uint8
{
	Unknown, // not recorded: ask the object's class
	Instance,
	Field,  // a UField that is not a UStruct (an enum, say)
	Struct, // a UStruct: struct, function or class
};

struct alignas(64) FObjectRegistryItem : public FUObjectItem
{
	FName Name;
	int32 OuterIndex = INDEX_NONE;
	int32 FirstChild = INDEX_NONE;
	int32 LastChild = INDEX_NONE;
	int32 PrevSibling = INDEX_NONE;
	int32 NextSibling = INDEX_NONE;
	int32 NextFree = INDEX_NONE;
	// The ring of the slots whose objects have this item's name (see FObjectRegistry::ForEachNamed).
	int32 PrevNamed = INDEX_NONE;
	int32 NextNamed = INDEX_NONE;
	// The object FindInOuter returns for this (outer, name); false for a later object of the
	// same outer and name, which stays hidden (as with any table of unique keys).
	bool bFindable = false;
	// Held in the (outer, name) table (see FObjectRegistry::IsCrowded).
	bool bInCrowdedTable = false;
	// Set by the garbage collector on the objects it is about to free; cleared with the slot.
	bool bMarkedForCollection = false;
	EObjectKind Kind = EObjectKind::Unknown;
};
static_assert(sizeof(FObjectRegistryItem) == 64, "one slot is one cache line");

// An open-addressing hash table (linear probing, deletion by shifting back, no tombstones) from a
// small key to a slot number. KeyTraits gives `static uint64 Hash(const KeyType&)`, mixed further
// by the table; keys compare with ==. Each key is held at most once: adding
// a key that is present keeps the old slot.
template <typename KeyType, typename KeyTraits>
class TObjectSlotTable
{
public:
	int32 Num() const { return NumEntries; }

	// The slot stored for Key, or INDEX_NONE.
	int32 Find(const KeyType& Key) const
	{
		if (NumEntries == 0)
		{
			return INDEX_NONE;
		}
		for (uint32 Position = HomeOf(Key);; Position = (Position + 1) & Mask)
		{
			const FEntry& Entry = Entries[Position];
			if (Entry.Slot == INDEX_NONE)
			{
				return INDEX_NONE;
			}
			if (Entry.Key == Key)
			{
				return Entry.Slot;
			}
		}
	}

	// Stores Slot for Key unless Key is present already; true when stored.
	bool Add(const KeyType& Key, int32 Slot)
	{
		return FindOrAdd(Key, Slot) == INDEX_NONE;
	}

	// The slot stored for Key; when there is none, stores Slot for Key and returns INDEX_NONE.
	int32 FindOrAdd(const KeyType& Key, int32 Slot)
	{
		if ((NumEntries + 1) * 2 > int32(Entries.size()))
		{
			Grow();
		}
		for (uint32 Position = HomeOf(Key);; Position = (Position + 1) & Mask)
		{
			FEntry& Entry = Entries[Position];
			if (Entry.Slot == INDEX_NONE)
			{
				Entry = FEntry{Key, Slot};
				++NumEntries;
				return INDEX_NONE;
			}
			if (Entry.Key == Key)
			{
				return Entry.Slot;
			}
		}
	}

	// Stores Slot for Key in place of the slot held now; false when Key is not stored.
	bool Replace(const KeyType& Key, int32 Slot)
	{
		if (NumEntries == 0)
		{
			return false;
		}
		for (uint32 Position = HomeOf(Key);; Position = (Position + 1) & Mask)
		{
			FEntry& Entry = Entries[Position];
			if (Entry.Slot == INDEX_NONE)
			{
				return false;
			}
			if (Entry.Key == Key)
			{
				Entry.Slot = Slot;
				return true;
			}
		}
	}

	// Removes Key when it is stored with Slot; true when removed.
	bool Remove(const KeyType& Key, int32 Slot)
	{
		if (NumEntries == 0)
		{
			return false;
		}
		uint32 Position = HomeOf(Key);
		for (;; Position = (Position + 1) & Mask)
		{
			const FEntry& Entry = Entries[Position];
			if (Entry.Slot == INDEX_NONE)
			{
				return false;
			}
			if (Entry.Key == Key)
			{
				if (Entry.Slot != Slot)
				{
					return false;
				}
				break;
			}
		}
		// Close the gap: later entries of the same run move back unless that would put them
		// before their home position.
		uint32 Hole = Position;
		for (uint32 Next = (Hole + 1) & Mask;; Next = (Next + 1) & Mask)
		{
			FEntry& Entry = Entries[Next];
			if (Entry.Slot == INDEX_NONE)
			{
				break;
			}
			const uint32 Home = HomeOf(Entry.Key);
			// Entry may fill the hole when its home is not inside the cyclic range (Hole, Next].
			const bool bHomeAfterHole = ((Next - Home) & Mask) >= ((Next - Hole) & Mask);
			if (bHomeAfterHole)
			{
				Entries[Hole] = Entry;
				Hole = Next;
			}
		}
		Entries[Hole].Slot = INDEX_NONE;
		--NumEntries;
		return true;
	}

private:
	struct FEntry
	{
		KeyType Key{};
		int32 Slot = INDEX_NONE;
	};

	uint32 HomeOf(const KeyType& Key) const
	{
		// Fibonacci hashing: the high bits of the product are well mixed.
		return uint32((KeyTraits::Hash(Key) * 0x9E3779B97F4A7C15ull) >> Shift) & Mask;
	}

	void Grow()
	{
		std::vector<FEntry> Old;
		Old.swap(Entries);
		const uint32 NewSize = Old.empty() ? 64u : uint32(Old.size()) * 2u;
		Entries.assign(NewSize, FEntry());
		Mask = NewSize - 1;
		Shift = 64;
		for (uint32 Size = NewSize; Size > 1; Size >>= 1)
		{
			--Shift;
		}
		NumEntries = 0;
		for (const FEntry& Entry : Old)
		{
			if (Entry.Slot != INDEX_NONE)
			{
				Add(Entry.Key, Entry.Slot);
			}
		}
	}

	std::vector<FEntry> Entries;
	uint32 Mask = 0;
	uint32 Shift = 63;
	int32 NumEntries = 0;
};

// The first slot of each name's ring, by name (FObjectRegistry::NameKeyOf: the comparison entry in
// the low half, the number in the high half). Names without a number are held in a hash table.
// Numbered names come mostly in runs (the numbers MakeUniqueObjectName counts up, the names a
// level was saved with): they are held in pages of 64 consecutive numbers of one plain part, so a
// run of them is made and freed in a few cache lines rather than one random line each. A page goes
// when its last name does. SpawnBenchmark per_actor_ns with pages and with a hash table line per
// name: 493-549 / 569-597 at 100k, 501-519 / 570-635 at 1M (two runs each).
class FNamedSlotIndex
{
public:
	// The slot stored for Key, or INDEX_NONE.
	int32 Find(uint64 Key) const
	{
		if (!HasNumber(Key))
		{
			return Plain.Find(Key);
		}
		const int32 Page = FindPage(PageKeyOf(Key));
		return Page == INDEX_NONE ? INDEX_NONE : Pages[size_t(Page)].Slots[PlaceOf(Key)];
	}

	// The slot stored for Key; when there is none, stores Slot for Key and returns INDEX_NONE.
	int32 FindOrAdd(uint64 Key, int32 Slot)
	{
		if (!HasNumber(Key))
		{
			return Plain.FindOrAdd(Key, Slot);
		}
		const uint64 PageKey = PageKeyOf(Key);
		int32 Page = FindPage(PageKey);
		if (Page == INDEX_NONE)
		{
			Page = AddPage(PageKey);
		}
		FPage& Found = Pages[size_t(Page)];
		int32& Stored = Found.Slots[PlaceOf(Key)];
		if (Stored != INDEX_NONE)
		{
			return Stored;
		}
		Stored = Slot;
		++Found.NumUsed;
		return INDEX_NONE;
	}

	// Stores Slot for Key in place of the slot held now (Key must be stored).
	void Replace(uint64 Key, int32 Slot)
	{
		if (!HasNumber(Key))
		{
			Plain.Replace(Key, Slot);
			return;
		}
		const int32 Page = FindPage(PageKeyOf(Key));
		if (Page != INDEX_NONE && Pages[size_t(Page)].Slots[PlaceOf(Key)] != INDEX_NONE)
		{
			Pages[size_t(Page)].Slots[PlaceOf(Key)] = Slot;
		}
	}

	// Removes Key when it is stored with Slot.
	void Remove(uint64 Key, int32 Slot)
	{
		if (!HasNumber(Key))
		{
			Plain.Remove(Key, Slot);
			return;
		}
		const uint64 PageKey = PageKeyOf(Key);
		const int32 Page = FindPage(PageKey);
		if (Page == INDEX_NONE || Pages[size_t(Page)].Slots[PlaceOf(Key)] != Slot)
		{
			return;
		}
		FPage& Found = Pages[size_t(Page)];
		Found.Slots[PlaceOf(Key)] = INDEX_NONE;
		if (--Found.NumUsed == 0)
		{
			RemovePage(PageKey, Page);
		}
	}

private:
	static constexpr uint32 PageBits = 6;
	static constexpr uint32 NumbersPerPage = 1u << PageBits;

	struct FPage
	{
		int32 Slots[NumbersPerPage];
		int32 NumUsed;
	};
	struct FPlainTraits
	{
		static uint64 Hash(uint64 Key) { return Key; }
	};

	static bool HasNumber(uint64 Key) { return (Key >> 32) != 0; }
	// The plain part and the run of 64 numbers the name's number is in.
	static uint64 PageKeyOf(uint64 Key) { return (Key & 0xFFFFFFFFull) | ((Key >> (32 + PageBits)) << 32); }
	static uint32 PlaceOf(uint64 Key) { return uint32(Key >> 32) & (NumbersPerPage - 1); }

	int32 FindPage(uint64 PageKey) const { return PageOf.Find(PageKey); }

	int32 AddPage(uint64 PageKey);
	void RemovePage(uint64 PageKey, int32 Page);

	TObjectSlotTable<uint64, FPlainTraits> Plain;
	TObjectSlotTable<uint64, FPlainTraits> PageOf;
	std::vector<FPage> Pages;
	std::vector<int32> FreePages;
};

// The lookup by (outer, name) needs no table for most objects: an object whose name no other
// object has is found through its name, and the only child of an outer through that outer. Only
// the objects that are neither ("crowded": a name shared with others, in an outer with other
// children, or at the top level) are held in a hash table.
class FObjectRegistry
{
public:
	// Never destroyed: objects stay reachable (and leak checkers quiet) until the process ends.
	static FObjectRegistry& Get()
	{
		static FObjectRegistry* Registry = new FObjectRegistry();
		return *Registry;
	}

	// Takes a slot for Object, named Name inside Outer (whose slot must exist already, or null).
	// The object need not be constructed yet; its constructor takes the slot from the allocator's
	// record (see FUObjectAllocator) and MarkConstructed follows.
	int32 Add(UObjectBase* Object, FName Name, const UObjectBase* Outer, EInternalObjectFlags Flags,
		EObjectKind Kind = EObjectKind::Unknown);
	// The kind of the objects of Class (the last few classes asked about are remembered; Forget
	// clears that, for when classes may have gone). SpawnBenchmark per_actor_ns with and without
	// the remembered kinds: 387 / 412 at 1k, 450 / 470 at 100k (medians of 3 runs).
	EObjectKind KindOfInstancesOf(const UClass* Class);
	void ForgetClassKinds() { NumKnownClassKinds = 0; }
	// The object in Index now stores its index (its UObjectBase constructor has run).
	void MarkConstructed(int32 Index)
	{
		if (!Unconstructed.empty())
		{
			ForgetUnconstructed(Index);
		}
	}
	void Remove(int32 Index);
	// Moves the object to a new name and/or outer in the lookup tables.
	void Rename(int32 Index, FName NewName, const UObjectBase* NewOuter);

	int32 Num() const { return (int32)Items.size(); }
	int32 LiveCount() const { return NumLive; }
	FObjectRegistryItem* GetItem(int32 Index)
	{
		return Index >= 0 && Index < (int32)Items.size() ? &Items[Index] : nullptr;
	}
	const FObjectRegistryItem* GetItem(int32 Index) const
	{
		return Index >= 0 && Index < (int32)Items.size() ? &Items[Index] : nullptr;
	}
	UObjectBase* GetObject(int32 Index) const
	{
		return Index >= 0 && Index < (int32)Items.size() ? Items[Index].Object : nullptr;
	}
	// The item of a constructed object, or null when the object is not registered.
	FObjectRegistryItem* ItemOfConstructed(const UObjectBase* Object)
	{
		FObjectRegistryItem* Item = GetItem(StoredIndexOf(Object));
		return Item && Item->Object == Object ? Item : nullptr;
	}
	// The slot of a registered object, or INDEX_NONE (null, or not made by the object system).
	int32 IndexOf(const UObjectBase* Object) const
	{
		if (!Object)
		{
			return INDEX_NONE;
		}
		if (!Unconstructed.empty())
		{
			// Between Add and its constructor an object does not know its slot yet.
			for (const FUnconstructed& Pending : Unconstructed)
			{
				if (Pending.Object == Object)
				{
					return Pending.Index;
				}
			}
		}
		const int32 Index = StoredIndexOf(Object);
		return Index >= 0 && Index < (int32)Items.size() && Items[Index].Object == Object ? Index : INDEX_NONE;
	}

	// The object named Name directly inside Outer (null outer: a top-level object such as a package).
	UObjectBase* FindInOuter(const UObjectBase* Outer, FName Name) const
	{
		const int32 Index = FindSlot(Outer, NameKeyOf(Name));
		return Index == INDEX_NONE ? nullptr : Items[Index].Object;
	}
	// False when no object was ever given Name's plain part with a number as large as Name's: the
	// numbers MakeUniqueObjectName counts up are then known to be free without a lookup
	// (SpawnBenchmark per_actor_ns 380 / 397 at 1k and 452 / 467 at 100k against looking each one
	// up, medians of 3).
	bool MayBeTaken(FName Name) const
	{
		const uint32 Entry = Name.GetComparisonIndex().ToUnstableInt();
		return Entry >= LargestNumberOf.size() || uint32(Name.GetNumber()) <= LargestNumberOf[Entry];
	}
	// After a collection that left many slots free: drops the free slots at the end of the list and
	// lists the others lowest first, so that the list (and every pass over it) stays as long as the
	// objects alive need rather than as long as it once was. Its memory goes too when little of it
	// was used since the last collection.
	void CompactFreeSlots();
	// Calls Visit(Object) for every object named Name, whatever its outer. The order is that of a
	// list kept by appending and by moving the last entry into the place of a removed one.
	template <typename FVisit>
	void ForEachNamed(FName Name, FVisit&& Visit) const
	{
		const int32 First = FirstNamedOf(NameKeyOf(Name));
		if (First == INDEX_NONE)
		{
			return;
		}
		int32 Index = First;
		do
		{
			Visit(Items[Index].Object);
			Index = Items[Index].NextNamed;
		} while (Index != First);
	}
	// The slots of the objects directly inside the object in slot OuterIndex, oldest first.
	void GetChildren(int32 OuterIndex, std::vector<int32>& OutChildren) const;
	// Calls Visit(ChildIndex) for each slot directly inside OuterIndex, oldest first. Visit must
	// not add or remove objects.
	template <typename FVisit>
	void ForEachChild(int32 OuterIndex, FVisit&& Visit) const
	{
		if (OuterIndex < 0 || OuterIndex >= (int32)Items.size())
		{
			return;
		}
		for (int32 Child = Items[OuterIndex].FirstChild; Child != INDEX_NONE; Child = Items[Child].NextSibling)
		{
			Visit(Child);
		}
	}

private:
	// A name as one number: its comparison entry and its number (equal exactly when the names are).
	static uint64 NameKeyOf(FName Name)
	{
		return uint64(Name.GetComparisonIndex().ToUnstableInt()) | (uint64(uint32(Name.GetNumber())) << 32);
	}
	struct FOuterAndName
	{
		const UObjectBase* Outer = nullptr;
		uint64 Name = 0; // NameKeyOf the name
		bool operator==(const FOuterAndName& Other) const { return Outer == Other.Outer && Name == Other.Name; }
	};
	struct FOuterAndNameTraits
	{
		static uint64 Hash(const FOuterAndName& Key)
		{
			return (uint64(UPTRINT(Key.Outer)) >> 4) ^ (Key.Name * 0xC2B2AE3D27D4EB4Full);
		}
	};
	// An object between Add and its constructor: it does not store its index yet.
	struct FUnconstructed
	{
		const UObjectBase* Object = nullptr;
		int32 Index = INDEX_NONE;
	};

	// The index a constructed object keeps (UObjectBase::InternalIndex).
	static int32 StoredIndexOf(const UObjectBase* Object);
	void ResetItem(int32 Index) { Items[size_t(Index)] = FObjectRegistryItem(); }
	void ForgetUnconstructed(int32 Index);

	int32 FirstNamedOf(uint64 NameKey) const { return FirstNamed.Find(NameKey); }
	bool IsOnlyNamed(int32 Index) const { return Items[Index].NextNamed == Index; }
	bool HasAtMostOneChild(int32 OuterIndex) const { return Items[OuterIndex].FirstChild == Items[OuterIndex].LastChild; }
	FOuterAndName KeyOf(int32 Index) const
	{
		const FObjectRegistryItem& Item = Items[Index];
		return FOuterAndName{GetObject(Item.OuterIndex), NameKeyOf(Item.Name)};
	}
	// The findable slot for (Outer, Name), or INDEX_NONE. OuterIndex is Outer's slot when the
	// caller knows it (INDEX_NONE: look it up when needed).
	int32 FindSlot(const UObjectBase* Outer, uint64 NameKey, int32 OuterIndex = INDEX_NONE) const
	{
		const int32 First = FirstNamedOf(NameKey);
		return First == INDEX_NONE ? INDEX_NONE : FindSlotAmongNamed(First, Outer, NameKey, OuterIndex);
	}
	int32 FindSlotAmongNamed(int32 First, const UObjectBase* Outer, uint64 NameKey, int32 OuterIndex) const;
	// Whether the slot's object must be held in the (outer, name) table to be found.
	bool IsCrowded(int32 Index) const
	{
		const FObjectRegistryItem& Item = Items[Index];
		return Item.bFindable && !IsOnlyNamed(Index)
			&& (Item.OuterIndex == INDEX_NONE || !HasAtMostOneChild(Item.OuterIndex));
	}
	void UpdateCrowded(int32 Index)
	{
		if (IsCrowded(Index) != Items[Index].bInCrowdedTable)
		{
			ToggleCrowded(Index);
		}
	}
	void ToggleCrowded(int32 Index);
	void TrimFreeSlots();
	// Gives the slot its outer and name in every lookup (Attach), or takes them away (Detach).
	void Attach(int32 Index, int32 OuterIndex);
	void Detach(int32 Index);
	void LinkChild(int32 Index, int32 OuterIndex);
	void UnlinkChild(int32 Index);
	// Puts the slot into the ring of its name, whose first slot was First (INDEX_NONE: the ring
	// is new, and FirstNamed holds the slot already).
	void AddToNameRing(int32 Index, int32 First);
	void RemoveFromNameRing(int32 Index);

	std::vector<FObjectRegistryItem> Items;
	size_t LengthAtLastCompaction = 0;
	int32 FirstFree = INDEX_NONE;
	int32 NumLive = 0;
	int32 NextSerialNumber = 1;
	std::vector<FUnconstructed> Unconstructed;
	struct FClassKind
	{
		const UClass* Class;
		EObjectKind Kind;
	};
	static constexpr int32 MaxKnownClassKinds = 4;
	FClassKind KnownClassKinds[MaxKnownClassKinds] = {};
	int32 NumKnownClassKinds = 0;
	int32 NextClassKind = 0;
	// By NameKeyOf: the first slot of the ring of objects with that name. A name leaves the index
	// with its last object, so it holds no more than the names in use.
	FNamedSlotIndex FirstNamed;
	// By comparison entry: the largest number any object's name has had. Grows with the name table
	// only.
	std::vector<uint32> LargestNumberOf;
	TObjectSlotTable<FOuterAndName, FOuterAndNameTraits> Crowded;
};

// The record the allocator leaves for UObjectBase's constructor: the fields of the object about to
// be constructed at Memory.
struct FObjectUnderConstruction
{
	void* Memory = nullptr;
	UClass* Class = nullptr;
	FName Name;
	UObject* Outer = nullptr;
	EObjectFlags Flags = RF_NoFlags;
	int32 InternalIndex = INDEX_NONE;
};

// Allocation and in-place construction of objects (friend of UObjectBase).
class FUObjectAllocator
{
public:
	// Zero-filled memory for an object of Size bytes, registered under Name in Outer. The object is
	// not constructed yet; Construct must follow (before anything else is allocated on this thread).
	// Kind: what FObjectRegistry::KindOfInstancesOf(Class) says, when Class is constructed already.
	static UObjectBase* AllocateAndRegister(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, int32 Size,
		int32 Alignment, EInternalObjectFlags InternalFlags = EInternalObjectFlags::None,
		EObjectKind Kind = EObjectKind::Unknown);
	// Sets the construction record for Object, so UObjectBase's constructor takes its fields.
	static void BeginConstruction(UObjectBase* Object, UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);
	// Called by UObjectBase's constructor; fills the fields when the record is for this object.
	static void TakeConstructionRecord(UObjectBase* Object);
	// Removes from the list and runs the destructor; the memory stays until FreeMemory.
	static void Destroy(UObjectBase* Object);
	static void FreeMemory(UObjectBase* Object);

	static void SetClass(UObjectBase* Object, UClass* NewClass) { Object->ClassPrivate = NewClass; }
	static int32 GetIndex(const UObjectBase* Object) { return Object->InternalIndex; }
};

inline int32 FObjectRegistry::StoredIndexOf(const UObjectBase* Object)
{
	return FUObjectAllocator::GetIndex(Object);
}
