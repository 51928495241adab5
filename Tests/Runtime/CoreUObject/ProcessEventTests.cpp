// ProcessEvent: native thunks, events nobody implemented, static functions, and a class made at
// run time whose script bodies override an event and call the parent's body.
#include "ObjectTestFixture.h"
#include "ParameterBlock.h"
#include "TestTypes/ReflectionTestTypes.h"

#include "ObjectFlags.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	using FParms = VaroTest::FParameterBlock;
} // namespace

// Adds nothing to FObjectTest; it only gives these tests a suite name of their own. The Package
// that owns their objects comes from the base fixture.
class CoreUObjectProcessEventTest : public FObjectTest
{
};

TEST_F(CoreUObjectProcessEventTest, NativeEventRunsItsImplementation)
{
	UTestBaseObject* Object = NewObject<UTestBaseObject>(Package);
	// The plain C++ call returns Input plus Health: 5 + the default 100 = 105.
	EXPECT_EQ(Object->Compute(5), 105);

	UFunction* Compute = Object->FindFunctionChecked(TEXT("Compute"));
	// The block is laid out from the function's own parameters. ProcessEvent reads Input from that
	// memory and writes ReturnValue back into it, so the answer is read from the same block after
	// the call: 1 + 100 = 101.
	FParms Parms(Compute);
	Parms.Get<int32>(TEXT("Input")) = 1;
	Object->ProcessEvent(Compute, Parms.Memory);
	EXPECT_EQ(Parms.Get<int32>(TEXT("ReturnValue")), 101);
}

TEST_F(CoreUObjectProcessEventTest, UnimplementedEventDoesNothing)
{
	UTestBaseObject* Object = NewObject<UTestBaseObject>(Package);
	// Starts with a recognisable text, so that a call that cleared or rewrote the out parameter
	// would show.
	FString Message = TEXT("unchanged");
	Object->Notify(3, Message);
	EXPECT_STREQ(*Message, TEXT("unchanged"));
	EXPECT_EQ(Object->FindFunction(TEXT("Notify"))->GetNativeFunc(), nullptr);
}

TEST_F(CoreUObjectProcessEventTest, ParameterlessAndStaticFunctions)
{
	UTestBaseObject* Object = NewObject<UTestBaseObject>(Package);
	// Moved away from the default of 100 first; otherwise the check on Health below would pass
	// even if Reset never ran.
	Object->Health = 1;
	// What an editor button does: find by name, call with no parameters.
	Object->ProcessEvent(Object->FindFunction(TEXT("Reset")), nullptr);
	EXPECT_EQ(Object->ResetCount, 1);
	EXPECT_EQ(Object->Health, 100);

	// A static function needs no particular instance, so the class default object serves as the
	// target. Factor is set to 3 while its declared default is 2: a result of 21, not 14, proves
	// that the value in the block was used.
	UFunction* Twice = UTestBaseObject::StaticClass()->FindFunctionByName(TEXT("Twice"));
	FParms Parms(Twice);
	Parms.Get<int32>(TEXT("Value")) = 7;
	Parms.Get<int32>(TEXT("Factor")) = 3;
	GetMutableDefault<UTestBaseObject>()->ProcessEvent(Twice, Parms.Memory);
	EXPECT_EQ(Parms.Get<int32>(TEXT("ReturnValue")), 21);
	EXPECT_EQ(Twice->GetMetaData(TEXT("CPP_Default_Factor")), TEXT("2"));

	// An unknown name gives null, and ProcessEvent must accept a null function, so a failed lookup
	// can be passed straight on.
	EXPECT_EQ(Object->FindFunction(TEXT("NoSuchFunction")), nullptr);
	Object->ProcessEvent(nullptr, nullptr); // nothing to run
}

