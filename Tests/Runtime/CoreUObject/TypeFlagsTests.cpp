// Flags the object system derives when it makes the types: instanced references along structs,
// arrays and classes, inherited class flags and config names, function flags, and the property
// flags a C++ type implies.
#include "TestTypes/ReflectionTestTypes.h"

#include "UObject/Class.h"
#include "Host/CodeGen.h"
#include "UObject/UnrealType.h"
#include "ObjectFlags.h"

#include <gtest/gtest.h>

namespace
{
	// Looks the property up by its reflected name, going through an FName built from the text. The
	// table test checks the result for null, but the EditInline test dereferences it straight
	// away, so names passed there must exist on the owner.
	FProperty* PropertyOf(const UStruct* Owner, const TCHAR* Name)
	{
		return Owner->FindPropertyByName(FName(Name));
	}

	// One expectation about one property. Bits in Required must be set and bits in Forbidden must
	// be clear; a bit named in neither mask is left unchecked, so a row states just the flags that
	// matter to its case.
	struct FPropertyFlagsRow
	{
		const TCHAR* Label;
		// A function pointer rather than a UStruct*, because the table sits at namespace scope and
		// is initialised before main. The class or struct is asked for when the test body calls
		// Owner(), not during static initialisation.
		UStruct* (*Owner)();
		const TCHAR* Name;
		bool bInner; // check the array's element property
		uint64 Required;
		uint64 Forbidden;
	};

	// These wrappers give classes and script structs the same UStruct* signature, so both kinds of
	// owner fit the Owner column.
	UStruct* BaseObject() { return UTestBaseObject::StaticClass(); }
	UStruct* Holder() { return FTestHolder::StaticStruct(); }
	UStruct* Nested() { return FTestNested::StaticStruct(); }

	// The four flags expected together on simple values such as int32, bool, FName and class
	// pointers. FString lacks two of them and FText three, so their rows spell out the masks
	// instead.
	constexpr uint64 PlainValue = CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash;
	// Both bits are expected on the reference itself. A property that merely holds such a
	// reference further down carries CPF_ContainsInstancedReference instead.
	constexpr uint64 Instanced = CPF_InstancedReference | CPF_ExportObject;

	// The longest chain runs from UTestBaseObject::Nested through FTestNested::Holder to
	// FTestHolder::Part, the pointer itself. The Nested row therefore passes only if the flag
	// travels up through two structs, not just one.
	const FPropertyFlagsRow PropertyFlagsRows[] = {
		// A pointer to a DefaultToInstanced class is an instanced reference...
		{TEXT("component pointer"), &BaseObject, TEXT("Component"), false, Instanced | CPF_EditConst, CPF_ContainsInstancedReference},
		{TEXT("component pointer in a struct"), &Holder, TEXT("Part"), false, Instanced, 0},
		// ...a struct holding one contains one, and so does any property of that struct type...
		{TEXT("struct holding a component"), &Nested, TEXT("Holder"), false, CPF_ContainsInstancedReference, CPF_InstancedReference},
		{TEXT("struct holding that struct"), &BaseObject, TEXT("Nested"), false, CPF_ContainsInstancedReference, CPF_InstancedReference},
		// ...and an array of them contains them while its elements are them.
		{TEXT("array of components"), &BaseObject, TEXT("Parts"), false, CPF_ContainsInstancedReference, CPF_InstancedReference},
		{TEXT("array of components, element"), &BaseObject, TEXT("Parts"), true, Instanced, CPF_Edit}, // Edit is not propagated
		{TEXT("array of plain objects"), &BaseObject, TEXT("Refs"), false, CPF_ZeroConstructor, CPF_ContainsInstancedReference},
		{TEXT("struct without references"), &BaseObject, TEXT("Pair"), false, 0, CPF_ContainsInstancedReference | CPF_IsPlainOldData},
		// Flags the C++ type implies, on top of the generated ones.
		{TEXT("int32"), &BaseObject, TEXT("Health"), false, PlainValue | CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic, 0},
		{TEXT("bool"), &BaseObject, TEXT("bIsActive"), false, PlainValue, 0},
		{TEXT("enum class"), &BaseObject, TEXT("Kind"), false, PlainValue, 0},
		{TEXT("FString"), &BaseObject, TEXT("Title"), false, CPF_ZeroConstructor | CPF_HasGetValueTypeHash, CPF_IsPlainOldData | CPF_NoDestructor},
		{TEXT("FName"), &BaseObject, TEXT("Tag"), false, PlainValue, 0},
		{TEXT("FText"), &BaseObject, TEXT("Caption"), false, 0, CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor},
		{TEXT("TSubclassOf"), &BaseObject, TEXT("SpawnClass"), false, CPF_UObjectWrapper | PlainValue, 0},
		{TEXT("UClass*"), &BaseObject, TEXT("AnyClass"), false, PlainValue, CPF_UObjectWrapper},
		{TEXT("FVector (zero-constructed)"), &BaseObject, TEXT("Location"), false, CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor, 0},
		{TEXT("FTransform (identity)"), &BaseObject, TEXT("Transform"), false, CPF_IsPlainOldData | CPF_NoDestructor, CPF_ZeroConstructor},
	};
} // namespace

