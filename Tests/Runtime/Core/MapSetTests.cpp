/*
 * Pins what callers can observe of TMap and TSet: iteration order, what adding an existing key
 * does, removal, storage release, sorting and set algebra. Two helpers copy keys or elements into
 * an array by walking the container itself, so one expectation compares the whole order at once.
 * FString and FName keys that differ only in case count as equal, and several expectations rest on
 * that. Each test builds its own containers and shares none with the others.
 */
#include "CoreMinimal.h"
#include "CoreTestPrinters.h"

#include <gtest/gtest.h>

namespace
{
	// Walks the map with range-for instead of calling GenerateKeyArray, so the first test can hold
	// both ways of listing keys against the same expected order.
	template <typename MapType>
	TArray<typename MapType::KeyType> KeysInOrder(const MapType& Map)
	{
		TArray<typename MapType::KeyType> Keys;
		for (const auto& Pair : Map)
		{
			Keys.Add(Pair.Key);
		}
		return Keys;
	}

	template <typename ElementType>
	TArray<ElementType> ElementsInOrder(const TSet<ElementType>& Set)
	{
		TArray<ElementType> Elements;
		for (const ElementType& Element : Set)
		{
			Elements.Add(Element);
		}
		return Elements;
	}
} // namespace

TEST(MapTest, IteratesInInsertionOrder)
{
	const TArray<FString> Keys = {TEXT("zeta"), TEXT("alpha"), TEXT("mid"), TEXT("Beta"), TEXT("omega"), TEXT("k1"),
		TEXT("k2"), TEXT("k3"), TEXT("k4"), TEXT("k5"), TEXT("k6"), TEXT("k7"), TEXT("k8"), TEXT("k9")};
	TMap<FString, int32> Map;
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		Map.Add(Keys[Index], Index);
	}
	EXPECT_EQ(KeysInOrder(Map), Keys);

	TArray<FString> GeneratedKeys;
	Map.GenerateKeyArray(GeneratedKeys);
	EXPECT_EQ(GeneratedKeys, Keys);
	TArray<int32> Values;
	Map.GenerateValueArray(Values);
	// Index was stored under Keys[Index], so values listed in insertion order must equal their own
	// position.
	for (int32 Index = 0; Index < Values.Num(); ++Index)
	{
		EXPECT_EQ(Values[Index], Index);
	}
	TArray<FString> GotKeys;
	EXPECT_EQ(Map.GetKeys(GotKeys), Keys.Num());
	EXPECT_EQ(GotKeys, Keys);
}

TEST(MapTest, AddReplacesTheValueOfAnExistingKey)
{
	TMap<FName, int32> Map;
	// The reference is read before the next Add, because an addition may move the stored pairs.
	int32& First = Map.Add(TEXT("MapTests_Key"), 1);
	EXPECT_EQ(First, 1);
	Map.Add(TEXT("MapTests_Other"), 5);
	// Differs from the first key only in case, so it overwrites 1 with 2 and the count stays at 2.
	Map.Add(TEXT("mapTESTS_key"), 2);
	EXPECT_EQ(Map.Num(), 2);
	EXPECT_EQ(Map.FindRef(TEXT("MapTests_Key")), 2);
	EXPECT_EQ(KeysInOrder(Map)[0], FName(TEXT("MapTests_Key"))); // keeps its place

	TMap<FString, FString> Strings;
	// Add with only a key returns a reference to the stored value, so the assignment fills it in
	// place. The second Add uses an equal key and discards that text.
	Strings.Add(TEXT("Key")) = TEXT("set through the reference");
	Strings.Add(TEXT("KEY"));
	EXPECT_EQ(Strings.Num(), 1);
	EXPECT_TRUE(Strings.FindChecked(TEXT("key")).IsEmpty()); // Add(Key) default-constructs
}

TEST(MapTest, LookupFunctions)
{
	TMap<int32, FString> Map = {{1, TEXT("one")}, {2, TEXT("two")}};
	// ASSERT leaves the test on failure, which keeps the next line from dereferencing null.
	ASSERT_NE(Map.Find(1), nullptr);
	EXPECT_STREQ(**Map.Find(1), "one");
	EXPECT_EQ(Map.Find(3), nullptr);
	// A missing key yields an empty value and is not inserted, as Contains(3) shows just below.
	EXPECT_TRUE(Map.FindRef(3).IsEmpty());
	EXPECT_TRUE(Map.Contains(2));
	EXPECT_FALSE(Map.Contains(3));

	// Key 3 is absent, so an empty string is inserted and the stored one returned. Writing through
	// Added must survive the next FindOrAdd(3).
	FString& Added = Map.FindOrAdd(3);
	EXPECT_TRUE(Added.IsEmpty());
	Added = TEXT("three");
	EXPECT_STREQ(*Map.FindOrAdd(3), "three");
	EXPECT_STREQ(*Map.FindOrAdd(4, TEXT("four")), "four");
	EXPECT_STREQ(*Map[4], "four");
	ASSERT_NE(Map.FindKey(TEXT("two")), nullptr);
	EXPECT_EQ(*Map.FindKey(TEXT("two")), 2);

	// Remove returns how many pairs went, so repeating it gives 0.
	EXPECT_EQ(Map.Remove(2), 1);
	EXPECT_EQ(Map.Remove(2), 0);
	FString Removed;
	EXPECT_TRUE(Map.RemoveAndCopyValue(1, Removed));
	EXPECT_STREQ(*Removed, "one");
	EXPECT_STREQ(*Map.FindAndRemoveChecked(3), "three");
	EXPECT_EQ(Map.Num(), 1);

	// EXPECT_DEATH runs the call in a child process and matches the text on its error output, so a
	// missing key must end that process.
	EXPECT_DEATH(Map.FindChecked(99), "FindChecked");
}

