// The generated code of CompileCheck/ compiled into a real module: the object system receives
// what the header tool computed, and calls go through the generated stubs and thunks.
#include "CompileCheckTypes.h"

#include "UObject/Class.h"
#include "Host/CodeGen.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "ObjectFlags.h"

#include <gtest/gtest.h>

namespace
{
	// Registers the module's reflected types once for the whole suite, so the tests can go
	// straight to StaticClass, StaticStruct and NewObject.
	class CompileCheckTest : public testing::Test
	{
	protected:
		static void SetUpTestSuite()
		{
			// The module's types were queued while its library loaded.
			ProcessNewlyLoadedUObjects();
		}
	};

	// Compares the live UClass with the markup in the header: comments arrive as ToolTip,
	// specifiers as flags or metadata, and C++ access as a flag on the property.
	TEST_F(CompileCheckTest, ClassCarriesTheToolsMetadataAndFlags)
	{
		UClass* Class = UCompileCheckObject::StaticClass();
		ASSERT_NE(Class, nullptr);
		// Reflected class names drop the C++ prefix, so the U is missing here.
		EXPECT_EQ(Class->GetName(), TEXT("CompileCheckObject"));
		EXPECT_EQ(Class->GetMetaData(TEXT("DisplayName")), TEXT("正方形阵列"));
		EXPECT_EQ(Class->GetMetaData(TEXT("ToolTip")), TEXT("正方形阵列"));
		EXPECT_EQ(Class->GetMetaData(TEXT("IncludePath")), TEXT("CompileCheckTypes.h"));
		// The name comes from "config = Varo" in the UCLASS line; the same specifier sets the
		// CLASS_Config flag checked next.
		EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Varo")));
		// CLASS_RequiredAPI stems from the module's API macro in front of the class name.
		EXPECT_TRUE(VaroTest::HasAllFlags(Class, CLASS_Native | CLASS_Config | CLASS_RequiredAPI));

		// The lookup works although the member is private in C++: reflection does not hide it but
		// records the access as a flag.
		FProperty* Private = Class->FindPropertyByName(TEXT("PrivateScale"));
		ASSERT_NE(Private, nullptr);
		EXPECT_TRUE(VaroTest::HasAllFlags(Private, CPF_NativeAccessSpecifierPrivate));
		// PrivateScale names no Category, so the class's own name is expected.
		EXPECT_EQ(Private->GetMetaData(TEXT("Category")), TEXT("CompileCheckObject"));

		UFunction* Record = Class->FindFunctionByName(TEXT("Record"));
		ASSERT_NE(Record, nullptr);
		// A BlueprintNativeEvent has a C++ fallback and so carries FUNC_Native beside the event
		// flags. Recorded, a purely implementable event, must lack it.
		EXPECT_TRUE(VaroTest::HasAllFlags(Record, FUNC_Native | FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable));
		UFunction* Recorded = Class->FindFunctionByName(TEXT("Recorded"));
		ASSERT_NE(Recorded, nullptr);
		EXPECT_TRUE(VaroTest::HasNoFlags(Recorded, FUNC_Native));
		UFunction* Clear = Class->FindFunctionByName(TEXT("ClearHistory"));
		ASSERT_NE(Clear, nullptr);
		// A specifier written without a value is stored as the text "true".
		EXPECT_EQ(Clear->GetMetaData(TEXT("CallInEditor")), TEXT("true"));
		EXPECT_EQ(Clear->GetMetaData(TEXT("DisplayName")), TEXT("清除预览Actor"));
	}

	// Calls Record and Count by their public names and checks that the _Implementation bodies ran,
	// with the return value and the out parameter both making it back.
	TEST_F(CompileCheckTest, NativeEventsDispatchToTheirImplementation)
	{
		UCompileCheckObject* Object = NewObject<UCompileCheckObject>();
		ASSERT_NE(Object, nullptr);
		FCompileCheckData Entry;
		Entry.bFlag = true;
		Entry.Hp = 7;
		Object->Record(Entry);
		// A default entry has bFlag false, so the history now holds two entries, of which one is
		// flagged.
		Object->Record(FCompileCheckData());
		ASSERT_EQ(Object->History.Num(), 2);
		EXPECT_EQ(Object->History[0].Hp, 7);

		// Starts at -1, a value Count cannot produce, so the 1 expected below can only come from
		// the out parameter being written back.
		int32 Flagged = -1;
		EXPECT_EQ(Object->Count(true, Flagged), 1);
		EXPECT_EQ(Flagged, 1);
		// Without the filter the return value is the length of the history, 2, although only one
		// entry is flagged.
		EXPECT_EQ(Object->Count(false, Flagged), 2);

		// An implementable event without an override does nothing.
		Object->Ping();
		// Unlike Ping, this event has parameters, so the stub also has to pack an object and an
		// enum value.
		Object->Recorded(Object, ECompileCheckKind::E_Kind_Some);
		EXPECT_EQ(Object->History.Num(), 2);
	}

	// Checks that names, tooltips and display names reach the registered enum and structs, and
	// that struct inheritance is linked.
	TEST_F(CompileCheckTest, EnumAndStructsAreRegisteredWithTheirNames)
	{
		UEnum* Enum = StaticEnum<ECompileCheckKind>();
		ASSERT_NE(Enum, nullptr);
		// Enums keep their E prefix, whereas the struct below loses its F.
		EXPECT_EQ(Enum->GetName(), TEXT("ECompileCheckKind"));
		// The block comment and the line comment that follows it on the same line are joined into
		// one tooltip by a line break, and the second keeps its slashes.
		EXPECT_EQ(Enum->GetMetaData(TEXT("ToolTip")), TEXT("事件\n//角色事件"));
		// The 0 is an entry index, not an enum value; without it the lookup reads the metadata of
		// the enum itself, as the line above does.
		EXPECT_EQ(Enum->GetMetaData(TEXT("DisplayName"), 0), TEXT("啥都不做"));
		// Entries are counted by position: E_Kind_Some has value 3 but index 1.
		EXPECT_EQ(Enum->GetNameStringByIndex(1), TEXT("E_Kind_Some"));

		UScriptStruct* Struct = FCompileCheckData::StaticStruct();
		ASSERT_NE(Struct, nullptr);
		EXPECT_EQ(Struct->GetName(), TEXT("CompileCheckData"));
		// An ordinary line comment above the USTRUCT becomes the tooltip too, not just a
		// documentation comment.
		EXPECT_EQ(Struct->GetMetaData(TEXT("ToolTip")), TEXT("角色属性"));
		FProperty* Hp = Struct->FindPropertyByName(TEXT("Hp"));
		ASSERT_NE(Hp, nullptr);
		EXPECT_EQ(Hp->GetMetaData(TEXT("DisplayName")), TEXT("生命值"));
		EXPECT_EQ(FCompileCheckDerived::StaticStruct()->GetSuperStruct(), Struct);
	}
} // namespace

