// Properties: iteration order, the property class each C++ type gets, its C++ type text, casts,
// and reaching values inside a container.
#include "ObjectTestFixture.h"
#include "TestTypes/ReflectionTestTypes.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	// Collects names in the order the iterator visits them, so comparing the result checks the
	// order as well as the contents. Super decides whether the walk goes on into the parent
	// classes.
	TArray<FString> PropertyNames(const UStruct* Struct, EFieldIteratorFlags::SuperClassFlags Super)
	{
		TArray<FString> Names;
		for (TFieldIterator<FProperty> It(Struct, Super); It; ++It)
		{
			Names.Add(It->GetName());
		}
		return Names;
	}
} // namespace

TEST(CoreUObjectPropertyTest, IterationIsOwnPropertiesInDeclarationOrderThenTheParents)
{
	// Extra is the derived class's only own property; the rest, from Health to Slots, are those of
	// UTestBaseObject in declaration order.
	const TArray<FString> Expected = {TEXT("Extra"), TEXT("Health"), TEXT("Speed"), TEXT("bIsActive"), TEXT("Title"),
		TEXT("Tag"), TEXT("Caption"), TEXT("Kind"), TEXT("Pair"), TEXT("Pairs"), TEXT("Component"), TEXT("Parts"),
		TEXT("Nested"), TEXT("SpawnClass"), TEXT("AnyClass"), TEXT("Transform"), TEXT("Location"), TEXT("Refs"),
		TEXT("Slots")};
	EXPECT_EQ(PropertyNames(UTestDerivedObject::StaticClass(), EFieldIteratorFlags::IncludeSuper), Expected);
	EXPECT_EQ(PropertyNames(UTestDerivedObject::StaticClass(), EFieldIteratorFlags::ExcludeSuper), TArray<FString>{TEXT("Extra")});

	// The link chain follows the same order.
	TArray<FString> Linked;
	// A second route to the same properties: following PropertyLinkNext from the derived class
	// must also run on into the parent's, without a separate step per class.
	for (FProperty* Property = UTestDerivedObject::StaticClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Linked.Add(Property->GetName());
	}
	EXPECT_EQ(Linked, Expected);

	TArray<FString> Functions;
	// No flag is passed here, and inherited functions still appear: Reset, for one, belongs to
	// UTestBaseObject.
	for (TFieldIterator<UFunction> It(UTestDerivedObject::StaticClass()); It; ++It)
	{
		Functions.Add(It->GetName());
	}
	EXPECT_EQ(Functions, (TArray<FString>{TEXT("Compute"), TEXT("Notify"), TEXT("Reset"), TEXT("Twice")}));
	// Range form, over a function's parameters.
	TArray<FString> Parameters;
	for (FProperty* Parameter : TFieldRange<FProperty>(UTestBaseObject::StaticClass()->FindFunctionByName(TEXT("Twice"))))
	{
		Parameters.Add(Parameter->GetName());
	}
	// The return value is a property of the function too, and comes after the parameters.
	EXPECT_EQ(Parameters, (TArray<FString>{TEXT("Value"), TEXT("Factor"), TEXT("ReturnValue")}));
}

