// Text form of property values in the basic cases the object system itself relies on: each kind
// exports, and what it exports imports back to the same value.
#include "ObjectTestFixture.h"
#include "TestTypes/ReflectionTestTypes.h"

#include "Host/OutputDeviceCapture.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

// Reads and writes property values as text on live test objects and checks the text, the values
// and the warnings that result. Both helpers find the property by name on the object's class and
// hand it the address of the value inside the object, so an import changes the object in place.
// Failures show up in two ways: the position returned by an import, and the warnings collected in
// a capture device passed along with it. Tests that share one capture device over several imports
// therefore depend on their order when they count warnings.
class CoreUObjectPropertyTextTest : public FObjectTest
{
protected:
	// Name must be a property of the object's class, because the lookup result is used at once.
	// Defaults, when given, must share that class: the same property offset is applied to both
	// objects.
	FString Export(UObject* Object, const TCHAR* Name, int32 PortFlags = PPF_None, const UObject* Defaults = nullptr)
	{
		FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
		FString Text;
		Property->ExportTextItem(Text, Property->ContainerPtrToValuePtr<void>(Object),
			Defaults ? Property->ContainerPtrToValuePtr<void>(Defaults) : nullptr, Object, PortFlags);
		return Text;
	}

	// Returns where reading stopped, as a pointer into Text, or null when the text is refused. The
	// caller must keep Text alive for as long as it looks at the result.
	const TCHAR* Import(UObject* Object, const TCHAR* Name, const TCHAR* Text, FOutputDevice* ErrorText,
		int32 PortFlags = PPF_None)
	{
		FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
		return Property->ImportText(Text, Property->ContainerPtrToValuePtr<void>(Object), PortFlags, Object, ErrorText);
	}
};

TEST_F(CoreUObjectPropertyTextTest, EveryKindRoundTrips)
{
	UTestBaseObject* Source = NewObject<UTestBaseObject>(Package, TEXT("Source"));
	Source->Health = -42;
	Source->Speed = 1.5f;
	Source->bIsActive = false;
	// The quotes and the newline have to be escaped on export and unescaped on import to come back
	// unchanged.
	Source->Title = TEXT("say \"hi\"\n");
	Source->Tag = TEXT("Marker");
	Source->Caption = FText::FromString(TEXT("A caption"));
	Source->Kind = ETestKind::E_Kind_Gamma;
	Source->Pair.A = 2;
	Source->Pair.Numbers = {1, 2};
	// Element 0 stays at its defaults while element 1 differs in one member, so the array text
	// must keep its place for an unchanged element.
	Source->Pairs.AddDefaulted(2);
	Source->Pairs[1].Label = TEXT("second");
	Source->Location = FVector(1.f, 2.f, 3.f);
	Source->Transform.Translation = FVector(4.f, 5.f, 6.f);
	Source->AnyClass = UTestPlainObject::StaticClass();
	Source->SpawnClass = UTestDerivedObject::StaticClass();
	// One reference points back to the exporting object and one is null, so both a path and an
	// empty reference pass through the array text.
	Source->Refs = {Source, nullptr};
	Source->Slots[0] = 3;

	const TCHAR* Names[] = {TEXT("Health"), TEXT("Speed"), TEXT("bIsActive"), TEXT("Title"), TEXT("Tag"), TEXT("Caption"),
		TEXT("Kind"), TEXT("Pair"), TEXT("Pairs"), TEXT("Location"), TEXT("Transform"), TEXT("AnyClass"),
		TEXT("SpawnClass"), TEXT("Refs"), TEXT("Slots")};
	// Delimited mode puts quotes around strings, so each value is tried in both forms. Export and
	// import must get the same flags to agree on the form.
	for (const int32 PortFlags : {int32(PPF_None), int32(PPF_Delimited)})
	{
		// A new target for each flag set keeps values imported in the first pass from making the
		// second pass succeed.
		UTestBaseObject* Target = NewObject<UTestBaseObject>(Package);
		for (const TCHAR* Name : Names)
		{
			const FString Trace = FString::Printf(TEXT("%s, flags %d"), Name, PortFlags);
			SCOPED_TRACE(*Trace);
			const FString Text = Export(Source, Name, PortFlags);
			FOutputDeviceCapture Errors;
			const TCHAR* End = Import(Target, Name, *Text, &Errors, PortFlags);
			// Stops here on null because the next check dereferences End.
			ASSERT_NE(End, nullptr) << *Text << "\n" << *Errors.ToString();
			EXPECT_EQ(*End, TEXT('\0')) << "the whole text is read: " << *Text;
			FProperty* Property = Source->GetClass()->FindPropertyByName(FName(Name));
			EXPECT_TRUE(Property->Identical_InContainer(Source, Target)) << *Text << " came back as " << *Export(Target, Name, PortFlags);
		}
	}
}