namespace
{
	// Covers the two ways a class without a declared constructor can be built, depending on what
	// its parent accepts.
	TEST_F(CompileCheckTest, ClassesWithoutConstructorFollowTheirParent)
	{
		// Under UObject (which takes an object initializer) and under a parent with a default
		// constructor only: both build, and the parent's constructor runs.
		static_assert(HostCodeGen::THasObjectInitializerConstructor<UCompileCheckDefault>::value, "");
		// Checked at compile time: if the child appeared to accept an object initializer, the
		// build would fail here and no test would run.
		static_assert(!HostCodeGen::THasObjectInitializerConstructor<UCompileCheckPlainChild>::value, "");
		UCompileCheckPlainChild* Child = NewObject<UCompileCheckPlainChild>();
		ASSERT_NE(Child, nullptr);
		// The member's own initializer is 0 and only the parent's constructor body assigns 7.
		EXPECT_EQ(Child->SetByParent, 7);
		EXPECT_EQ(UCompileCheckPlainChild::StaticClass()->GetSuperClass(), UCompileCheckPlainParent::StaticClass());
		EXPECT_NE(NewObject<UCompileCheckDefault>(), nullptr);
	}

	// Runs every bool of FCompileCheckBits through one table and tests it from both sides. First
	// all flags are set and one is cleared, which exposes writes that clear neighbours; then one
	// flag is copied into an all-clear target, which exposes copies that bring neighbours along.
	TEST_F(CompileCheckTest, BitFieldBoolsReadAndWriteTheirOwnBit)
	{
		UScriptStruct* Struct = FCompileCheckBits::StaticStruct();
		ASSERT_NE(Struct, nullptr);
		struct FBitCase
		{
			const TCHAR* Name;
			// Bytes in the declared unit: 1 for uint8 and bool, 4 for uint32.
			uint8 FieldSize;
			// Reads and writes through plain C++, as a check independent of the property.
			// Functions are used because a bit-field has no address to point at; the lambdas
			// capture nothing, so they convert to these pointers.
			bool (*Read)(const FCompileCheckBits&);
			void (*Write)(FCompileCheckBits&, bool);
		};
		const FBitCase Cases[] = {
			{TEXT("bFirst"), 1, [](const FCompileCheckBits& B) { return B.bFirst != 0; }, [](FCompileCheckBits& B, bool V) { B.bFirst = V; }},
			{TEXT("bSecond"), 1, [](const FCompileCheckBits& B) { return B.bSecond != 0; }, [](FCompileCheckBits& B, bool V) { B.bSecond = V; }},
			{TEXT("bWideFirst"), 4, [](const FCompileCheckBits& B) { return B.bWideFirst != 0; }, [](FCompileCheckBits& B, bool V) { B.bWideFirst = V; }},
			{TEXT("bWideSecond"), 4, [](const FCompileCheckBits& B) { return B.bWideSecond != 0; }, [](FCompileCheckBits& B, bool V) { B.bWideSecond = V; }},
			{TEXT("bNative"), 1, [](const FCompileCheckBits& B) { return B.bNative; }, [](FCompileCheckBits& B, bool V) { B.bNative = V; }},
		};
		for (const FBitCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// The typed lookup yields null if the flag was registered as a byte or integer
			// property instead of a bool.
			FBoolProperty* Property = FindFProperty<FBoolProperty>(Struct, Case.Name);
			ASSERT_NE(Property, nullptr);
			EXPECT_EQ(Property->GetFieldSize(), Case.FieldSize);
			EXPECT_EQ(Property->IsNativeBool(), FString(Case.Name) == TEXT("bNative"));
			// A field size of 4 means uint32; of the one-byte cases, the native bool reports
			// "bool" and the bit-fields report "uint8".
			EXPECT_EQ(Property->GetCPPType(), Case.FieldSize == 4 ? FString(TEXT("uint32")) : Property->IsNativeBool() ? FString(TEXT("bool")) : FString(TEXT("uint8")));

			// Every other member is set: writing this one through the property touches only its bit.
			FCompileCheckBits Value;
			// Assigned by hand because the bit-fields have no initializers.
			Value.bFirst = Value.bSecond = Value.bWideFirst = Value.bWideSecond = 1;
			// With all eight bits set, any stray write into this byte changes the value compared
			// below.
			Value.Plain = 0xFF;
			Value.bNative = true;
			Property->SetPropertyValue_InContainer(&Value, false);
			EXPECT_FALSE(Case.Read(Value));
			EXPECT_FALSE(Property->GetPropertyValue_InContainer(&Value));
			for (const FBitCase& Other : Cases)
			{
				// Compares addresses to leave out the case under test: when bFirst is cleared, the
				// four other flags must still read true.
				if (&Other != &Case)
				{
					EXPECT_TRUE(Other.Read(Value)) << *FString(Other.Name);
				}
			}
			EXPECT_EQ(Value.Plain, 0xFF);

			// Text in and out, and a copy, go through the same bit.
			FString Text;
			// The value pointer addresses the storage, not the bit, so the property has to apply
			// its own mask when it writes the text.
			Property->ExportTextItem(Text, Property->ContainerPtrToValuePtr<void>(&Value), nullptr, nullptr, PPF_None);
			EXPECT_EQ(Text, TEXT("False"));
			// ImportText returns the position after the parsed text, or null on failure, so a
			// non-null result means success.
			ASSERT_NE(Property->ImportText(TEXT("True"), Property->ContainerPtrToValuePtr<void>(&Value), PPF_None, nullptr), nullptr);
			EXPECT_TRUE(Case.Read(Value));

			FCompileCheckBits Target;
			Target.bFirst = Target.bSecond = Target.bWideFirst = Target.bWideSecond = 0;
			// The import has already set the flag; setting it again through C++ keeps the copy
			// check from depending on the import.
			Case.Write(Value, true);
			// At this point every flag in Value is set and Plain is 0xFF, while Target is all
			// clear. Copying the whole byte for bFirst would also bring bSecond along and make
			// SetCount 2.
			Property->CopyCompleteValue_InContainer(&Target, &Value);
			EXPECT_TRUE(Case.Read(Target));
			int32 SetCount = 0;
			for (const FBitCase& Other : Cases)
			{
				SetCount += Other.Read(Target) ? 1 : 0;
			}
			EXPECT_EQ(SetCount, 1);
			EXPECT_EQ(Target.Plain, 0);
		}
	}