// A class made at run time (as a Blueprint would be): a native parent, an added property with a
// default in its default object, and script bodies for two events.
class CoreUObjectScriptOverrideTest : public FObjectTest
{
protected:
	// Builds the class in the order its parts depend on each other: parent first, then properties,
	// then Bind and StaticLink to fix the offsets, then the functions, and last the default
	// object, whose values are written at those offsets. The base SetUp has to run before all of
	// it, because the class is created in Package.
	void SetUp() override
	{
		FObjectTest::SetUp();
		UClass* Parent = UTestBaseObject::StaticClass();
		ScriptClass = NewObject<UClass>(Package, TEXT("TestScript_C"));
		ScriptClass->SetSuperStruct(Parent);

		// Run-time properties: laid out after the parent's by StaticLink.
		FIntProperty* Bonus = new FIntProperty(ScriptClass, TEXT("Bonus"), RF_Public, 0, CPF_Edit);
		FStrProperty* Note = new FStrProperty(ScriptClass, TEXT("Note"), RF_Public, 0, CPF_Edit);
		ScriptClass->AddCppProperty(Note);
		ScriptClass->AddCppProperty(Bonus);
		ScriptClass->Bind();
		ScriptClass->StaticLink();

		UFunction* ParentCompute = Parent->FindFunctionByName(TEXT("Compute"));
		UFunction* Compute = NewObject<UFunction>(ScriptClass, TEXT("Compute"));
		// The parent function becomes the super of the override. InvokeSuper and GetSuperFunction
		// in the body below both depend on this link.
		Compute->SetSuperStruct(ParentCompute);
		// Keeps the parent's flags apart from FUNC_Native, since this function runs the script
		// body set below and not a native thunk.
		Compute->FunctionFlags = ParentCompute->FunctionFlags & ~FUNC_Native;
		// The captures are pointers copied by value: the body runs long after SetUp has returned,
		// so capturing the locals by reference would leave them dangling.
		Compute->SetScriptBody([Compute, Bonus](UObject* Self, void* Parms) {
			// The parent's body first, then the script's part.
			Compute->InvokeSuper(Self, Parms);
			// The override declares no parameters of its own, so ReturnValue is looked up on the
			// parent function, whose layout the parameter block follows.
			UFunction* Signature = Compute->GetSuperFunction();
			// A reference into the parameter block, already filled by the parent's body. Adding to
			// it changes what the caller receives: for Input 5 it holds 55 and leaves as 65.
			int32& Result = *Signature->FindPropertyByName(TEXT("ReturnValue"))->ContainerPtrToValuePtr<int32>(Parms);
			Result += Bonus->GetPropertyValue_InContainer(Self);
		});
		ScriptClass->AddNativeFunctionOrScriptFunction(Compute);

		UFunction* ParentNotify = Parent->FindFunctionByName(TEXT("Notify"));
		UFunction* Notify = NewObject<UFunction>(ScriptClass, TEXT("Notify"));
		Notify->SetSuperStruct(ParentNotify);
		// Nothing calls the super here, as the parent has no body for Notify; its function is
		// captured only to locate the parameters. Code is copied out, while Message is a
		// reference, so the assignment reaches the caller's block.
		Notify->SetScriptBody([ParentNotify](UObject* Self, void* Parms) {
			const int32 Code = *ParentNotify->FindPropertyByName(TEXT("Code"))->ContainerPtrToValuePtr<int32>(Parms);
			FString& Message = *ParentNotify->FindPropertyByName(TEXT("OutMessage"))->ContainerPtrToValuePtr<FString>(Parms);
			Message = FString::Printf(TEXT("%s handled %d"), *Self->GetName(), Code);
		});
		ScriptClass->AddNativeFunctionOrScriptFunction(Notify);

		// The script's defaults live in its default object.
		UObject* Defaults = ScriptClass->GetDefaultObject();
		// These values differ from what the native class gives (Health 50 against 100), so a test
		// can tell whether an instance started from this default object or from the parent's.
		Bonus->SetPropertyValue_InContainer(Defaults, 10);
		Note->SetPropertyValue_InContainer(Defaults, TEXT("a note long enough to live on the heap"));
		static_cast<UTestBaseObject*>(Defaults)->Health = 50;
	}

