/*
 * Exercises small core building blocks: tuples, optionals, owning pointers, enum flags, scope
 * guards, a lock, a checksum and a clock. Objects that act on destruction are placed in inner
 * braces, so the check after the closing brace sees their effect. Ownership is followed through
 * FDerived, which adds one to a counter held by the test whenever an instance is destroyed.
 */
#include "CoreMinimal.h"
#include "CoreTestPrinters.h"
#include "HAL/PlatformTime.h"
#include "Misc/ScopeExit.h"
#include "Misc/ScopeLock.h"

#include <gtest/gtest.h>

namespace
{
	enum class ETestFlags : uint8
	{
		None = 0,
		A = 1 << 0,
		B = 1 << 1,
		C = 1 << 2,
	};
	// Supplies the bitwise operators that a scoped enum does not have by itself.
	ENUM_CLASS_FLAGS(ETestFlags);

	struct FBase
	{
		// Must be virtual: the tests delete an FDerived through an FBase pointer, and the counter
		// moves only if the derived destructor runs.
		virtual ~FBase() = default;
		virtual int32 Value() const { return 1; }
	};
	struct FDerived : FBase
	{
		explicit FDerived(int32* InDestroyed)
			: Destroyed(InDestroyed)
		{
		}
		~FDerived() override { ++*Destroyed; }
		int32 Value() const override { return 2; }
		// Not owned; the counter must outlive the object, as the destructor writes to it.
		int32* Destroyed;
	};
} // namespace

TEST(TemplatesTest, TuplesAndPairs)
{
	TTuple<int32, FString, double> Triple = MakeTuple(1, FString(TEXT("two")), 3.0);
	EXPECT_EQ(Triple.Get<0>(), 1);
	EXPECT_STREQ(*Triple.Get<1>(), "two");
	Triple.Get<2>() = 4.5;
	EXPECT_EQ(Triple.Get<2>(), 4.5);
	// The members arrive as separate arguments: 1, the length 3 of "two", and 4.5 cut to 4.
	EXPECT_EQ(Triple.ApplyAfter([](int32 A, const FString& B, double C) { return A + B.Len() + int32(C); }), 1 + 3 + 4);
	// Members are compared with their own ==, so the FString member ignores case.
	EXPECT_TRUE(Triple == MakeTuple(1, FString(TEXT("TWO")), 4.5));

	TPair<FName, int32> Pair(TEXT("CoreTemplatesTests_Pair"), 5);
	EXPECT_EQ(Pair.Key, FName(TEXT("CoreTemplatesTests_Pair")));
	EXPECT_EQ(Pair.Get<1>(), 5);
	auto [Key, Value] = Pair;
	EXPECT_EQ(Key, Pair.Key);
	EXPECT_EQ(Value, 5);

	// Tuples key sets and maps: equal ones built apart find each other, members in another order or
	// another member do not.
	TSet<TTuple<int32, FString>> Keys;
	Keys.Add(MakeTuple(1, FString(TEXT("a"))));
	Keys.Add(MakeTuple(2, FString(TEXT("a"))));
	Keys.Add(MakeTuple(1, FString(TEXT("b"))));
	// Repeats the first key, so the set stays at three entries.
	Keys.Add(MakeTuple(1, FString(TEXT("a"))));
	EXPECT_EQ(Keys.Num(), 3);
	EXPECT_TRUE(Keys.Contains(MakeTuple(2, FString(TEXT("a")))));
	EXPECT_FALSE(Keys.Contains(MakeTuple(2, FString(TEXT("b")))));
	// The hash must depend on member order; a symmetric mix would make these two pairs collide.
	EXPECT_NE(GetTypeHash(MakeTuple(1, 2)), GetTypeHash(MakeTuple(2, 1)));
}