	// Repeats the bit checks on a class, where the two flags lie behind a parent's members, and
	// adds comparison against the class default object.
	TEST_F(CompileCheckTest, BitFieldsOfAClassShareAByteWithDistinctMasks)
	{
		FBoolProperty* Child = FindFProperty<FBoolProperty>(UCompileCheckPlainChild::StaticClass(), TEXT("bChildFlag"));
		FBoolProperty* Other = FindFProperty<FBoolProperty>(UCompileCheckPlainChild::StaticClass(), TEXT("bOtherFlag"));
		ASSERT_NE(Child, nullptr);
		ASSERT_NE(Other, nullptr);
		// The byte holding a flag is the property's offset plus its byte offset inside the unit.
		// Comparing the sums holds however an address is split between the two parts.
		EXPECT_EQ(Child->GetOffset_ForInternal() + Child->GetByteOffset(), Other->GetOffset_ForInternal() + Other->GetByteOffset());
		EXPECT_NE(Child->GetByteMask(), Other->GetByteMask());
		// The plain-old-data flag would allow raw memory copies of the value, and for a bit-field
		// those would carry the neighbouring bits too.
		EXPECT_TRUE(VaroTest::HasNoFlags(Child, CPF_IsPlainOldData));

		UCompileCheckPlainChild* Object = NewObject<UCompileCheckPlainChild>();
		Other->SetPropertyValue_InContainer(Object, true);
		EXPECT_EQ(Object->bOtherFlag, 1);
		// bChildFlag is not assigned in this test; the check relies on a new object starting with
		// both flags clear.
		EXPECT_EQ(Object->bChildFlag, 0);
		EXPECT_TRUE(Other->Identical_InContainer(Object, Object));
		// The class default object still has both flags clear. Object differs from it in
		// bOtherFlag only, so a comparison of the whole shared byte would wrongly report
		// bChildFlag as different as well.
		UCompileCheckPlainChild* Default = GetMutableDefault<UCompileCheckPlainChild>();
		EXPECT_FALSE(Other->Identical_InContainer(Object, Default));
		EXPECT_TRUE(Child->Identical_InContainer(Object, Default));
	}
} // namespace

namespace
{
	// Follows one multicast delegate through its life: unbound, bound to two objects, one binding
	// removed, and finally the other object marked for destruction. Each broadcast uses a new
	// score, so the last score an object holds tells which broadcast reached it.
	TEST_F(CompileCheckTest, DynamicMulticastDelegatesCallTheirBindingsByName)
	{
		UCompileCheckBroadcaster* Sender = NewObject<UCompileCheckBroadcaster>();
		UCompileCheckBroadcaster* First = NewObject<UCompileCheckBroadcaster>();
		UCompileCheckBroadcaster* Second = NewObject<UCompileCheckBroadcaster>();
		EXPECT_FALSE(Sender->OnScoreChanged.IsBound());
		// Broadcasting without bindings is allowed and does nothing.
		Sender->OnScoreChanged.Broadcast(1, TEXT("nobody listens"));

		Sender->OnScoreChanged.AddDynamic(First, &UCompileCheckBroadcaster::HandleScore);
		Sender->OnScoreChanged.AddUniqueDynamic(Second, &UCompileCheckBroadcaster::HandleScore);
		// The same object and function are already bound, so this adds nothing and the list is
		// expected to hold two entries, not three.
		Sender->OnScoreChanged.AddUniqueDynamic(Second, &UCompileCheckBroadcaster::HandleScore);
		EXPECT_TRUE(Sender->OnScoreChanged.IsAlreadyBound(First, &UCompileCheckBroadcaster::HandleScore));
		EXPECT_EQ(Sender->OnScoreChanged.GetInvocationList().Num(), 2);
		Sender->OnScoreChanged.Broadcast(42, TEXT("goal"));
		EXPECT_EQ(First->LastScore, 42);
		EXPECT_EQ(First->LastReason, TEXT("goal"));
		// One call for one broadcast: the repeated AddUniqueDynamic did not make Second run twice.
		EXPECT_EQ(Second->Calls, 1);

		Sender->OnScoreChanged.RemoveDynamic(First, &UCompileCheckBroadcaster::HandleScore);
		EXPECT_FALSE(Sender->OnScoreChanged.IsAlreadyBound(First, &UCompileCheckBroadcaster::HandleScore));
		Sender->OnScoreChanged.Broadcast(7, TEXT("again"));
		// First keeps the 42 of the earlier broadcast because its binding is gone; only Second
		// receives the 7.
		EXPECT_EQ(First->LastScore, 42);
		EXPECT_EQ(Second->LastScore, 7);

		// A binding holds its object weakly: once the object is gone the binding calls nothing.
		Second->MarkPendingKill();
		// Second held the last binding, so with it unusable the delegate counts as unbound.
		EXPECT_FALSE(Sender->OnScoreChanged.IsBound());
		Sender->OnScoreChanged.Broadcast(9, TEXT("gone"));
		// The object is only marked and no collection has run, so its fields can still be read.
		// Staying at 7 shows that the 9 did not arrive.
		EXPECT_EQ(Second->LastScore, 7);

		Sender->OnPing.AddDynamic(First, &UCompileCheckBroadcaster::HandlePing);
		Sender->OnPing.Broadcast();
		// Two calls in total: one from the broadcast of 42 and one from this ping. The scores 7
		// and 9 came after First had been removed.
		EXPECT_EQ(First->Calls, 2);
	}

