/*
 * Checks single and multicast delegates against static functions, lambdas, raw and shared
 * pointers, and objects tracked by a weak reference. Targets write to one log owned by the
 * fixture, so a test binds, executes and compares the log to learn what ran, with which arguments
 * and in what order. Lifetime cases end the target between binding and calling and expect the
 * delegate to count as unbound. The multicast cases add ordering, removal and changes made during
 * a broadcast. The static target reaches the log through a global pointer that the fixture sets
 * before each test and clears afterwards.
 */
#include "Delegates/Delegate.h"

#include "Containers/UnrealString.h"
#include "Templates/UnrealTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

// -------------------------------------------------------------------------------------------------
// A stand-in for UObject: objects are alive until Kill() (as if garbage-collected), and the weak
// reference is supplied through the TDelegateWeakObject hook, the way CoreUObject supplies it.
// -------------------------------------------------------------------------------------------------

class FFakeObject
{
public:
	// The counter is incremented before use, so serials start at 1 and 0 is free to stand for no
	// object.
	FFakeObject()
		: Serial(++NextSerial)
	{
		LiveSerials().insert(Serial);
	}
	// A copy would carry the same serial, and killing one object would then end the other as well.
	FFakeObject(const FFakeObject&) = delete;
	FFakeObject& operator=(const FFakeObject&) = delete;
	virtual ~FFakeObject()
	{
		Kill();
	}

	// Ends the object's life for weak references while its memory stays in place, so a test can
	// still use the address. Calling it twice is harmless because erasing an absent serial does
	// nothing; the destructor relies on that.
	void Kill()
	{
		LiveSerials().erase(Serial);
	}

	// Takes a serial rather than a pointer, so it can answer for an object already destroyed
	// without touching its memory.
	static bool IsAlive(uint64 InSerial)
	{
		return LiveSerials().count(InSerial) != 0;
	}

	// Serials are not reused, so a new object at an old address is not mistaken for the dead one.
	const uint64 Serial;

private:
	static std::set<uint64>& LiveSerials()
	{
		// A function-local static is created on first use, so the set exists before the first
		// object registers itself, whatever the order of static initialisation.
		static std::set<uint64> Serials;
		return Serials;
	}
	static inline uint64 NextSerial = 0;
};

// Applies to FFakeObject and its subclasses. It pairs the address with the serial taken at
// construction, so liveness is decided without dereferencing an object that may be gone.
template <typename UserClass>
struct TDelegateWeakObject<UserClass, std::enable_if_t<std::is_base_of_v<FFakeObject, UserClass>>>
{
	// The serial is read now, while the object is valid. Null gets 0, which no object has.
	explicit TDelegateWeakObject(UserClass* InObject)
		: Object(InObject)
		, Serial(InObject ? InObject->Serial : 0)
	{
	}

	// The serial must still be in the live set before the address is handed out, so a null, killed
	// or destroyed object gives null.
	UserClass* Get() const
	{
		return Object && FFakeObject::IsAlive(Serial) ? Object : nullptr;
	}

	UserClass* Object;
	uint64 Serial;
};

namespace
{
	// Every target records "<call args>|<payload>" so a test sees what arrived, in which order.
	using FCallLog = std::vector<std::string>;

	// Call arguments 1 and 2 with payload 3 and "p" give "1,2|3,p". An empty payload string leaves
	// nothing after the last comma.
	std::string Describe(int32 A, int32 B, int32 PayloadA, const FString& PayloadB)
	{
		return std::to_string(A) + "," + std::to_string(B) + "|" + std::to_string(PayloadA) + "," + *PayloadB;
	}

	// A free function has no object to carry the log, so it goes through this pointer, which is
	// set only between SetUp and TearDown.
	FCallLog* GStaticLog = nullptr;

	void StaticTarget(int32 A, int32 B, int32 PayloadA, FString PayloadB)
	{
		GStaticLog->push_back("static " + Describe(A, B, PayloadA, PayloadB));
	}

