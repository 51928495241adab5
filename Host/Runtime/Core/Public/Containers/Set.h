// TSet: a hash set with the engine's interface and iteration order.
//
// Elements live in a sparse array: iteration follows insertion order as long as nothing has been
// removed; a removal leaves a hole that the next addition fills (as the engine does). Lookup is O(1)
// on average through a bucket table of element indices. Adding an element whose key is already
// present replaces that element. Empty() frees the storage, Reset() keeps it.
// Keys hash with GetTypeHash (found by overload resolution) and compare with ==.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Misc/AssertionMacros.h"
#include "Misc/Optional.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"
#include "Templates/UnrealTypeTraits.h"

#include <initializer_list>

// Identifies an element of a set; stays valid until that element is removed.
class FSetElementId
{
public:
	FSetElementId() = default;

	// Tells only that the id isn't the default INDEX_NONE. Whether it still names a live element
	// is the question TSet::IsValidId answers, since that one also looks at the slot.
	FORCEINLINE bool IsValidId() const { return Index != INDEX_NONE; }
	FORCEINLINE int32 AsInteger() const { return Index; }
	// Wraps any integer unchecked. Find results pass through here too, so INDEX_NONE from a failed
	// lookup becomes an id whose IsValidId() is false.
	FORCEINLINE static FSetElementId FromInteger(int32 Integer) { return FSetElementId(Integer); }

	friend FORCEINLINE bool operator==(const FSetElementId& A, const FSetElementId& B) { return A.Index == B.Index; }
	friend FORCEINLINE bool operator!=(const FSetElementId& A, const FSetElementId& B) { return A.Index != B.Index; }
	friend FORCEINLINE uint32 GetTypeHash(const FSetElementId& Id) { return uint32(Id.Index); }

private:
	explicit FSetElementId(int32 InIndex)
		: Index(InIndex)
	{
	}

	int32 Index = INDEX_NONE;
};

// Policy base for TSet: it carries the types and the duplicate flag, while a derived struct
// supplies the static functions GetSetKey, Matches and GetKeyHash that the set calls.
template <typename ElementType, typename InKeyType, bool bInAllowDuplicateKeys = false>
struct BaseKeyFuncs
{
	using KeyType = InKeyType;
	using KeyInitType = typename TCallTraits<InKeyType>::ParamType;
	using ElementInitType = typename TCallTraits<ElementType>::ParamType;

	enum
	{
		bAllowDuplicateKeys = bInAllowDuplicateKeys
	};
};

// The element is its own key.
template <typename ElementType, bool bInAllowDuplicateKeys>
struct DefaultKeyFuncs : BaseKeyFuncs<ElementType, ElementType, bInAllowDuplicateKeys>
{
	using KeyInitType = typename TCallTraits<ElementType>::ParamType;
	using ElementInitType = typename TCallTraits<ElementType>::ParamType;

	static FORCEINLINE KeyInitType GetSetKey(ElementInitType Element) { return Element; }
	// Keys that compare equal here must also give equal hashes: FindIndex compares the stored hash
	// before it calls Matches, so an equal key with another hash would never be found.
	static FORCEINLINE bool Matches(KeyInitType A, KeyInitType B) { return A == B; }
	static FORCEINLINE uint32 GetKeyHash(KeyInitType Key) { return GetTypeHash(Key); }
};

namespace UE::Core::Private
{
	// Spreads hash bits before they are masked into a bucket (identity hashes of integers and
	// FNames, aligned pointers).
	FORCEINLINE uint32 MixHash(uint32 Hash)
	{
		// Each shift folds high bits into the low ones that the bucket mask keeps, and each
		// multiplication carries low bits upwards. Without this, pointers aligned to 16 bytes,
		// whose low four bits are zero, would all share bucket 0 of an 8-bucket table. The steps
		// are reversible, so two different hashes stay different.
		Hash ^= Hash >> 16;
		Hash *= 0x85ebca6bu;
		Hash ^= Hash >> 13;
		Hash *= 0xc2b2ae35u;
		Hash ^= Hash >> 16;
		return Hash;
	}
} // namespace UE::Core::Private

