/*
 * Exercises TArray from storage growth and release through editing, searching, sorting and
 * iteration to its bounds checks. Plain values are compared with literal arrays, while FTracked
 * elements record their own address and add to a shared live count, which shows whether the array
 * constructs, moves and destroys objects correctly. That count outlives a single test, so the
 * fixture checks after each test body that it is back at zero.
 */
#include "CoreMinimal.h"
#include "CoreTestPrinters.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	// Counts live objects and checks that every object is still where it was built (relocation
	// by move constructor, never by copying bytes).
	struct FTracked
	{
		static int32 NumLive;

		int32 Value = 0;
		// No constructor names Self in its initializer list, so this default runs in all of them
		// and stores the address of the object being built. An object shifted by a raw byte copy
		// would still hold its old address.
		const FTracked* Self = this;
		std::string Payload; // has a pointer into itself while short

		FTracked() { ++NumLive; }
		explicit FTracked(int32 InValue)
			: Value(InValue)
			, Payload(std::to_string(InValue))
		{
			++NumLive;
		}
		FTracked(const FTracked& Other)
			: Value(Other.Value)
			, Payload(Other.Payload)
		{
			++NumLive;
		}
		// The source keeps its place in NumLive until its own destructor runs. An array that
		// relocates elements must therefore destroy each one it moved from, or the count stays too
		// high.
		FTracked(FTracked&& Other)
			: Value(Other.Value)
			, Payload(MoveTemp(Other.Payload))
		{
			++NumLive;
		}
		// Assignment leaves Self and NumLive alone, because the target was already built at this
		// address and already counted.
		FTracked& operator=(const FTracked& Other)
		{
			Value = Other.Value;
			Payload = Other.Payload;
			return *this;
		}
		FTracked& operator=(FTracked&& Other)
		{
			Value = Other.Value;
			Payload = MoveTemp(Other.Payload);
			return *this;
		}
		~FTracked() { --NumLive; }

		// The payload must be the decimal text of Value, so FTracked(7) needs "7". A
		// default-constructed object is not intact by this measure: its Value is 0 but its Payload
		// is empty.
		bool IsIntact() const { return Self == this && Payload == std::to_string(Value); }
		bool operator==(const FTracked& Other) const { return Value == Other.Value; }
	};
	int32 FTracked::NumLive = 0;

	template <typename ArrayType>
	TArray<int32> Values(const ArrayType& Array)
	{
		TArray<int32> Result;
		for (const auto& Element : Array)
		{
			Result.Add(Element.Value);
		}
		return Result;
	}

	class ArrayTest : public ::testing::Test
	{
	protected:
		// Runs once the test body has returned and its local arrays are gone. A positive count
		// means objects were left alive, a negative one that some were destroyed more than once.
		void TearDown() override { EXPECT_EQ(FTracked::NumLive, 0) << "objects leaked or destroyed twice"; }
	};
} // namespace

TEST_F(ArrayTest, EmptyReleasesStorageAndResetKeepsIt)
{
	TArray<int32> Array;
	for (int32 Index = 0; Index < 100; ++Index)
	{
		Array.Add(Index);
	}
	// The capacity is read back instead of being written as a number, since it depends on how the
	// array chooses to grow.
	const int32 Capacity = Array.Max();
	const int32* Storage = Array.GetData();

	Array.Reset();
	EXPECT_EQ(Array.Num(), 0);
	EXPECT_EQ(Array.Max(), Capacity);
	// Adding after Reset must reuse the block that was kept, so the data pointer has to stay the
	// same.
	Array.Add(1);
	EXPECT_EQ(Array.GetData(), Storage);

	Array.Empty();
	EXPECT_EQ(Array.Num(), 0);
	EXPECT_EQ(Array.Max(), 0);
	EXPECT_EQ(Array.GetAllocatedSize(), SIZE_T(0));
	EXPECT_EQ(Array.GetData(), nullptr);

	Array.Empty(10);
	EXPECT_EQ(Array.Max(), 10);
}