	struct FTarget : TSharedFromThis<FTarget>
	{
		explicit FTarget(FCallLog& InLog)
			: Log(InLog)
		{
		}

		void Method(int32 A, int32 B, int32 PayloadA, FString PayloadB)
		{
			Log.push_back("method " + Describe(A, B, PayloadA, PayloadB));
		}

		void ConstMethod(int32 A, int32 B, int32 PayloadA, FString PayloadB) const
		{
			Log.push_back("const " + Describe(A, B, PayloadA, PayloadB));
		}

		FCallLog& Log;
	};

	// Differs from FTarget in its reference-counting mode, which the ThreadSafeSP forms work with.
	// Its own prefix keeps the two apart in the log.
	struct FThreadSafeTarget : TSharedFromThis<FThreadSafeTarget, ESPMode::ThreadSafe>
	{
		explicit FThreadSafeTarget(FCallLog& InLog)
			: Log(InLog)
		{
		}

		void Method(int32 A, int32 B, int32 PayloadA, FString PayloadB)
		{
			Log.push_back("threadsafe " + Describe(A, B, PayloadA, PayloadB));
		}

		FCallLog& Log;
	};

	// Deriving from FFakeObject selects the weak-reference specialisation above, so Kill is enough
	// to unbind delegates that target it.
	struct FFakeActor : FFakeObject
	{
		explicit FFakeActor(FCallLog& InLog)
			: Log(InLog)
		{
		}

		void Method(int32 A, int32 B, int32 PayloadA, FString PayloadB)
		{
			Log.push_back("uobject " + Describe(A, B, PayloadA, PayloadB));
		}

		void ConstMethod(int32 A, int32 B, int32 PayloadA, FString PayloadB) const
		{
			Log.push_back("uobject const " + Describe(A, B, PayloadA, PayloadB));
		}

		FCallLog& Log;
	};

	// Payload types are not part of these signatures: one delegate type holds targets with two
	// payload values as well as targets with none.
	DECLARE_DELEGATE_TwoParams(FTwoIntDelegate, int32, int32);
	DECLARE_MULTICAST_DELEGATE_TwoParams(FTwoIntMulticast, int32, int32);
	DECLARE_DELEGATE_RetVal_OneParam(int32, FIntToIntDelegate, int32);

	class DelegateTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			GStaticLog = &Log;
		}
		void TearDown() override
		{
			GStaticLog = nullptr;
		}

		// Must stay the first member: the targets below store references to it as they are
		// constructed, and reverse destruction keeps it alive until they are gone.
		FCallLog Log;
		// Held by a shared reference, as the pointer forms of CreateSP and BindSP require. Raw is
		// a plain member and serves the raw bindings instead.
		TSharedRef<FTarget> Shared = MakeShared<FTarget>(Log);
		TSharedRef<FThreadSafeTarget, ESPMode::ThreadSafe> ThreadSafe = MakeShared<FThreadSafeTarget, ESPMode::ThreadSafe>(Log);
		FTarget Raw{Log};
		FFakeActor Actor{Log};
	};

	// Create returns a delegate that is already bound, while Bind fills an empty one. Both must
	// reach the same kind of target, because one expected prefix covers both log lines.
	struct FBindingRow
	{
		const char* Name;
		std::function<FTwoIntDelegate()> Create;
		std::function<void(FTwoIntDelegate&)> Bind;
		const char* Expected; // prefix recorded by the target
	};
}

