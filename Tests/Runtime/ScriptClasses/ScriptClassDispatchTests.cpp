// Which body an event runs on instances of native and script classes: the most derived override,
// else the native body, else nothing; overrides reach their parameters and their parent's body.
#include "ParameterBlock.h"
#include "ScriptClassTestFixture.h"

#include "ObjectFlags.h"
#include "UObject/UnrealType.h"

namespace
{
	// Records Tag, then (when asked) runs the parent's body.
	FScriptOverride RecordLayout(const TCHAR* Tag, bool bCallParent)
	{
		// The tag is copied into an FString and captured by value, so the returned callable does
		// not depend on the caller's pointer when it runs later, after this function has returned.
		const FString Recorded(Tag);
		return [Recorded, bCallParent](FScriptCall& Call) {
			// The tag is added before the parent is called, so a trace reads from the most derived
			// body towards the native one, as in "Child,Script,Native".
			Call.GetSelf<AScriptTestActor>()->Trace.Add(Recorded);
			if (bCallParent)
			{
				Call.CallParent();
			}
		};
	}

	UFunction* NativeFunction(const TCHAR* Name)
	{
		// The lookup starts at the native class, so it gives the native function even when the
		// actor under test belongs to a script class that overrides it.
		return AScriptTestActor::StaticClass()->FindFunctionByName(FName(Name));
	}

	using FParms = VaroTest::FParameterBlock;
} // namespace

class ScriptClassDispatchTest : public FScriptClassTest
{
};

TEST_F(ScriptClassDispatchTest, NativeEventRunsTheMostDerivedBody)
{
	UClass* Native = AScriptTestActor::StaticClass();
	UClass* Plain = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_Plain"), Native));
	UClass* Replace = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_Replace"), Native)
							   .Override(TEXT("Layout"), RecordLayout(TEXT("Script"), false)));
	UClass* Extend = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_Extend"), Native)
							  .Override(TEXT("Layout"), RecordLayout(TEXT("Script"), true)));
	// Inherit has no body of its own. It stands between Extend and OverInherited, so a parent call
	// from OverInherited has to pass a class without an override to reach Extend's.
	UClass* Inherit = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_Inherit"), Extend));
	UClass* Chain = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_Chain"), Extend)
							 .Override(TEXT("Layout"), RecordLayout(TEXT("Child"), true)));
	UClass* ChildOnly = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_ChildOnly"), Extend)
								 .Override(TEXT("Layout"), RecordLayout(TEXT("ChildOnly"), false)));
	UClass* OverInherited = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_OverInherited"), Inherit)
									 .Override(TEXT("Layout"), RecordLayout(TEXT("Grandchild"), true)));
	// Make() reports a failed build with EXPECT, which lets the test run on. This stops it before
	// a null class can reach the table.
	ASSERT_FALSE(HasFailure());

	const FTraceCase Rows[] = {
		{"native class: native body", Native, TEXT("Native")},
		{"script class without override: native body", Plain, TEXT("Native")},
		{"override without parent call replaces the native body", Replace, TEXT("Script")},
		{"override calling its parent runs the native body after it", Extend, TEXT("Script,Native")},
		{"child without override inherits its parent's override", Inherit, TEXT("Script,Native")},
		{"child override calling its parent chains through the parent's override", Chain, TEXT("Child,Script,Native")},
		{"child override without parent call runs alone", ChildOnly, TEXT("ChildOnly")},
		{"override over an inherited override reaches it", OverInherited, TEXT("Grandchild,Script,Native")},
	};
	for (const FTraceCase& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// Each row gets a new actor, so no entries from an earlier row are in its trace.
		AScriptTestActor* Actor = NewInstance(Row.Class);
		ASSERT_NE(Actor, nullptr);

		// The C++ stub, as native code calls the event.
		Actor->Layout();
		EXPECT_STREQ(*JoinTrace(Actor), Row.Expected) << "through the C++ stub";

		// ProcessEvent with the native function, as a caller holding the parent's function does.
		Actor->ClearTrace();
		// The same actor serves all three calls, so its trace must be cleared in between;
		// otherwise the Replace row would read "Script,Script" here. The parameter block is null
		// because Layout takes nothing and returns nothing.
		Actor->ProcessEvent(NativeFunction(TEXT("Layout")), nullptr);
		EXPECT_STREQ(*JoinTrace(Actor), Row.Expected) << "through the native function";

		// ProcessEvent with the function found on the object, as a Blueprint graph or editor button does.
		Actor->ClearTrace();
		// The search starts at the object's own class. For Replace it finds the override, where
		// NativeFunction gave the parent's function, yet both calls must end in the same body.
		Actor->ProcessEvent(Actor->FindFunctionChecked(TEXT("Layout")), nullptr);
		EXPECT_STREQ(*JoinTrace(Actor), Row.Expected) << "through the object's own function";
	}
}