	// Set anew by SetUp for each test. The tests do not delete it, since the fixture frees it
	// along with its package's objects.
	UClass* ScriptClass = nullptr;
};

TEST_F(CoreUObjectScriptOverrideTest, OverrideRunsAndCallsItsParent)
{
	// The C++ type is the native parent, as the run-time class has none of its own; the class
	// argument decides what is really made.
	UTestBaseObject* Object = NewObject<UTestBaseObject>(Package, ScriptClass, TEXT("Scripted"));
	ASSERT_NE(Object, nullptr);
	EXPECT_EQ(Object->GetClass(), ScriptClass);
	EXPECT_EQ(Object->Health, 50) << "script classes start from their default object";
	ASSERT_NE(Object->Component, nullptr) << "the native constructor ran";
	// Starting from the defaults must not leave the instance sharing a component with the native
	// default object; it needs its own.
	EXPECT_NE(Object->Component, GetDefault<UTestBaseObject>()->Component);

	// The generated stub resolves on the most derived class: 5 + 50 from the native body, + 10.
	EXPECT_EQ(Object->Compute(5), 65);
	// Handing ProcessEvent the parent's function still runs the override.
	UFunction* ParentCompute = UTestBaseObject::StaticClass()->FindFunctionByName(TEXT("Compute"));
	// Built from the parent's function, which is the one that declares the parameters. The result
	// is 1 + 50 + 10 = 61, where the native body alone would give 51.
	FParms Parms(ParentCompute);
	Parms.Get<int32>(TEXT("Input")) = 1;
	Object->ProcessEvent(ParentCompute, Parms.Memory);
	EXPECT_EQ(Parms.Get<int32>(TEXT("ReturnValue")), 61);

	FString Message;
	Object->Notify(4, Message);
	EXPECT_STREQ(*Message, TEXT("Scripted handled 4"));

	// Native objects of the parent class are untouched.
	UTestBaseObject* Native = NewObject<UTestBaseObject>(Package);
	// 5 + 100 with no bonus: the override belongs to ScriptClass and must not leak into its
	// parent.
	EXPECT_EQ(Native->Compute(5), 105);
	FString NativeMessage = TEXT("same");
	Native->Notify(4, NativeMessage);
	EXPECT_STREQ(*NativeMessage, TEXT("same"));
}

TEST_F(CoreUObjectScriptOverrideTest, RunTimeClassLaysOutAndInitialisesItsProperties)
{
	UClass* Parent = UTestBaseObject::StaticClass();
	FProperty* Bonus = ScriptClass->FindPropertyByName(TEXT("Bonus"));
	FProperty* Note = ScriptClass->FindPropertyByName(TEXT("Note"));
	ASSERT_NE(Bonus, nullptr);
	ASSERT_NE(Note, nullptr);
	// The added properties must start at or beyond the parent's size, or they would overlap
	// members that native code reaches at fixed offsets. The class size must in turn cover the end
	// of Note, or instances would be allocated too small.
	EXPECT_GE(Bonus->GetOffset_ForInternal(), Parent->GetPropertiesSize());
	EXPECT_GE(Note->GetOffset_ForInternal(), Parent->GetPropertiesSize());
	EXPECT_GE(ScriptClass->GetPropertiesSize(), Note->GetOffset_ForInternal() + Note->GetSize());
	EXPECT_TRUE(ScriptClass->IsChildOf(Parent));
	EXPECT_TRUE(VaroTest::HasAnyFlags(ScriptClass, CLASS_Config)) << "inherited";
	EXPECT_STREQ(*ScriptClass->ClassConfigName.ToString(), TEXT("Varo"));
	// Unlike CLASS_Config above, the native flag must not pass from parent to child.
	EXPECT_TRUE(VaroTest::HasNoFlags(ScriptClass, CLASS_Native));
	EXPECT_STREQ(*ScriptClass->GetDefaultObject()->GetPathName(), *(Package->GetName() + TEXT(".Default__TestScript_C")));

	UObject* Object = NewObject<UObject>(Package, ScriptClass);
	// No C++ member exists for Bonus or Note, so their values can be reached only through the
	// property's offset.
	EXPECT_EQ(*Bonus->ContainerPtrToValuePtr<int32>(Object), 10);
	EXPECT_STREQ(**Note->ContainerPtrToValuePtr<FString>(Object), TEXT("a note long enough to live on the heap"));
	// The fixture frees the class, its default object and the instance; the strings go with them.
}

