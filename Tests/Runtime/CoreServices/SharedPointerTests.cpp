/*
 * Pins down ownership in TSharedPtr, TSharedRef, TWeakPtr and TSharedFromThis: when an object
 * dies, how many shared references exist and which conversions compile. FTracked counts its live
 * instances, and the helper types whose destruction matters hold one as a member. The fixture sets
 * that count to zero before a test and expects zero again after it, so a leaked or doubly
 * destroyed object fails even a test that does not look at the count. The last tests run failing
 * checks in child processes.
 */
#include "Templates/SharedPointer.h"
#include "Templates/UnrealTemplate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <type_traits>
#include <vector>

namespace
{
	// Counts live instances so a test can see exactly when objects die.
	struct FTracked
	{
		// A plain integer, not an atomic one, so a test that lets another thread destroy an object
		// must join that thread before it reads the count.
		static inline int32 NumAlive = 0;

		explicit FTracked(int32 InValue = 0)
			: Value(InValue)
		{
			++NumAlive;
		}
		// A defaulted copy would not add to the count while its destructor still subtracted, and
		// the total would go below zero.
		FTracked(const FTracked& Other)
			: Value(Other.Value)
		{
			++NumAlive;
		}
		~FTracked()
		{
			--NumAlive;
		}

		int32 Value;
	};

	// A base without a virtual destructor: deleting through it would skip the derived destructor.
	struct FPlainBase
	{
		int32 BaseValue = 1;
	};

	struct FPlainDerived : FPlainBase
	{
		FTracked Member{7};
	};

	struct FShareable : TSharedFromThis<FShareable>
	{
		virtual ~FShareable() = default;
		FTracked Member;
	};

	struct FShareableDerived : FShareable
	{
		// AsShared gives a reference to FShareable; SharedThis takes its type from the pointer
		// passed in, so no cast is needed and the const version yields a const object.
		TSharedRef<FShareableDerived> GetSharedThis()
		{
			return SharedThis(this);
		}
		TSharedRef<const FShareableDerived> GetSharedThis() const
		{
			return SharedThis(this);
		}
	};

	struct FAggregate
	{
		int32 A;
		int32 B;
	};

	class SharedPointerTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FTracked::NumAlive = 0;
		}
		void TearDown() override
		{
			EXPECT_EQ(FTracked::NumAlive, 0) << "an object outlived every reference to it";
		}
	};

	using SharedPointerDeathTest = SharedPointerTest;
}

TEST_F(SharedPointerTest, ObjectDiesWithItsLastSharedReferenceWhateverTheFactory)
{
	struct FRow
	{
		const char* Name;
		TSharedRef<FTracked> (*Make)();
	};
	const FRow Rows[] = {
		{"MakeShareable", [] { return TSharedRef<FTracked>(MakeShareable(new FTracked(3))); }},
		{"MakeShared", [] { return MakeShared<FTracked>(3); }},
		{"TSharedRef(new T)", [] { return TSharedRef<FTracked>(new FTracked(3)); }},
		{"TSharedPtr(new T).ToSharedRef()", [] { return TSharedPtr<FTracked>(new FTracked(3)).ToSharedRef(); }},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		TWeakPtr<FTracked> Weak;
		{
			TSharedRef<FTracked> Ref = Row.Make();
			EXPECT_EQ(Ref->Value, 3);
			EXPECT_TRUE(Ref.IsUnique());
			TSharedPtr<FTracked> Ptr = Ref;
			Weak = Ptr;
			EXPECT_EQ(Ref.GetSharedReferenceCount(), 2);
			EXPECT_EQ(FTracked::NumAlive, 1);
			Ptr.Reset();
			EXPECT_EQ(FTracked::NumAlive, 1);
			EXPECT_TRUE(Weak.IsValid());
		}
		EXPECT_EQ(FTracked::NumAlive, 0);
		// The weak pointer outlives the object and still answers (the control block is alive).
		EXPECT_FALSE(Weak.IsValid());
		EXPECT_FALSE(Weak.Pin().IsValid());
		EXPECT_EQ(Weak.Pin().Get(), nullptr);
	}
}