// One row per kind of target, each with two payload values: the call's own arguments come first,
// then the payload, for the Create* and the Bind* forms alike.
TEST_F(DelegateTest, EveryTargetKindReceivesArgumentsThenPayloadInOrder)
{
	using D = FTwoIntDelegate;
	const FString Text(TEXT("p"));
	// The rows using AsConst compile only if a const object can be bound to a const method. "SP
	// ref const" instead pairs a non-const reference with a const method.
	const FBindingRow Rows[] = {
		{"Static", [&]() { return D::CreateStatic(&StaticTarget, 3, Text); },
			[&](D& Del) { Del.BindStatic(&StaticTarget, 3, Text); }, "static"},
		{"Lambda",
			[&]() {
				return D::CreateLambda([this](int32 A, int32 B, int32 P, FString S) { Log.push_back("lambda " + Describe(A, B, P, S)); }, 3, Text);
			},
			[&](D& Del) {
				Del.BindLambda([this](int32 A, int32 B, int32 P, FString S) { Log.push_back("lambda " + Describe(A, B, P, S)); }, 3, Text);
			},
			"lambda"},
		{"WeakLambda",
			[&]() {
				return D::CreateWeakLambda(&Actor, [this](int32 A, int32 B, int32 P, FString S) { Log.push_back("weak " + Describe(A, B, P, S)); }, 3, Text);
			},
			[&](D& Del) {
				Del.BindWeakLambda(&Actor, [this](int32 A, int32 B, int32 P, FString S) { Log.push_back("weak " + Describe(A, B, P, S)); }, 3, Text);
			},
			"weak"},
		{"SPLambda",
			[&]() {
				return D::CreateSPLambda(Shared, [this](int32 A, int32 B, int32 P, FString S) { Log.push_back("splambda " + Describe(A, B, P, S)); }, 3, Text);
			},
			[&](D& Del) {
				Del.BindSPLambda(Shared, [this](int32 A, int32 B, int32 P, FString S) { Log.push_back("splambda " + Describe(A, B, P, S)); }, 3, Text);
			},
			"splambda"},
		{"Raw", [&]() { return D::CreateRaw(&Raw, &FTarget::Method, 3, Text); },
			[&](D& Del) { Del.BindRaw(&Raw, &FTarget::Method, 3, Text); }, "method"},
		{"Raw const", [&]() { return D::CreateRaw(&AsConst(Raw), &FTarget::ConstMethod, 3, Text); },
			[&](D& Del) { Del.BindRaw(&AsConst(Raw), &FTarget::ConstMethod, 3, Text); }, "const"},
		{"SP ref", [&]() { return D::CreateSP(Shared, &FTarget::Method, 3, Text); },
			[&](D& Del) { Del.BindSP(Shared, &FTarget::Method, 3, Text); }, "method"},
		{"SP ref const", [&]() { return D::CreateSP(Shared, &FTarget::ConstMethod, 3, Text); },
			[&](D& Del) { Del.BindSP(Shared, &FTarget::ConstMethod, 3, Text); }, "const"},
		{"SP pointer", [&]() { return D::CreateSP(&Shared.Get(), &FTarget::Method, 3, Text); },
			[&](D& Del) { Del.BindSP(&Shared.Get(), &FTarget::Method, 3, Text); }, "method"},
		{"SP const pointer", [&]() { return D::CreateSP(&AsConst(Shared.Get()), &FTarget::ConstMethod, 3, Text); },
			[&](D& Del) { Del.BindSP(&AsConst(Shared.Get()), &FTarget::ConstMethod, 3, Text); }, "const"},
		{"ThreadSafeSP ref", [&]() { return D::CreateThreadSafeSP(ThreadSafe, &FThreadSafeTarget::Method, 3, Text); },
			[&](D& Del) { Del.BindThreadSafeSP(ThreadSafe, &FThreadSafeTarget::Method, 3, Text); }, "threadsafe"},
		{"ThreadSafeSP pointer",
			[&]() { return D::CreateThreadSafeSP(&ThreadSafe.Get(), &FThreadSafeTarget::Method, 3, Text); },
			[&](D& Del) { Del.BindThreadSafeSP(&ThreadSafe.Get(), &FThreadSafeTarget::Method, 3, Text); }, "threadsafe"},
		{"UObject", [&]() { return D::CreateUObject(&Actor, &FFakeActor::Method, 3, Text); },
			[&](D& Del) { Del.BindUObject(&Actor, &FFakeActor::Method, 3, Text); }, "uobject"},
		{"UObject const", [&]() { return D::CreateUObject(&AsConst(Actor), &FFakeActor::ConstMethod, 3, Text); },
			[&](D& Del) { Del.BindUObject(&AsConst(Actor), &FFakeActor::ConstMethod, 3, Text); }, "uobject const"},
	};
	for (const FBindingRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// The rows share one log, so it is emptied to leave just the two calls of this row.
		Log.clear();
		const D Created = Row.Create();
		D Bound;
		EXPECT_FALSE(Bound.IsBound());
		Row.Bind(Bound);
		// ASSERT stops the test here if binding failed, since Execute on an unbound delegate
		// aborts the whole process.
		ASSERT_TRUE(Created.IsBound());
		ASSERT_TRUE(Bound.IsBound());
		Created.Execute(1, 2);
		EXPECT_TRUE(Bound.ExecuteIfBound(10, 20));
		const std::string Prefix = Row.Expected;
		// For the static row this is "static 1,2|3,p" and then "static 10,20|3,p": the call
		// arguments change, the payload stays.
		EXPECT_EQ(Log, (FCallLog{Prefix + " 1,2|3,p", Prefix + " 10,20|3,p"}));
	}
}