// Pins the exact text rather than a round trip, which would also pass if export and import changed
// together. Floats carry six decimals, so 1.5f becomes 1.500000, and the enum value is written
// without its type name.
TEST_F(CoreUObjectPropertyTextTest, SimpleValuesExportInTheEngineForm)
{
	UTestBaseObject* Object = NewObject<UTestBaseObject>(Package);
	Object->Health = -42;
	Object->Speed = 1.5f;
	Object->bIsActive = false;
	Object->Kind = ETestKind::E_Kind_Gamma;
	Object->Location = FVector(1.f, 2.f, 3.f);
	struct FRow
	{
		const TCHAR* Name;
		const TCHAR* Expected;
	};
	const FRow Rows[] = {
		{TEXT("Health"), TEXT("-42")},
		{TEXT("Speed"), TEXT("1.500000")},
		{TEXT("bIsActive"), TEXT("False")},
		{TEXT("Kind"), TEXT("E_Kind_Gamma")},
		// Atomic structs are written whole.
		{TEXT("Location"), TEXT("(X=1.000000,Y=2.000000,Z=3.000000)")},
		{TEXT("SpawnClass"), TEXT("None")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		EXPECT_STREQ(*Export(Object, Row.Name), Row.Expected);
	}
}

// Import treats struct text as a partial update, matching members by name rather than position.
TEST_F(CoreUObjectPropertyTextTest, StructImportReadsSomeMembersInAnyOrder)
{
	UTestBaseObject* Object = NewObject<UTestBaseObject>(Package);
	const UTestBaseObject* Default = GetDefault<UTestBaseObject>();
	// Pair still equals the default object's value, so comparing against it drops each member and
	// leaves only the brackets.
	EXPECT_EQ(Export(Object, TEXT("Pair"), PPF_None, Default), TEXT("()")) << "nothing differs from the defaults";

	FOutputDeviceCapture Errors;
	// Members in any order; missing ones keep their value.
	Object->Pair.Label = TEXT("kept");
	ASSERT_NE(Import(Object, TEXT("Pair"), TEXT("( Numbers=(4, 5) , A=7 )"), &Errors), nullptr);
	EXPECT_EQ(Object->Pair.A, 7);
	EXPECT_EQ(Object->Pair.Numbers, (TArray<int32>{4, 5}));
	EXPECT_STREQ(*Object->Pair.Label, TEXT("kept"));
	// Each inner bracket pair is one element, so the array grows to two although each element
	// names a different single member.
	ASSERT_NE(Import(Object, TEXT("Pairs"), TEXT("((A=3),(Label=\"b\"))"), &Errors), nullptr);
	ASSERT_EQ(Object->Pairs.Num(), 2);
	EXPECT_EQ(Object->Pairs[0].A, 3);
	EXPECT_STREQ(*Object->Pairs[1].Label, TEXT("b"));
	EXPECT_EQ(Errors.Count(ELogVerbosity::Warning), 0) << *Errors.ToString();
}

TEST_F(CoreUObjectPropertyTextTest, EnumsAcceptBothNamesAndRejectUnknownOnes)
{
	UTestBaseObject* Object = NewObject<UTestBaseObject>(Package);
	FOutputDeviceCapture Errors;
	ASSERT_NE(Import(Object, TEXT("Kind"), TEXT("E_Kind_Alpha"), &Errors), nullptr);
	EXPECT_EQ(Object->Kind, ETestKind::E_Kind_Alpha);
	ASSERT_NE(Import(Object, TEXT("Kind"), TEXT("ETestKind::E_Kind_Gamma"), &Errors), nullptr);
	EXPECT_EQ(Object->Kind, ETestKind::E_Kind_Gamma);
	// Checked before the failing import below, so that the later count of 1 can only come from
	// that failure.
	EXPECT_EQ(Errors.Count(ELogVerbosity::Warning), 0);

	// An unknown name fails and leaves the value as it was.
	EXPECT_EQ(Import(Object, TEXT("Kind"), TEXT("E_Kind_Delta"), &Errors), nullptr);
	EXPECT_EQ(Object->Kind, ETestKind::E_Kind_Gamma);
	EXPECT_EQ(Errors.Count(ELogVerbosity::Warning), 1);

	// The hidden _MAX and values without a name export as (INVALID).
	Object->Kind = (ETestKind)3;
	EXPECT_EQ(Export(Object, TEXT("Kind")), TEXT("(INVALID)"));
	// 3 was the hidden _MAX; 9 belongs to no enumerator at all.
	Object->Kind = (ETestKind)9;
	EXPECT_EQ(Export(Object, TEXT("Kind")), TEXT("(INVALID)"));
}

TEST_F(CoreUObjectPropertyTextTest, ObjectReferencesResolveByPathAndClass)
{
	UTestBaseObject* Object = NewObject<UTestBaseObject>(Package, TEXT("Holder"));
	UTestPlainObject* Plain = NewObject<UTestPlainObject>(Package, TEXT("Plain"));
	FOutputDeviceCapture Errors;
	struct FRow
	{
		FString Text;
		UObject* Expected;
	};
	// The same object is named with a class prefix, with and without inner quotes, by bare path
	// and by short name. The last two rows must end as null.
	const FRow Rows[] = {
		{TEXT("TestPlainObject'\"") + Plain->GetPathName() + TEXT("\"'"), Plain},
		{TEXT("TestPlainObject'") + Plain->GetPathName() + TEXT("'"), Plain},
		{Plain->GetPathName(), Plain},
		{TEXT("\"") + Plain->GetPathName() + TEXT("\""), Plain},
		{TEXT("Plain"), Plain}, // found through the outer chain of the object being edited
		{TEXT("None"), nullptr},
		{Package->GetName() + TEXT(".NoSuchObject"), nullptr},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(*Row.Text);
		// Starts from a non-null reference, so the rows that expect null prove that the import
		// wrote it.
		Object->Refs = {Object};
		const FString ArrayText = TEXT("(") + Row.Text + TEXT(")");
		ASSERT_NE(Import(Object, TEXT("Refs"), *ArrayText, &Errors), nullptr);
		ASSERT_EQ(Object->Refs.Num(), 1);
		EXPECT_EQ(Object->Refs[0], Row.Expected);
	}
	EXPECT_EQ(Errors.Count(ELogVerbosity::Warning), 0) << "unresolved references are quiet without PPF_CheckReferences";

	// A reference of the wrong class is refused; a class reference must derive from the meta class.
	ASSERT_NE(Import(Object, TEXT("Component"), *Plain->GetPathName(), &Errors), nullptr);
	EXPECT_EQ(Object->Component, nullptr);
	ASSERT_NE(Import(Object, TEXT("SpawnClass"), TEXT("/Script/CoreUObjectTests.TestPlainObject"), &Errors), nullptr);
	EXPECT_EQ(Object->SpawnClass.Get(), nullptr);
	ASSERT_NE(Import(Object, TEXT("SpawnClass"), TEXT("Class'/Script/CoreUObjectTests.TestDerivedObject'"), &Errors), nullptr);
	EXPECT_EQ(Object->SpawnClass.Get(), UTestDerivedObject::StaticClass());
	// One warning each for the refused Component and the refused SpawnClass; the accepted class
	// adds none.
	EXPECT_EQ(Errors.Count(ELogVerbosity::Warning), 2);
}

// Each row breaks one piece of syntax, such as a missing bracket, comma or closing quote. All must
// return null and also leave a warning.
TEST_F(CoreUObjectPropertyTextTest, MalformedTextFails)
{
	UTestBaseObject* Object = NewObject<UTestBaseObject>(Package);
	struct FRow
	{
		const TCHAR* Name;
		const TCHAR* Text;
	};
	const FRow Rows[] = {
		{TEXT("Health"), TEXT("abc")},
		{TEXT("bIsActive"), TEXT("maybe")},
		{TEXT("Pair"), TEXT("A=1)")},
		{TEXT("Pair"), TEXT("(A=1")},
		{TEXT("Pair"), TEXT("(A=1 B=2)")},
		{TEXT("Pairs"), TEXT("((A=1)")},
		{TEXT("Title"), TEXT("\"unterminated")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Text);
		// A separate capture for each row, so a warning from an earlier row cannot satisfy the
		// check.
		FOutputDeviceCapture Errors;
		// The unterminated title depends on delimited mode, where the opening quote demands a
		// closing one.
		EXPECT_EQ(Import(Object, Row.Name, Row.Text, &Errors, PPF_Delimited), nullptr);
		EXPECT_GE(Errors.Count(ELogVerbosity::Warning), 1);
	}
}