// Elements sit in Slots, and an element id is simply its slot index. Buckets holds the first slot
// index of each chain, which continues through FSlot::HashNext. A live slot is in exactly one
// bucket chain and a hole is in the free list, so one HashNext field serves both. Adding can
// reallocate Slots, which invalidates element pointers but not ids; compacting and sorting change
// the ids as well.
template <typename InElementType, typename KeyFuncs, typename Allocator>
class TSet
{
	template <typename, typename, typename, typename>
	friend class TMap;

public:
	using ElementType = InElementType;
	using KeyInitType = typename KeyFuncs::KeyInitType;
	using ElementInitType = typename KeyFuncs::ElementInitType;
	using SizeType = int32;

private:
	struct FSlot
	{
		TOptional<ElementType> Value; // unset for a hole
		int32 HashNext = INDEX_NONE;  // next element of the bucket, or next hole of the free list
		// The mixed hash, kept so that Unlink and Rehash can find the bucket without hashing the
		// key again.
		uint32 KeyHash = 0;
	};

	// Holds the set and a slot index instead of an element pointer, so each access goes through
	// the current Slots storage. Outside of a removal through RemoveCurrent, the index rests on a
	// live slot or at the end.
	template <bool bConst>
	class TBaseIterator
	{
	public:
		using SetType = std::conditional_t<bConst, const TSet, TSet>;
		using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;

		TBaseIterator(SetType& InSet, int32 StartIndex)
			: Set(&InSet)
			, Index(StartIndex)
		{
			// The start index may be a hole: with slots [hole, hole, X], begin() must stand on
			// index 2.
			SkipHoles();
		}

		TBaseIterator& operator++()
		{
			++Index;
			SkipHoles();
			return *this;
		}
		explicit operator bool() const { return Index < Set->Slots.Num(); }
		bool operator!() const { return !(bool)*this; }

		// Needs a live slot, so test the iterator first; at the end there is no slot to read.
		ItElementType& operator*() const { return Set->Slots[Index].Value.GetValue(); }
		ItElementType* operator->() const { return &Set->Slots[Index].Value.GetValue(); }

		FSetElementId GetId() const { return FSetElementId::FromInteger(Index); }

		friend bool operator==(const TBaseIterator& A, const TBaseIterator& B) { return A.Set == B.Set && A.Index == B.Index; }
		friend bool operator!=(const TBaseIterator& A, const TBaseIterator& B) { return !(A == B); }

	protected:
		void SkipHoles()
		{
			// The bounds test comes first, so that the slot past the end is never read.
			while (Index < Set->Slots.Num() && !Set->Slots[Index].Value.IsSet())
			{
				++Index;
			}
		}

		SetType* Set;
		int32 Index;
	};

public:
	class TConstIterator : public TBaseIterator<true>
	{
	public:
		explicit TConstIterator(const TSet& InSet, int32 StartIndex = 0)
			: TBaseIterator<true>(InSet, StartIndex)
		{
		}
	};

	// Gives writable elements. Changing the part of an element that forms its key would leave
	// KeyHash and the bucket chain pointing to the old key, so lookups by the new key would miss
	// it.
	class TIterator : public TBaseIterator<false>
	{
	public:
		explicit TIterator(TSet& InSet, int32 StartIndex = 0)
			: TBaseIterator<false>(InSet, StartIndex)
		{
		}
		// Removes the current element; ++ then moves on to the next one.
		void RemoveCurrent() { this->Set->Remove(FSetElementId::FromInteger(this->Index)); }
	};

