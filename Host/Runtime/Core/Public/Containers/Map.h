// TMap: key-value pairs in a TSet of TPair<Key, Value> (members Key and Value).
//
// Same ordering and storage rules as TSet: insertion order while nothing was removed, O(1)
// average lookup, Empty() frees and Reset() keeps the storage. Add on an existing key replaces the
// pair (and so the value).
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Containers/Set.h"
#include "Templates/Tuple.h"

#include <initializer_list>

// Builds a key-to-value map on a hash set of pairs in which only the key takes part in hashing and
// matching. The key functions tell the set how to take the key out of a pair, hash it and compare
// it. Additions end in Emplace, which makes a whole pair, hands it to the set and uses the
// returned element id to reach the stored value. Lookups ask the set for the pair and step from
// there to its value, and the map's iterators wrap the set's own. References and pointers handed
// out lead into the set's storage, so they must not be kept across calls that add, remove or
// reorder pairs.
template <typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapKeyFuncs : BaseKeyFuncs<TPair<KeyType, ValueType>, KeyType, bInAllowDuplicateKeys>
{
	using KeyInitType = typename TCallTraits<KeyType>::ParamType;
	using ElementInitType = const TPair<KeyType, ValueType>&;

	static FORCEINLINE KeyInitType GetSetKey(ElementInitType Element) { return Element.Key; }
	// Keys that compare equal here must also give the same GetKeyHash. Otherwise a lookup searches
	// under a different hash and misses a stored pair.
	static FORCEINLINE bool Matches(KeyInitType A, KeyInitType B) { return A == B; }
	static FORCEINLINE uint32 GetKeyHash(KeyInitType Key) { return GetTypeHash(Key); }
};

// Adds nothing of its own: key access, matching and hashing are all inherited, so a map behaves
// the same with either type as its KeyFuncs.
template <typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapHashableKeyFuncs : TDefaultMapKeyFuncs<KeyType, ValueType, bInAllowDuplicateKeys>
{
};

// Reflection reaches a map's pairs by index through this (see UObject/UnrealType.h).
template <typename MapType>
struct TScriptMapPairs;

// KeyFuncs decides which keys count as the same and how they hash, so a map can treat its keys
// differently without a change to the key type.
template <typename InKeyType, typename InValueType, typename SetAllocator, typename KeyFuncs>
class TMap
{
	template <typename>
	friend struct TScriptMapPairs;

public:
	using KeyType = InKeyType;
	using ValueType = InValueType;
	using ElementType = TPair<KeyType, ValueType>;
	using KeyInitType = typename KeyFuncs::KeyInitType;
	using KeyConstPointerType = KeyInitType;
	using ElementSetType = TSet<ElementType, KeyFuncs, SetAllocator>;

private:
	// One body serves both iterators: bConst chooses whether the key, value and pair are seen as
	// const, and SetIteratorType does the actual stepping.
	template <bool bConst, typename SetIteratorType>
	class TBaseIterator
	{
	public:
		using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;
		using ItKeyType = std::conditional_t<bConst, const KeyType, KeyType>;
		using ItValueType = std::conditional_t<bConst, const ValueType, ValueType>;

		explicit TBaseIterator(const SetIteratorType& InElementIt)
			: PairIt(InElementIt)
		{
		}

		TBaseIterator& operator++()
		{
			++PairIt;
			return *this;
		}
		// Lets a loop run as "for (auto It = Map.CreateIterator(); It; ++It)". Being explicit, it
		// works in conditions but does not turn an iterator into a number by accident.
		explicit operator bool() const { return !!PairIt; }
		bool operator!() const { return !PairIt; }

		// Through a mutable iterator the key can be written to, but a change that alters its hash
		// or equality would leave the pair filed under the old key. Values may be changed freely.
		ItKeyType& Key() const { return PairIt->Key; }
		ItValueType& Value() const { return PairIt->Value; }
		ItElementType& operator*() const { return *PairIt; }
		ItElementType* operator->() const { return &*PairIt; }
		FSetElementId GetId() const { return PairIt.GetId(); }