TEST(CoreUObjectPropertyTest, EachTypeGetsItsPropertyClassAndCppType)
{
	// What reflection should report for one member of UTestBaseObject. ElementSize is the size of
	// a single element and ArrayDim the length of a fixed C array, 1 for a plain member.
	struct FRow
	{
		const TCHAR* Name;
		FFieldClass* FieldClass;
		const TCHAR* CppType;
		// Template arguments, which GetCPPType hands back apart from the type name: "TArray" is
		// returned and "<FTestPair>" goes here. TSubclassOf is the exception, with its argument in
		// the returned text and nothing here.
		const TCHAR* Extended;
		int32 ElementSize;
		int32 ArrayDim;
	};
	const FRow Rows[] = {
		{TEXT("Health"), FIntProperty::StaticClass(), TEXT("int32"), TEXT(""), 4, 1},
		{TEXT("Speed"), FFloatProperty::StaticClass(), TEXT("float"), TEXT(""), 4, 1},
		{TEXT("bIsActive"), FBoolProperty::StaticClass(), TEXT("bool"), TEXT(""), 1, 1},
		{TEXT("Title"), FStrProperty::StaticClass(), TEXT("FString"), TEXT(""), (int32)sizeof(FString), 1},
		{TEXT("Tag"), FNameProperty::StaticClass(), TEXT("FName"), TEXT(""), (int32)sizeof(FName), 1},
		{TEXT("Caption"), FTextProperty::StaticClass(), TEXT("FText"), TEXT(""), (int32)sizeof(FText), 1},
		{TEXT("Kind"), FEnumProperty::StaticClass(), TEXT("ETestKind"), TEXT(""), 1, 1},
		{TEXT("Pair"), FStructProperty::StaticClass(), TEXT("FTestPair"), TEXT(""), (int32)sizeof(FTestPair), 1},
		{TEXT("Pairs"), FArrayProperty::StaticClass(), TEXT("TArray"), TEXT("<FTestPair>"), (int32)sizeof(TArray<FTestPair>), 1},
		{TEXT("Component"), FObjectProperty::StaticClass(), TEXT("UTestComponent*"), TEXT(""), (int32)sizeof(void*), 1},
		{TEXT("Parts"), FArrayProperty::StaticClass(), TEXT("TArray"), TEXT("<UTestComponent*>"), (int32)sizeof(TArray<void*>), 1},
		{TEXT("SpawnClass"), FClassProperty::StaticClass(), TEXT("TSubclassOf<UTestBaseObject>"), TEXT(""), (int32)sizeof(void*), 1},
		{TEXT("AnyClass"), FClassProperty::StaticClass(), TEXT("UClass*"), TEXT(""), (int32)sizeof(void*), 1},
		{TEXT("Transform"), FStructProperty::StaticClass(), TEXT("FTransform"), TEXT(""), (int32)sizeof(FTransform), 1},
		{TEXT("Location"), FStructProperty::StaticClass(), TEXT("FVector"), TEXT(""), (int32)sizeof(FVector), 1},
		{TEXT("Refs"), FArrayProperty::StaticClass(), TEXT("TArray"), TEXT("<UObject*>"), (int32)sizeof(TArray<void*>), 1},
		{TEXT("Slots"), FIntProperty::StaticClass(), TEXT("int32"), TEXT(""), 4, 3},
	};
	for (const FRow& Row : Rows)
	{
		// Names the row in a failure message, since all rows share the same checks.
		SCOPED_TRACE(Row.Name);
		FProperty* Property = UTestBaseObject::StaticClass()->FindPropertyByName(FName(Row.Name));
		// Stops the test at a missing property, because every check after it dereferences the
		// pointer.
		ASSERT_NE(Property, nullptr);
		// Compares the exact class, which is stricter than a cast: a class property would also
		// pass as an object property.
		EXPECT_EQ(Property->GetClass(), Row.FieldClass);
		FString Extended;
		EXPECT_STREQ(*Property->GetCPPType(&Extended), Row.CppType);
		EXPECT_STREQ(*Extended, Row.Extended);
		EXPECT_EQ(Property->ElementSize, Row.ElementSize);
		EXPECT_EQ(Property->ArrayDim, Row.ArrayDim);
		// GetSize covers the whole member: for Slots, 4 bytes times 3 elements is 12.
		EXPECT_EQ(Property->GetSize(), Row.ElementSize * Row.ArrayDim);
		EXPECT_EQ(Property->GetOwnerStruct(), UTestBaseObject::StaticClass());
		EXPECT_EQ(Property->GetOwnerClass(), UTestBaseObject::StaticClass());
	}
	// Field classes are named without the F prefix, and FindFieldClass expects that same form.
	EXPECT_STREQ(*FIntProperty::StaticClass()->GetName(), TEXT("IntProperty"));
	EXPECT_EQ(FFieldClass::FindFieldClass(TEXT("ArrayProperty")), FArrayProperty::StaticClass());
}