TEST_F(DelegateTest, ReturnsTheTargetsResult)
{
	const FIntToIntDelegate Square = FIntToIntDelegate::CreateLambda([](int32 Value) { return Value * Value; });
	// 100 is payload and arrives in By after the call's own argument, so Execute(7) gives 7 + 100
	// = 107.
	const FIntToIntDelegate Offset = FIntToIntDelegate::CreateLambda([](int32 Value, int32 By) { return Value + By; }, 100);
	EXPECT_EQ(Square.Execute(7), 49);
	EXPECT_EQ(Offset.Execute(7), 107);
}

TEST_F(DelegateTest, SharedPointerTargetCountsAsUnboundOnceItsObjectDies)
{
	TSharedPtr<FTarget> Target = MakeShared<FTarget>(Log);
	const FTwoIntDelegate Delegate = FTwoIntDelegate::CreateSP(Target.ToSharedRef(), &FTarget::Method, 0, FString());
	const FTwoIntDelegate Lambda = FTwoIntDelegate::CreateSPLambda(Target.ToSharedRef(), [this](int32, int32) { Log.push_back("lambda"); });
	EXPECT_TRUE(Delegate.IsBoundToObject(Target.Get()));
	EXPECT_TRUE(Target.IsUnique()) << "the delegate must hold its object weakly";
	// Kept for comparison only; the address is not dereferenced once the object is gone.
	const void* const Address = Target.Get();
	Target.Reset();
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Lambda.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(1, 2));
	EXPECT_FALSE(Lambda.ExecuteIfBound(1, 2));
	// A dead target matches no object, not even its former address, which a later allocation could
	// reuse.
	EXPECT_FALSE(Delegate.IsBoundToObject(Address));
	EXPECT_TRUE(Log.empty());
}

TEST_F(DelegateTest, UObjectTargetCountsAsUnboundOnceItsObjectIsGone)
{
	FFakeActor Doomed(Log);
	const FTwoIntDelegate Method = FTwoIntDelegate::CreateUObject(&Doomed, &FFakeActor::Method, 0, FString());
	const FTwoIntDelegate Lambda = FTwoIntDelegate::CreateWeakLambda(&Doomed, [this](int32, int32) { Log.push_back("weak"); });
	EXPECT_TRUE(Method.IsBoundToObject(&Doomed));
	EXPECT_TRUE(Lambda.IsBoundToObject(&Doomed));
	// The memory stays valid after Kill, so a call that still got through would show up in the log
	// rather than as a crash.
	Doomed.Kill();
	EXPECT_FALSE(Method.IsBound());
	EXPECT_FALSE(Lambda.IsBound());
	EXPECT_FALSE(Method.ExecuteIfBound(1, 2));
	EXPECT_FALSE(Lambda.ExecuteIfBound(1, 2));
	EXPECT_FALSE(Method.IsBoundToObject(&Doomed));
	EXPECT_TRUE(Log.empty());
}