// Walks the table and compares the flags of each live property with its two masks. A missing
// property ends the test at once, since nothing after it could be read, while a wrong flag is
// recorded and the remaining rows still run.
TEST(CoreUObjectTypeFlagsTest, PropertyFlagsAreDerivedFromTypes)
{
	for (const FPropertyFlagsRow& Row : PropertyFlagsRows)
	{
		SCOPED_TRACE(Row.Label);
		FProperty* Property = PropertyOf(Row.Owner(), Row.Name);
		ASSERT_NE(Property, nullptr);
		// For the Parts element row, Property is switched from the array to its Inner property, so
		// the same two checks below serve both the container and its element.
		if (Row.bInner)
		{
			FArrayProperty* Array = CastField<FArrayProperty>(Property);
			ASSERT_NE(Array, nullptr);
			Property = Array->Inner;
		}
		EXPECT_TRUE(VaroTest::HasAllFlags(VaroTest::FlagsOf(Property), VaroTest::PropertyFlags(Row.Required)));
		EXPECT_TRUE(VaroTest::HasNoFlags(VaroTest::FlagsOf(Property), VaroTest::PropertyFlags(Row.Forbidden)));
	}
}

// EditInline is metadata, not a flag, so it needs its own test. It is expected where the declared
// property is an instanced pointer or an array of them; Nested and Refs show that containing one
// indirectly, or pointing to plain UObjects, is not enough.
TEST(CoreUObjectTypeFlagsTest, InstancedReferencesGetEditInlineOnTheDeclaredProperty)
{
	EXPECT_TRUE(PropertyOf(BaseObject(), TEXT("Component"))->GetBoolMetaData(TEXT("EditInline")));
	EXPECT_TRUE(PropertyOf(BaseObject(), TEXT("Parts"))->GetBoolMetaData(TEXT("EditInline")));
	EXPECT_TRUE(PropertyOf(Holder(), TEXT("Part"))->GetBoolMetaData(TEXT("EditInline")));
	// Not on the element, nor on properties that merely contain instanced references.
	EXPECT_FALSE(CastField<FArrayProperty>(PropertyOf(BaseObject(), TEXT("Parts")))->Inner->HasMetaData(TEXT("EditInline")));
	EXPECT_FALSE(PropertyOf(BaseObject(), TEXT("Nested"))->HasMetaData(TEXT("EditInline")));
	EXPECT_FALSE(PropertyOf(BaseObject(), TEXT("Refs"))->HasMetaData(TEXT("EditInline")));
}

// The same required and forbidden scheme applied to whole structs. FTestNested has no pointer of
// its own, so its row checks that STRUCT_HasInstancedReference is taken over from the struct it
// holds.
TEST(CoreUObjectTypeFlagsTest, StructFlags)
{
	struct FRow
	{
		const TCHAR* Label;
		UScriptStruct* Struct;
		uint32 Required;
		uint32 Forbidden;
	};
	// Being plain old data and being zero-constructed are separate properties here: FTestPlain
	// must have the first and lack the second, while FVector must have STRUCT_ZeroConstructor and
	// FTransform must not, as its identity value is not all zero bits.
	const FRow Rows[] = {
		{TEXT("holder of a component"), FTestHolder::StaticStruct(), STRUCT_HasInstancedReference | STRUCT_Native, 0},
		{TEXT("holder of the holder"), FTestNested::StaticStruct(), STRUCT_HasInstancedReference, 0},
		{TEXT("pair (string and array members)"), FTestPair::StaticStruct(), STRUCT_Native | STRUCT_CopyNative,
			STRUCT_HasInstancedReference | STRUCT_IsPlainOldData | STRUCT_NoDestructor},
		{TEXT("plain data"), FTestPlain::StaticStruct(), STRUCT_IsPlainOldData | STRUCT_NoDestructor,
			STRUCT_ZeroConstructor | STRUCT_CopyNative},
		{TEXT("FVector"), TBaseStructure<FVector>::Get(), STRUCT_Atomic | STRUCT_Immutable | STRUCT_ZeroConstructor, 0},
		{TEXT("FTransform"), TBaseStructure<FTransform>::Get(), STRUCT_Atomic | STRUCT_Immutable, STRUCT_ZeroConstructor},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		EXPECT_TRUE(VaroTest::HasAllFlags(VaroTest::FlagsOf(Row.Struct), VaroTest::StructFlags(Row.Required)));
		EXPECT_TRUE(VaroTest::HasNoFlags(VaroTest::FlagsOf(Row.Struct), VaroTest::StructFlags(Row.Forbidden)));
	}
}