TEST_F(ArrayTest, GrowthIsGeometric)
{
	TArray<int32> Array;
	int32 NumReallocations = 0;
	int32 LastMax = Array.Max();
	for (int32 Index = 0; Index < 100000; ++Index)
	{
		Array.Add(Index);
		// A change of Max stands for one reallocation, as the loop only ever adds.
		if (Array.Max() != LastMax)
		{
			++NumReallocations;
			LastMax = Array.Max();
		}
	}
	// Doubling from one slot passes 100000 after 17 steps (131072), while growing by a fixed 1000
	// slots would take 100, so the limit of 40 rules out fixed steps.
	EXPECT_LT(NumReallocations, 40);
	EXPECT_EQ(Array[99999], 99999);
}

TEST_F(ArrayTest, ElementsAreRelocatedByTheirMoveConstructor)
{
	{
		TArray<FTracked> Array;
		for (int32 Index = 0; Index < 50; ++Index)
		{
			Array.Emplace(Index);
		}
		// The edits shift elements in different ways: the insert pushes 50 elements up (51),
		// RemoveAt closes a gap of five (46), RemoveAtSwap drops the -1 and fills its slot from
		// the end (45), and Shrink may move everything to a smaller block.
		Array.Insert(FTracked(-1), 0);
		Array.RemoveAt(10, 5);
		Array.RemoveAtSwap(0);
		Array.Shrink();
		for (const FTracked& Element : Array)
		{
			EXPECT_TRUE(Element.IsIntact()) << Element.Value;
		}
		// The temporary passed to Insert died with its statement, so the elements in the array
		// must be the only objects left.
		EXPECT_EQ(FTracked::NumLive, Array.Num());

		TArray<FTracked> Copy = Array;
		TArray<FTracked> Moved = MoveTemp(Copy);
		EXPECT_TRUE(Copy.IsEmpty());
		EXPECT_EQ(Values(Moved), Values(Array));
	}
	EXPECT_EQ(FTracked::NumLive, 0);
}

TEST_F(ArrayTest, AddingAnElementOfTheArrayItselfSurvivesGrowth)
{
	TArray<FTracked> Array;
	Array.Emplace(7);
	// Fills the block completely so that the next Add has to reallocate. The filler is 0, which
	// tells it apart from the 7 in slot 0.
	while (Array.Num() < Array.Max())
	{
		Array.Emplace(0);
	}
	// The argument refers into the block that is being replaced, so its value must be taken before
	// that block is released.
	Array.Add(Array[0]); // needs a bigger block
	EXPECT_EQ(Array.Last().Value, 7);
	EXPECT_TRUE(Array.Last().IsIntact());

	TArray<int32> Ints = {1, 2, 3};
	// Source and destination are the same array: the count to copy has to be fixed at 3
	// beforehand, and the source must still be readable after growth.
	Ints.Append(Ints);
	EXPECT_EQ(Ints, (TArray<int32>{1, 2, 3, 1, 2, 3}));
}

// The _GetRef forms must refer into the block the element ended up in, also when adding moved it.
TEST_F(ArrayTest, GetRefAddsReferToTheNewElementAcrossGrowth)
{
	TArray<FString> Strings;
	for (int32 Index = 0; Index < 40; ++Index)
	{
		// Takes the three forms in turn, and 40 adds from empty make the block grow along the way.
		// A zeroed FString must already be a usable empty string, because the next line assigns to
		// it.
		FString& Added = Index % 3 == 0 ? Strings.AddDefaulted_GetRef() : (Index % 3 == 1 ? Strings.AddZeroed_GetRef() : Strings.Emplace_GetRef());
		Added = FString::FromInt(Index);
		EXPECT_EQ(&Added, &Strings.Last());
	}
	EXPECT_EQ(Strings[39], TEXT("39"));
}

