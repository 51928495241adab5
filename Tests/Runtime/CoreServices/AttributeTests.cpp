/*
 * Pins down where TAttribute gets its value: from a stored constant, or from a getter that is
 * evaluated again at each Get. FVisibilitySource supplies the getters and several ways of binding
 * them, and a table test flips its state between two reads to see what reaches the attribute.
 * Other cases cover rebinding, the death of the bound object, identity, and which callables Create
 * accepts. The constructor that takes this needs an object already held by a shared pointer, which
 * the death test at the end confirms.
 */
#include "Misc/Attribute.h"

#include "Layout/Visibility.h"
#include "Templates/UnrealTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <utility>

namespace
{
	// A customization-like class: getters read a member, the way Details-panel visibility getters do.
	class FVisibilitySource : public TSharedFromThis<FVisibilitySource>
	{
	public:
		// Reads bShown at call time, so a bound attribute follows later changes to the member. The
		// not-shown result is Collapsed, not Hidden.
		EVisibility GetVisibility() const
		{
			return bShown ? EVisibility::Visible : EVisibility::Collapsed;
		}

		// Payload by value: what FGetter::CreateSP needs.
		EVisibility GetSwitchVisibility(TSharedRef<bool> Switch) const
		{
			return *Switch ? EVisibility::Visible : EVisibility::Collapsed;
		}

		// Payload by const reference: only MakeAttributeSP/Raw accept it.
		EVisibility GetSwitchVisibilityByRef(const TSharedRef<bool>& Switch) const
		{
			// Gives Hidden where the by-value getter gives Collapsed, so the expected values in
			// the table tell the two getters apart.
			return *Switch ? EVisibility::Visible : EVisibility::Hidden;
		}

		// Each call advances the counter, so the returned number tells how often the getter has
		// run.
		int32 NextNumber()
		{
			return ++Counter;
		}

		// The forms a customization writes inside its own (non-const and const) methods.
		TAttribute<EVisibility> MakeFromThis()
		{
			// Only a bare pointer is passed, so the binding recovers the owning shared reference
			// through AsShared; without such an owner the process aborts.
			return TAttribute<EVisibility>(this, &FVisibilitySource::GetVisibility);
		}
		TAttribute<EVisibility> MakeFromConstThis() const
		{
			return TAttribute<EVisibility>(this, &FVisibilitySource::GetVisibility);
		}
		TAttribute<EVisibility> MakeFromCapturingLambda()
		{
			// Captures a bare this, so the lambda neither keeps nor tracks the object: the source
			// must outlive the attribute's reads.
			return TAttribute<EVisibility>::Create([this] { return GetVisibility(); });
		}
		TAttribute<EVisibility> MakeWithPayload(const TSharedRef<bool>& Switch)
		{
			return TAttribute<EVisibility>::Create(
				TAttribute<EVisibility>::FGetter::CreateSP(this, &FVisibilitySource::GetSwitchVisibility, Switch));
		}
		TAttribute<EVisibility> MakeWithRefPayload(const TSharedRef<bool>& Switch) const
		{
			return MakeAttributeSP(this, &FVisibilitySource::GetSwitchVisibilityByRef, Switch);
		}

		bool bShown = true;
		int32 Counter = 0;
	};

	EVisibility StaticHidden()
	{
		return EVisibility::Hidden;
	}

	template <typename CallableType, typename = void>
	struct TCanCreateAttribute : std::false_type
	{
	};
	// Chosen only if Create accepts an rvalue of CallableType. An ambiguous call is a substitution
	// failure rather than a compile error, so it falls back to the false primary template.
	template <typename CallableType>
	struct TCanCreateAttribute<CallableType, std::void_t<decltype(TAttribute<EVisibility>::Create(std::declval<CallableType>()))>>
		: std::true_type
	{
	};
}

TEST(AttributeTest, UnsetAttributeGivesTheDefaultValue)
{
	const TAttribute<EVisibility> Unset;
	EXPECT_FALSE(Unset.IsSet());
	EXPECT_FALSE(Unset.IsBound());
	// With nothing set, Get returns the type's default value, which for EVisibility is Visible;
	// the overload with an argument returns that argument instead.
	EXPECT_EQ(Unset.Get(), EVisibility::Visible);
	EXPECT_EQ(Unset.Get(EVisibility::Hidden), EVisibility::Hidden);
	EXPECT_EQ(TAttribute<int32>().Get(), 0);
	EXPECT_FALSE(Unset.GetBinding().IsBound());
}