// Pairs each base class with a derived one to tell inherited flags from those that stop at the
// class declaring them. UTestDerivedObject has no specifiers, so its config flag and name can only
// come from UTestBaseObject.
TEST(CoreUObjectTypeFlagsTest, ClassFlagsAndConfigNames)
{
	struct FRow
	{
		const TCHAR* Label;
		UClass* Class;
		uint32 Required;
		uint32 Forbidden;
		const TCHAR* ConfigName; // null: None
	};
	const FRow Rows[] = {
		{TEXT("component"), UTestComponent::StaticClass(),
			CLASS_DefaultToInstanced | CLASS_EditInlineNew | CLASS_Native | CLASS_Constructed, CLASS_Intrinsic | CLASS_Config, nullptr},
		// DefaultToInstanced is inherited, EditInlineNew is not.
		{TEXT("derived component"), UTestSubComponent::StaticClass(), CLASS_DefaultToInstanced, CLASS_EditInlineNew, nullptr},
		// config=Varo: the flag and the name; instanced properties of its own.
		{TEXT("config class"), UTestBaseObject::StaticClass(), CLASS_Config | CLASS_HasInstancedReference, 0, TEXT("Varo")},
		// Both inherited by a class without specifiers.
		{TEXT("derived config class"), UTestDerivedObject::StaticClass(), CLASS_Config | CLASS_HasInstancedReference, 0, TEXT("Varo")},
		{TEXT("class without config"), UTestPlainObject::StaticClass(), CLASS_Native, CLASS_Config | CLASS_HasInstancedReference, nullptr},
		{TEXT("abstract class"), UTestAbstractObject::StaticClass(), CLASS_Abstract, 0, nullptr},
		{TEXT("UObject"), UObject::StaticClass(), CLASS_Native | CLASS_Intrinsic, CLASS_Abstract, nullptr},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Label);
		EXPECT_TRUE(VaroTest::HasAllFlags(VaroTest::FlagsOf(Row.Class), VaroTest::ClassFlags(Row.Required)));
		EXPECT_TRUE(VaroTest::HasNoFlags(VaroTest::FlagsOf(Row.Class), VaroTest::ClassFlags(Row.Forbidden)));
		// A null ConfigName is an expectation too: the class must then report None, and the actual
		// name is printed if it does not.
		if (Row.ConfigName)
		{
			EXPECT_STREQ(*Row.Class->ClassConfigName.ToString(), Row.ConfigName);
		}
		else
		{
			EXPECT_TRUE(Row.Class->ClassConfigName.IsNone()) << *Row.Class->ClassConfigName.ToString();
		}
	}
	EXPECT_STREQ(UTestBaseObject::StaticConfigName(), TEXT("Varo"));
}

TEST(CoreUObjectTypeFlagsTest, FunctionFlagsAndLayout)
{
	struct FRow
	{
		const TCHAR* Name;
		uint32 Required;
		uint32 Forbidden;
		int32 NumParms;
		bool bHasReturnValue;
	};
	// NumParms counts the return value as a parameter: Compute has Input and ReturnValue, giving
	// 2, and Twice has Value, Factor and ReturnValue, giving 3. Notify also gives 2, but from Code
	// and OutMessage, with no return value.
	const FRow Rows[] = {
		// A return value is an out parameter.
		{TEXT("Compute"), FUNC_Native | FUNC_Event | FUNC_BlueprintEvent | FUNC_HasOutParms, FUNC_HasDefaults | FUNC_Final, 2, true},
		{TEXT("Notify"), FUNC_Event | FUNC_BlueprintEvent | FUNC_HasOutParms, FUNC_Native, 2, false},
		{TEXT("Reset"), FUNC_Native | FUNC_Final, FUNC_HasOutParms | FUNC_HasDefaults, 0, false},
		// CPP_Default_ metadata means defaults.
		{TEXT("Twice"), FUNC_Static | FUNC_HasDefaults | FUNC_HasOutParms, 0, 3, true},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		UFunction* Function = UTestBaseObject::StaticClass()->FindFunctionByName(FName(Row.Name));
		ASSERT_NE(Function, nullptr);
		EXPECT_TRUE(VaroTest::HasAllFlags(Function, EFunctionFlags(Row.Required)));
		EXPECT_TRUE(VaroTest::HasNoFlags(Function, EFunctionFlags(Row.Forbidden)));
		EXPECT_EQ(Function->NumParms, Row.NumParms);
		FProperty* ReturnProperty = Function->GetReturnProperty();
		EXPECT_EQ(ReturnProperty != nullptr, Row.bHasReturnValue);
		if (ReturnProperty)
		{
			// The offset cached on the function must agree with the one held by the return
			// property.
			EXPECT_EQ(Function->ReturnValueOffset, ReturnProperty->GetOffset_ForUFunction());
			EXPECT_STREQ(*ReturnProperty->GetName(), TEXT("ReturnValue"));
		}
		else
		{
			// Offset 0 is a valid place for a return value, so the largest uint16, 65535, marks a
			// function without one.
			EXPECT_EQ(Function->ReturnValueOffset, MAX_uint16);
		}
		EXPECT_EQ(Function->GetOwnerClass(), UTestBaseObject::StaticClass());
	}
	// Compute's parameter block is Input followed by ReturnValue, two int32 values without
	// padding: 2 * 4 = 8 bytes.
	EXPECT_EQ(UTestBaseObject::StaticClass()->FindFunctionByName(TEXT("Compute"))->ParmsSize, 2 * sizeof(int32));
}