TEST_F(ArrayTest, InsertAndRemoveKeepOrder)
{
	TArray<int32> Array = {1, 2, 3, 4, 5};
	Array.Insert(9, 2);
	EXPECT_EQ(Array, (TArray<int32>{1, 2, 9, 3, 4, 5}));
	Array.Insert({7, 8}, 0);
	EXPECT_EQ(Array, (TArray<int32>{7, 8, 1, 2, 9, 3, 4, 5}));
	// Starts at index 1 and takes three elements, 8, 1 and 2; the rest close up in order.
	Array.RemoveAt(1, 3);
	EXPECT_EQ(Array, (TArray<int32>{7, 9, 3, 4, 5}));
	// The last element, 5, fills the hole, so the order is not kept but nothing else moves.
	Array.RemoveAtSwap(0);
	EXPECT_EQ(Array, (TArray<int32>{5, 9, 3, 4}));
	EXPECT_EQ(Array.RemoveAll([](int32 Value) { return Value % 2 == 1; }), 3);
	EXPECT_EQ(Array, (TArray<int32>{4}));

	TArray<int32> Repeated = {1, 2, 1, 3, 1};
	EXPECT_EQ(Repeated.Remove(1), 3);
	EXPECT_EQ(Repeated, (TArray<int32>{2, 3}));
	EXPECT_EQ(Repeated.RemoveSingle(3), 1);
	EXPECT_EQ(Repeated.RemoveSingle(3), 0);
	EXPECT_EQ(Repeated, (TArray<int32>{2}));
}

TEST_F(ArrayTest, SearchFunctions)
{
	const TArray<FString> Array = {TEXT("a"), TEXT("B"), TEXT("c"), TEXT("b")};
	EXPECT_EQ(Array.Find(TEXT("b")), 1); // FString == ignores case
	EXPECT_EQ(Array.FindLast(TEXT("b")), 3);
	EXPECT_EQ(Array.Find(TEXT("z")), INDEX_NONE);
	// A start value that is neither a valid index nor INDEX_NONE shows that Find really wrote its
	// result.
	int32 Index = -5;
	EXPECT_TRUE(Array.Find(TEXT("c"), Index));
	EXPECT_EQ(Index, 2);
	EXPECT_TRUE(Array.Contains(TEXT("C")));
	EXPECT_EQ(Array.IndexOfByKey(TEXT("c")), 2);
	// Equals respects case here, so "B" at index 1 is passed over, unlike in the Find above.
	EXPECT_EQ(Array.IndexOfByPredicate([](const FString& S) { return S.Equals(TEXT("b")); }), 3);
	EXPECT_TRUE(Array.ContainsByPredicate([](const FString& S) { return S.Len() == 1; }));
	const FString* Found = Array.FindByPredicate([](const FString& S) { return S.Equals(TEXT("B")); });
	ASSERT_NE(Found, nullptr);
	EXPECT_EQ(Found, &Array[1]);
	EXPECT_EQ(Array.FindByKey(TEXT("q")), nullptr);
	EXPECT_EQ(Array.FilterByPredicate([](const FString& S) { return S == TEXT("b"); }).Num(), 2);
}