TEST_F(SharedPointerTest, PinKeepsTheObjectAliveUntilThePinnedPointerGoes)
{
	TSharedPtr<FTracked> Owner = MakeShared<FTracked>(5);
	const TWeakPtr<FTracked> Weak = Owner;
	TSharedPtr<FTracked> Pinned = Weak.Pin();
	Owner.Reset();
	ASSERT_TRUE(Pinned.IsValid());
	EXPECT_EQ(Pinned->Value, 5);
	EXPECT_TRUE(Weak.IsValid());
	Pinned.Reset();
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_EQ(FTracked::NumAlive, 0);
}

TEST_F(SharedPointerTest, RvaluePinEmptiesTheWeakPointer)
{
	TSharedRef<FTracked> Owner = MakeShared<FTracked>();
	TWeakPtr<FTracked> Weak = Owner;
	// The rvalue form clears the weak pointer as it pins, so Weak is empty although Owner keeps
	// the object alive. The count of 2 is Owner and Pinned.
	TSharedPtr<FTracked> Pinned = MoveTemp(Weak).Pin();
	EXPECT_EQ(Pinned.Get(), &Owner.Get());
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_EQ(Owner.GetSharedReferenceCount(), 2);
}

TEST_F(SharedPointerTest, DeletesThroughTheTypeItWasMadeFrom)
{
	{
		// MakeShareable sees an FPlainDerived pointer, and the way to delete it is fixed there,
		// before the conversion to the base type.
		TSharedRef<FPlainBase> Base = MakeShareable(new FPlainDerived);
		EXPECT_EQ(FTracked::NumAlive, 1);
		EXPECT_EQ(Base->BaseValue, 1);
	}
	// FPlainBase has no virtual destructor, yet FPlainDerived's member was destroyed.
	EXPECT_EQ(FTracked::NumAlive, 0);
}

TEST_F(SharedPointerTest, CustomDeleterRunsOnceWhenTheLastOwnerGoes)
{
	int32 NumDeleted = 0;
	auto Deleter = [&NumDeleted](FTracked* Object) {
		++NumDeleted;
		delete Object;
	};
	{
		TSharedPtr<FTracked> Ptr = MakeShareable(new FTracked, Deleter);
		TSharedRef<FTracked> Ref = Ptr.ToSharedRef();
		Ptr.Reset();
		EXPECT_EQ(NumDeleted, 0);
		TSharedRef<FTracked> Direct(new FTracked, Deleter);
	}
	// One call for the object that Ptr and Ref shared and one for Direct; the earlier check shows
	// that resetting Ptr alone deleted nothing.
	EXPECT_EQ(NumDeleted, 2);
}

TEST_F(SharedPointerTest, MakeSharedForwardsArgumentsAndBuildsAggregates)
{
	const TSharedRef<FAggregate> Aggregate = MakeShared<FAggregate>(1, 2);
	EXPECT_EQ(Aggregate->A, 1);
	EXPECT_EQ(Aggregate->B, 2);
	const TSharedRef<FAggregate> ValueInitialised = MakeShared<FAggregate>();
	EXPECT_EQ(ValueInitialised->A, 0);
	EXPECT_EQ(ValueInitialised->B, 0);
}

TEST_F(SharedPointerTest, MovingASharedRefCopiesItAndMovingASharedPtrEmptiesIt)
{
	TSharedRef<FTracked> Ref = MakeShared<FTracked>();
	TSharedRef<FTracked> MovedRef = MoveTemp(Ref);
	EXPECT_EQ(&Ref.Get(), &MovedRef.Get()); // a TSharedRef is never null
	EXPECT_EQ(MovedRef.GetSharedReferenceCount(), 2);

	TSharedRef<FTracked> Other = MakeShared<FTracked>(9);
	Other = MoveTemp(Ref); // move assignment swaps: both stay valid
	EXPECT_EQ(Other.Get().Value, 0);
	EXPECT_EQ(Ref->Value, 9);

	TSharedPtr<FTracked> Ptr = MovedRef;
	TSharedPtr<FTracked> MovedPtr = MoveTemp(Ptr);
	EXPECT_FALSE(Ptr.IsValid());
	EXPECT_EQ(MovedPtr.Get(), &MovedRef.Get());
	// MovedRef, Other and MovedPtr hold the object. The rvalue ToSharedRef below takes over
	// MovedPtr's reference, so the count stays at 3.
	EXPECT_EQ(MovedRef.GetSharedReferenceCount(), 3);

	TSharedRef<FTracked> FromRvalue = MoveTemp(MovedPtr).ToSharedRef();
	EXPECT_FALSE(MovedPtr.IsValid());
	EXPECT_EQ(MovedRef.GetSharedReferenceCount(), 3);
}