TEST_F(DelegateTest, SharedPointerTargetStaysAliveDuringItsOwnCall)
{
	struct FSelfReleasing : TSharedFromThis<FSelfReleasing>
	{
		// Points at the test's own shared pointer, so the method can release its object from
		// inside the call.
		TSharedPtr<FSelfReleasing>* Owner = nullptr;
		int32 Value = 5;
		int32 ReleaseOwnerThenRead()
		{
			Owner->Reset(); // drops the last owning reference while the call is running
			return Value;   // still valid: the delegate pinned the object for the call
		}
	};
	TSharedPtr<FSelfReleasing> Owner = MakeShared<FSelfReleasing>();
	Owner->Owner = &Owner;
	const TWeakPtr<FSelfReleasing> Weak = Owner;
	const TDelegate<int32()> Delegate = TDelegate<int32()>::CreateSP(Owner.ToSharedRef(), &FSelfReleasing::ReleaseOwnerThenRead);
	// Owner is reset inside the call, which leaves the delegate's temporary pin as the last owner.
	// When Execute returns the pin goes and the object dies, as the Weak check confirms.
	EXPECT_EQ(Delegate.Execute(), 5);
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_FALSE(Delegate.IsBound());
}

TEST_F(DelegateTest, PayloadIsStoredByValueAndReleasedWithTheDelegate)
{
	TSharedRef<int32> Payload = MakeShared<int32>(1);
	FString Text(TEXT("before"));
	std::vector<std::string> Seen;
	{
		FSimpleDelegate Delegate = FSimpleDelegate::CreateLambda(
			[&Seen](TSharedRef<int32> Number, FString Captured) { Seen.push_back(std::to_string(*Number) + *Captured); }, Payload, Text);
		Text = TEXT("after"); // the delegate holds its own copy
		*Payload = 2;          // ... of the reference, not of the object it points to
		// One reference is the test's own and one is the delegate's payload. Copying the delegate
		// raises the count to 3, and Unbind brings it back to 2.
		EXPECT_EQ(Payload.GetSharedReferenceCount(), 2);
		Delegate.ExecuteIfBound();
		const FSimpleDelegate Copy = Delegate;
		EXPECT_EQ(Payload.GetSharedReferenceCount(), 3);
		Delegate.Unbind();
		EXPECT_EQ(Payload.GetSharedReferenceCount(), 2);
		// The copy owns its own payload, so it still runs after the original was unbound. Both
		// calls see the changed number 2 and the old text "before".
		Copy.ExecuteIfBound();
	}
	EXPECT_TRUE(Payload.IsUnique());
	EXPECT_EQ(Seen, (std::vector<std::string>{"2before", "2before"}));
}

TEST_F(DelegateTest, MutableLambdaKeepsItsStateBetweenCalls)
{
	// Count lives inside the stored lambda, so it advances from call to call even though the
	// delegate itself is const.
	const TDelegate<int32()> Counter = TDelegate<int32()>::CreateLambda([Count = 0]() mutable { return ++Count; });
	EXPECT_EQ(Counter.Execute(), 1);
	EXPECT_EQ(Counter.Execute(), 2);
}

TEST_F(DelegateTest, CopiesShareTheHandleAndNewBindingsGetNewOnes)
{
	const FSimpleDelegate First = FSimpleDelegate::CreateLambda([] {});
	const FSimpleDelegate Copy = First;
	// The body is the same as that of First, yet the handle differs: a handle identifies one
	// binding, not the code behind it.
	const FSimpleDelegate Second = FSimpleDelegate::CreateLambda([] {});
	EXPECT_TRUE(First.GetHandle().IsValid());
	EXPECT_EQ(First.GetHandle(), Copy.GetHandle());
	EXPECT_NE(First.GetHandle(), Second.GetHandle());
	EXPECT_FALSE(FSimpleDelegate().GetHandle().IsValid());
}