TEST(CoreUObjectPropertyTest, InnerPropertiesOfEnumsAndArrays)
{
	UClass* Class = UTestBaseObject::StaticClass();
	FEnumProperty* Kind = CastField<FEnumProperty>(Class->FindPropertyByName(TEXT("Kind")));
	ASSERT_NE(Kind, nullptr);
	EXPECT_EQ(Kind->GetEnum(), StaticEnum<ETestKind>());
	ASSERT_NE(Kind->GetUnderlyingProperty(), nullptr);
	// The enum property leaves the storage to an inner property: ETestKind takes one byte, so that
	// is a byte property.
	EXPECT_TRUE(Kind->GetUnderlyingProperty()->IsA<FByteProperty>());
	EXPECT_STREQ(*Kind->GetUnderlyingProperty()->GetName(), TEXT("UnderlyingType"));

	FArrayProperty* Pairs = CastField<FArrayProperty>(Class->FindPropertyByName(TEXT("Pairs")));
	ASSERT_NE(Pairs, nullptr);
	// Inner describes one element of the array. It carries the array's name and is owned by the
	// array property, not by the class, so finding its struct takes two steps up: from Inner to
	// Pairs, then to the class.
	FStructProperty* Inner = CastField<FStructProperty>(Pairs->Inner);
	ASSERT_NE(Inner, nullptr);
	EXPECT_EQ(Inner->Struct, FTestPair::StaticStruct());
	EXPECT_STREQ(*Inner->GetName(), TEXT("Pairs"));
	EXPECT_EQ(Inner->GetOwner<FArrayProperty>(), Pairs);
	EXPECT_EQ(Inner->GetOwnerStruct(), Class) << "the nearest struct up the owner chain";
	EXPECT_EQ(Inner->GetOwnerClass(), Class);
	FString MacroInner;
	// Here the element type comes back without the angle brackets that GetCPPType puts round it.
	EXPECT_STREQ(*Pairs->GetCPPMacroType(MacroInner), TEXT("TARRAY"));
	EXPECT_STREQ(*MacroInner, TEXT("FTestPair"));

	FClassProperty* SpawnClass = CastField<FClassProperty>(Class->FindPropertyByName(TEXT("SpawnClass")));
	ASSERT_NE(SpawnClass, nullptr);
	// The two classes answer different questions: MetaClass is the argument of TSubclassOf, the
	// base that the chosen class should derive from, while PropertyClass is the type of the object
	// pointed to, which is itself a UClass.
	EXPECT_EQ(SpawnClass->MetaClass, UTestBaseObject::StaticClass());
	EXPECT_EQ(SpawnClass->PropertyClass, UClass::StaticClass());
	EXPECT_EQ(CastField<FObjectProperty>(Class->FindPropertyByName(TEXT("Component")))->PropertyClass,
		UTestComponent::StaticClass());
}

TEST(CoreUObjectPropertyTest, CastsFollowTheFieldClassHierarchy)
{
	// Which casts should succeed for a member. Kind fails them all: an enum property is not
	// numeric itself, although its underlying property is.
	struct FRow
	{
		const TCHAR* Name;
		bool bIsNumeric;
		bool bIsObject;
		bool bIsObjectBase;
		bool bIsStruct;
	};
	const FRow Rows[] = {
		{TEXT("Health"), true, false, false, false},
		{TEXT("Kind"), false, false, false, false},
		{TEXT("Component"), false, true, true, false},
		{TEXT("SpawnClass"), false, true, true, false}, // a class property is an object property
		{TEXT("Location"), false, false, false, true},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		FProperty* Property = UTestBaseObject::StaticClass()->FindPropertyByName(FName(Row.Name));
		// Each cast is reduced to whether it gave a pointer, so one row can expect success and
		// failure alike.
		EXPECT_EQ(CastField<FNumericProperty>(Property) != nullptr, Row.bIsNumeric);
		EXPECT_EQ(CastField<FObjectProperty>(Property) != nullptr, Row.bIsObject);
		EXPECT_EQ(CastField<FObjectPropertyBase>(Property) != nullptr, Row.bIsObjectBase);
		EXPECT_EQ(CastField<FStructProperty>(Property) != nullptr, Row.bIsStruct);
		EXPECT_NE(CastField<FProperty>(Property), nullptr);
		EXPECT_EQ(CastFieldChecked<FProperty>(Property), Property);
	}
	// The null needs a type for the template to work with; casting it gives null and does not
	// crash.
	EXPECT_EQ(CastField<FIntProperty>((FField*)nullptr), nullptr);
	// ExactCastField accepts only the named class itself, so the class property that passed
	// CastField<FObjectProperty> above is refused here.
	EXPECT_EQ(ExactCastField<FObjectProperty>(UTestBaseObject::StaticClass()->FindPropertyByName(TEXT("SpawnClass"))), nullptr);
}