// Every way of making an attribute, evaluated while the source shows and after it hides.
TEST(AttributeTest, EveryFormReadsItsSource)
{
	const TSharedRef<FVisibilitySource> Source = MakeShared<FVisibilitySource>();
	const TSharedRef<bool> Switch = MakeShared<bool>(true);
	struct FRow
	{
		const char* Name;
		TAttribute<EVisibility> Attribute;
		// False for the constant row, which is set but has no getter.
		bool bIsBound;
		EVisibility WhenShown;
		EVisibility WhenHidden;
	};
	using FGetter = TAttribute<EVisibility>::FGetter;
	const TFunction<EVisibility()> Lambda = [Source] { return Source->GetVisibility(); };
	// Rows with two equal expected values read no changing state: the constant, the static
	// function and the captureless lambda. Getters that read bShown, or the switch by value, turn
	// to Collapsed; those that take the switch by reference turn to Hidden.
	FRow Rows[] = {
		{"constant", EVisibility::Hidden, false, EVisibility::Hidden, EVisibility::Hidden},
		{"(TSharedRef, const method)", TAttribute<EVisibility>(Source, &FVisibilitySource::GetVisibility), true,
			EVisibility::Visible, EVisibility::Collapsed},
		{"(this, const method)", Source->MakeFromThis(), true, EVisibility::Visible, EVisibility::Collapsed},
		{"(const this, const method)", AsConst(Source.Get()).MakeFromConstThis(), true, EVisibility::Visible,
			EVisibility::Collapsed},
		{"Create(FGetter::CreateSP with payload)", Source->MakeWithPayload(Switch), true, EVisibility::Visible,
			EVisibility::Collapsed},
		{"Create(capturing lambda)", Source->MakeFromCapturingLambda(), true, EVisibility::Visible, EVisibility::Collapsed},
		{"Create(TFunction)", TAttribute<EVisibility>::Create(CopyTemp(Lambda)), true, EVisibility::Visible,
			EVisibility::Collapsed},
		{"Create(function pointer)", TAttribute<EVisibility>::Create(&StaticHidden), true, EVisibility::Hidden,
			EVisibility::Hidden},
		{"Create(FGetter::CreateLambda)", TAttribute<EVisibility>::Create(FGetter::CreateLambda([] { return EVisibility::Visible; })),
			true, EVisibility::Visible, EVisibility::Visible},
		{"Create(TSharedRef, const method)", TAttribute<EVisibility>::Create(Source, &FVisibilitySource::GetVisibility), true,
			EVisibility::Visible, EVisibility::Collapsed},
		{"MakeAttributeSP, const-reference payload", AsConst(Source.Get()).MakeWithRefPayload(Switch), true,
			EVisibility::Visible, EVisibility::Hidden},
		{"MakeAttributeSP(TSharedRef)", MakeAttributeSP(Source, &FVisibilitySource::GetSwitchVisibilityByRef, Switch), true,
			EVisibility::Visible, EVisibility::Hidden},
		{"MakeAttributeRaw", MakeAttributeRaw(&AsConst(Source.Get()), &FVisibilitySource::GetSwitchVisibilityByRef, Switch), true,
			EVisibility::Visible, EVisibility::Hidden},
		{"MakeAttributeLambda with payload",
			MakeAttributeLambda([](const TSharedRef<FVisibilitySource>& S) { return S->GetVisibility(); }, Source), true,
			EVisibility::Visible, EVisibility::Collapsed},
	};
	for (FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// The previous row left the source hidden and the switch off, so both are restored before
		// the first read.
		Source->bShown = true;
		*Switch = true;
		EXPECT_TRUE(Row.Attribute.IsSet());
		EXPECT_EQ(Row.Attribute.IsBound(), Row.bIsBound);
		EXPECT_EQ(Row.Attribute.Get(), Row.WhenShown);
		Source->bShown = false;
		*Switch = false;
		EXPECT_EQ(Row.Attribute.Get(), Row.WhenHidden) << "an attribute reads its getter on every Get()";
	}
}

TEST(AttributeTest, BindingFormsOfAnExistingAttribute)
{
	const TSharedRef<FVisibilitySource> Source = MakeShared<FVisibilitySource>();
	// Hidden from the start, so a bound method gives Collapsed, which differs from both the
	// Visible default and the static target's Hidden.
	Source->bShown = false;
	struct FRow
	{
		const char* Name;
		std::function<void(TAttribute<EVisibility>&)> Bind;
		EVisibility Expected;
	};
	const FRow Rows[] = {
		{"Bind(TSharedRef, method)", [&](TAttribute<EVisibility>& A) { A.Bind(Source, &FVisibilitySource::GetVisibility); },
			EVisibility::Collapsed},
		{"Bind(pointer, method)", [&](TAttribute<EVisibility>& A) { A.Bind(&Source.Get(), &FVisibilitySource::GetVisibility); },
			EVisibility::Collapsed},
		{"BindRaw", [&](TAttribute<EVisibility>& A) { A.BindRaw(&Source.Get(), &FVisibilitySource::GetVisibility); },
			EVisibility::Collapsed},
		{"BindStatic", [&](TAttribute<EVisibility>& A) { A.BindStatic(&StaticHidden); }, EVisibility::Hidden},
		{"Bind(FGetter)",
			[&](TAttribute<EVisibility>& A) {
				const TAttribute<EVisibility>::FGetter Getter = TAttribute<EVisibility>::FGetter::CreateStatic(&StaticHidden);
				A.Bind(Getter);
			},
			EVisibility::Hidden},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// A fresh attribute for each row, so a binding left by an earlier row cannot satisfy the
		// checks.
		TAttribute<EVisibility> Attribute;
		Row.Bind(Attribute);
		EXPECT_TRUE(Attribute.IsSet());
		EXPECT_TRUE(Attribute.IsBound());
		EXPECT_EQ(Attribute.Get(), Row.Expected);
		// No getter in the table returns SelfHitTestInvisible, so reading it back shows that the
		// value came from Set.
		Attribute.Set(EVisibility::SelfHitTestInvisible);
		EXPECT_FALSE(Attribute.IsBound()) << "Set replaces the binding";
		EXPECT_EQ(Attribute.Get(), EVisibility::SelfHitTestInvisible);
	}
}