TEST_F(CoreUObjectScriptOverrideTest, SuperFunctionOfNativeOverridesIsTheParentsFunction)
{
	// ExcludeSuper limits the search to functions added to ScriptClass itself, so this is the
	// override and not the parent's Compute.
	UFunction* ScriptCompute = ScriptClass->FindFunctionByName(TEXT("Compute"), EIncludeSuperFlag::ExcludeSuper);
	UFunction* ParentCompute = UTestBaseObject::StaticClass()->FindFunctionByName(TEXT("Compute"));
	ASSERT_NE(ScriptCompute, nullptr);
	EXPECT_EQ(ScriptCompute->GetSuperFunction(), ParentCompute);
	EXPECT_EQ(ParentCompute->GetSuperFunction(), nullptr);
	// With no super function there is nothing to run, so the call reports false and the null
	// object and parameters are not needed.
	EXPECT_FALSE(ParentCompute->InvokeSuper(nullptr, nullptr));
	// Reset is not overridden: a normal lookup climbs to the parent and returns the very same
	// function object, while a search of the class alone finds nothing.
	EXPECT_EQ(ScriptClass->FindFunctionByName(TEXT("Reset")), UTestBaseObject::StaticClass()->FindFunctionByName(TEXT("Reset")));
	EXPECT_EQ(ScriptClass->FindFunctionByName(TEXT("Reset"), EIncludeSuperFlag::ExcludeSuper), nullptr);
}

// Lookups are remembered: an answer given before a function map or a parent changed is not given after.
TEST_F(CoreUObjectScriptOverrideTest, LookupsFollowChangesMadeAfterTheyWereAnswered)
{
	UClass* Parent = UTestBaseObject::StaticClass();
	UFunction* ScriptCompute = ScriptClass->FindFunctionByName(TEXT("Compute"));
	ASSERT_NE(ScriptCompute, nullptr);
	// Asking before Extra exists matters: it gives the lookup a miss to remember, which adding the
	// function must then invalidate.
	EXPECT_EQ(ScriptClass->FindFunctionByName(TEXT("Extra")), nullptr);

	UFunction* Extra = NewObject<UFunction>(ScriptClass, TEXT("Extra"));
	ScriptClass->AddNativeFunctionOrScriptFunction(Extra);
	EXPECT_EQ(ScriptClass->FindFunctionByName(TEXT("Extra")), Extra);

	// Taking the override out of the map uncovers the parent's function, and putting it back hides
	// that one again. Both answers have been given before, so a stale one would show.
	ScriptClass->RemoveFunctionFromFunctionMap(ScriptCompute);
	EXPECT_EQ(ScriptClass->FindFunctionByName(TEXT("Compute")), Parent->FindFunctionByName(TEXT("Compute")));
	ScriptClass->AddFunctionToFunctionMap(ScriptCompute, TEXT("Compute"));
	EXPECT_EQ(ScriptClass->FindFunctionByName(TEXT("Compute")), ScriptCompute);

	EXPECT_NE(ScriptClass->FindFunctionByName(TEXT("Reset")), nullptr);
	// Changing the parent touches no function map of ScriptClass, yet the remembered Reset must
	// go, and the miss recorded here must go in turn once the old parent is back.
	ScriptClass->SetSuperStruct(UObject::StaticClass());
	EXPECT_EQ(ScriptClass->FindFunctionByName(TEXT("Reset")), nullptr);
	ScriptClass->SetSuperStruct(Parent);
	EXPECT_EQ(ScriptClass->FindFunctionByName(TEXT("Reset")), Parent->FindFunctionByName(TEXT("Reset")));
}