	TSet() = default;
	// Copies slots together with holes and chains, so ids taken from the source name the same
	// elements in the copy.
	TSet(const TSet&) = default;
	TSet(TSet&& Other) noexcept
		: Slots(MoveTemp(Other.Slots))
		, Buckets(MoveTemp(Other.Buckets))
		, FreeListHead(Other.FreeListHead)
		, NumFree(Other.NumFree)
	{
		// The two integers are copied, not moved, so they are cleared by hand. A source left with
		// no slots but NumFree of 2 would report Num() as -2.
		Other.FreeListHead = INDEX_NONE;
		Other.NumFree = 0;
	}
	TSet& operator=(const TSet&) = default;
	TSet& operator=(TSet&& Other) noexcept
	{
		// Without this test, moving a set onto itself would go on to clear the free list state
		// below and lose track of the holes.
		if (this != &Other)
		{
			Slots = MoveTemp(Other.Slots);
			Buckets = MoveTemp(Other.Buckets);
			FreeListHead = Other.FreeListHead;
			NumFree = Other.NumFree;
			Other.FreeListHead = INDEX_NONE;
			Other.NumFree = 0;
		}
		return *this;
	}
	TSet(std::initializer_list<ElementType> InitList) { Append(InitList); }
	explicit TSet(const TArray<ElementType>& InArray) { Append(InArray); }
	explicit TSet(TArray<ElementType>&& InArray)
	{
		Reserve(InArray.Num());
		for (ElementType& Element : InArray)
		{
			Add(MoveTempIfPossible(Element));
		}
		// The elements have been moved out, so the caller's array is emptied instead of keeping
		// moved-from values.
		InArray.Empty();
	}

	// -----------------------------------------------------------------------------------------
	// Size
	// -----------------------------------------------------------------------------------------
	FORCEINLINE int32 Num() const { return Slots.Num() - NumFree; }
	FORCEINLINE bool IsEmpty() const { return Num() == 0; }
	// Counts holes too, so it is the bound for a loop over ids; such a loop has to test IsValidId
	// for each one.
	FORCEINLINE int32 GetMaxIndex() const { return Slots.Num(); }
	// Covers the two arrays, not memory that the elements own themselves.
	SIZE_T GetAllocatedSize() const { return Slots.GetAllocatedSize() + Buckets.GetAllocatedSize(); }

	// Removes every element; storage is freed unless room for ExpectedNumElements is asked for.
	void Empty(int32 ExpectedNumElements = 0)
	{
		Slots.Empty(ExpectedNumElements);
		Buckets.Empty();
		FreeListHead = INDEX_NONE;
		NumFree = 0;
		if (ExpectedNumElements > 0)
		{
			// No slots are left, so this just sizes and clears the table: a request for 10
			// elements gives 16 buckets.
			Rehash(DesiredBucketCount(ExpectedNumElements));
		}
	}
	// Removes every element and keeps the storage.
	void Reset()
	{
		Slots.Reset();
		for (int32& Bucket : Buckets)
		{
			// The old heads would otherwise lead lookups into slots that no longer exist.
			Bucket = INDEX_NONE;
		}
		FreeListHead = INDEX_NONE;
		NumFree = 0;
	}
	// Number is the total to make room for, not an addition to Num(). Neither array shrinks here.
	// Reserve(100) gives room for 100 slots and 128 buckets.
	void Reserve(int32 Number)
	{
		if (Number > Slots.Max())
		{
			Slots.Reserve(Number);
		}
		if (DesiredBucketCount(Number) > Buckets.Num())
		{
			Rehash(DesiredBucketCount(Number));
		}
	}
	// Closes the holes left by removals, keeping the order of the remaining elements.
	void CompactStable()
	{
		if (NumFree == 0)
		{
			return;
		}
		// Moving whole slots carries KeyHash along, so the keys need no new hashing. Their
		// HashNext values still refer to the old positions and are overwritten by the Rehash
		// below. With [A, hole, C], C goes from index 2 to 1, so ids held from before no longer
		// fit.
		TArray<FSlot> Compacted;
		Compacted.Reserve(Num());
		for (FSlot& Slot : Slots)
		{
			if (Slot.Value.IsSet())
			{
				Compacted.Add(MoveTemp(Slot));
			}
		}
		Slots = MoveTemp(Compacted);
		FreeListHead = INDEX_NONE;
		NumFree = 0;
		Rehash(Buckets.Num());
	}
	void Compact() { CompactStable(); }
	void Shrink()
	{
		// Holes go first, as Slots.Shrink() would otherwise keep room for them.
		CompactStable();
		Slots.Shrink();
		const int32 Desired = DesiredBucketCount(Num());
		if (Desired < Buckets.Num())
		{
			Rehash(Desired);
		}
	}