TEST_F(ScriptClassDispatchTest, OverridesReadParametersAndSetTheResult)
{
	UClass* Native = AScriptTestActor::StaticClass();
	// Doubles what the native body computes (Base + Bonus).
	UClass* Doubling = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_Doubling"), Native)
								.Override(TEXT("Score"), [](FScriptCall& Call) {
									// The parent has to run first because it writes the result
									// that is then doubled: 5 + 10 = 15, then 30.
									Call.CallParent();
									Call.ReturnValue<int32>() *= 2;
								}));
	// Ignores the parent: Base * 100.
	UClass* Own = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_OwnScore"), Native)
						   .Override(TEXT("Score"), [](FScriptCall& Call) {
							   // The native body does not run here, so Bonus plays no part: 5 *
							   // 100 = 500.
							   Call.ReturnValue<int32>() = Call.Param<int32>(TEXT("Base")) * 100;
						   }));
	// Adds one to its parent script class's result.
	UClass* PlusOne = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_PlusOne"), Doubling)
							   .Override(TEXT("Score"), [](FScriptCall& Call) {
								   // The parent here is Doubling's override, not the native body,
								   // so the result arrives as 30 and leaves as 31.
								   Call.CallParent();
								   Call.ReturnValue<int32>() += 1;
							   }));
	// Changes the parameter before the native body sees it.
	UClass* Rebased = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_Rebased"), Native)
							   .Override(TEXT("Score"), [](FScriptCall& Call) {
								   // Param gives a reference into the call's own parameters, so
								   // the value written here is the one the parent reads: 1000 + 10
								   // = 1010.
								   Call.Param<int32>(TEXT("Base")) = 1000;
								   Call.CallParent();
							   }));
	ASSERT_FALSE(HasFailure());

	struct FRow
	{
		const char* Name;
		UClass* Class;
		int32 Expected; // for Base 5, Bonus 10
	};
	const FRow Rows[] = {
		{"native", Native, 15},
		{"parent result doubled", Doubling, 30},
		{"own result", Own, 500},
		{"two levels", PlusOne, 31},
		{"parameter changed for the parent", Rebased, 1010},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		AScriptTestActor* Actor = NewInstance(Row.Class);
		// This goes through the C++ stub, with Bonus left at its default of 10.
		EXPECT_EQ(Actor->Score(5), Row.Expected);

		// A parameter block built from the function the object answers (the override for script classes).
		UFunction* Function = Actor->FindFunctionChecked(TEXT("Score"));
		// The block is built from the same function that is passed to ProcessEvent, so its layout
		// fits the call. The result comes back in that memory and is read as the property
		// "ReturnValue".
		FParms Parms(Function);
		Parms.Get<int32>(TEXT("Base")) = 5;
		Actor->ProcessEvent(Function, Parms.Memory);
		EXPECT_EQ(Parms.Get<int32>(TEXT("ReturnValue")), Row.Expected);
	}
}

TEST_F(ScriptClassDispatchTest, ImplementableEventRunsOnlyWhenImplemented)
{
	UClass* Native = AScriptTestActor::StaticClass();
	UClass* Silent = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_Silent"), Native));
	UClass* Listening = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_Listening"), Native)
								 .Override(TEXT("SlotPlaced"), [](FScriptCall& Call) {
									 // The parent has no body: calling it does nothing.
									 Call.CallParent();
									 // Slot may be null, so its name is read only after a check
									 // and "None" is written in its place.
									 AActor* Slot = Call.Param<AActor*>(TEXT("Slot"));
									 Call.GetSelf<AScriptTestActor>()->Trace.Add(FString::Printf(TEXT("%s@%d"),
										 Slot ? *Slot->GetName() : TEXT("None"), Call.Param<int32>(TEXT("Index"))));
								 }));
	UClass* ListeningChild = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_ListeningChild"), Listening));
	ASSERT_FALSE(HasFailure());

	// The slot is given a fixed name because the override writes that name into the trace, which
	// the rows expect as "Slot@3".
	AScriptTestActor* Slot = NewObject<AScriptTestActor>(Package, Native, TEXT("Slot"));
	const FTraceCase Rows[] = {
		{"native class: nothing", Native, TEXT("")},
		{"script class without override: nothing", Silent, TEXT("")},
		{"override receives the parameters", Listening, TEXT("Slot@3")},
		{"inherited override", ListeningChild, TEXT("Slot@3")},
	};
	for (const FTraceCase& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		AScriptTestActor* Actor = NewInstance(Row.Class);
		// Without an override there is no body to run, so the call must return normally and leave
		// the trace empty.
		Actor->SlotPlaced(Slot, 3);
		EXPECT_STREQ(*JoinTrace(Actor), Row.Expected);
	}

	AScriptTestActor* Actor = NewInstance(Listening);
	// A null object and a negative index must reach the override unchanged, giving "None@-1".
	Actor->SlotPlaced(nullptr, -1);
	EXPECT_STREQ(*JoinTrace(Actor), TEXT("None@-1"));
}