TEST(MapTest, RemovalLeavesAHoleTheNextAdditionFills)
{
	TMap<int32, int32> Map;
	for (int32 Key : {10, 20, 30, 40})
	{
		Map.Add(Key, Key);
	}
	// The freed second slot stays empty without shifting 30 and 40. Adding 50 takes it, so 50
	// iterates between 10 and 30; with no hole left, 60 goes to the end. Insertion order therefore
	// holds only until something is removed.
	Map.Remove(20);
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{10, 30, 40}));
	Map.Add(50, 50);
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{10, 50, 30, 40}));
	Map.Add(60, 60);
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{10, 50, 30, 40, 60}));
}

TEST(MapTest, EmptyReleasesStorageAndResetKeepsIt)
{
	TMap<int32, int32> Map;
	for (int32 Key = 0; Key < 64; ++Key)
	{
		Map.Add(Key, Key);
	}
	const SIZE_T Allocated = Map.GetAllocatedSize();
	Map.Reset();
	EXPECT_EQ(Map.Num(), 0);
	EXPECT_EQ(Map.GetAllocatedSize(), Allocated);
	// Old keys must miss and new ones be found, even though the kept storage held 64 pairs before.
	EXPECT_EQ(Map.Find(3), nullptr);
	Map.Add(3, 3);
	EXPECT_EQ(Map.FindRef(3), 3);

	Map.Empty();
	EXPECT_EQ(Map.Num(), 0);
	EXPECT_EQ(Map.GetAllocatedSize(), SIZE_T(0));
	// A lookup must also work with no storage behind the map.
	EXPECT_EQ(Map.Find(3), nullptr);
}

TEST(MapTest, ManyKeysStayFindableThroughGrowthAndRemoval)
{
	TMap<int32, int32> Map;
	for (int32 Key = 0; Key < 20000; ++Key)
	{
		Map.Add(Key * 7, Key);
	}
	// Drops the even values of Key, 10000 of 20000, so the final loop meets found and missing keys
	// in turn.
	for (int32 Key = 0; Key < 20000; Key += 2)
	{
		Map.Remove(Key * 7);
	}
	ASSERT_EQ(Map.Num(), 10000);
	for (int32 Key = 0; Key < 20000; ++Key)
	{
		const int32* Value = Map.Find(Key * 7);
		if (Key % 2 == 0)
		{
			EXPECT_EQ(Value, nullptr) << Key;
		}
		else
		{
			ASSERT_NE(Value, nullptr) << Key;
			EXPECT_EQ(*Value, Key);
		}
	}
}

TEST(MapTest, IteratorRemoveCurrentAndMutableValues)
{
	TMap<FString, int32> Map = {{TEXT("a"), 1}, {TEXT("b"), 2}, {TEXT("c"), 3}, {TEXT("d"), 4}};
	for (auto It = Map.CreateIterator(); It; ++It)
	{
		if (It.Value() % 2 == 0)
		{
			// Removing through the iterator keeps it usable for ++It. Here b and d go, while a and
			// c become 10 and 30.
			It.RemoveCurrent();
		}
		else
		{
			It.Value() *= 10;
		}
	}
	EXPECT_EQ(KeysInOrder(Map), (TArray<FString>{TEXT("a"), TEXT("c")}));
	EXPECT_EQ(Map.FindRef(TEXT("C")), 30);

	for (TPair<FString, int32>& Pair : Map)
	{
		// Pair refers to the stored pair, so 10 and 30 become 11 and 31, which the remainder check
		// below relies on.
		Pair.Value += 1;
	}
	EXPECT_EQ(Map.FindRef(TEXT("a")), 11);
	for (const auto& [Key, Value] : Map)
	{
		EXPECT_TRUE(Key == TEXT("a") || Key == TEXT("c"));
		EXPECT_EQ(Value % 10, 1);
	}
}

