// TArray: a contiguous, growable array with the engine's interface (SizeType int32).
//
// Storage comes from FMemory and grows geometrically, so Add is amortised O(1). Empty() with no
// slack releases the storage; Reset() keeps it for reuse. Elements are relocated with their move
// constructor unless they are trivially copyable, so types that point into themselves are safe.
// The allocator parameter is accepted for source compatibility and ignored.
#pragma once

#include "CoreTypes.h"
#include "Containers/ContainerAllocationPolicies.h"
#include "Containers/ContainersFwd.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"
#include "Templates/UnrealTypeTraits.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <new>
#include <type_traits>

// Strict weak ordering with operator<.
template <typename T = void>
struct TLess
{
	bool operator()(const T& A, const T& B) const { return A < B; }
};
// Both operand types are deduced on each call, so Sort() can pass TLess<>() without naming the
// element type, and the two sides may differ in type.
template <>
struct TLess<void>
{
	template <typename T, typename U>
	bool operator()(const T& A, const U& B) const
	{
		return A < B;
	}
};
// Built from operator< with the operands swapped, so a type that defines just operator< can be
// sorted in descending order too.
template <typename T = void>
struct TGreater
{
	bool operator()(const T& A, const T& B) const { return B < A; }
};
template <>
struct TGreater<void>
{
	template <typename T, typename U>
	bool operator()(const T& A, const U& B) const
	{
		return B < A;
	}
};

namespace UE::Core::Private
{
	// Sorting an array of pointers compares the pointed-to values, as the engine's TArray::Sort does.
	template <typename ElementType, typename PredicateType>
	struct TDereferencingPredicate
	{
		// Held by reference: the wrapper must not outlive the predicate it was built from. Sort
		// and StableSort create it inside the call, which keeps to that.
		const PredicateType& Predicate;

		bool operator()(const ElementType& A, const ElementType& B) const
		{
			// Decided at compile time. For an array of pointers the predicate receives the
			// pointed-to objects, so the array must hold no null pointer when it is sorted.
			if constexpr (std::is_pointer_v<ElementType>)
			{
				return Predicate(*A, *B);
			}
			else
			{
				return Predicate(A, B);
			}
		}
	};
} // namespace UE::Core::Private

// Index-based iterator with RemoveCurrent, used by CreateIterator/CreateConstIterator.
template <typename ContainerType, typename ElementType, typename SizeType>
class TIndexedContainerIterator
{
public:
	// Keeps an index and not an address, so the iterator stays usable when the container
	// reallocates during the loop. The container itself must outlive it.
	TIndexedContainerIterator(ContainerType& InContainer, SizeType StartIndex = 0)
		: Container(InContainer)
		, Index(StartIndex)
	{
	}

	TIndexedContainerIterator& operator++()
	{
		++Index;
		return *this;
	}
	TIndexedContainerIterator operator++(int)
	{
		TIndexedContainerIterator Tmp(*this);
		++Index;
		return Tmp;
	}
	TIndexedContainerIterator& operator--()
	{
		--Index;
		return *this;
	}
	TIndexedContainerIterator& operator+=(SizeType Offset)
	{
		Index += Offset;
		return *this;
	}
	TIndexedContainerIterator& operator-=(SizeType Offset)
	{
		Index -= Offset;
		return *this;
	}

	// Access goes through the container's operator[], which for TArray includes the range check.
	// The stepping operators above do no check of their own.
	ElementType& operator*() const { return Container[Index]; }
	ElementType* operator->() const { return &Container[Index]; }

	// The loop condition. It is false past the last element and also at index -1, which is where
	// RemoveCurrent leaves the iterator after removing element 0, until the next ++.
	explicit operator bool() const { return Container.IsValidIndex(Index); }
	bool operator!() const { return !(bool)*this; }

	SizeType GetIndex() const { return Index; }
	void Reset() { Index = 0; }
	// One past the last element: step back with -- before dereferencing. A backward loop starts
	// this way and runs until the index reaches -1.
	void SetToEnd() { Index = Container.Num(); }

	// Removes the current element; the next ++ moves to the element that followed it.
	void RemoveCurrent()
	{
		// With elements A, B, C, D and Index 2, removing C moves D into slot 2. Index drops to 1,
		// and the loop's ++ brings it back to 2, so D is not skipped.
		Container.RemoveAt(Index);
		Index--;
	}
	void RemoveCurrentSwap()
	{
		// The last element may now fill this slot. Stepping back makes the next ++ visit it, as it
		// has not been seen yet in a forward loop.
		Container.RemoveAtSwap(Index);
		Index--;
	}

	friend bool operator==(const TIndexedContainerIterator& Lhs, const TIndexedContainerIterator& Rhs)
	{
		// Two iterators are equal just when they refer to the same container object; equal
		// contents in two containers do not count.
		return &Lhs.Container == &Rhs.Container && Lhs.Index == Rhs.Index;
	}
	friend bool operator!=(const TIndexedContainerIterator& Lhs, const TIndexedContainerIterator& Rhs)
	{
		return !(Lhs == Rhs);
	}

private:
	ContainerType& Container;
	SizeType Index;
};