TEST_F(SharedPointerTest, SelfAssignmentKeepsTheObject)
{
	TSharedPtr<FTracked> Ptr = MakeShared<FTracked>(4);
	TSharedPtr<FTracked>& Alias = Ptr;
	// Both sides are the same pointer. An assignment that released the old reference before taking
	// the new one would destroy the object here, as this is its sole owner.
	Ptr = Alias;
	Ptr = MoveTemp(Alias);
	TWeakPtr<FTracked> Weak = Ptr;
	TWeakPtr<FTracked>& WeakAlias = Weak;
	Weak = WeakAlias;
	ASSERT_TRUE(Ptr.IsValid());
	EXPECT_EQ(Ptr->Value, 4);
	EXPECT_TRUE(Weak.IsValid());
	EXPECT_TRUE(Ptr.IsUnique());
}

TEST_F(SharedPointerTest, ConvertsDerivedToBaseAndCastsBack)
{
	TSharedRef<FShareableDerived> Derived = MakeShared<FShareableDerived>();
	TSharedRef<FShareable> Base = Derived;
	TSharedPtr<FShareable> BasePtr = Derived;
	TWeakPtr<FShareable> BaseWeak = Derived;
	const TSharedRef<FShareableDerived> Back = StaticCastSharedRef<FShareableDerived>(Base);
	const TSharedPtr<FShareableDerived> BackPtr = StaticCastSharedPtr<FShareableDerived>(BasePtr);
	const TSharedRef<const FShareable> ConstRef = Base;
	const TSharedRef<FShareable> NonConst = ConstCastSharedRef<FShareable>(ConstRef);
	const TSharedPtr<FShareable> NonConstPtr = ConstCastSharedPtr<FShareable>(TSharedPtr<const FShareable>(ConstRef));

	EXPECT_EQ(&Back.Get(), &Derived.Get());
	EXPECT_EQ(BackPtr.Get(), &Derived.Get());
	EXPECT_EQ(&NonConst.Get(), &Derived.Get());
	EXPECT_EQ(NonConstPtr.Get(), &Derived.Get());
	EXPECT_EQ(BaseWeak.Pin().Get(), &Derived.Get());
	// The eight are Derived, Base, BasePtr, Back, BackPtr, ConstRef, NonConst and NonConstPtr.
	// BaseWeak does not count, and the temporaries from the casts and from Pin are gone.
	EXPECT_EQ(Derived.GetSharedReferenceCount(), 8);
	EXPECT_TRUE(StaticCastSharedPtr<FShareableDerived>(TSharedPtr<FShareable>()) == nullptr);

	static_assert(std::is_convertible_v<TSharedRef<FShareableDerived>, TSharedPtr<FShareable>>);
	static_assert(!std::is_convertible_v<TSharedRef<FShareable>, TSharedRef<FShareableDerived>>);
	static_assert(!std::is_convertible_v<TSharedPtr<const FShareable>, TSharedPtr<FShareable>>);
	static_assert(!std::is_convertible_v<FShareable*, TSharedPtr<FShareable>>, "adopting a raw pointer is explicit");
}

TEST_F(SharedPointerTest, ComparesByObjectAndHashesByAddress)
{
	const TSharedRef<FTracked> A = MakeShared<FTracked>();
	const TSharedRef<FTracked> B = MakeShared<FTracked>();
	const TSharedPtr<FTracked> PtrA = A;
	const TSharedPtr<const FTracked> ConstPtrA = A;
	const TWeakPtr<FTracked> WeakA = A;
	const TSharedPtr<FTracked> Empty;

	EXPECT_TRUE(A == PtrA);
	EXPECT_TRUE(PtrA == A);
	EXPECT_TRUE(PtrA == ConstPtrA);
	EXPECT_TRUE(A != B);
	EXPECT_TRUE(WeakA == PtrA);
	EXPECT_TRUE(PtrA == WeakA);
	EXPECT_TRUE(Empty == nullptr);
	EXPECT_TRUE(nullptr == Empty);
	EXPECT_TRUE(PtrA != nullptr);
	EXPECT_TRUE(TWeakPtr<FTracked>() == nullptr);
	// Equal pointers must hash alike whatever their kind, so that one kind can look up another in
	// a hashed container.
	EXPECT_EQ(GetTypeHash(A), GetTypeHash(PtrA));
	EXPECT_EQ(GetTypeHash(A), GetTypeHash(WeakA));
	EXPECT_NE(GetTypeHash(A), GetTypeHash(B));
}