	// Single-cast delegates can hand a result back, either as a return value or through a
	// reference parameter; both routes are checked, along with the unbound state.
	TEST_F(CompileCheckTest, DynamicSingleCastDelegatesReturnAndWriteBack)
	{
		UCompileCheckBroadcaster* Target = NewObject<UCompileCheckBroadcaster>();
		FCompileCheckDoubler Doubler;
		EXPECT_FALSE(Doubler.IsBound());
		Doubler.BindDynamic(Target, &UCompileCheckBroadcaster::Double);
		EXPECT_TRUE(Doubler.IsBound());
		EXPECT_EQ(Doubler.Execute(21), 42);
		EXPECT_EQ(Doubler.GetFunctionName(), FName(TEXT("Double")));

		FCompileCheckCounter Counter;
		int32 Count = 5;
		// With nothing bound this reports false and must leave Count alone; the 6 expected after
		// the bound call would be off if it had changed.
		EXPECT_FALSE(Counter.ExecuteIfBound(Count));
		// Binds by the function's name instead of a member pointer, so the name has to be that of
		// a UFUNCTION on the object.
		Counter.BindUFunction(Target, TEXT("Increment"));
		EXPECT_TRUE(Counter.ExecuteIfBound(Count));
		EXPECT_EQ(Count, 6);
		Counter.Unbind();
		EXPECT_FALSE(Counter.IsBound());
	}

	// Checks what a delegate property knows about its signature, then takes bindings through text
	// in both directions: export, import by object name, and malformed input that must leave the
	// existing bindings in place.
	TEST_F(CompileCheckTest, DelegatePropertiesKnowTheirSignatureAndText)
	{
		UClass* Class = UCompileCheckBroadcaster::StaticClass();
		FMulticastDelegateProperty* OnScore = FindFProperty<FMulticastDelegateProperty>(Class, TEXT("OnScoreChanged"));
		ASSERT_NE(OnScore, nullptr);
		// Inline means that the list of bindings is stored in the property's value itself.
		EXPECT_TRUE(OnScore->IsA<FMulticastInlineDelegateProperty>());
		EXPECT_TRUE(VaroTest::HasAnyFlags(OnScore, CPF_BlueprintAssignable));
		EXPECT_EQ(OnScore->GetCPPType(), TEXT("FCompileCheckScoreChanged"));
		ASSERT_NE(OnScore->SignatureFunction, nullptr);
		// The signature function is named after the delegate type without its F, followed by a
		// fixed suffix.
		EXPECT_EQ(OnScore->SignatureFunction->GetName(), TEXT("CompileCheckScoreChanged__DelegateSignature"));
		EXPECT_TRUE(VaroTest::HasAllFlags(OnScore->SignatureFunction, FUNC_Delegate | FUNC_MulticastDelegate));
		// The comment above the DECLARE macro ends up on the signature function, as there is no
		// class to carry it.
		EXPECT_EQ(OnScore->SignatureFunction->GetMetaData(TEXT("ToolTip")), TEXT("Sent when the score changes."));
		// Parameters travel as one block of memory, so the C++ struct and the reflected function
		// have to agree on its size.
		EXPECT_EQ(OnScore->SignatureFunction->ParmsSize, sizeof(FCompileCheckScoreChanged::FHostParms));
		FDelegateProperty* Doubler = FindFProperty<FDelegateProperty>(Class, TEXT("Doubler"));
		ASSERT_NE(Doubler, nullptr);
		ASSERT_NE(Doubler->SignatureFunction, nullptr);
		EXPECT_TRUE(VaroTest::HasNoFlags(Doubler->SignatureFunction, FUNC_MulticastDelegate));

		// The objects get fixed names because the exported text refers to them by name and the
		// import looks them up the same way.
		UCompileCheckBroadcaster* Listener = NewObject<UCompileCheckBroadcaster>(GetTransientPackage(), UCompileCheckBroadcaster::StaticClass(), FName(TEXT("DelegateTextListener")));
		UCompileCheckBroadcaster* Sender = NewObject<UCompileCheckBroadcaster>(GetTransientPackage(), UCompileCheckBroadcaster::StaticClass(), FName(TEXT("DelegateTextSender")));
		FString Text;
		OnScore->ExportTextItem(Text, OnScore->ContainerPtrToValuePtr<void>(Sender), nullptr, Sender, PPF_None);
		EXPECT_EQ(Text, TEXT("()"));
		Sender->OnScoreChanged.AddDynamic(Listener, &UCompileCheckBroadcaster::HandleScore);
		Sender->OnScoreChanged.AddDynamic(Sender, &UCompileCheckBroadcaster::HandleScore);
		// ExportTextItem appends to the string it is given, so the earlier "()" has to be removed
		// first.
		Text.Empty();
		OnScore->ExportTextItem(Text, OnScore->ContainerPtrToValuePtr<void>(Sender), nullptr, Sender, PPF_None);
		// Bindings are written in the order they were added, each as object, dot and function.
		EXPECT_EQ(Text, TEXT("(DelegateTextListener.HandleScore,DelegateTextSender.HandleScore)"));

		// Back in through the same text: objects are found by name, "Function" alone is the parent's.
		UCompileCheckBroadcaster* Copy = NewObject<UCompileCheckBroadcaster>(GetTransientPackage(), UCompileCheckBroadcaster::StaticClass(), FName(TEXT("DelegateTextCopy")));
		void* CopyValue = OnScore->ContainerPtrToValuePtr<void>(Copy);
		// Copy is passed as the owner, so the bare HandleScore binds to Copy itself. The spaces
		// around both entries are accepted.
		ASSERT_NE(OnScore->ImportText(TEXT("( DelegateTextListener.HandleScore , HandleScore )"), CopyValue, PPF_None, Copy), nullptr);
		Copy->OnScoreChanged.Broadcast(3, TEXT("imported"));
		EXPECT_EQ(Listener->LastScore, 3);
		EXPECT_EQ(Copy->LastScore, 3);

		struct FBadCase
		{
			const TCHAR* Text;
		};
		const FBadCase BadCases[] = {
			{TEXT("DelegateTextListener.HandleScore")}, // no parentheses
			{TEXT("(DelegateTextListener.NoSuchFunction)")},
			{TEXT("(NoSuchObjectAnywhere.HandleScore)")},
			{TEXT("(DelegateTextListener.Double)")}, // wrong signature
			{TEXT("(DelegateTextListener.HandleScore")},
		};
		// CopyValue still holds the two bindings of the successful import. Each bad text must
		// return null and leave both in place, so the parser may not store anything before the
		// whole text has been accepted.
		for (const FBadCase& Case : BadCases)
		{
			SCOPED_TRACE(Case.Text);
			EXPECT_EQ(OnScore->ImportText(Case.Text, CopyValue, PPF_None, Copy), nullptr);
			EXPECT_EQ(Copy->OnScoreChanged.GetInvocationList().Num(), 2);
		}

		FString Single;
		Copy->Doubler.BindDynamic(Listener, &UCompileCheckBroadcaster::Double);
		Doubler->ExportTextItem(Single, Doubler->ContainerPtrToValuePtr<void>(Copy), nullptr, Copy, PPF_None);
		EXPECT_EQ(Single, TEXT("DelegateTextListener.Double"));
		// For a single-cast delegate "None" is valid text that clears the binding, so the import
		// succeeds and leaves the delegate unbound.
		ASSERT_NE(Doubler->ImportText(TEXT("None"), Doubler->ContainerPtrToValuePtr<void>(Copy), PPF_None, Copy), nullptr);
		EXPECT_FALSE(Copy->Doubler.IsBound());
	}
} // namespace

