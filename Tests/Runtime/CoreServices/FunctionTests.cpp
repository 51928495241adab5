/*
 * Checks TFunction, TUniqueFunction and TFunctionRef by storing a callable, calling it and
 * comparing the result. The cases move from binding and emptiness to copies, moves and borrowed
 * callables, and end with a death test for calling an empty TFunction. Twice and FAdder supply a
 * free function and a member function with results that are easy to work out by hand.
 */
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"
#include "Templates/UnrealTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace
{
	int32 Twice(int32 Value)
	{
		return Value * 2;
	}

	struct FAdder
	{
		int32 Base = 10;
		int32 Add(int32 Value) const
		{
			return Base + Value;
		}
	};
}

// GCC 12 at -O3 reads std::invoke's test for a virtual member function as a vtable load from the
// 4-byte FAdder and reports -Warray-bounds; the call itself is fine.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
TEST(FunctionTest, WrapsEveryKindOfCallable)
{
	const TFunction<int32(int32)> FromFunction = &Twice;
	const TFunction<int32(int32)> FromLambda = [Offset = 3](int32 Value) { return Value + Offset; };
	// The object comes first in the signature, so the call below runs FAdder().Add(4) and gives 10
	// + 4 = 14.
	const TFunction<int32(const FAdder&, int32)> FromMethod = &FAdder::Add;
	EXPECT_EQ(FromFunction(4), 8);
	EXPECT_EQ(FromLambda(4), 7);
	EXPECT_EQ(FromMethod(FAdder(), 4), 14);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

TEST(FunctionTest, EmptyUnlessACallableIsGiven)
{
	int32 (*NullFunction)(int32) = nullptr;
	// A null function pointer must leave the wrapper empty instead of being stored as a callable
	// that crashes when run.
	const TFunction<int32(int32)> Rows[] = {TFunction<int32(int32)>(), nullptr, NullFunction};
	for (const TFunction<int32(int32)>& Function : Rows)
	{
		EXPECT_FALSE(Function);
	}
	TFunction<void()> Set = [] {};
	EXPECT_TRUE(Set);
	Set = nullptr;
	EXPECT_FALSE(Set);
}

TEST(FunctionTest, CopiesOwnTheirCallableAndMovesEmptyTheSource)
{
	TSharedRef<int32> Counter = MakeShared<int32>(0);
	TFunction<int32()> Original = [Counter]() mutable { return ++*Counter; };
	TFunction<int32()> Copy = Original;
	// Counter itself and the capture inside each of the two functions make three.
	EXPECT_EQ(Counter.GetSharedReferenceCount(), 3);
	EXPECT_EQ(Original(), 1);
	EXPECT_EQ(Copy(), 2); // both share the captured counter, each has its own lambda
	TFunction<int32()> Moved = MoveTemp(Original);
	EXPECT_FALSE(Original);
	EXPECT_EQ(Moved(), 3);
	Moved = nullptr;
	Copy = nullptr;
	EXPECT_TRUE(Counter.IsUnique()); // the captures died with the functions
}

TEST(FunctionTest, UniqueFunctionHoldsMoveOnlyCallables)
{
	auto Owned = std::make_unique<int32>(5);
	// The captured unique_ptr makes this lambda move-only, so a wrapper that had to copy it would
	// not compile.
	TUniqueFunction<int32()> Function = [Owned = MoveTemp(Owned)] { return *Owned; };
	TUniqueFunction<int32()> Moved = MoveTemp(Function);
	EXPECT_FALSE(Function);
	EXPECT_EQ(Moved(), 5);
	TUniqueFunction<int32()> FromFunction = TFunction<int32()>([] { return 6; });
	EXPECT_EQ(FromFunction(), 6);
	static_assert(!std::is_copy_constructible_v<TUniqueFunction<int32()>>);
	static_assert(!std::is_constructible_v<TFunction<int32()>, int32>, "a non-callable is refused at compile time");
}

TEST(FunctionTest, FunctionRefCallsWithoutOwning)
{
	int32 NumCalls = 0;
	auto Lambda = [&NumCalls](int32 Value) {
		++NumCalls;
		return Value + 1;
	};
	auto CallTwice = [](TFunctionRef<int32(int32)> Function) { return Function(Function(0)); };
	// Function(0) gives 1 and the outer call gives 2, leaving NumCalls at 2; Twice then gives 0
	// and does not touch the counter.
	EXPECT_EQ(CallTwice(Lambda), 2);
	EXPECT_EQ(CallTwice(&Twice), 0);
	EXPECT_EQ(NumCalls, 2);
}

TEST(FunctionDeathTest, CallingAnEmptyFunctionFails)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const TFunction<void()> Empty;
	EXPECT_DEATH(Empty(), "Attempting to call an unbound TFunction");
}