TEST(TemplatesTest, Optional)
{
	TOptional<FString> Empty;
	EXPECT_FALSE(Empty.IsSet());
	EXPECT_STREQ(*Empty.Get(TEXT("fallback")), "fallback");
	TOptional<FString> Set(FString(TEXT("value")));
	EXPECT_TRUE(Set.IsSet());
	EXPECT_STREQ(*Set.GetValue(), "value");
	Empty = Set;
	EXPECT_TRUE(Empty == Set);
	Empty.Reset();
	EXPECT_FALSE(Empty == Set);
	EXPECT_STREQ(*Empty.Emplace(TEXT("built")), "built");
	// Reading an unset optional ends the process, so callers test IsSet first or use Get with a
	// fallback.
	EXPECT_DEATH((void)TOptional<int32>().GetValue(), "unset TOptional");
}

TEST(TemplatesTest, UniquePtrOwnsAndDeletes)
{
	int32 Destroyed = 0;
	{
		TUniquePtr<FBase> Owner = MakeUnique<FDerived>(&Destroyed);
		EXPECT_EQ(Owner->Value(), 2);
		TUniquePtr<FBase> Moved = MoveTemp(Owner);
		// The moved-from pointer is read on purpose: it must be null, or both owners would delete
		// the object.
		EXPECT_FALSE(Owner.IsValid());
		EXPECT_TRUE(Moved.IsValid());
		EXPECT_EQ(Destroyed, 0);
	}
	EXPECT_EQ(Destroyed, 1);

	TUniquePtr<FBase> Reset = MakeUnique<FDerived>(&Destroyed);
	Reset.Reset();
	EXPECT_EQ(Destroyed, 2);
	EXPECT_TRUE(Reset == nullptr);

	TUniquePtr<int32[]> Numbers = MakeUnique<int32[]>(4);
	// The array form zeroes its elements.
	EXPECT_EQ(Numbers[3], 0);
}

TEST(TemplatesTest, EnumFlagsAndScopeHelpers)
{
	ETestFlags Flags = ETestFlags::A | ETestFlags::C;
	EXPECT_TRUE(EnumHasAllFlags(Flags, ETestFlags::A | ETestFlags::C));
	// B is missing from the flags, so "all" fails, while the "any" check below passes on C alone.
	EXPECT_FALSE(EnumHasAllFlags(Flags, ETestFlags::A | ETestFlags::B));
	EXPECT_TRUE(EnumHasAnyFlags(Flags, ETestFlags::B | ETestFlags::C));
	EnumRemoveFlags(Flags, ETestFlags::A);
	EXPECT_EQ(Flags, ETestFlags::C);
	Flags |= ETestFlags::B;
	EXPECT_EQ(Flags & ETestFlags::B, ETestFlags::B);
	EXPECT_TRUE(!(Flags & ETestFlags::A));

	int32 Runs = 0;
	{
		ON_SCOPE_EXIT { ++Runs; };
		EXPECT_EQ(Runs, 0);
	}
	EXPECT_EQ(Runs, 1);

	int32 Guarded = 1;
	{
		TGuardValue<int32> Guard(Guarded, 5);
		EXPECT_EQ(Guarded, 5);
	}
	EXPECT_EQ(Guarded, 1);

	FCriticalSection Section;
	{
		FScopeLock Lock(&Section);
		// The same thread takes the lock twice; a lock that is not recursive would hang here.
		FScopeLock Again(&Section); // recursive
	}
	EXPECT_TRUE(Section.TryLock());
	Section.Unlock();

	// The standard CRC-32 check value for these nine digits, each taken as one byte.
	EXPECT_EQ(FCrc::StrCrc32(TEXT("123456789")), 0xCBF43926u);
	const double Earlier = FPlatformTime::Seconds();
	const double Later = FPlatformTime::Seconds();
	// Two quick readings may be equal, so only going backwards is an error.
	EXPECT_LE(Earlier, Later);
	// The terminator is counted too.
	EXPECT_EQ(UE_ARRAY_COUNT("abc"), SIZE_T(4));
}