		friend bool operator==(const TBaseIterator& A, const TBaseIterator& B) { return A.PairIt == B.PairIt; }
		friend bool operator!=(const TBaseIterator& A, const TBaseIterator& B) { return A.PairIt != B.PairIt; }

	protected:
		SetIteratorType PairIt;
	};

public:
	class TIterator : public TBaseIterator<false, typename ElementSetType::TIterator>
	{
	public:
		explicit TIterator(TMap& InMap)
			: TBaseIterator<false, typename ElementSetType::TIterator>(InMap.Pairs.CreateIterator())
		{
		}
		explicit TIterator(const typename ElementSetType::TIterator& SetIt)
			: TBaseIterator<false, typename ElementSetType::TIterator>(SetIt)
		{
		}
		// Removes the current pair; ++ then moves on to the next one.
		void RemoveCurrent() { this->PairIt.RemoveCurrent(); }
	};

	class TConstIterator : public TBaseIterator<true, typename ElementSetType::TConstIterator>
	{
	public:
		explicit TConstIterator(const TMap& InMap)
			: TBaseIterator<true, typename ElementSetType::TConstIterator>(InMap.Pairs.CreateConstIterator())
		{
		}
		explicit TConstIterator(const typename ElementSetType::TConstIterator& SetIt)
			: TBaseIterator<true, typename ElementSetType::TConstIterator>(SetIt)
		{
		}
	};

	// The set is the only data member, so its own copy and move do the whole job.
	TMap() = default;
	TMap(const TMap&) = default;
	TMap(TMap&&) = default;
	TMap& operator=(const TMap&) = default;
	TMap& operator=(TMap&&) = default;
	TMap(std::initializer_list<ElementType> InitList)
	{
		// Room for the whole list is made first, so the loop need not grow the storage step by
		// step. A key listed twice keeps its last value: {{1, 10}, {1, 20}} leaves 1 -> 20.
		Reserve(int32(InitList.size()));
		for (const ElementType& Pair : InitList)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	// -----------------------------------------------------------------------------------------
	// Size
	// -----------------------------------------------------------------------------------------
	FORCEINLINE int32 Num() const { return Pairs.Num(); }
	FORCEINLINE bool IsEmpty() const { return Pairs.Num() == 0; }
	SIZE_T GetAllocatedSize() const { return Pairs.GetAllocatedSize(); }
	void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }
	void Reset() { Pairs.Reset(); }
	void Shrink() { Pairs.Shrink(); }
	void Compact() { Pairs.Compact(); }
	void CompactStable() { Pairs.CompactStable(); }
	void Reserve(int32 Number) { Pairs.Reserve(Number); }

	// -----------------------------------------------------------------------------------------
	// Adding and removing
	// -----------------------------------------------------------------------------------------
	FORCEINLINE ValueType& Add(const KeyType& InKey, const ValueType& InValue) { return Emplace(InKey, InValue); }
	// The overloads let key and value be copied or moved independently. A named rvalue reference
	// is itself an lvalue, so without MoveTempIfPossible the argument would be copied.
	FORCEINLINE ValueType& Add(const KeyType& InKey, ValueType&& InValue) { return Emplace(InKey, MoveTempIfPossible(InValue)); }
	FORCEINLINE ValueType& Add(KeyType&& InKey, const ValueType& InValue) { return Emplace(MoveTempIfPossible(InKey), InValue); }
	FORCEINLINE ValueType& Add(KeyType&& InKey, ValueType&& InValue)
	{
		return Emplace(MoveTempIfPossible(InKey), MoveTempIfPossible(InValue));
	}
	// Adds the key with a default-constructed value (replacing an existing pair).
	FORCEINLINE ValueType& Add(const KeyType& InKey) { return Emplace(InKey); }
	FORCEINLINE ValueType& Add(KeyType&& InKey) { return Emplace(MoveTempIfPossible(InKey)); }
	FORCEINLINE ValueType& Add(const ElementType& InPair) { return Emplace(InPair.Key, InPair.Value); }
	FORCEINLINE ValueType& Add(ElementType&& InPair)
	{
		return Emplace(MoveTempIfPossible(InPair.Key), MoveTempIfPossible(InPair.Value));
	}