TEST_F(DelegateTest, RawTargetIsBoundToItsObjectOnly)
{
	const FTwoIntDelegate Delegate = FTwoIntDelegate::CreateRaw(&Raw, &FTarget::Method, 0, FString());
	EXPECT_TRUE(Delegate.IsBoundToObject(&Raw));
	// Shared holds another FTarget with the same methods, so the match is on the object's address
	// and not on its type.
	EXPECT_FALSE(Delegate.IsBoundToObject(&Shared.Get()));
	EXPECT_FALSE(FSimpleDelegate::CreateLambda([] {}).IsBoundToObject(&Raw));
	EXPECT_FALSE(Delegate.IsBoundToObject(nullptr));
}

namespace
{
	// Tests whether ExecuteIfBound can be called with no arguments on a const delegate, so it
	// gives a useful answer only for delegates without parameters.
	template <typename DelegateType, typename = void>
	struct THasExecuteIfBound : std::false_type
	{
	};
	template <typename DelegateType>
	struct THasExecuteIfBound<DelegateType, std::void_t<decltype(std::declval<const DelegateType&>().ExecuteIfBound())>>
		: std::true_type
	{
	};

	// The nine parameter types all differ, so a swapped or lost parameter in the macro would
	// change the type compared below.
	DECLARE_DELEGATE_RetVal_NineParams(bool, FNineParamDelegate, int8, int16, int32, int64, uint8, uint16, uint32, uint64, float);
	DECLARE_MULTICAST_DELEGATE_NineParams(FNineParamMulticast, int8, int16, int32, int64, uint8, uint16, uint32, uint64, float);
	DECLARE_DELEGATE_RetVal(FString, FStringGetter);
}

TEST_F(DelegateTest, DeclarationMacrosNameTheEngineTypes)
{
	static_assert(std::is_same_v<FSimpleDelegate, TDelegate<void()>>);
	static_assert(std::is_same_v<FSimpleMulticastDelegate, TMulticastDelegate<void()>>);
	static_assert(std::is_same_v<FTwoIntDelegate, TDelegate<void(int32, int32)>>);
	static_assert(std::is_same_v<FNineParamDelegate, TDelegate<bool(int8, int16, int32, int64, uint8, uint16, uint32, uint64, float)>>);
	static_assert(std::is_same_v<FNineParamMulticast::FDelegate, TDelegate<void(int8, int16, int32, int64, uint8, uint16, uint32, uint64, float)>>);
	static_assert(std::is_same_v<FStringGetter::FStaticDelegate::FFuncPtr, FString (*)()>);
	static_assert(THasExecuteIfBound<FSimpleDelegate>::value);
	static_assert(!THasExecuteIfBound<FStringGetter>::value, "ExecuteIfBound exists only for void delegates");

	const FNineParamDelegate Nine = FNineParamDelegate::CreateLambda(
		[](int8 A, int16 B, int32 C, int64 D, uint8 E, uint16 F, uint32 G, uint64 H, float I) {
			// The numbers 1 to 9 add up to 45, which a float holds exactly, so comparing with ==
			// is reliable here.
			return A + B + C + D + E + F + G + H + I == 45.0f;
		});
	EXPECT_TRUE(Nine.Execute(1, 2, 3, 4, 5, 6, 7, 8, 9.0f));
}

// -------------------------------------------------------------------------------------------------
// Multicast
// -------------------------------------------------------------------------------------------------