namespace
{
	// Returns the text of one property's value inside Container, always starting from an empty
	// string because the export appends.
	FString ExportOf(const FProperty* Property, const void* Container, const void* DefaultContainer = nullptr)
	{
		FString Text;
		// A null default has to be passed on as null. Sending it through ContainerPtrToValuePtr
		// would add the property's offset and give a non-null pointer to nowhere.
		Property->ExportTextItem(Text, Property->ContainerPtrToValuePtr<void>(Container),
			DefaultContainer ? Property->ContainerPtrToValuePtr<void>(DefaultContainer) : nullptr, nullptr, PPF_None);
		return Text;
	}

	// Reduces ImportText's end position to success or failure. No owner object is passed, so it
	// suits values that do not need one to resolve names.
	bool ImportInto(const FProperty* Property, const TCHAR* Text, void* Container)
	{
		return Property->ImportText(Text, Property->ContainerPtrToValuePtr<void>(Container), PPF_None, nullptr) != nullptr;
	}

	// Looks at maps and sets first through their inner properties and type names, then through the
	// script helpers, which must act on the same memory as the C++ containers.
	TEST_F(CompileCheckTest, MapsAndSetsAreReflectedWithTheirInnerProperties)
	{
		UScriptStruct* Struct = FCompileCheckContainers::StaticStruct();
		FMapProperty* Scores = FindFProperty<FMapProperty>(Struct, TEXT("Scores"));
		FSetProperty* Tags = FindFProperty<FSetProperty>(Struct, TEXT("Tags"));
		ASSERT_NE(Scores, nullptr);
		ASSERT_NE(Tags, nullptr);
		EXPECT_TRUE(Scores->KeyProp->IsA<FNameProperty>());
		EXPECT_TRUE(Scores->ValueProp->IsA<FIntProperty>());
		// The inner key property takes the map's name plus "_Key".
		EXPECT_EQ(Scores->KeyProp->GetName(), TEXT("Scores_Key"));
		EXPECT_TRUE(Tags->ElementProp->IsA<FNameProperty>());
		FString Extended;
		// The type comes back in two parts: the template's name as the result and its arguments
		// through the out string.
		EXPECT_EQ(Scores->GetCPPType(&Extended), TEXT("TMap"));
		EXPECT_EQ(Extended, TEXT("<FName, int32>"));
		EXPECT_EQ(Tags->GetCPPType(&Extended), TEXT("TSet"));
		// Extended still held the map's arguments, so this also shows that the out string is
		// replaced, not appended to.
		EXPECT_EQ(Extended, TEXT("<FName>"));
		FMapProperty* Entries = FindFProperty<FMapProperty>(Struct, TEXT("Entries"));
		ASSERT_NE(Entries, nullptr);
		EXPECT_EQ(CastField<FStructProperty>(Entries->ValueProp)->Struct, FCompileCheckData::StaticStruct());
		FWeakObjectProperty* Weak = FindFProperty<FWeakObjectProperty>(Struct, TEXT("Weak"));
		ASSERT_NE(Weak, nullptr);
		EXPECT_EQ(Weak->GetCPPType(), TEXT("TWeakObjectPtr<UObject>"));

		// The helpers reach the C++ containers.
		FCompileCheckContainers Value;
		// The helper works directly on Value.Scores and takes keys and values as untyped pointers,
		// so what they point at has to match KeyProp and ValueProp.
		FScriptMapHelper_InContainer Map(Scores, &Value);
		const FName Alpha(TEXT("Alpha"));
		const int32 Ten = 10;
		Map.AddPair(&Alpha, &Ten);
		EXPECT_EQ(Value.Scores.FindRef(Alpha), 10);
		// The helper returns raw bytes; the cast to int32 holds because ValueProp was checked to
		// be an int property.
		EXPECT_EQ(*reinterpret_cast<int32*>(Map.FindValueFromHash(&Alpha)), 10);
		EXPECT_TRUE(Map.RemovePair(&Alpha));
		EXPECT_EQ(Value.Scores.Num(), 0);
		FScriptSetHelper_InContainer Set(Tags, &Value);
		Set.AddElement(&Alpha);
		// Adding an equal element again leaves the set at one entry.
		Set.AddElement(&Alpha);
		EXPECT_EQ(Value.Tags.Num(), 1);
		EXPECT_NE(Set.FindElementIndex(&Alpha), INDEX_NONE);
	}