TEST(CoreUObjectPropertyTest, FindFPropertySearchesParentsAndChecksTheKind)
{
	// Health is declared on the base class, so finding it from the derived one shows that the
	// search climbs.
	EXPECT_NE(FindFProperty<FIntProperty>(UTestDerivedObject::StaticClass(), TEXT("Health")), nullptr);
	// The name matches but the kind does not: the result is null, not a pointer of the wrong type.
	EXPECT_EQ(FindFProperty<FStrProperty>(UTestDerivedObject::StaticClass(), TEXT("Health")), nullptr);
	// The search goes up to parents and never down: Extra belongs to the derived class, so the
	// base does not see it.
	EXPECT_EQ(FindFProperty<FProperty>(UTestBaseObject::StaticClass(), TEXT("Extra")), nullptr);
	EXPECT_NE(FindFProperty<FProperty>(UTestBaseObject::StaticClass(), TEXT("health")), nullptr) << "names ignore case";
	EXPECT_EQ(FindUField<UFunction>(UTestDerivedObject::StaticClass(), TEXT("Reset")),
		UTestBaseObject::StaticClass()->FindFunctionByName(TEXT("Reset")));
}

// The tests above read only class data and need no fixture. These work on live objects, which are
// created in the fixture's Package.
class CoreUObjectPropertyValueTest : public FObjectTest
{
};