TEST_F(ScriptClassDispatchTest, OverrideHasTheEventsSignatureMetadataAndParent)
{
	UClass* Class = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_Signature"), AScriptTestActor::StaticClass())
							 .Override(TEXT("Score"), [](FScriptCall& Call) { Call.CallParent(); }));
	ASSERT_NE(Class, nullptr);
	UFunction* Event = NativeFunction(TEXT("Score"));
	// ExcludeSuper keeps the search to this class, so the inherited native function cannot be
	// mistaken for the override.
	UFunction* Override = Class->FindFunctionByName(TEXT("Score"), EIncludeSuperFlag::ExcludeSuper);
	ASSERT_NE(Override, nullptr);
	EXPECT_EQ(Override->GetOuter(), Class);
	EXPECT_EQ(Override->GetSuperFunction(), Event);
	EXPECT_TRUE(Override->HasScriptBody());
	EXPECT_TRUE(VaroTest::HasNoFlags(Override, FUNC_Native));
	EXPECT_TRUE(VaroTest::HasAllFlags(Override, FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable));
	// Equal size, parameter count and return offset let a block laid out for the event serve the
	// override too. A caller may hold either function, so these must agree.
	EXPECT_EQ(Override->ParmsSize, Event->ParmsSize);
	EXPECT_EQ(Override->NumParms, Event->NumParms);
	EXPECT_EQ(Override->ReturnValueOffset, Event->ReturnValueOffset);
	EXPECT_EQ(Override->GetMetaData(TEXT("Category")), Event->GetMetaData(TEXT("Category")));
	EXPECT_EQ(Override->GetMetaData(TEXT("ToolTip")), Event->GetMetaData(TEXT("ToolTip")));

	TArray<FString> Names;
	// The return value is itself a property of the function, so the walk lists it after the one
	// parameter.
	for (TFieldIterator<FProperty> It(Override); It; ++It)
	{
		Names.Add(It->GetName());
	}
	EXPECT_STREQ(*FString::Join(Names, TEXT(",")), TEXT("Base,ReturnValue"));

	// Native functions and native instances are untouched.
	EXPECT_TRUE(VaroTest::HasAnyFlags(Event, FUNC_Native));
	EXPECT_FALSE(Event->HasScriptBody());
	EXPECT_EQ(AScriptTestActor::StaticClass()->FindFunctionByName(TEXT("Score")), Event);
	// The native body still answers for native instances after a script class has overridden the
	// event: 1 + 10 = 11.
	EXPECT_EQ(NewInstance(AScriptTestActor::StaticClass())->Score(1), 11);
}

TEST_F(ScriptClassDispatchTest, OnlyBlueprintEventsCanBeOverridden)
{
	struct FRow
	{
		const char* Name;
		const TCHAR* Function;
		bool bWithBody;
	};
	const FRow Rows[] = {
		{"unknown function", TEXT("NoSuchEvent"), true},
		{"plain BlueprintCallable function", TEXT("ClearTrace"), true},
		{"C++ virtual that is not reflected", TEXT("BeginPlay"), true},
		{"empty body", TEXT("Layout"), false},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		FScriptClassBuilder Builder(TEXT("/Game/Dispatch/BP_Refused"), AScriptTestActor::StaticClass());
		// Override does not report the refusal to the caller here; the test sees it when Build
		// returns null. The last row passes an empty FScriptOverride, so a valid event name alone
		// is not enough.
		Builder.Override(Row.Function, Row.bWithBody ? RecordLayout(TEXT("x"), false) : FScriptOverride());
		EXPECT_EQ(Builder.Build(), nullptr);
		// Taking the errors also clears the log. Without that, TearDown would count the expected
		// error and fail the test.
		EXPECT_EQ(TakeScriptClassErrors(), 1);
		// Every row uses the same path, so a refused build must leave no class there for the next
		// row to run into.
		EXPECT_EQ(FScriptClassBuilder::FindScriptClass(TEXT("/Game/Dispatch/BP_Refused")), nullptr);
	}
}

TEST_F(ScriptClassDispatchTest, LaterOverrideOfTheSameEventReplacesTheEarlier)
{
	// Neither body calls its parent, so a trace of "Second" alone shows that the later body took
	// the earlier one's place and was not chained to it.
	UClass* Class = Make(FScriptClassBuilder(TEXT("/Game/Dispatch/BP_Twice"), AScriptTestActor::StaticClass())
							 .Override(TEXT("Layout"), RecordLayout(TEXT("First"), false))
							 .Override(TEXT("Layout"), RecordLayout(TEXT("Second"), false)));
	ASSERT_NE(Class, nullptr);
	AScriptTestActor* Actor = NewInstance(Class);
	Actor->Layout();
	EXPECT_STREQ(*JoinTrace(Actor), TEXT("Second"));
}