	// -----------------------------------------------------------------------------------------
	// Adding and removing
	// -----------------------------------------------------------------------------------------
	FSetElementId Add(const ElementType& InElement, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(InElement, bIsAlreadyInSetPtr);
	}
	FSetElementId Add(ElementType&& InElement, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(MoveTempIfPossible(InElement), bIsAlreadyInSetPtr);
	}
	// The element is built before the lookup, because its key comes from the element itself; this
	// costs a construction even when the key is already present.
	template <typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return EmplaceElement(ElementType(Forward<ArgType>(Arg)), bIsAlreadyInSetPtr);
	}

	void Append(const TArray<ElementType>& InElements)
	{
		// Reserves as if no key were repeated: 5 elements plus 10 appended ones make room for 15,
		// whatever number ends up in the set.
		Reserve(Num() + InElements.Num());
		for (const ElementType& Element : InElements)
		{
			Add(Element);
		}
	}
	void Append(std::initializer_list<ElementType> InitList)
	{
		Reserve(Num() + int32(InitList.size()));
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}
	// The other set may use different key rules; its elements are hashed and matched again under
	// this set's own KeyFuncs.
	template <typename OtherKeyFuncs, typename OtherAllocator>
	void Append(const TSet<ElementType, OtherKeyFuncs, OtherAllocator>& OtherSet)
	{
		Reserve(Num() + OtherSet.Num());
		for (const ElementType& Element : OtherSet)
		{
			Add(Element);
		}
	}

	void Remove(FSetElementId ElementId)
	{
		const int32 Index = ElementId.AsInteger();
		checkf(IsValidId(ElementId), TEXT("Invalid set element id %d"), int(Index));
		// Must run before HashNext is overwritten below, since the chain is repaired from the old
		// value. The free list is last in, first out: after removing slots 1 and then 3, the next
		// addition takes 3 and the one after it 1.
		Unlink(Index);
		FSlot& Slot = Slots[Index];
		Slot.Value.Reset();
		Slot.HashNext = FreeListHead;
		FreeListHead = Index;
		++NumFree;
	}
	// Returns the number removed, 0 or 1, even where duplicate keys are allowed. Key isn't read
	// after FindId, so it may refer to the very element being removed.
	int32 Remove(KeyInitType Key)
	{
		const FSetElementId Id = FindId(Key);
		if (!Id.IsValidId())
		{
			return 0;
		}
		Remove(Id);
		return 1;
	}

	// -----------------------------------------------------------------------------------------
	// Lookup
	// -----------------------------------------------------------------------------------------
	FSetElementId FindId(KeyInitType Key) const
	{
		return FSetElementId::FromInteger(FindIndex(Key, UE::Core::Private::MixHash(KeyFuncs::GetKeyHash(Key))));
	}
	// The pointer lasts until the element is removed or Slots reallocates, for instance on a later
	// Add. Null means the key is absent.
	ElementType* Find(KeyInitType Key)
	{
		const int32 Index = FindIndex(Key, UE::Core::Private::MixHash(KeyFuncs::GetKeyHash(Key)));
		return Index == INDEX_NONE ? nullptr : &Slots[Index].Value.GetValue();
	}
	const ElementType* Find(KeyInitType Key) const { return const_cast<TSet*>(this)->Find(Key); }
	FORCEINLINE bool Contains(KeyInitType Key) const { return FindId(Key).IsValidId(); }

	// Rejects negative, out-of-range and hole indices. It can't tell that a slot was freed and
	// filled again, so an old id may name a newer element.
	FORCEINLINE bool IsValidId(FSetElementId Id) const
	{
		const int32 Index = Id.AsInteger();
		return Index >= 0 && Index < Slots.Num() && Slots[Index].Value.IsSet();
	}
	ElementType& operator[](FSetElementId Id)
	{
		checkf(IsValidId(Id), TEXT("Invalid set element id %d"), int(Id.AsInteger()));
		return Slots[Id.AsInteger()].Value.GetValue();
	}
	const ElementType& operator[](FSetElementId Id) const
	{
		checkf(IsValidId(Id), TEXT("Invalid set element id %d"), int(Id.AsInteger()));
		return Slots[Id.AsInteger()].Value.GetValue();
	}

	// The elements in iteration order.
	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(Num());
		for (const ElementType& Element : *this)
		{
			Result.Add(Element);
		}
		return Result;
	}

	// -----------------------------------------------------------------------------------------
	// Set algebra
	// -----------------------------------------------------------------------------------------
	TSet Intersect(const TSet& OtherSet) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (OtherSet.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}
	// Where both sets hold a key and duplicates are off, the element from OtherSet replaces the
	// copied one, but keeps its position.
	TSet Union(const TSet& OtherSet) const
	{
		TSet Result(*this);
		Result.Append(OtherSet);
		return Result;
	}
	TSet Difference(const TSet& OtherSet) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (!OtherSet.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}
	// An empty OtherSet is included in any set, as the loop finds nothing to reject.
	bool Includes(const TSet& OtherSet) const
	{
		for (const ElementType& Element : OtherSet)
		{
			if (!Contains(KeyFuncs::GetSetKey(Element)))
			{
				return false;
			}
		}
		return true;
	}

	// Sorts the elements (closing holes first) and rebuilds the table.
	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		CompactStable();
		// The predicate gets elements, not slots. Compacting first guarantees that both values are
		// set when they are dereferenced.
		Slots.Sort([&Predicate](const FSlot& A, const FSlot& B) { return Predicate(*A.Value, *B.Value); });
		// Sorting moved the slots, so the chains of old indices have to be rebuilt; ids from
		// before the sort are no longer usable.
		Rehash(Buckets.Num());
	}
	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		CompactStable();
		Slots.StableSort([&Predicate](const FSlot& A, const FSlot& B) { return Predicate(*A.Value, *B.Value); });
		Rehash(Buckets.Num());
	}

	// -----------------------------------------------------------------------------------------
	// Iteration
	// -----------------------------------------------------------------------------------------
	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	TIterator begin() { return TIterator(*this, 0); }
	TIterator end() { return TIterator(*this, Slots.Num()); }
	TConstIterator begin() const { return TConstIterator(*this, 0); }
	TConstIterator end() const { return TConstIterator(*this, Slots.Num()); }