	// Fixes the text form of maps and sets: how they are written, that the text reads back to an
	// equal value, which loose or broken texts are accepted or refused, and that equality ignores
	// order.
	TEST_F(CompileCheckTest, MapAndSetTextFollowsTheEngineSyntax)
	{
		UScriptStruct* Struct = FCompileCheckContainers::StaticStruct();
		const FProperty* Scores = Struct->FindPropertyByName(TEXT("Scores"));
		const FProperty* Entries = Struct->FindPropertyByName(TEXT("Entries"));
		const FProperty* Tags = Struct->FindPropertyByName(TEXT("Tags"));
		const FProperty* Ids = Struct->FindPropertyByName(TEXT("Ids"));

		FCompileCheckContainers Value;
		EXPECT_EQ(ExportOf(Scores, &Value), TEXT("()"));
		Value.Scores.Add(TEXT("Alpha"), 1);
		Value.Scores.Add(TEXT("Beta"), 2);
		Value.Tags.Add(TEXT("A"));
		Value.Tags.Add(TEXT("B"));
		Value.Ids.Add(3);
		Value.Ids.Add(1);
		FCompileCheckData Entry;
		Entry.Hp = 5;
		Value.Entries.Add(TEXT("first"), Entry);
		// Each pair has its own parentheses inside the outer ones; names are quoted and numbers
		// are not.
		EXPECT_EQ(ExportOf(Scores, &Value), TEXT("((\"Alpha\", 1),(\"Beta\", 2))"));
		EXPECT_EQ(ExportOf(Tags, &Value), TEXT("(\"A\",\"B\")"));
		// Elements come out in the order they were added, 3 before 1, and are not sorted.
		EXPECT_EQ(ExportOf(Ids, &Value), TEXT("(3,1)"));
		// A struct value writes only the members that differ from the struct's defaults.
		EXPECT_EQ(ExportOf(Entries, &Value), TEXT("((\"first\", (Hp=5)))"));

		// Round trip, then the engine's import rules.
		FCompileCheckContainers Copy;
		// All four imports share one Copy, each filling its own member. Equality is checked on the
		// value and again on the text, so a difference that one of them overlooks can still show
		// in the other.
		for (const FProperty* Property : {Scores, Entries, Tags, Ids})
		{
			SCOPED_TRACE(*Property->GetName());
			ASSERT_TRUE(ImportInto(Property, *ExportOf(Property, &Value), &Copy));
			EXPECT_TRUE(Property->Identical_InContainer(&Copy, &Value));
			EXPECT_EQ(ExportOf(Property, &Copy), ExportOf(Property, &Value));
		}
		struct FImportCase
		{
			const FProperty* Property;
			const TCHAR* Text;
			bool bSucceeds;
			const TCHAR* Expected; // the value's text afterwards
		};
		// The rows mix loose but valid text, repeated keys or elements, and broken syntax. In
		// "((A, 1),(B, x))" the first pair is fine, but x is no number, so the whole import fails
		// and the pair for A is dropped with it.
		const FImportCase Cases[] = {
			{Scores, TEXT(" ( ( Alpha , 7 ) , ( \"Gamma\",3 ) ) "), true, TEXT("((\"Alpha\", 7),(\"Gamma\", 3))")},
			{Scores, TEXT("((A, 1),(A, 2))"), true, TEXT("((\"A\", 1))")}, // a repeated key: the first wins
			{Scores, TEXT("()"), true, TEXT("()")},
			{Scores, TEXT("((A, 1),(B, x))"), false, TEXT("()")}, // an error leaves the map empty
			{Scores, TEXT("((A 1))"), false, TEXT("()")},
			{Scores, TEXT("(A, 1)"), false, TEXT("()")},
			{Scores, TEXT("((A, 1)"), false, TEXT("()")},
			{Scores, TEXT("A"), false, TEXT("()")},
			{Ids, TEXT("(1, 2, 1, 3)"), true, TEXT("(1,2,3)")}, // duplicates are ignored
			{Ids, TEXT("(1,,2)"), false, TEXT("()")},
			{Ids, TEXT("(1,2"), false, TEXT("()")},
			{Tags, TEXT("(\"X\", Y)"), true, TEXT("(\"X\",\"Y\")")},
		};
		for (const FImportCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Text);
			// Target starts as a full copy of Value, so "()" after a failed import shows that the
			// old content was removed, not merely that nothing was added.
			FCompileCheckContainers Target = Value;
			EXPECT_EQ(ImportInto(Case.Property, Case.Text, &Target), Case.bSucceeds);
			EXPECT_EQ(ExportOf(Case.Property, &Target), Case.Expected);
		}

		// Maps and sets compare by content, not by order.
		FCompileCheckContainers Reordered;
		Reordered.Scores.Add(TEXT("Beta"), 2);
		Reordered.Scores.Add(TEXT("Alpha"), 1);
		Reordered.Ids.Add(1);
		Reordered.Ids.Add(3);
		EXPECT_TRUE(Scores->Identical_InContainer(&Reordered, &Value));
		EXPECT_TRUE(Ids->Identical_InContainer(&Reordered, &Value));
		// Adding an existing key replaces its value, so Beta goes from 2 to 4 and the count stays
		// at 2: one differing value is enough to make the maps unequal.
		Reordered.Scores.Add(TEXT("Beta"), 4);
		EXPECT_FALSE(Scores->Identical_InContainer(&Reordered, &Value));
	}

	// A weak reference shares its text form with a hard one, but stops yielding its object as soon
	// as that object is marked for destruction.
	TEST_F(CompileCheckTest, WeakReferencesWriteAsHardOnesAndLetGo)
	{
		UScriptStruct* Struct = FCompileCheckContainers::StaticStruct();
		const FProperty* Weak = Struct->FindPropertyByName(TEXT("Weak"));
		const FProperty* Hard = Struct->FindPropertyByName(TEXT("Hard"));
		UCompileCheckBroadcaster* Target = NewObject<UCompileCheckBroadcaster>();
		FCompileCheckContainers Value;
		EXPECT_EQ(ExportOf(Weak, &Value), TEXT("None"));
		Value.Weak = Target;
		Value.Hard = Target;
		EXPECT_EQ(ExportOf(Weak, &Value), ExportOf(Hard, &Value));

		FCompileCheckContainers Copy;
		// Text exported from the hard reference is read into the weak one, which shows that the
		// two forms are interchangeable.
		ASSERT_TRUE(ImportInto(Weak, *ExportOf(Hard, &Value), &Copy));
		EXPECT_EQ(Copy.Weak.Get(), Target);
		EXPECT_TRUE(Weak->Identical_InContainer(&Copy, &Value));

		// Once the object is on its way out the weak reference yields nothing; the text says None.
		Target->MarkPendingKill();
		// Nothing has written to Copy.Weak and no collection has run; the weak pointer checks the
		// object's state each time it is asked.
		EXPECT_EQ(Copy.Weak.Get(), nullptr);
		EXPECT_EQ(ExportOf(Weak, &Copy), TEXT("None"));
	}
} // namespace