TEST_F(SharedPointerTest, WeakPointerHashStaysTheSameAfterTheObjectDies)
{
	TSharedPtr<FTracked> Owner = MakeShared<FTracked>();
	const TWeakPtr<FTracked> Weak = Owner;
	// A weak pointer used as a key must keep its hash when the object dies, or its entry could not
	// be found in the container again.
	const uint32 HashWhileAlive = GetTypeHash(Weak);
	Owner.Reset();
	EXPECT_EQ(GetTypeHash(Weak), HashWhileAlive);
	EXPECT_TRUE(Weak == nullptr);
}

TEST_F(SharedPointerTest, AsSharedSharesOwnershipWithTheFirstOwner)
{
	const TSharedRef<FShareableDerived> Owner = MakeShared<FShareableDerived>();
	EXPECT_TRUE(Owner->DoesSharedInstanceExist());

	const TSharedRef<FShareable> Shared = Owner->AsShared();
	const TSharedRef<FShareableDerived> This = Owner->GetSharedThis();
	const FShareableDerived& ConstOwner = Owner.Get();
	const TSharedRef<const FShareable> ConstShared = ConstOwner.AsShared();
	const TSharedRef<const FShareableDerived> ConstThis = ConstOwner.GetSharedThis();

	EXPECT_EQ(&Shared.Get(), &Owner.Get());
	EXPECT_EQ(&This.Get(), &Owner.Get());
	EXPECT_EQ(&ConstShared.Get(), &Owner.Get());
	EXPECT_EQ(&ConstThis.Get(), &Owner.Get());
	// Owner, Shared, This, ConstShared and ConstThis give five. AsShared joined the existing
	// count; a separate count would read lower here and delete the object twice.
	EXPECT_EQ(Owner.GetSharedReferenceCount(), 5);
}

TEST_F(SharedPointerTest, AsSharedWorksForEveryWayOfTakingOwnership)
{
	struct FRow
	{
		const char* Name;
		TSharedPtr<FShareable> (*Make)();
	};
	// The rows differ in how ownership is taken and through which pointer type, and the
	// self-reference inside FShareable must be set in each case.
	const FRow Rows[] = {
		{"MakeShareable to base", [] { return TSharedPtr<FShareable>(MakeShareable(new FShareableDerived)); }},
		{"MakeShareable to derived", [] { return TSharedPtr<FShareable>(TSharedRef<FShareableDerived>(MakeShareable(new FShareableDerived))); }},
		{"MakeShared", [] { return TSharedPtr<FShareable>(MakeShared<FShareableDerived>()); }},
		{"TSharedPtr(new T)", [] { return TSharedPtr<FShareable>(new FShareableDerived); }},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		TSharedPtr<FShareable> Owner = Row.Make();
		ASSERT_TRUE(Owner.IsValid());
		EXPECT_EQ(&Owner->AsShared().Get(), Owner.Get());
		EXPECT_TRUE(Owner.IsUnique()); // the temporary from AsShared() is gone
	}
}

TEST_F(SharedPointerTest, SelfReferenceDoesNotKeepTheObjectAliveAndIsNotCopied)
{
	TWeakPtr<FShareable> Weak;
	{
		const TSharedRef<FShareable> Original = MakeShared<FShareable>();
		Weak = Original;
		// A copy of a shareable object is a different object with no owner yet.
		const TSharedRef<FShareable> Copy = MakeShared<FShareable>(Original.Get());
		// The copy must answer with its own address, so the self-reference it uses comes from its
		// own MakeShared and not from Original.
		EXPECT_EQ(&Copy->AsShared().Get(), &Copy.Get());
		EXPECT_TRUE(Original.IsUnique());
		// A local object that no shared pointer owns. Had the copy constructor taken the
		// self-reference along, it would report Original's owner as its own.
		FShareable Unowned(Original.Get());
		EXPECT_FALSE(Unowned.DoesSharedInstanceExist());
	}
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_EQ(FTracked::NumAlive, 0);
}