TEST_F(DelegateTest, MulticastCallsEveryKindOfTargetInTheOrderAdded)
{
	FTwoIntMulticast Multicast;
	EXPECT_FALSE(Multicast.IsBound());
	Multicast.AddStatic(&StaticTarget, 3, FString(TEXT("p")));
	// Bound without payload; the lambda supplies 0 and an empty string itself, which gives "lambda
	// 1,2|0,".
	Multicast.AddLambda([this](int32 A, int32 B) { Log.push_back("lambda " + Describe(A, B, 0, FString())); });
	Multicast.AddRaw(&Raw, &FTarget::Method, 3, FString(TEXT("p")));
	Multicast.AddSP(Shared, &FTarget::ConstMethod, 3, FString(TEXT("p")));
	Multicast.AddSP(&Shared.Get(), &FTarget::Method, 3, FString(TEXT("p")));
	Multicast.AddThreadSafeSP(ThreadSafe, &FThreadSafeTarget::Method, 3, FString(TEXT("p")));
	Multicast.AddUObject(&Actor, &FFakeActor::Method, 3, FString(TEXT("p")));
	Multicast.AddWeakLambda(&Actor, [this](int32, int32) { Log.push_back("weak"); });
	Multicast.AddSPLambda(Shared, [this](int32, int32) { Log.push_back("splambda"); });
	Multicast.Add(FTwoIntDelegate::CreateLambda([this](int32, int32) { Log.push_back("added"); }));
	EXPECT_TRUE(Multicast.IsBound());

	Multicast.Broadcast(1, 2);
	EXPECT_EQ(Log, (FCallLog{"static 1,2|3,p", "lambda 1,2|0,", "method 1,2|3,p", "const 1,2|3,p", "method 1,2|3,p",
		"threadsafe 1,2|3,p", "uobject 1,2|3,p", "weak", "splambda", "added"}));
}

TEST_F(DelegateTest, MulticastRemovesByHandleObjectOrAll)
{
	FTwoIntMulticast Multicast;
	const FDelegateHandle First = Multicast.AddLambda([this](int32, int32) { Log.push_back("first"); });
	Multicast.AddRaw(&Raw, &FTarget::Method, 0, FString());
	Multicast.AddRaw(&Raw, &FTarget::ConstMethod, 0, FString());
	const FDelegateHandle Last = Multicast.AddLambda([this](int32, int32) { Log.push_back("last"); });

	EXPECT_TRUE(Multicast.Remove(First));
	// A handle works once: a second removal finds nothing and returns false, as does a
	// default-constructed handle.
	EXPECT_FALSE(Multicast.Remove(First));
	EXPECT_FALSE(Multicast.Remove(FDelegateHandle()));
	EXPECT_TRUE(Multicast.IsBoundToObject(&Raw));
	// Both methods bound to Raw go in one call, hence 2. The lambda behind Last has no bound
	// object and stays.
	EXPECT_EQ(Multicast.RemoveAll(&Raw), 2);
	EXPECT_FALSE(Multicast.IsBoundToObject(&Raw));
	Multicast.Broadcast(0, 0);
	EXPECT_EQ(Log, (FCallLog{"last"}));

	Multicast.Clear();
	EXPECT_FALSE(Multicast.IsBound());
	EXPECT_FALSE(Multicast.Remove(Last));
	EXPECT_FALSE(Multicast.Add(FTwoIntDelegate()).IsValid()) << "an unbound delegate is not added";
}

TEST_F(DelegateTest, MulticastSkipsTargetsWhoseObjectDied)
{
	FTwoIntMulticast Multicast;
	TSharedPtr<FTarget> Doomed = MakeShared<FTarget>(Log);
	Multicast.AddSP(Doomed.ToSharedRef(), &FTarget::Method, 0, FString());
	EXPECT_TRUE(Multicast.IsBound());
	Doomed.Reset();
	// The entry was never removed, but IsBound looks at whether targets are alive, so a list with
	// nothing but dead ones counts as unbound.
	EXPECT_FALSE(Multicast.IsBound());
	Multicast.Broadcast(1, 2);
	EXPECT_TRUE(Log.empty());
}