namespace
{
	// Sets up one object that goes and one that stays in every kind of reference Holder has, runs
	// a collection, and checks what is left in each container.
	TEST_F(CompileCheckTest, CollectionClearsReferencesInsideMapsSetsAndWeakPointers)
	{
		UCompileCheckBroadcaster* Holder = NewObject<UCompileCheckBroadcaster>();
		UCompileCheckBroadcaster* Doomed = NewObject<UCompileCheckBroadcaster>();
		UCompileCheckBroadcaster* Kept = NewObject<UCompileCheckBroadcaster>();
		// Local pointers do not keep objects alive, so Holder and Kept are rooted to survive the
		// collection.
		Holder->AddToRoot();
		Kept->AddToRoot();
		Holder->Named.Add(TEXT("Doomed"), Doomed);
		Holder->Named.Add(TEXT("Kept"), Kept);
		Holder->Counts.Add(Doomed, 1);
		Holder->Counts.Add(Kept, 2);
		Holder->Seen.Add(Doomed);
		Holder->Seen.Add(Kept);
		Holder->Watched = Doomed;

		// Needed because Holder's references would otherwise keep Doomed alive; the mark lets the
		// collector clear them and destroy the object.
		Doomed->MarkPendingKill();
		CollectGarbage(RF_NoFlags);

		// Values are nulled; a key or element that referred to the object leaves its container.
		ASSERT_EQ(Holder->Named.Num(), 2);
		// FindRef also returns null for a missing key, so it is the count of 2 above that shows
		// the entry is still there with a null value.
		EXPECT_EQ(Holder->Named.FindRef(TEXT("Doomed")), nullptr);
		EXPECT_EQ(Holder->Named.FindRef(TEXT("Kept")), Kept);
		ASSERT_EQ(Holder->Counts.Num(), 1);
		// Finding Kept after the other entry has gone shows that lookup by key still works in the
		// changed map.
		EXPECT_EQ(Holder->Counts.FindRef(Kept), 2);
		ASSERT_EQ(Holder->Seen.Num(), 1);
		EXPECT_TRUE(Holder->Seen.Contains(Kept));
		// This is stricter than Get returning null: a stale pointer would pass that test, but here
		// the collector must have reset the pointer itself.
		EXPECT_TRUE(Holder->Watched.IsExplicitlyNull());
		// Unrooted again so that a later collection can free both objects.
		Holder->RemoveFromRoot();
		Kept->RemoveFromRoot();
	}
} // namespace