TEST_F(CoreUObjectPropertyValueTest, ContainerPointersReachTheMembers)
{
	UTestBaseObject* Object = NewObject<UTestBaseObject>(Package);
	UClass* Class = Object->GetClass();

	FIntProperty* Health = FindFProperty<FIntProperty>(Class, TEXT("Health"));
	// Comparing addresses shows that the property's offset lands on the real member, which a
	// comparison of values could match by chance.
	EXPECT_EQ(Health->ContainerPtrToValuePtr<int32>(Object), &Object->Health);
	*Health->ContainerPtrToValuePtr<int32>(Object) = 42;
	EXPECT_EQ(Object->Health, 42);
	EXPECT_EQ(Health->GetPropertyValue_InContainer(Object), 42);
	Health->SetPropertyValue_InContainer(Object, 7);
	EXPECT_EQ(Object->Health, 7);

	FIntProperty* Slots = FindFProperty<FIntProperty>(Class, TEXT("Slots"));
	// The index steps by whole elements: 2 * 4 bytes past the start of Slots.
	EXPECT_EQ(Slots->ContainerPtrToValuePtr<int32>(Object, 2), &Object->Slots[2]);

	FObjectProperty* Component = FindFProperty<FObjectProperty>(Class, TEXT("Component"));
	EXPECT_EQ(Component->GetObjectPropertyValue_InContainer(Object), Object->Component);

	// A const container has to work as well, giving access to the member for reading.
	const UTestBaseObject* ConstObject = Object;
	EXPECT_EQ(FindFProperty<FStrProperty>(Class, TEXT("Title"))->ContainerPtrToValuePtr<FString>(ConstObject), &ConstObject->Title);

	// Numeric access by kind.
	FNumericProperty* Speed = CastField<FNumericProperty>(Class->FindPropertyByName(TEXT("Speed")));
	// Takes a pointer to the value, not to the container, hence the conversion first. The value is
	// passed as a double and stored as a float; 2.5 is exact in both.
	Speed->SetFloatingPointPropertyValue(Speed->ContainerPtrToValuePtr<void>(Object), 2.5);
	EXPECT_FLOAT_EQ(Object->Speed, 2.5f);
	EXPECT_TRUE(Speed->IsFloatingPoint());
	Health->SetNumericPropertyValueFromString(Health->ContainerPtrToValuePtr<void>(Object), TEXT("-12"));
	EXPECT_EQ(Object->Health, -12);
	EXPECT_STREQ(*Health->GetNumericPropertyValueToString(&Object->Health), TEXT("-12"));

	// Array elements through the helper.
	FArrayProperty* Pairs = FindFProperty<FArrayProperty>(Class, TEXT("Pairs"));
	// The helper works directly on Object->Pairs, so each change made through it is checked on the
	// member itself.
	FScriptArrayHelper_InContainer Helper(Pairs, Object);
	EXPECT_EQ(Helper.Num(), 0);
	// Returns the index of the first element added, which is 0 because the array was empty.
	EXPECT_EQ(Helper.AddValues(2), 0);
	ASSERT_EQ(Object->Pairs.Num(), 2);
	EXPECT_EQ(Object->Pairs[1].A, 1) << "new elements are default-constructed";
	EXPECT_EQ(reinterpret_cast<FTestPair*>(Helper.GetRawPtr(1)), &Object->Pairs[1]);
	// Marks one element so it can be followed. The swap takes the 10 from index 0 to 1, the
	// insertion at 1 pushes it to 2, and removing two elements from the front leaves it alone at
	// 0.
	Object->Pairs[0].A = 10;
	Helper.SwapValues(0, 1);
	EXPECT_EQ(Object->Pairs[1].A, 10);
	Helper.InsertValues(1, 1);
	EXPECT_EQ(Object->Pairs.Num(), 3);
	Helper.RemoveValues(0, 2);
	ASSERT_EQ(Object->Pairs.Num(), 1);
	EXPECT_EQ(Object->Pairs[0].A, 10);
	Helper.Resize(4);
	EXPECT_EQ(Object->Pairs.Num(), 4);
	Helper.EmptyValues();
	EXPECT_EQ(Object->Pairs.Num(), 0);
}

TEST_F(CoreUObjectPropertyValueTest, IdenticalComparesWithTheDefaultWhenGivenNothing)
{
	UTestBaseObject* Object = NewObject<UTestBaseObject>(Package);
	UClass* Class = Object->GetClass();
	const UTestBaseObject* Default = GetDefault<UTestBaseObject>();
	// Expected results for the two ways of comparing: with the same member of the class default
	// object, and with null, which stands for the empty value of the type.
	struct FRow
	{
		const TCHAR* Name;
		bool bIdenticalToDefaultObject;
		bool bIdenticalToTypeDefault; // compared with nothing
	};
	// Set before the rows are checked, so that Title differs both from the class default and from
	// an empty string.
	Object->Title = TEXT("Title");
	const FRow Rows[] = {
		{TEXT("Health"), true, false}, // 100 against the class default 100, against int32() 0
		{TEXT("Title"), false, false},
		{TEXT("Tag"), true, true},
		{TEXT("Pairs"), true, true},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		FProperty* Property = Class->FindPropertyByName(FName(Row.Name));
		// Identical_InContainer takes the objects and finds the values itself, while Identical
		// takes pointers to the values.
		EXPECT_EQ(Property->Identical_InContainer(Object, Default), Row.bIdenticalToDefaultObject);
		EXPECT_EQ(Property->Identical(Property->ContainerPtrToValuePtr<void>(Object), nullptr), Row.bIdenticalToTypeDefault);
	}
	// Strings differ in case.
	Object->Title = TEXT("abc");
	UTestBaseObject* Other = NewObject<UTestBaseObject>(Package);
	Other->Title = TEXT("ABC");
	// Property values are compared with case, unlike the property names, which are looked up
	// without it.
	EXPECT_FALSE(Class->FindPropertyByName(TEXT("Title"))->Identical_InContainer(Object, Other));
}