TEST_F(ArrayTest, AddUniqueStackOperationsAndSizing)
{
	TArray<int32> Array;
	EXPECT_EQ(Array.AddUnique(5), 0);
	EXPECT_EQ(Array.AddUnique(6), 1);
	EXPECT_EQ(Array.AddUnique(5), 0);
	Array.Push(7);
	EXPECT_EQ(Array.Top(), 7);
	// Last counts back from the end: 0 is the final element, 1 the one before it.
	EXPECT_EQ(Array.Last(1), 6);
	EXPECT_EQ(Array.Pop(), 7);
	EXPECT_EQ(Array.Num(), 2);

	Array.SetNumZeroed(5);
	EXPECT_EQ(Array, (TArray<int32>{5, 6, 0, 0, 0}));
	Array.SetNum(1);
	EXPECT_EQ(Array, (TArray<int32>{5}));
	// The add functions return the index of the first new element, which is the old Num, here 1.
	EXPECT_EQ(Array.AddZeroed(2), 1);
	EXPECT_EQ(Array.AddDefaulted(), 3);
	EXPECT_EQ(Array, (TArray<int32>{5, 0, 0, 0}));
	// The two new values are indeterminate, so only the index and the count are checked.
	EXPECT_EQ(Array.AddUninitialized(2), 4);
	EXPECT_EQ(Array.Num(), 6);
	Array.Init(3, 2);
	EXPECT_EQ(Array, (TArray<int32>{3, 3}));
	Array.Reserve(100);
	EXPECT_GE(Array.Max(), 100);
	Array.Shrink();
	EXPECT_EQ(Array.Max(), 2);

	TArray<int32> Other = {9};
	Array.Swap(0, 1);
	::Swap(Array, Other);
	EXPECT_EQ(Array, (TArray<int32>{9}));
	EXPECT_EQ(Other, (TArray<int32>{3, 3}));
	Array += Other;
	Array += {1};
	EXPECT_EQ(Array, (TArray<int32>{9, 3, 3, 1}));
}

TEST_F(ArrayTest, SortingPointersComparesThePointees)
{
	int32 Values[] = {3, 1, 2};
	TArray<int32*> Pointers = {&Values[0], &Values[1], &Values[2]};
	// Ordering by address would leave 3, 1, 2 as it is, since the pointers already ascend through
	// Values.
	Pointers.Sort();
	EXPECT_EQ(*Pointers[0], 1);
	EXPECT_EQ(*Pointers[2], 3);

	struct FItem
	{
		int32 Key;
		int32 Order;
	};
	TArray<FItem> Items = {{2, 0}, {1, 1}, {2, 2}, {1, 3}};
	Items.StableSort([](const FItem& A, const FItem& B) { return A.Key < B.Key; });
	// Key 1 belongs to orders 1 and 3, key 2 to orders 0 and 2; equal keys must stay in their
	// original sequence.
	const int32 ExpectedOrder[] = {1, 3, 0, 2};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Items[Index].Order, ExpectedOrder[Index]);
	}

	TArray<int32> Numbers = {5, 3, 9};
	Numbers.Sort(TGreater<>());
	EXPECT_EQ(Numbers, (TArray<int32>{9, 5, 3}));
}

TEST_F(ArrayTest, IteratorsCanRemoveWhileIterating)
{
	TArray<int32> Array = {1, 2, 3, 4, 5, 6};
	// The loop condition has to follow the shrinking array: after 2 is removed from index 1, 3
	// slides into that slot and the end comes one element sooner.
	for (auto It = Array.CreateIterator(); It; ++It)
	{
		if (*It % 2 == 0)
		{
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(Array, (TArray<int32>{1, 3, 5}));

	int32 Sum = 0;
	for (auto It = Array.CreateConstIterator(); It; ++It)
	{
		// Weights each value by its position, 1*1 + 3*2 + 5*3 = 22, so a wrong index changes the
		// sum as well as a wrong value.
		Sum += *It * (It.GetIndex() + 1);
	}
	EXPECT_EQ(Sum, 1 + 6 + 15);
}

TEST_F(ArrayTest, PlacementNewAppends)
{
	TArray<FTracked> Array;
	new (Array) FTracked(4);
	// The extra argument is the index to insert at, so 3 lands in front of the 4 appended before
	// it.
	new (Array, 0) FTracked(3);
	EXPECT_EQ(Values(Array), (TArray<int32>{3, 4}));
}

TEST_F(ArrayTest, OutOfRangeAccessStops)
{
	TArray<int32> Array = {1};
	// A death test runs its statement in a child process, so Array still holds one element for the
	// next check.
	EXPECT_DEATH(Array[1] = 0, "Array index out of bounds: 1 from an array of size 1");
	EXPECT_DEATH(Array.RemoveAt(0, 2), "out of range");
	TArray<int32> Empty;
	EXPECT_DEATH(Empty.Pop(), "Array index out of bounds");
}