TEST_F(DelegateTest, MulticastTargetsMayRemoveThemselvesAndAddOthersWhileBroadcasting)
{
	FTwoIntMulticast Multicast;
	// The lambdas capture these handles by reference, because each handle gets its value only
	// after Add has returned. They are read later, during the broadcast.
	FDelegateHandle SelfRemoving;
	FDelegateHandle Second;
	// Captures enough state that a destroyed lambda would be caught by the sanitizer.
	const FString Marker(TEXT("once"));
	SelfRemoving = Multicast.AddLambda([this, &Multicast, &SelfRemoving, Marker](int32, int32) {
		Multicast.Remove(SelfRemoving);
		// Eight additions can make the list reallocate while it is being walked; neither the
		// iteration nor the running lambda may be disturbed by that.
		for (int32 Index = 0; Index < 8; ++Index)
		{
			Multicast.AddLambda([this](int32, int32) { Log.push_back("added during broadcast"); });
		}
		Log.push_back(std::string("self-removing ") + *Marker); // the lambda is still alive here
	});
	Second = Multicast.AddLambda([this, &Multicast, &Second](int32, int32) {
		Log.push_back("second");
		// Removing the running entry must not make the broadcast skip its neighbour, so "third" is
		// still expected.
		Multicast.Remove(Second);
	});
	Multicast.AddLambda([this](int32, int32) { Log.push_back("third"); });

	Multicast.Broadcast(0, 0);
	// Entries added during a broadcast wait for the next one, so none of the eight appears yet.
	EXPECT_EQ(Log, (FCallLog{"self-removing once", "second", "third"}));

	Log.clear();
	// Both self-removing entries are gone now; "third" keeps its place and the eight additions
	// follow it.
	Multicast.Broadcast(0, 0);
	FCallLog Expected{"third"};
	Expected.insert(Expected.end(), 8, "added during broadcast");
	EXPECT_EQ(Log, Expected);
}

TEST_F(DelegateTest, MulticastRemovalDuringBroadcastStopsLaterTargets)
{
	FTwoIntMulticast Multicast;
	FDelegateHandle Victim;
	// Victim is captured by reference since its handle is assigned on the next line. This entry
	// runs first, so the victim is gone before its turn comes.
	Multicast.AddLambda([&Multicast, &Victim](int32, int32) { Multicast.Remove(Victim); });
	Victim = Multicast.AddLambda([this](int32, int32) { Log.push_back("victim"); });
	// Clear removes the running entry as well as the one after it, so "after clear" is not logged
	// and the list ends up empty.
	Multicast.AddLambda([&Multicast](int32, int32) { Multicast.Clear(); });
	Multicast.AddLambda([this](int32, int32) { Log.push_back("after clear"); });
	Multicast.Broadcast(0, 0);
	EXPECT_TRUE(Log.empty());
	EXPECT_FALSE(Multicast.IsBound());
}

TEST_F(DelegateTest, MulticastCopiesAreIndependent)
{
	FTwoIntMulticast Original;
	Original.AddLambda([this](int32, int32) { Log.push_back("shared"); });
	// The copy starts with the existing entries, and later additions stay separate: Original logs
	// "shared", then Copy logs "shared" and "copy only".
	FTwoIntMulticast Copy = Original;
	Copy.AddLambda([this](int32, int32) { Log.push_back("copy only"); });
	Original.Broadcast(0, 0);
	Copy.Broadcast(0, 0);
	EXPECT_EQ(Log, (FCallLog{"shared", "shared", "copy only"}));
}

TEST(DelegateDeathTest, ExecutingAnUnboundDelegateFails)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const FIntToIntDelegate Unbound;
	EXPECT_DEATH((void)Unbound.Execute(1), "Executing an unbound delegate");

	TSharedPtr<int32> Object = MakeShared<int32>(1);
	// A plain int32 can be the tracked object, because this form is given a shared reference and
	// does not need TSharedFromThis.
	const FIntToIntDelegate Dead = FIntToIntDelegate::CreateSPLambda(Object.ToSharedRef(), [](int32 Value) { return Value; });
	Object.Reset();
	// A delegate whose object died fails with the same message as one that was never bound.
	EXPECT_DEATH((void)Dead.Execute(1), "Executing an unbound delegate");
}