TEST(AttributeTest, GetterIsCalledOnEveryGet)
{
	const TSharedRef<FVisibilitySource> Source = MakeShared<FVisibilitySource>();
	const TAttribute<int32> Numbers = TAttribute<int32>::Create(TAttribute<int32>::FGetter::CreateSP(Source, &FVisibilitySource::NextNumber));
	EXPECT_EQ(Numbers.Get(), 1);
	EXPECT_EQ(Numbers.Get(), 2);
	// The fallback argument is ignored while a getter is bound, and the getter still runs: the
	// result is 3, not 99.
	EXPECT_EQ(Numbers.Get(99), 3);
}

TEST(AttributeTest, AttributeOfADeadObjectKeepsTheLastValueAndHoldsNoReference)
{
	TSharedPtr<FVisibilitySource> Source = MakeShared<FVisibilitySource>();
	Source->bShown = false;
	const TAttribute<EVisibility> Attribute(Source.ToSharedRef(), &FVisibilitySource::GetVisibility);
	// Source is still the sole owner after binding, so the attribute holds its object weakly.
	EXPECT_TRUE(Source.IsUnique());
	// This read matters: it leaves Collapsed as the value the attribute falls back on once the
	// object is gone.
	EXPECT_EQ(Attribute.Get(), EVisibility::Collapsed);
	Source.Reset();
	EXPECT_FALSE(Attribute.IsBound());
	EXPECT_TRUE(Attribute.IsSet());
	EXPECT_EQ(Attribute.Get(), EVisibility::Collapsed);

	// The temporary is the object's sole owner and dies at the end of this statement, so the first
	// Get already finds no object and yields the default.
	const TAttribute<EVisibility> NeverRead(MakeShared<FVisibilitySource>(), &FVisibilitySource::GetVisibility);
	EXPECT_EQ(NeverRead.Get(), EVisibility::Visible) << "nothing was read before the object died";
}

TEST(AttributeTest, ComparesConstantsByValueAndBindingsByHandle)
{
	const TAttribute<int32> A = 3;
	const TAttribute<int32> B = 3;
	const TAttribute<int32> C = 4;
	const TAttribute<int32> Bound = TAttribute<int32>::Create(TAttribute<int32>::FGetter::CreateLambda([] { return 3; }));
	// A copy keeps the handle of its binding. An equal lambda bound anew gets another handle, so
	// the last check is false although both return 3.
	const TAttribute<int32> SameBinding = Bound;
	EXPECT_TRUE(A.IdenticalTo(B));
	EXPECT_FALSE(A.IdenticalTo(C));
	EXPECT_FALSE(A.IdenticalTo(Bound));
	EXPECT_TRUE(Bound.IdenticalTo(SameBinding));
	EXPECT_FALSE(Bound.IdenticalTo(TAttribute<int32>::Create(TAttribute<int32>::FGetter::CreateLambda([] { return 3; }))));
}

TEST(AttributeTest, CapturelessLambdaIsAmbiguousForCreateAsInTheEngine)
{
	auto Captureless = [] { return EVisibility::Visible; };
	int32 Captured = 0;
	// A lambda with a capture has no conversion to a function pointer, which removes the
	// ambiguity. Captured is 0, so evaluating it gives Visible.
	auto Capturing = [Captured] { return Captured ? EVisibility::Hidden : EVisibility::Visible; };
	// It converts both to TFunction and to a function pointer; module code must capture something or
	// go through FGetter::CreateLambda, which then compiles in the engine too.
	static_assert(!TCanCreateAttribute<decltype(Captureless)>::value);
	static_assert(TCanCreateAttribute<decltype(Capturing)>::value);
	static_assert(TCanCreateAttribute<TAttribute<EVisibility>::FGetter>::value);
	EXPECT_EQ(TAttribute<EVisibility>::Create(Capturing).Get(), EVisibility::Visible);
	(void)Captureless;
}

TEST(AttributeDeathTest, PointerFormNeedsAnObjectOwnedByASharedPointer)
{
	// The threadsafe style runs the test binary again for the child process instead of continuing
	// from a plain fork.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// A stack object has no owning shared pointer for AsShared to return. The expected message is
	// a regular expression, hence the escaped parentheses.
	EXPECT_DEATH(
		{
			FVisibilitySource Unowned;
			(void)Unowned.MakeFromThis();
		},
		"AsShared\\(\\)");
}