TEST_F(SharedPointerTest, ThreadSafeModeCountsCorrectlyAcrossThreads)
{
	const TSharedRef<FTracked, ESPMode::ThreadSafe> Shared = MakeShared<FTracked, ESPMode::ThreadSafe>(1);
	const TWeakPtr<FTracked, ESPMode::ThreadSafe> Weak = Shared;
	std::atomic<int32> NumPinned{0};
	{
		std::vector<std::thread> Threads;
		for (int32 ThreadIndex = 0; ThreadIndex < 4; ++ThreadIndex)
		{
			// The lambda captures locals by reference, so the threads must be joined before those
			// locals go out of scope.
			Threads.emplace_back([&Shared, &Weak, &NumPinned] {
				for (int32 Iteration = 0; Iteration < 2000; ++Iteration)
				{
					TSharedPtr<FTracked, ESPMode::ThreadSafe> Copy = Shared;
					TWeakPtr<FTracked, ESPMode::ThreadSafe> WeakCopy = Copy;
					if (WeakCopy.Pin().IsValid() && Weak.Pin().IsValid())
					{
						++NumPinned;
					}
				}
			});
		}
		for (std::thread& Thread : Threads)
		{
			Thread.join();
		}
	}
	// Shared owns the object throughout, so no pin may fail: 4 threads times 2000 rounds gives
	// 8000. IsUnique then shows that the increments and decrements balanced.
	EXPECT_EQ(NumPinned.load(), 4 * 2000);
	EXPECT_TRUE(Shared.IsUnique());
}

TEST_F(SharedPointerTest, ThreadSafeLastReleaseRacingWithPinDestroysOnce)
{
	for (int32 Round = 0; Round < 200; ++Round)
	{
		TSharedPtr<FTracked, ESPMode::ThreadSafe> Owner = MakeShared<FTracked, ESPMode::ThreadSafe>(Round);
		const TWeakPtr<FTracked, ESPMode::ThreadSafe> Weak = Owner;
		std::thread Pinner([&Weak, Round] {
			for (int32 Attempt = 0; Attempt < 50; ++Attempt)
			{
				// While Owner is reset on the main thread, Pin must return either an owning
				// pointer or an empty one. If Pinned is the last owner, the object dies on this
				// thread.
				const TSharedPtr<FTracked, ESPMode::ThreadSafe> Pinned = Weak.Pin();
				if (Pinned.IsValid())
				{
					EXPECT_EQ(Pinned->Value, Round);
				}
			}
		});
		Owner.Reset();
		Pinner.join();
		// The checks wait for the join, since Pinner may be the one that destroyed the object. A
		// missed release would leave NumAlive at 1 and a double one would give -1.
		EXPECT_FALSE(Weak.IsValid());
		ASSERT_EQ(FTracked::NumAlive, 0);
	}
}

TEST_F(SharedPointerDeathTest, ToSharedRefOnAnEmptyPointerFailsIsValidCheck)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const TSharedPtr<FTracked> Empty;
	EXPECT_DEATH((void)Empty.ToSharedRef(), "IsValid\\(\\)");
	// A temporary picks the rvalue ToSharedRef, which needs the same check as the const one above.
	EXPECT_DEATH((void)TSharedPtr<FTracked>().ToSharedRef(), "IsValid\\(\\)");
}

TEST_F(SharedPointerDeathTest, AsSharedBeforeAnyOwnerFails)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The object is built in the child process, so its FTracked member does not change the
	// parent's count. No shared pointer has owned it, so its self-reference was never set.
	EXPECT_DEATH(
		{
			FShareable Unowned;
			(void)Unowned.AsShared();
		},
		"AsShared\\(\\) was called on an object that is not owned by a shared pointer");
}

TEST_F(SharedPointerDeathTest, DereferencingAnEmptyPointerFails)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const TSharedPtr<FTracked> Empty;
	EXPECT_DEATH((void)Empty->Value, "IsValid\\(\\)");
	// A TSharedRef must not be null, so the constructor itself checks the pointer instead of
	// waiting for a dereference.
	EXPECT_DEATH((void)TSharedRef<FTracked>(static_cast<FTracked*>(nullptr)), "InObject != nullptr");
}