// Owns one block of ArrayMax slots, of which the first ArrayNum hold live elements and the rest
// are raw memory. 0 <= ArrayNum <= ArrayMax holds between calls. Whatever reallocates the block or
// shifts elements invalidates pointers and references into it, so keep an index across such calls.
template <typename InElementType, typename InAllocator>
class TArray
{
	// The moves from an array with another allocator type read and clear that array's private
	// fields, which needs this friendship.
	template <typename OtherElementType, typename OtherAllocator>
	friend class TArray;

public:
	using ElementType = InElementType;
	using SizeType = int32;
	using AllocatorType = InAllocator;
	using TIterator = TIndexedContainerIterator<TArray, ElementType, SizeType>;
	using TConstIterator = TIndexedContainerIterator<const TArray, const ElementType, SizeType>;
	using RangedForIteratorType = ElementType*;
	using RangedForConstIteratorType = const ElementType*;

	TArray() = default;

	// The elements of an initializer list are const, so they are copied and cannot be moved out.
	TArray(std::initializer_list<ElementType> InitList) { AppendCopies(InitList.begin(), SizeType(InitList.size())); }

	// A Count of zero or less gives an empty array, and Ptr is then not read.
	TArray(const ElementType* Ptr, SizeType Count) { AppendCopies(Ptr, Count); }

	// Builds each element from the other array's element type. It is explicit, so such an
	// element-by-element conversion does not happen unnoticed.
	template <typename OtherElementType, typename OtherAllocator>
	explicit TArray(const TArray<OtherElementType, OtherAllocator>& Other)
	{
		AppendCopies(Other.GetData(), Other.Num());
	}

	TArray(const TArray& Other) { AppendCopies(Other.GetData(), Other.Num()); }

	TArray(const TArray& Other, SizeType ExtraSlack)
	{
		// Sizes the block exactly before the copy, so AppendCopies has no need to grow. For 10
		// elements and a slack of 5 the block gets 15 slots; the plain copy constructor would get
		// 19 from CalculateGrow.
		Reserve(Other.Num() + ExtraSlack);
		AppendCopies(Other.GetData(), Other.Num());
	}

	// Takes over the block without touching the elements, so their addresses stay valid. Other is
	// left empty and can be used again.
	TArray(TArray&& Other) noexcept
		: AllocatorData(Other.AllocatorData)
		, ArrayNum(Other.ArrayNum)
		, ArrayMax(Other.ArrayMax)
	{
		Other.AllocatorData = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	// Possible because the allocator type changes neither the fields nor where the memory comes
	// from: a block taken from one kind of array can be freed by the other.
	template <typename OtherAllocator>
	TArray(TArray<ElementType, OtherAllocator>&& Other) noexcept
		: AllocatorData(Other.AllocatorData)
		, ArrayNum(Other.ArrayNum)
		, ArrayMax(Other.ArrayMax)
	{
		Other.AllocatorData = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	~TArray()
	{
		DestructItems(0, ArrayNum);
		FMemory::Free(AllocatorData);
	}

	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		// Reset keeps the block if it is large enough and otherwise makes one of exactly this
		// size, so the append that follows does not reallocate.
		Reset(SizeType(InitList.size()));
		AppendCopies(InitList.begin(), SizeType(InitList.size()));
		return *this;
	}

	TArray& operator=(const TArray& Other)
	{
		// Without this test, Reset would destroy the very elements that are about to be copied.
		if (this != &Other)
		{
			Reset(Other.Num());
			AppendCopies(Other.GetData(), Other.Num());
		}
		return *this;
	}

	// Chosen when the allocator types differ. Other is then an object of another type and cannot
	// be this array, so no self-assignment test is needed.
	template <typename OtherAllocator>
	TArray& operator=(const TArray<ElementType, OtherAllocator>& Other)
	{
		Reset(Other.Num());
		AppendCopies(Other.GetData(), Other.Num());
		return *this;
	}

	TArray& operator=(TArray&& Other) noexcept
	{
		if (this != &Other)
		{
			// The old elements and block go first, since the pointer to them is overwritten below.
			DestructItems(0, ArrayNum);
			FMemory::Free(AllocatorData);
			AllocatorData = Other.AllocatorData;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.AllocatorData = nullptr;
			Other.ArrayNum = 0;
			Other.ArrayMax = 0;
		}
		return *this;
	}

	// -----------------------------------------------------------------------------------------
	// Size and access
	// -----------------------------------------------------------------------------------------
	FORCEINLINE ElementType* GetData() { return AllocatorData; }
	FORCEINLINE const ElementType* GetData() const { return AllocatorData; }
	FORCEINLINE uint32 GetTypeSize() const { return sizeof(ElementType); }
	// Counts the whole block including unused slots, but not memory that the elements own
	// themselves.
	FORCEINLINE SIZE_T GetAllocatedSize() const { return SIZE_T(ArrayMax) * sizeof(ElementType); }
	FORCEINLINE SizeType GetSlack() const { return ArrayMax - ArrayNum; }
	FORCEINLINE SizeType Num() const { return ArrayNum; }
	FORCEINLINE SizeType Max() const { return ArrayMax; }
	FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }
	// The test that does not assert: use it where a bad index is a normal case, and RangeCheck
	// where it is a mistake of the caller.
	FORCEINLINE bool IsValidIndex(SizeType Index) const { return Index >= 0 && Index < ArrayNum; }

	FORCEINLINE void CheckInvariants() const { checkSlow(ArrayNum >= 0 && ArrayMax >= ArrayNum); }

	FORCEINLINE void RangeCheck(SizeType Index) const
	{
		checkf(Index >= 0 && Index < ArrayNum, TEXT("Array index out of bounds: %d from an array of size %d"), int(Index),
			int(ArrayNum));
	}