namespace
{
	// A soft reference is written as a path without class or quotes. The test reads several
	// spellings of such a path, including ones whose object does not exist, and checks that
	// refused text leaves the previous value untouched.
	TEST_F(CompileCheckTest, SoftReferencesAreBarePathsThatOutliveTheirObjects)
	{
		UScriptStruct* Struct = FCompileCheckContainers::StaticStruct();
		FSoftObjectProperty* Soft = FindFProperty<FSoftObjectProperty>(Struct, TEXT("Soft"));
		FSoftClassProperty* SoftClass = FindFProperty<FSoftClassProperty>(Struct, TEXT("SoftClass"));
		ASSERT_NE(Soft, nullptr);
		ASSERT_NE(SoftClass, nullptr);
		EXPECT_EQ(Soft->GetCPPType(), TEXT("TSoftObjectPtr<UObject>"));
		EXPECT_EQ(SoftClass->GetCPPType(), TEXT("TSoftClassPtr<UObject>"));

		UCompileCheckBroadcaster* Target =
			NewObject<UCompileCheckBroadcaster>(GetTransientPackage(), UCompileCheckBroadcaster::StaticClass(), FName(TEXT("SoftTarget")));
		// Taken from the live object, so the expected texts below do not depend on the name of the
		// transient package.
		const FString TargetPath = Target->GetPathName();
		FCompileCheckContainers Value;
		EXPECT_EQ(ExportOf(Soft, &Value), TEXT("None"));
		Value.Soft = Target;
		EXPECT_EQ(ExportOf(Soft, &Value), TargetPath);
		EXPECT_EQ(Value.Soft.Get(), Target);
		Value.SoftClass = UCompileCheckBroadcaster::StaticClass();
		EXPECT_EQ(ExportOf(SoftClass, &Value), UCompileCheckBroadcaster::StaticClass()->GetPathName());
		EXPECT_EQ(Value.SoftClass.Get(), UCompileCheckBroadcaster::StaticClass());

		struct FImportCase
		{
			const FProperty* Property;
			// Owns its text, because several rows are put together from TargetPath at run time and
			// a bare pointer would outlive the temporary string.
			FString Text;
			bool bSucceeds;
			FString Expected; // the value's text afterwards ("" = unchanged)
		};
		const FString Quoted = TEXT("\"") + TargetPath + TEXT("\"");
		// The first four rows spell one path in different ways, bare, quoted, and behind a class
		// name with or without inner quotes, and all come out bare. Paths to missing assets
		// succeed, as only their form is checked; a missing leading slash or closing quote is an
		// error.
		const FImportCase Cases[] = {
			{Soft, TargetPath, true, TargetPath},
			{Soft, Quoted, true, TargetPath},
			{Soft, TEXT("CompileCheckBroadcaster'") + TargetPath + TEXT("'"), true, TargetPath},
			{Soft, TEXT("CompileCheckBroadcaster'") + Quoted + TEXT("'"), true, TargetPath},
			{Soft, TEXT("/Game/Meshes/SM_Missing.SM_Missing"), true, TEXT("/Game/Meshes/SM_Missing.SM_Missing")},
			{Soft, TEXT("/Game/Map.Map:PersistentLevel.Actor_1"), true, TEXT("/Game/Map.Map:PersistentLevel.Actor_1")},
			{Soft, TEXT("None"), true, TEXT("None")},
			{Soft, TEXT("Game/NoLeadingSlash.Asset"), false, TEXT("")},
			{Soft, TEXT("\"/Game/Unclosed.Unclosed"), false, TEXT("")},
			{Soft, TEXT("Class'/Game/Unclosed.Unclosed"), false, TEXT("")},
			// A class reference refuses an existing object that is no class.
			{SoftClass, TargetPath, false, TEXT("")},
			{SoftClass, TEXT("/Game/BP/BP_Square.BP_Square_C"), true, TEXT("/Game/BP/BP_Square.BP_Square_C")},
		};
		for (const FImportCase& Case : Cases)
		{
			SCOPED_TRACE(*Case.Text);
			// Both soft members are already set here, so a refused text must leave the earlier
			// path in place. Maps and sets behave differently: a failed import empties them.
			FCompileCheckContainers Target2 = Value;
			const FString Before = ExportOf(Case.Property, &Target2);
			EXPECT_EQ(ImportInto(Case.Property, *Case.Text, &Target2), Case.bSucceeds);
			EXPECT_EQ(ExportOf(Case.Property, &Target2), Case.Expected.IsEmpty() ? Before : Case.Expected);
		}

		FCompileCheckContainers Missing;
		ASSERT_TRUE(ImportInto(Soft, TEXT("/Game/Meshes/SM_Missing.SM_Missing"), &Missing));
		// Pending means that a path is stored but no object is currently found for it, unlike a
		// null reference.
		EXPECT_TRUE(Missing.Soft.IsPending());
		// The path is split at the dot: the asset name follows it and the package name comes
		// before it.
		EXPECT_EQ(Missing.Soft.GetAssetName(), TEXT("SM_Missing"));
		EXPECT_EQ(Missing.Soft.GetLongPackageName(), TEXT("/Game/Meshes/SM_Missing"));
		EXPECT_TRUE(Soft->Identical_InContainer(&Missing, &Missing));
		// Neither comparison needs a loaded object, since soft references are compared by path.
		EXPECT_FALSE(Soft->Identical_InContainer(&Missing, &Value));
	}

	// Shows the difference from a weak pointer: after the collection the object is gone, but the
	// reference still knows where it was.
	TEST_F(CompileCheckTest, CollectionKeepsTheSoftPathAndDropsTheObject)
	{
		UCompileCheckBroadcaster* Holder = NewObject<UCompileCheckBroadcaster>();
		Holder->AddToRoot();
		UCompileCheckBroadcaster* Target =
			NewObject<UCompileCheckBroadcaster>(GetTransientPackage(), UCompileCheckBroadcaster::StaticClass(), FName(TEXT("SoftGone")));
		// Saved before the collection, because Target must not be dereferenced afterwards.
		const FString Path = Target->GetPathName();
		Holder->SoftTarget = Target;
		Target->MarkPendingKill();
		CollectGarbage(RF_NoFlags);
		EXPECT_EQ(Holder->SoftTarget.Get(), nullptr);
		// A reset reference would be null rather than pending, so this confirms that the path was
		// kept.
		EXPECT_TRUE(Holder->SoftTarget.IsPending());
		EXPECT_EQ(Holder->SoftTarget.ToString(), Path);
		Holder->RemoveFromRoot();
	}
} // namespace

namespace
{
	// Binds native delegates, not the dynamic kind, to reflected functions by name, and checks
	// return values, write-back, payloads, multicast and the weak hold on the object.
	TEST_F(CompileCheckTest, DelegatesBoundToUFunctionsCallThemByName)
	{
		UCompileCheckBroadcaster* Target = NewObject<UCompileCheckBroadcaster>();
		TDelegate<int32(int32)> Doubler = TDelegate<int32(int32)>::CreateUFunction(Target, TEXT("Double"));
		ASSERT_TRUE(Doubler.IsBound());
		EXPECT_EQ(Doubler.Execute(21), 42);

		TDelegate<void(int32&)> Counter;
		Counter.BindUFunction(Target, TEXT("Increment"));
		int32 Count = 1;
		Counter.Execute(Count);
		EXPECT_EQ(Count, 2) << "a non-const reference parameter is written back";

		// Payload values follow the call's own parameters.
		TDelegate<void(int32)> WithReason = TDelegate<void(int32)>::CreateUFunction(Target, TEXT("HandleScore"), FString(TEXT("payload")));
		// HandleScore receives the 5 from this call as its first argument and the stored "payload"
		// as its second.
		WithReason.Execute(5);
		EXPECT_EQ(Target->LastScore, 5);
		EXPECT_EQ(Target->LastReason, TEXT("payload"));

		TMulticastDelegate<void()> Pings;
		Pings.AddUFunction(Target, TEXT("HandlePing"));
		// HandleScore above has already raised Calls, so the ping is measured against the current
		// count instead of zero.
		const int32 CallsBefore = Target->Calls;
		Pings.Broadcast();
		EXPECT_EQ(Target->Calls, CallsBefore + 1);

		// The object is held weakly.
		Target->MarkPendingKill();
		// Both delegates were bound to the same object, so neither may call it any more;
		// ExecuteIfBound reports false instead of running HandleScore.
		EXPECT_FALSE(Doubler.IsBound());
		EXPECT_FALSE(WithReason.ExecuteIfBound(1));
	}
} // namespace