	// The complete pair is built before the set is touched. An argument that refers to a value in
	// this same map, as in Add(NewKey, Map[OldKey]), is therefore read before the set can move its
	// storage. The value is then reached through the id, which gives its final place.
	template <typename InitKeyType, typename InitValueType>
	ValueType& Emplace(InitKeyType&& InKey, InitValueType&& InValue)
	{
		const FSetElementId Id = Pairs.EmplaceElement(
			ElementType(Forward<InitKeyType>(InKey), Forward<InitValueType>(InValue)), nullptr);
		return Pairs[Id].Value;
	}
	template <typename InitKeyType>
	ValueType& Emplace(InitKeyType&& InKey)
	{
		// ValueType() value-initialises, so a plain int32 value starts as 0 and not as garbage.
		const FSetElementId Id = Pairs.EmplaceElement(ElementType(Forward<InitKeyType>(InKey), ValueType()), nullptr);
		return Pairs[Id].Value;
	}

	int32 Remove(KeyInitType InKey) { return Pairs.Remove(InKey); }
	// Despite the name, the value is moved out where its type allows. If the key is absent,
	// OutRemovedValue keeps what it held.
	bool RemoveAndCopyValue(KeyInitType Key, ValueType& OutRemovedValue)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		if (!Id.IsValidId())
		{
			return false;
		}
		// The value has to be taken before Remove, which ends the pair's life. Removing by id also
		// saves a second search for the key.
		OutRemovedValue = MoveTempIfPossible(Pairs[Id].Value);
		Pairs.Remove(Id);
		return true;
	}
	// For callers that know the key is present: absence fails the check instead of being reported.
	ValueType FindAndRemoveChecked(KeyInitType Key)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		check(Id.IsValidId());
		ValueType Result = MoveTempIfPossible(Pairs[Id].Value);
		Pairs.Remove(Id);
		return Result;
	}

	// A map with another allocator or other key functions is a different class, so this goes
	// through its public iteration. For keys in both maps, the value from OtherMap wins.
	template <typename OtherSetAllocator, typename OtherKeyFuncs>
	void Append(const TMap<KeyType, ValueType, OtherSetAllocator, OtherKeyFuncs>& OtherMap)
	{
		// An upper bound, as shared keys need no new pair: 3 pairs plus 2 with one key in common
		// reserves 5 and ends with 4.
		Reserve(Num() + OtherMap.Num());
		for (const auto& Pair : OtherMap)
		{
			Add(Pair.Key, Pair.Value);
		}
	}
	void Append(TMap&& OtherMap)
	{
		Reserve(Num() + OtherMap.Num());
		for (auto& Pair : OtherMap)
		{
			Add(MoveTempIfPossible(Pair.Key), MoveTempIfPossible(Pair.Value));
		}
		// The loop may have left moved-from keys behind, which no longer match their hashes. Reset
		// drops those pairs, so OtherMap ends up empty and usable.
		OtherMap.Reset();
	}

	// -----------------------------------------------------------------------------------------
	// Lookup
	// -----------------------------------------------------------------------------------------
	ValueType* Find(KeyConstPointerType Key)
	{
		ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}
	// Shares the one lookup above by casting const away; the result goes back to being const for
	// the caller.
	const ValueType* Find(KeyConstPointerType Key) const { return const_cast<TMap*>(this)->Find(Key); }
	// Returns a copy, so it stays valid when the map changes. A missing key gives ValueType(),
	// which for an int32 cannot be told from a stored 0; use Find where that matters.
	ValueType FindRef(KeyConstPointerType Key) const
	{
		const ValueType* Value = Find(Key);
		return Value ? *Value : ValueType();
	}
	ValueType& FindOrAdd(const KeyType& Key)
	{
		// The search must come first, because Add on an existing key would replace its value with
		// a default one.
		if (ValueType* Value = Find(Key))
		{
			return *Value;
		}
		return Add(Key);
	}
	ValueType& FindOrAdd(KeyType&& Key)
	{
		if (ValueType* Value = Find(Key))
		{
			return *Value;
		}
		// Key is moved from only here, after the search has missed; on a hit the caller's key is
		// left as it was.
		return Add(MoveTempIfPossible(Key));
	}
	template <typename InitValueType>
	ValueType& FindOrAdd(const KeyType& Key, InitValueType&& Value)
	{
		if (ValueType* Existing = Find(Key))
		{
			return *Existing;
		}
		// Value is used only for a new key. When the key exists, the stored value stays and the
		// argument is not moved from.
		return Emplace(Key, Forward<InitValueType>(Value));
	}
	ValueType& FindChecked(KeyConstPointerType Key)
	{
		ValueType* Value = Find(Key);
		checkf(Value != nullptr, TEXT("TMap::FindChecked: key not found"));
		return *Value;
	}
	const ValueType& FindChecked(KeyConstPointerType Key) const { return const_cast<TMap*>(this)->FindChecked(Key); }
	// Unlike std::map's operator[], this does not add a missing key: it fails the check in
	// FindChecked.
	ValueType& operator[](KeyConstPointerType Key) { return FindChecked(Key); }
	const ValueType& operator[](KeyConstPointerType Key) const { return FindChecked(Key); }

	// The key of the first pair holding Value, or null.
	const KeyType* FindKey(const ValueType& Value) const
	{
		// Values are not hashed, so this walks the pairs one by one and its cost grows with the
		// map. "First" means first in iteration order.
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}
	FORCEINLINE bool Contains(KeyConstPointerType Key) const { return Pairs.Contains(Key); }

	template <typename Allocator>
	int32 GetKeys(TArray<KeyType, Allocator>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}
	// Returns the size of the output set, which merges keys that its own default key functions
	// find equal.
	int32 GetKeys(TSet<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}
	template <typename Allocator>
	void GenerateKeyArray(TArray<KeyType, Allocator>& OutArray) const
	{
		// The array is sized for the pair count up front, so adding the keys need not reallocate.
		OutArray.Empty(Pairs.Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Key);
		}
	}
	template <typename Allocator>
	void GenerateValueArray(TArray<ValueType, Allocator>& OutArray) const
	{
		OutArray.Empty(Pairs.Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Value);
		}
	}

	// Same keys with equal values, in any order.
	bool OrderIndependentCompareEqual(const TMap& Other) const
	{
		// With equal counts and unique keys, finding each pair of this map in Other is enough.
		// Without this test {a: 1} would pass as equal to {a: 1, b: 2}.
		if (Num() != Other.Num())
		{
			return false;
		}
		for (const ElementType& Pair : Pairs)
		{
			const ValueType* OtherValue = Other.Find(Pair.Key);
			if (!OtherValue || !(*OtherValue == Pair.Value))
			{
				return false;
			}
		}
		return true;
	}

	template <typename PredicateType>
	void KeySort(const PredicateType& Predicate)
	{
		// Sorting changes the order in which the map iterates. The wrapper shows the predicate
		// only the keys: with A < B, keys 3, 1, 2 iterate as 1, 2, 3.
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}
	template <typename PredicateType>
	void KeyStableSort(const PredicateType& Predicate)
	{
		Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}
	template <typename PredicateType>
	void ValueSort(const PredicateType& Predicate)
	{
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
	}
	template <typename PredicateType>
	void ValueStableSort(const PredicateType& Predicate)
	{
		// Pairs with equivalent values keep their relative order: sorting a: 2, b: 1, c: 2 upwards
		// gives b, a, c.
		Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
	}

	// -----------------------------------------------------------------------------------------
	// Iteration
	// -----------------------------------------------------------------------------------------
	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// These lower-case names are what a range-based for looks for; on a const map the overloads
	// below yield const pairs.
	TIterator begin() { return TIterator(Pairs.begin()); }
	TIterator end() { return TIterator(Pairs.end()); }
	TConstIterator begin() const { return TConstIterator(Pairs.begin()); }
	TConstIterator end() const { return TConstIterator(Pairs.end()); }

private:
	// The map keeps no count or index beside this set, so there is nothing else to bring up to
	// date when pairs change.
	ElementSetType Pairs;
};