	FORCEINLINE ElementType& operator[](SizeType Index)
	{
		RangeCheck(Index);
		return AllocatorData[Index];
	}
	FORCEINLINE const ElementType& operator[](SizeType Index) const
	{
		RangeCheck(Index);
		return AllocatorData[Index];
	}

	ElementType& Last(SizeType IndexFromTheEnd = 0)
	{
		// With 5 elements, Last(1) reads index 5 - 1 - 1 = 3. On an empty array the index becomes
		// -1 and the check fails.
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return AllocatorData[ArrayNum - IndexFromTheEnd - 1];
	}
	const ElementType& Last(SizeType IndexFromTheEnd = 0) const
	{
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return AllocatorData[ArrayNum - IndexFromTheEnd - 1];
	}
	ElementType& Top() { return Last(); }
	const ElementType& Top() const { return Last(); }

	// -----------------------------------------------------------------------------------------
	// Search
	// -----------------------------------------------------------------------------------------
	SizeType Find(const ElementType& Item) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (AllocatorData[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	bool Find(const ElementType& Item, SizeType& Index) const
	{
		// Index is written even when nothing is found; it is then INDEX_NONE.
		Index = Find(Item);
		return Index != INDEX_NONE;
	}
	SizeType FindLast(const ElementType& Item) const
	{
		// Relies on SizeType being signed: the loop ends when Index falls to -1, and an empty
		// array starts there.
		for (SizeType Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (AllocatorData[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	bool FindLast(const ElementType& Item, SizeType& Index) const
	{
		Index = FindLast(Item);
		return Index != INDEX_NONE;
	}
	template <typename PredicateType>
	SizeType FindLastByPredicate(PredicateType Pred) const
	{
		for (SizeType Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Pred(AllocatorData[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	// Needs just an == between element and key, so an element can be found by, say, an id without
	// building a whole element to compare with.
	template <typename KeyType>
	SizeType IndexOfByKey(const KeyType& Key) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (AllocatorData[Index] == Key)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	template <typename PredicateType>
	SizeType IndexOfByPredicate(PredicateType Pred) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (Pred(AllocatorData[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	// The result points into the block, so it must not be kept across calls that add, remove or
	// reallocate.
	template <typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const SizeType Index = IndexOfByKey(Key);
		return Index == INDEX_NONE ? nullptr : AllocatorData + Index;
	}
	template <typename KeyType>
	const ElementType* FindByKey(const KeyType& Key) const
	{
		// The cast only shares the lookup code: the non-const version changes nothing, and the
		// result becomes const again on return.
		return const_cast<TArray*>(this)->FindByKey(Key);
	}
	template <typename PredicateType>
	ElementType* FindByPredicate(PredicateType Pred)
	{
		const SizeType Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : AllocatorData + Index;
	}
	template <typename PredicateType>
	const ElementType* FindByPredicate(PredicateType Pred) const
	{
		const SizeType Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : AllocatorData + Index;
	}
	template <typename PredicateType>
	TArray FilterByPredicate(PredicateType Pred) const
	{
		TArray Result;
		for (const ElementType& Element : *this)
		{
			if (Pred(Element))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}
	template <typename ComparisonType>
	bool Contains(const ComparisonType& Item) const
	{
		for (const ElementType& Element : *this)
		{
			if (Element == Item)
			{
				return true;
			}
		}
		return false;
	}
	template <typename PredicateType>
	bool ContainsByPredicate(PredicateType Pred) const
	{
		return IndexOfByPredicate(Pred) != INDEX_NONE;
	}

	bool operator==(const TArray& Other) const
	{
		if (ArrayNum != Other.ArrayNum)
		{
			return false;
		}
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			// Written as a negated == so that elements need no operator!= of their own. Order
			// matters: the same values in another order are not equal.
			if (!(AllocatorData[Index] == Other.AllocatorData[Index]))
			{
				return false;
			}
		}
		return true;
	}
	bool operator!=(const TArray& Other) const { return !(*this == Other); }

	// -----------------------------------------------------------------------------------------
	// Adding
	// -----------------------------------------------------------------------------------------
	template <typename... ArgsType>
	SizeType Emplace(ArgsType&&... Args)
	{
		if (ArrayNum == ArrayMax)
		{
			// Build the new element in the new block before the old one goes: Args may refer to
			// an element of this array.
			const SizeType NewMax = CalculateGrow(ArrayNum + 1);
			ElementType* NewData = Allocate(NewMax);
			::new ((void*)(NewData + ArrayNum)) ElementType(Forward<ArgsType>(Args)...);
			// Done after the new element exists. If an argument refers to an element of this
			// array, that element has been used by now and may be moved away.
			RelocateItems(NewData, AllocatorData, ArrayNum);
			// Frees raw memory only: RelocateItems has already ended the life of the old elements.
			FMemory::Free(AllocatorData);
			AllocatorData = NewData;
			ArrayMax = NewMax;
		}
		else
		{
			::new ((void*)(AllocatorData + ArrayNum)) ElementType(Forward<ArgsType>(Args)...);
		}
		// The count rises after construction, and its old value is the index of the new element.
		return ArrayNum++;
	}
	template <typename... ArgsType>
	ElementType& Emplace_GetRef(ArgsType&&... Args)
	{
		// The index first: the subscript reads AllocatorData before its index, and adding may reallocate.
		const SizeType Index = Emplace(Forward<ArgsType>(Args)...);
		return AllocatorData[Index];
	}
	template <typename... ArgsType>
	void EmplaceAt(SizeType Index, ArgsType&&... Args)
	{
		// Built before the gap is opened, because the arguments may refer to an element of this
		// array that InsertUninitialized is about to shift or move to a new block. The price is
		// one extra move.
		ElementType Value(Forward<ArgsType>(Args)...);
		InsertUninitialized(Index, 1);
		::new ((void*)(AllocatorData + Index)) ElementType(MoveTempIfPossible(Value));
	}

	FORCEINLINE SizeType Add(const ElementType& Item) { return Emplace(Item); }
	FORCEINLINE SizeType Add(ElementType&& Item) { return Emplace(MoveTempIfPossible(Item)); }
	FORCEINLINE ElementType& Add_GetRef(const ElementType& Item) { return Emplace_GetRef(Item); }
	FORCEINLINE ElementType& Add_GetRef(ElementType&& Item) { return Emplace_GetRef(MoveTempIfPossible(Item)); }
	FORCEINLINE void Push(const ElementType& Item) { Add(Item); }
	FORCEINLINE void Push(ElementType&& Item) { Add(MoveTempIfPossible(Item)); }

	// Scans the whole array in the worst case, so filling an array this way takes quadratic time.
	// When an equal element exists, it is kept and its index returned.
	SizeType AddUnique(const ElementType& Item)
	{
		const SizeType Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(Item);
	}
	SizeType AddUnique(ElementType&& Item)
	{
		const SizeType Index = Find(Item);
		// Item is moved from only when it is added; if an equal element was found, the caller's
		// object is untouched.
		return Index != INDEX_NONE ? Index : Add(MoveTempIfPossible(Item));
	}

	// Adds Count elements without constructing them; returns the index of the first.
	SizeType AddUninitialized(SizeType Count = 1)
	{
		check(Count >= 0);
		const SizeType OldNum = ArrayNum;
		// The sum is formed in 64 bits so that it cannot wrap before CalculateGrow checks it
		// against the int32 range.
		GrowFor(int64(ArrayNum) + Count);
		// The raw slots count as elements from here on. The caller must construct them before
		// anything reads, moves or destroys them.
		ArrayNum += Count;
		return OldNum;
	}
	SizeType AddZeroed(SizeType Count = 1)
	{
		const SizeType Index = AddUninitialized(Count);
		// No constructor runs, so this suits only element types for which all-zero bytes are a
		// valid value.
		FMemory::Memzero((void*)(AllocatorData + Index), SIZE_T(Count) * sizeof(ElementType));
		return Index;
	}
	ElementType& AddZeroed_GetRef()
	{
		const SizeType Index = AddZeroed();
		return AllocatorData[Index];
	}
	// Each element is value-initialised, so plain numbers and pointers start as zero and not with
	// whatever the memory held.
	SizeType AddDefaulted(SizeType Count = 1)
	{
		const SizeType Index = AddUninitialized(Count);
		for (SizeType Offset = 0; Offset < Count; ++Offset)
		{
			::new ((void*)(AllocatorData + Index + Offset)) ElementType();
		}
		return Index;
	}
	ElementType& AddDefaulted_GetRef()
	{
		const SizeType Index = AddDefaulted();
		return AllocatorData[Index];
	}

	void InsertUninitialized(SizeType Index, SizeType Count = 1)
	{
		// Index may equal ArrayNum, which inserts at the end.
		checkf(Index >= 0 && Index <= ArrayNum && Count >= 0, TEXT("Array insert index %d out of range 0..%d"), int(Index),
			int(ArrayNum));
		// Must come before the shift, which needs the room. It may also replace the block, so the
		// addresses below are computed afterwards.
		GrowFor(int64(ArrayNum) + Count);
		// With 5 elements, Index 2 and Count 3, elements 2 to 4 move to slots 5 to 7, which leaves
		// slots 2 to 4 raw for the caller to fill. The tail length uses the old ArrayNum, so the
		// count is raised after this.
		RelocateOverlapping(AllocatorData + Index + Count, AllocatorData + Index, ArrayNum - Index);
		ArrayNum += Count;
	}
	void InsertZeroed(SizeType Index, SizeType Count = 1)
	{
		InsertUninitialized(Index, Count);
		FMemory::Memzero((void*)(AllocatorData + Index), SIZE_T(Count) * sizeof(ElementType));
	}
	ElementType& InsertZeroed_GetRef(SizeType Index)
	{
		InsertZeroed(Index, 1);
		return AllocatorData[Index];
	}
	void InsertDefaulted(SizeType Index, SizeType Count = 1)
	{
		InsertUninitialized(Index, Count);
		for (SizeType Offset = 0; Offset < Count; ++Offset)
		{
			::new ((void*)(AllocatorData + Index + Offset)) ElementType();
		}
	}
	ElementType& InsertDefaulted_GetRef(SizeType Index)
	{
		InsertDefaulted(Index, 1);
		return AllocatorData[Index];
	}
	SizeType Insert(const ElementType& Item, SizeType Index)
	{
		EmplaceAt(Index, Item);
		return Index;
	}
	SizeType Insert(ElementType&& Item, SizeType Index)
	{
		EmplaceAt(Index, MoveTempIfPossible(Item));
		return Index;
	}
	ElementType& Insert_GetRef(const ElementType& Item, SizeType Index)
	{
		EmplaceAt(Index, Item);
		return AllocatorData[Index];
	}
	SizeType Insert(const ElementType* Ptr, SizeType Count, SizeType Index)
	{
		// A source inside this array would be shifted or freed while the gap is made, so it is
		// first copied to a temporary array, whose elements are then moved in.
		if (IsInOwnStorage(Ptr))
		{
			return Insert(TArray(Ptr, Count), Index);
		}
		InsertUninitialized(Index, Count);
		for (SizeType Offset = 0; Offset < Count; ++Offset)
		{
			::new ((void*)(AllocatorData + Index + Offset)) ElementType(Ptr[Offset]);
		}
		return Index;
	}
	SizeType Insert(std::initializer_list<ElementType> InitList, SizeType Index)
	{
		return Insert(InitList.begin(), SizeType(InitList.size()), Index);
	}
	template <typename OtherAllocator>
	SizeType Insert(const TArray<ElementType, OtherAllocator>& Items, SizeType Index)
	{
		return Insert(Items.GetData(), Items.Num(), Index);
	}
	SizeType Insert(TArray&& Items, SizeType Index)
	{
		const SizeType Count = Items.Num();
		InsertUninitialized(Index, Count);
		RelocateItems(AllocatorData + Index, Items.AllocatorData, Count);
		// The elements have been moved out and destroyed in place. Clearing the count keeps the
		// destructor of Items from destroying them again; Items still owns its block.
		Items.ArrayNum = 0;
		return Index;
	}

	void Append(const ElementType* Ptr, SizeType Count)
	{
		check(Ptr != nullptr || Count == 0);
		AppendCopies(Ptr, Count);
	}
	template <typename OtherElementType, typename OtherAllocator>
	void Append(const TArray<OtherElementType, OtherAllocator>& Source)
	{
		AppendCopies(Source.GetData(), Source.Num());
	}
	void Append(TArray&& Source)
	{
		// An empty target takes over the source's block in one step instead of moving elements.
		// Its own block is freed, so room reserved here earlier is given up.
		if (ArrayNum == 0)
		{
			*this = MoveTemp(Source);
			return;
		}
		const SizeType Count = Source.Num();
		GrowFor(int64(ArrayNum) + Count);
		RelocateItems(AllocatorData + ArrayNum, Source.AllocatorData, Count);
		ArrayNum += Count;
		// RelocateItems has already destroyed the source's elements; Source keeps its block and
		// frees it later.
		Source.ArrayNum = 0;
	}
	void Append(std::initializer_list<ElementType> InitList) { AppendCopies(InitList.begin(), SizeType(InitList.size())); }

	TArray& operator+=(TArray&& Other)
	{
		Append(MoveTemp(Other));
		return *this;
	}
	TArray& operator+=(const TArray& Other)
	{
		Append(Other);
		return *this;
	}
	TArray& operator+=(std::initializer_list<ElementType> InitList)
	{
		Append(InitList);
		return *this;
	}

	void Init(const ElementType& Element, SizeType Number)
	{
		// Leaves a block of exactly Number slots, so the loop needs no growth check.
		Empty(Number);
		for (SizeType Index = 0; Index < Number; ++Index)
		{
			::new ((void*)(AllocatorData + Index)) ElementType(Element);
		}
		ArrayNum = Number;
	}

	// -----------------------------------------------------------------------------------------
	// Removing
	// -----------------------------------------------------------------------------------------
	void RemoveAt(SizeType Index, SizeType Count = 1, bool bAllowShrinking = true)
	{
		checkf(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum,
			TEXT("Array RemoveAt(%d, %d) out of range for an array of size %d"), int(Index), int(Count), int(ArrayNum));
		if (Count == 0)
		{
			return;
		}
		DestructItems(Index, Count);
		// With 6 elements, RemoveAt(1, 2) destroys elements 1 and 2, then moves 3 to 5 down to
		// slots 1 to 3, and 4 remain. The hole must be raw first, as the move constructs into it.
		RelocateOverlapping(AllocatorData + Index, AllocatorData + Index + Count, ArrayNum - Index - Count);
		ArrayNum -= Count;
		// Shrinking reallocates. Pass false to keep the capacity when elements will be added again
		// soon.
		if (bAllowShrinking)
		{
			ShrinkIfWasteful();
		}
	}
	// Fills the hole with the last elements: O(Count) but does not keep the order.
	void RemoveAtSwap(SizeType Index, SizeType Count = 1, bool bAllowShrinking = true)
	{
		checkf(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum,
			TEXT("Array RemoveAtSwap(%d, %d) out of range for an array of size %d"), int(Index), int(Count),
			int(ArrayNum));
		if (Count == 0)
		{
			return;
		}
		DestructItems(Index, Count);
		const SizeType NumAfterHole = ArrayNum - (Index + Count);
		// Moves no more than the hole can take and no more than lies behind it. With 10 elements,
		// removing 2 at index 3 moves 8 and 9 into 3 and 4; removing 2 at index 7 moves just 9
		// into 7. The ranges therefore never overlap, as RelocateItems requires.
		const SizeType NumToMove = Count < NumAfterHole ? Count : NumAfterHole;
		RelocateItems(AllocatorData + Index, AllocatorData + ArrayNum - NumToMove, NumToMove);
		ArrayNum -= Count;
		if (bAllowShrinking)
		{
			ShrinkIfWasteful();
		}
	}

	template <typename PredicateType>
	SizeType RemoveAll(const PredicateType& Predicate)
	{
		// Compacts in one pass and keeps the order. Removing the even values from 1, 2, 3, 4 moves
		// 3 into slot 1, WriteIndex ends at 2, and slots 2 and 3 are destroyed.
		SizeType WriteIndex = 0;
		for (SizeType ReadIndex = 0; ReadIndex < ArrayNum; ++ReadIndex)
		{
			if (!Predicate(AllocatorData[ReadIndex]))
			{
				if (WriteIndex != ReadIndex)
				{
					// An assignment and not a construction, because the target slot still holds a
					// live object, either a rejected element or one already moved from.
					AllocatorData[WriteIndex] = MoveTempIfPossible(AllocatorData[ReadIndex]);
				}
				++WriteIndex;
			}
		}
		const SizeType NumRemoved = ArrayNum - WriteIndex;
		// The tail slots still hold live objects and need their destructors. The capacity is kept:
		// this method does not shrink.
		DestructItems(WriteIndex, NumRemoved);
		ArrayNum = WriteIndex;
		return NumRemoved;
	}
	template <typename PredicateType>
	SizeType RemoveAllSwap(const PredicateType& Predicate, bool bAllowShrinking = true)
	{
		SizeType NumRemoved = 0;
		for (SizeType Index = 0; Index < ArrayNum;)
		{
			if (Predicate(AllocatorData[Index]))
			{
				// Index stays where it is, since the element swapped into the slot has not been
				// tested yet. Shrinking waits until after the loop, so the block is not
				// reallocated for single removals.
				RemoveAtSwap(Index, 1, false);
				++NumRemoved;
			}
			else
			{
				++Index;
			}
		}
		if (bAllowShrinking)
		{
			ShrinkIfWasteful();
		}
		return NumRemoved;
	}
	SizeType Remove(const ElementType& Item)
	{
		// Item is compared again for each element while RemoveAll moves values around; a reference
		// into this array could change its value halfway.
		CheckAddress(&Item);
		return RemoveAll([&Item](const ElementType& Element) { return Element == Item; });
	}
	SizeType RemoveSingle(const ElementType& Item)
	{
		CheckAddress(&Item);
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		// Removes the first match only and keeps the order of the rest; RemoveSingleSwap avoids
		// the shift at the cost of the order.
		RemoveAt(Index, 1, true);
		return 1;
	}
	SizeType RemoveSwap(const ElementType& Item, bool bAllowShrinking = true)
	{
		CheckAddress(&Item);
		return RemoveAllSwap([&Item](const ElementType& Element) { return Element == Item; }, bAllowShrinking);
	}
	SizeType RemoveSingleSwap(const ElementType& Item, bool bAllowShrinking = true)
	{
		CheckAddress(&Item);
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtSwap(Index, 1, bAllowShrinking);
		return 1;
	}

	ElementType Pop(bool bAllowShrinking = true)
	{
		// Index 0 is out of range exactly when the array is empty, so this is the test for that.
		RangeCheck(0);
		// The value is moved out first; RemoveAt then destroys the emptied object left in the last
		// slot.
		ElementType Result = MoveTempIfPossible(AllocatorData[ArrayNum - 1]);
		RemoveAt(ArrayNum - 1, 1, bAllowShrinking);
		return Result;
	}

	// Removes every element; the storage is released unless Slack asks to keep room.
	void Empty(SizeType Slack = 0)
	{
		check(Slack >= 0);
		DestructItems(0, ArrayNum);
		ArrayNum = 0;
		// The block ends up with exactly Slack slots, even if it was larger. ArrayNum is already
		// 0, so the resize has no elements to move, and a Slack of 0 frees the block.
		if (ArrayMax != Slack)
		{
			ResizeAllocation(Slack);
		}
	}
	// Removes every element and keeps the storage (growing it to NewSize if needed).
	void Reset(SizeType NewSize = 0)
	{
		if (NewSize <= ArrayMax)
		{
			DestructItems(0, ArrayNum);
			ArrayNum = 0;
		}
		else
		{
			// Goes through Empty and not Reserve, so elements that are to be dropped anyway are
			// not moved to the new block.
			Empty(NewSize);
		}
	}

	void SetNum(SizeType NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			// Growth follows CalculateGrow, so the capacity may exceed NewNum: SetNum(10) on an
			// array without storage makes 19 slots. Call Reserve first for an exact size.
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}
	void SetNumZeroed(SizeType NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}
	void SetNumUninitialized(SizeType NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			// The new elements are raw memory and must be filled in by the caller before use.
			AddUninitialized(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}
	// Only lowers the count: no destructor runs and the block stays. The caller must already have
	// dealt with the elements that are cut off.
	void SetNumUnsafeInternal(SizeType NewNum)
	{
		check(NewNum <= ArrayNum && NewNum >= 0);
		ArrayNum = NewNum;
	}

	void Reserve(SizeType Number)
	{
		// Makes the capacity exactly Number, without the extra room that adding gives, and does
		// not reduce it. Reserving one more slot before each Add would therefore reallocate every
		// time.
		if (Number > ArrayMax)
		{
			ResizeAllocation(Number);
		}
	}
	void Shrink()
	{
		// On an empty array this frees the block.
		if (ArrayMax != ArrayNum)
		{
			ResizeAllocation(ArrayNum);
		}
	}

	// -----------------------------------------------------------------------------------------
	// Ordering
	// -----------------------------------------------------------------------------------------
	void Sort() { Sort(TLess<>()); }
	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		// Equal elements may change places; use StableSort where their order must be kept. The
		// predicate must be a strict weak ordering, so it has to return false for equal elements.
		std::sort(AllocatorData, AllocatorData + ArrayNum,
			UE::Core::Private::TDereferencingPredicate<ElementType, PredicateType>{Predicate});
	}
	void StableSort() { StableSort(TLess<>()); }
	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		std::stable_sort(AllocatorData, AllocatorData + ArrayNum,
			UE::Core::Private::TDereferencingPredicate<ElementType, PredicateType>{Predicate});
	}

	void Swap(SizeType FirstIndexToSwap, SizeType SecondIndexToSwap)
	{
		RangeCheck(FirstIndexToSwap);
		RangeCheck(SecondIndexToSwap);
		if (FirstIndexToSwap != SecondIndexToSwap)
		{
			::Swap(AllocatorData[FirstIndexToSwap], AllocatorData[SecondIndexToSwap]);
		}
	}
	void SwapMemory(SizeType FirstIndexToSwap, SizeType SecondIndexToSwap)
	{
		RangeCheck(FirstIndexToSwap);
		RangeCheck(SecondIndexToSwap);
		// Exchanges raw bytes without calling constructors or assignments, so it suits only
		// elements that do not depend on their own address.
		FMemory::Memswap((void*)(AllocatorData + FirstIndexToSwap), (void*)(AllocatorData + SecondIndexToSwap),
			sizeof(ElementType));
	}

	// -----------------------------------------------------------------------------------------
	// Iteration
	// -----------------------------------------------------------------------------------------
	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// A range-based for reads begin and end once, at the start. Adding or removing inside such a
	// loop leaves it with stale pointers; use CreateIterator there.
	FORCEINLINE ElementType* begin() { return AllocatorData; }
	FORCEINLINE const ElementType* begin() const { return AllocatorData; }
	FORCEINLINE ElementType* end() { return AllocatorData + ArrayNum; }
	FORCEINLINE const ElementType* end() const { return AllocatorData + ArrayNum; }

private:
	static ElementType* Allocate(SizeType Count)
	{
		// An array without capacity owns no block, which keeps AllocatorData null whenever
		// ArrayMax is 0.
		if (Count == 0)
		{
			return nullptr;
		}
		ElementType* Result = static_cast<ElementType*>(FMemory::Malloc(SIZE_T(Count) * sizeof(ElementType), alignof(ElementType)));
		checkf(Result != nullptr, TEXT("Out of memory allocating %d array elements"), int(Count));
		return Result;
	}

	// Moves Count live elements from Source to uninitialised, non-overlapping Dest.
	static void RelocateItems(ElementType* Dest, ElementType* Source, SizeType Count)
	{
		// Afterwards the source slots are raw memory: callers may free or refill them but must not
		// destroy them again. A null Source is fine with a Count of 0.
		if (Count <= 0)
		{
			return;
		}
		if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			FMemory::Memcpy((void*)Dest, (const void*)Source, SIZE_T(Count) * sizeof(ElementType));
		}
		else
		{
			for (SizeType Index = 0; Index < Count; ++Index)
			{
				::new ((void*)(Dest + Index)) ElementType(MoveTempIfPossible(Source[Index]));
				Source[Index].~ElementType();
			}
		}
	}

	// Same as RelocateItems for ranges inside one block that may overlap.
	static void RelocateOverlapping(ElementType* Dest, ElementType* Source, SizeType Count)
	{
		// With equal addresses the loops below would construct each element over itself and then
		// destroy it.
		if (Count <= 0 || Dest == Source)
		{
			return;
		}
		if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			FMemory::Memmove((void*)Dest, (const void*)Source, SIZE_T(Count) * sizeof(ElementType));
		}
		else if (Dest < Source)
		{
			// Moving down goes upwards from the first element. Moving slots 3 to 5 to 1 to 3 does
			// 3 to 1, 4 to 2, 5 to 3, and slot 3 was vacated by the first step.
			for (SizeType Index = 0; Index < Count; ++Index)
			{
				::new ((void*)(Dest + Index)) ElementType(MoveTempIfPossible(Source[Index]));
				Source[Index].~ElementType();
			}
		}
		else
		{
			// Moving up starts at the last element. Shifting slots 2 to 4 by one does 4 to 5, 3 to
			// 4, 2 to 3; the other direction would construct over slot 3 while it is still live.
			for (SizeType Index = Count - 1; Index >= 0; --Index)
			{
				::new ((void*)(Dest + Index)) ElementType(MoveTempIfPossible(Source[Index]));
				Source[Index].~ElementType();
			}
		}
	}

	// Does not touch ArrayNum. Callers must lower the count or refill the slots, or the elements
	// would be destroyed twice.
	void DestructItems(SizeType Index, SizeType Count)
	{
		if constexpr (!std::is_trivially_destructible_v<ElementType>)
		{
			for (SizeType Offset = 0; Offset < Count; ++Offset)
			{
				AllocatorData[Index + Offset].~ElementType();
			}
		}
		else
		{
			(void)Index;
			(void)Count;
		}
	}

	void ResizeAllocation(SizeType NewMax)
	{
		// A smaller block could not hold the live elements that are moved into it below.
		checkSlow(NewMax >= ArrayNum);
		if (NewMax == 0)
		{
			FMemory::Free(AllocatorData);
			AllocatorData = nullptr;
			ArrayMax = 0;
			return;
		}
		// The capacity becomes exactly NewMax; callers that want spare room pass the result of
		// CalculateGrow.
		ElementType* NewData = Allocate(NewMax);
		RelocateItems(NewData, AllocatorData, ArrayNum);
		FMemory::Free(AllocatorData);
		AllocatorData = NewData;
		ArrayMax = NewMax;
	}

	SizeType CalculateGrow(int64 Required) const
	{
		checkf(Required <= int64(0x7fffffff), TEXT("Array size %lld exceeds the int32 range"), (long long)Required);
		// Half as much again plus 4, so small arrays do not reallocate on each add. An array
		// filled by single adds gets 5 slots at first (1 + 0 + 4), and the sixth element makes it
		// 13 (6 + 3 + 4).
		int64 NewMax = Required + Required / 2 + 4;
		// Near the limit the spare room is cut so that the capacity fits in int32: 2000000000
		// required would give 3000000004 and becomes 2147483647.
		if (NewMax > int64(0x7fffffff))
		{
			NewMax = 0x7fffffff;
		}
		return SizeType(NewMax);
	}

	void GrowFor(int64 Required)
	{
		if (Required > ArrayMax)
		{
			ResizeAllocation(CalculateGrow(Required));
		}
	}

	// Gives memory back when most of the block is unused.
	void ShrinkIfWasteful()
	{
		const SizeType Unused = ArrayMax - ArrayNum;
		// Less than a third in use and more than 64 slots free, or no element left. 30 of 100
		// slots shrinks (90 < 100, 70 free); 10 of 60 does not, as just 50 are free. An array with
		// no block gives 0 < 0 and is left alone.
		const bool bMostlyUnused = 3 * int64(ArrayNum) < int64(ArrayMax) && (Unused > 64 || ArrayNum == 0);
		// Applies however full the array is: with 8-byte elements, 2048 unused slots are enough.
		const bool bLargeSlack = SIZE_T(Unused) * sizeof(ElementType) >= 16384;
		if (bMostlyUnused || bLargeSlack)
		{
			// Leaves no spare slot, so the next add reallocates.
			ResizeAllocation(ArrayNum);
		}
	}

	bool IsInOwnStorage(const ElementType* Ptr) const
	{
		// std::less gives a defined order even for pointers into unrelated memory, which the
		// built-in < does not promise. The range covers the whole block, unused slots included.
		return AllocatorData && !std::less<const ElementType*>()(Ptr, AllocatorData)
			&& std::less<const ElementType*>()(Ptr, AllocatorData + ArrayMax);
	}

	void CheckAddress(const ElementType* Addr) const
	{
		checkf(!IsInOwnStorage(Addr),
			TEXT("Attempting to use a container element which already comes from the container being modified"));
	}

	template <typename SourceType>
	void AppendCopies(const SourceType* Ptr, SizeType Count)
	{
		if (Count <= 0)
		{
			return;
		}
		// Only a source of the same element type is compared with this array's block, as
		// IsInOwnStorage takes a pointer to ElementType.
		if constexpr (std::is_same_v<SourceType, ElementType>)
		{
			if (IsInOwnStorage(Ptr))
			{
				// Growing would free the block that Ptr points into, so the elements are copied
				// out first. Copy starts without a block, so its own AppendCopies does not take
				// this branch again.
				TArray Copy(Ptr, Count);
				Append(MoveTemp(Copy));
				return;
			}
		}
		GrowFor(int64(ArrayNum) + Count);
		for (SizeType Index = 0; Index < Count; ++Index)
		{
			::new ((void*)(AllocatorData + ArrayNum + Index)) ElementType(Ptr[Index]);
		}
		// Raised once all copies exist; the loop addresses the new slots relative to the old
		// count.
		ArrayNum += Count;
	}

	// The owned block, null exactly when ArrayMax is 0.
	ElementType* AllocatorData = nullptr;
	// Number of live elements, which fill the slots from index 0 without gaps.
	SizeType ArrayNum = 0;
	// Number of slots in the block, counted in elements and not bytes.
	SizeType ArrayMax = 0;
};

template <typename InElementType, typename InAllocator>
struct TIsContiguousContainer<TArray<InElementType, InAllocator>>
{
	enum { Value = true };
};

template <typename ElementType, typename Allocator>
FORCEINLINE ElementType* GetData(TArray<ElementType, Allocator>& Array)
{
	return Array.GetData();
}
template <typename ElementType, typename Allocator>
FORCEINLINE const ElementType* GetData(const TArray<ElementType, Allocator>& Array)
{
	return Array.GetData();
}
template <typename ElementType, typename Allocator>
FORCEINLINE int32 GetNum(const TArray<ElementType, Allocator>& Array)
{
	return Array.Num();
}

// `new (Array) FFoo(...)` appends a new element constructed in place, as in the engine.
template <typename T, typename Allocator>
void* operator new(SIZE_T Size, TArray<T, Allocator>& Array)
{
	// Fails when the constructed type differs in size from the element type, for example a larger
	// derived class, which would not fit in the slot.
	check(Size == sizeof(T));
	// The slot is counted as an element before the new expression runs the constructor in it.
	const int32 Index = Array.AddUninitialized(1);
	return &Array[Index];
}
template <typename T, typename Allocator>
void* operator new(SIZE_T Size, TArray<T, Allocator>& Array, int32 Index)
{
	check(Size == sizeof(T));
	// Opens a raw slot at Index and shifts the later elements up; the new expression then
	// constructs into it.
	Array.InsertUninitialized(Index, 1);
	return &Array[Index];
}
// The language calls this counterpart when the constructor in such a new expression throws. The
// slot is part of the array's block, so there is nothing to free on its own.
template <typename T, typename Allocator>
void operator delete(void*, TArray<T, Allocator>&)
{
}
template <typename T, typename Allocator>
void operator delete(void*, TArray<T, Allocator>&, int32)
{
}