TEST(MapTest, SortingCopyingAndComparing)
{
	TMap<FString, int32> Map = {{TEXT("b"), 2}, {TEXT("c"), 1}, {TEXT("a"), 3}};
	// Adding d fills the slot c leaves, so the sorts start from b, d, a.
	Map.Remove(TEXT("c"));
	Map.Add(TEXT("d"), 0);
	Map.KeySort(TLess<FString>());
	EXPECT_EQ(KeysInOrder(Map), (TArray<FString>{TEXT("a"), TEXT("b"), TEXT("d")}));
	Map.ValueSort(TLess<int32>());
	EXPECT_EQ(KeysInOrder(Map), (TArray<FString>{TEXT("d"), TEXT("b"), TEXT("a")}));
	// Sorting moves pairs, so lookup by key has to be checked again afterwards.
	EXPECT_EQ(Map.FindRef(TEXT("b")), 2);

	TMap<FString, int32> Copy = Map;
	Copy.Add(TEXT("e"), 5);
	EXPECT_EQ(Map.Num(), 3);
	EXPECT_FALSE(Map.OrderIndependentCompareEqual(Copy));
	Copy.Remove(TEXT("e"));
	EXPECT_TRUE(Map.OrderIndependentCompareEqual(Copy));

	TMap<FString, int32> Appended = {{TEXT("z"), 26}};
	Appended.Append(Map);
	EXPECT_EQ(Appended.Num(), 4);
}

TEST(MapTest, PointerKeys)
{
	int32 A = 0, B = 0;
	TMap<const int32*, FString> Map;
	// Pointer keys compare by address: A and B both hold 0 yet are two keys.
	Map.Add(&A, TEXT("A"));
	Map.Add(&B, TEXT("B"));
	EXPECT_STREQ(*Map.FindRef(&B), "B");
	EXPECT_EQ(Map.Find(nullptr), nullptr);
}

TEST(SetTest, AddReportsDuplicatesAndKeepsInsertionOrder)
{
	TSet<FString> Set;
	// Starts as true so that the first Add has to write false.
	bool bIsAlreadyInSet = true;
	const FSetElementId First = Set.Add(TEXT("Square"), &bIsAlreadyInSet);
	EXPECT_FALSE(bIsAlreadyInSet);
	Set.Add(TEXT("Circle"));
	const FSetElementId Again = Set.Add(TEXT("SQUARE"), &bIsAlreadyInSet);
	EXPECT_TRUE(bIsAlreadyInSet);
	EXPECT_EQ(First, Again);
	EXPECT_EQ(Set.Num(), 2);
	EXPECT_TRUE(Set.Contains(TEXT("square")));
	EXPECT_STREQ(*Set[First], "SQUARE"); // the element is replaced
	// The stored text is now SQUARE; the match with Square holds because FString equality ignores
	// case.
	EXPECT_EQ(Set.Array(), (TArray<FString>{TEXT("Square"), TEXT("Circle")}));

	ASSERT_NE(Set.Find(TEXT("circle")), nullptr);
	EXPECT_EQ(Set.Find(TEXT("line")), nullptr);
	EXPECT_EQ(Set.Remove(TEXT("CIRCLE")), 1);
	EXPECT_EQ(Set.Remove(TEXT("CIRCLE")), 0);
	EXPECT_FALSE(Set.FindId(TEXT("circle")).IsValidId());
}

TEST(SetTest, EmptyReleasesStorageAndResetKeepsIt)
{
	TSet<int32> Set = {1, 2, 3};
	EXPECT_GT(Set.GetAllocatedSize(), SIZE_T(0));
	const SIZE_T Allocated = Set.GetAllocatedSize();
	Set.Reset();
	EXPECT_EQ(Set.Num(), 0);
	EXPECT_FALSE(Set.Contains(2));
	EXPECT_EQ(Set.GetAllocatedSize(), Allocated);
	Set.Empty();
	EXPECT_EQ(Set.GetAllocatedSize(), SIZE_T(0));
	Set.Add(4);
	EXPECT_TRUE(Set.Contains(4));
}

TEST(SetTest, AlgebraAndIteration)
{
	const TSet<int32> A = {1, 2, 3, 4};
	const TSet<int32> B = {3, 4, 5};
	// A's elements come first, then those found only in B.
	EXPECT_EQ(ElementsInOrder(A.Union(B)), (TArray<int32>{1, 2, 3, 4, 5}));
	EXPECT_EQ(ElementsInOrder(A.Intersect(B)), (TArray<int32>{3, 4}));
	EXPECT_EQ(ElementsInOrder(A.Difference(B)), (TArray<int32>{1, 2}));
	EXPECT_TRUE(A.Includes(A.Intersect(B)));
	EXPECT_FALSE(A.Includes(B));

	// Works on a copy; A must still hold four elements afterwards.
	TSet<int32> Mutable = A;
	for (auto It = Mutable.CreateIterator(); It; ++It)
	{
		if (*It > 2)
		{
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(ElementsInOrder(Mutable), (TArray<int32>{1, 2}));
	EXPECT_EQ(A.Num(), 4);

	TSet<FName> Names;
	Names.Add(FName(TEXT("SetTests_Name")));
	EXPECT_TRUE(Names.Contains(TEXT("SETTESTS_NAME")));
}