private:
	// Gives the smallest power of two from 8 upwards that holds NumElements: 8 gives 8, 9 gives
	// 16. The power of two is required, because buckets are picked by masking with the count minus
	// one.
	static int32 DesiredBucketCount(int32 NumElements)
	{
		if (NumElements <= 0)
		{
			return 0;
		}
		int32 Count = 8;
		while (Count < NumElements)
		{
			Count *= 2;
		}
		return Count;
	}

	// KeyHash must already have gone through MixHash, as the stored hashes have. ComparableKey may
	// be any type that KeyFuncs::Matches accepts. With duplicate keys the first match in the chain
	// is returned.
	template <typename ComparableKey>
	int32 FindIndex(const ComparableKey& Key, uint32 KeyHash) const
	{
		// With no buckets the mask would be 0 - 1, all bits set, and the table read out of range.
		if (Buckets.Num() == 0)
		{
			return INDEX_NONE;
		}
		for (int32 Index = Buckets[int32(KeyHash & uint32(Buckets.Num() - 1))]; Index != INDEX_NONE; Index = Slots[Index].HashNext)
		{
			const FSlot& Slot = Slots[Index];
			// The integer test spares most key comparisons, since different keys can share a
			// bucket.
			if (Slot.KeyHash == KeyHash && KeyFuncs::Matches(KeyFuncs::GetSetKey(*Slot.Value), Key))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// All additions end here. The hash is taken while Element still holds its value, before any
	// move; then the element replaces a match, fills a hole or extends Slots.
	FSetElementId EmplaceElement(ElementType&& Element, bool* bIsAlreadyInSetPtr)
	{
		const uint32 KeyHash = UE::Core::Private::MixHash(KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element)));
		if (!KeyFuncs::bAllowDuplicateKeys)
		{
			const int32 Existing = FindIndex(KeyFuncs::GetSetKey(Element), KeyHash);
			if (Existing != INDEX_NONE)
			{
				// The new value takes over the slot. Since the stored hash equals the new one, the
				// chain, the id and the iteration position stay as they are.
				Slots[Existing].Value.Emplace(MoveTempIfPossible(Element));
				if (bIsAlreadyInSetPtr)
				{
					*bIsAlreadyInSetPtr = true;
				}
				return FSetElementId::FromInteger(Existing);
			}
		}
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = false;
		}

		int32 Index;
		if (FreeListHead != INDEX_NONE)
		{
			Index = FreeListHead;
			// Takes the next hole before Link reuses HashNext for the bucket chain.
			FreeListHead = Slots[Index].HashNext;
			--NumFree;
			Slots[Index].Value.Emplace(MoveTempIfPossible(Element));
		}
		else
		{
			Index = Slots.AddDefaulted();
			Slots[Index].Value.Emplace(MoveTempIfPossible(Element));
		}
		// Must be stored before the slot is linked, since both Link and Rehash choose the bucket
		// from it.
		Slots[Index].KeyHash = KeyHash;

		// Keeps at most one element per bucket on average: the first addition creates 8 buckets,
		// the ninth raises them to 16. Rehash links the new slot along with the others, so Link is
		// left to the other branch; linking twice could make a slot point to itself and a lookup
		// loop forever.
		if (Num() > Buckets.Num())
		{
			Rehash(DesiredBucketCount(Num()));
		}
		else
		{
			Link(Index);
		}
		return FSetElementId::FromInteger(Index);
	}

	// Puts the slot at the front of its chain. Needs at least one bucket and a slot that is not
	// linked yet.
	void Link(int32 Index)
	{
		int32& Bucket = Buckets[int32(Slots[Index].KeyHash & uint32(Buckets.Num() - 1))];
		Slots[Index].HashNext = Bucket;
		Bucket = Index;
	}

	void Unlink(int32 Index)
	{
		// Points to the cell that holds an index, be it a bucket or a HashNext, so the first
		// element needs no special case. To remove 2 from the chain 5, 2: start at the bucket
		// holding 5, step to slot 5's HashNext holding 2, and write 2's successor there.
		int32* Link = &Buckets[int32(Slots[Index].KeyHash & uint32(Buckets.Num() - 1))];
		while (*Link != Index)
		{
			check(*Link != INDEX_NONE);
			Link = &Slots[*Link].HashNext;
		}
		*Link = Slots[Index].HashNext;
		Slots[Index].HashNext = INDEX_NONE;
	}

	// Rebuilds all chains from the stored hashes. With an unchanged count the bucket storage is
	// kept, which is how compacting and sorting use it.
	void Rehash(int32 NewBucketCount)
	{
		if (NewBucketCount != Buckets.Num())
		{
			Buckets.Empty(NewBucketCount);
			// Left uninitialized because the loop below writes every bucket.
			Buckets.AddUninitialized(NewBucketCount);
		}
		for (int32& Bucket : Buckets)
		{
			Bucket = INDEX_NONE;
		}
		if (NewBucketCount == 0)
		{
			return;
		}
		// Linking in reverse keeps each bucket's chain in index order.
		for (int32 Index = Slots.Num() - 1; Index >= 0; --Index)
		{
			if (Slots[Index].Value.IsSet())
			{
				Link(Index);
			}
		}
	}

	TArray<FSlot> Slots;
	// First slot index of each chain, or INDEX_NONE. The size is zero or a power of two.
	TArray<int32> Buckets;
	int32 FreeListHead = INDEX_NONE;
	// Length of the free list; Num() subtracts it from the slot count, so it must change with each
	// hole made or filled.
	int32 NumFree = 0;
};
