// Property handles over the selection: typed values over one and several objects, wrong types,
// struct members, array elements, invalid names, raw data, arrays, text.
#include "DetailsTestFixture.h"
#include "PropertyEditing.h"
#include "PropertyHandle.h"

namespace
{
	// Keeps the handles a layout looked up, for the test to examine.
	struct FLookupLayout : IDetailCustomization
	{
		using IDetailCustomization::CustomizeDetails;
		// Runs while OpenView sets the objects: the test below reads these handles without ever
		// calling Draw. Whatever the lookups depend on, such as the array length, therefore has to
		// be in place before the view opens.
		void CustomizeDetails(IDetailLayoutBuilder& DetailBuilder) override
		{
			Found = DetailBuilder.GetProperty(TEXT("Switched"));
			Missing = DetailBuilder.GetProperty(TEXT("NoSuchProperty"));
			// The view's FindRowHandle finds a row under this same name, but the test expects the
			// bare name to give an invalid handle here.
			OfBase = DetailBuilder.GetProperty(TEXT("BaseNumber"));
			// A dotted path steps through the nested struct, so this names Count inside Inner and
			// not a direct member of Switched.
			ByPath = DetailBuilder.GetProperty(TEXT("Switched.Inner.Count"));
			Element = DetailBuilder.GetProperty(TEXT("Numbers[1]"));
			// The test fills Numbers with two elements, so index 1 is the last one and index 2 is
			// just past it.
			PastTheEnd = DetailBuilder.GetProperty(TEXT("Numbers[2]"));
		}
		// Static because the view makes the layout through the registered factory and the test
		// never holds the instance. They outlive that instance, so the test has to reset them
		// itself.
		static inline TSharedPtr<IPropertyHandle> Found, Missing, OfBase, ByPath, Element, PastTheEnd;
	};
} // namespace

class PropertyHandleTest : public DetailsTest
{
protected:
	// Looks a row up by its path in the view. A check that returns from the function can't be used
	// in one that returns a value, so EXPECT_TRUE reports the path first, and ToSharedRef then
	// asserts if the pointer is null.
	TSharedRef<IPropertyHandle> Handle(IDetailsView& View, const TCHAR* Path)
	{
		TSharedPtr<IPropertyHandle> Found = View.FindRowHandle(Path);
		EXPECT_TRUE(Found.IsValid()) << TCHAR_TO_UTF8(Path);
		return Found.ToSharedRef();
	}
};

TEST_F(PropertyHandleTest, TypedValuesReadFromOneObjectAndFailForOtherTypes)
{
	UDetailTestDerived* Object = New<UDetailTestDerived>(TEXT("Derived"));
	Object->Mode = EDetailTestMode::Fly;
	Object->Tag = TEXT("Tagged");
	Object->Target = Object;
	TSharedRef<IDetailsView> View = OpenView(Object);

	// Each variable starts at something other than the value expected below, so a read that
	// reports success without writing would still fail the test.
	int32 Int = -1;
	float Float = -1.0f;
	bool bBool = false;
	uint8 Byte = 0;
	FString String;
	FName Name;
	FVector Vector;
	UObject* Reference = nullptr;
	EXPECT_EQ(Handle(*View, TEXT("BaseNumber"))->GetValue(Int), FPropertyAccess::Success);
	EXPECT_EQ(Int, 3);
	EXPECT_EQ(Handle(*View, TEXT("BaseFine"))->GetValue(Float), FPropertyAccess::Success);
	EXPECT_EQ(Float, 0.5f);
	EXPECT_EQ(Handle(*View, TEXT("bEnabled"))->GetValue(bBool), FPropertyAccess::Success);
	EXPECT_TRUE(bBool);
	// An enum class reads as its byte.
	EXPECT_EQ(Handle(*View, TEXT("Mode"))->GetValue(Byte), FPropertyAccess::Success);
	EXPECT_EQ(Byte, 2);
	EXPECT_EQ(Handle(*View, TEXT("Label"))->GetValue(String), FPropertyAccess::Success);
	EXPECT_EQ(String, TEXT("derived"));
	EXPECT_EQ(Handle(*View, TEXT("Tag"))->GetValue(Name), FPropertyAccess::Success);
	EXPECT_EQ(Name, FName(TEXT("Tagged")));
	EXPECT_EQ(Handle(*View, TEXT("Offset"))->GetValue(Vector), FPropertyAccess::Success);
	EXPECT_EQ(Vector, FVector(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(Handle(*View, TEXT("Target"))->GetValue(Reference), FPropertyAccess::Success);
	EXPECT_EQ(Reference, Object);
	// Int still holds 3 from BaseNumber, so reading 1 shows that the member path was followed.
	EXPECT_EQ(Handle(*View, TEXT("Pair.Count"))->GetValue(Int), FPropertyAccess::Success);
	EXPECT_EQ(Int, 1);

	// The wrong type fails and leaves the variable alone.
	Int = 77;
	bBool = true;
	Byte = 9;
	// No conversion between number types: a float property isn't rounded into an int32.
	EXPECT_EQ(Handle(*View, TEXT("BaseFine"))->GetValue(Int), FPropertyAccess::Fail);
	EXPECT_EQ(Handle(*View, TEXT("BaseNumber"))->GetValue(bBool), FPropertyAccess::Fail);
	EXPECT_EQ(Handle(*View, TEXT("Label"))->GetValue(Byte), FPropertyAccess::Fail);
	EXPECT_EQ(Handle(*View, TEXT("Pair"))->GetValue(Vector), FPropertyAccess::Fail);
	EXPECT_EQ(Int, 77);
	EXPECT_TRUE(bBool);
	EXPECT_EQ(Byte, 9);
	EXPECT_EQ(Handle(*View, TEXT("Target"))->SetValue(static_cast<UObject*>(Package)), FPropertyAccess::Success);
	// Refused outright and not truncated, since a written 1 would show in the field, which stays
	// 3.
	EXPECT_EQ(Handle(*View, TEXT("BaseNumber"))->SetValue(1.5f), FPropertyAccess::Fail);
	EXPECT_EQ(Object->BaseNumber, 3);
}

TEST_F(PropertyHandleTest, SeveralObjectsGiveOneValueOnlyWhenTheyAgree)
{
	UDetailTestDerived* First = New<UDetailTestDerived>(TEXT("First"));
	UDetailTestDerived* Second = New<UDetailTestDerived>(TEXT("Second"));
	TSharedRef<IDetailsView> View = OpenView({First, Second});

	int32 Value = 0;
	// Both objects still hold the default 3, so two objects count as one value as long as they
	// agree.
	EXPECT_EQ(Handle(*View, TEXT("BaseNumber"))->GetValue(Value), FPropertyAccess::Success);
	EXPECT_EQ(Value, 3);

	// Changed directly on the objects after the view is open, so the handles must read the current
	// memory and not values kept from opening.
	Second->BaseNumber = 8;
	Second->Pair.Scale = 4.0f;
	First->Numbers = {1, 2};
	Second->Numbers = {1, 3};
	struct FCase
	{
		const TCHAR* Path;
		FPropertyAccess::Result Expected;
	};
	// Pair differs because one of its members does: Scale is 4.0 in the second object only, while
	// Count agrees. Numbers holds {1, 2} and {1, 3}: equal lengths make the array a success,
	// element 0 is 1 in both, and element 1 is 2 against 3.
	const FCase Cases[] = {
		{TEXT("BaseNumber"), FPropertyAccess::MultipleValues},
		{TEXT("Pair"), FPropertyAccess::MultipleValues},
		{TEXT("Pair.Count"), FPropertyAccess::Success},
		{TEXT("Pair.Scale"), FPropertyAccess::MultipleValues},
		// Arrays compare their lengths only; their elements compare values.
		{TEXT("Numbers"), FPropertyAccess::Success},
		{TEXT("Numbers(0)"), FPropertyAccess::Success},
		{TEXT("Numbers(1)"), FPropertyAccess::MultipleValues},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Path));
		FString Text = TEXT("untouched");
		EXPECT_EQ(Handle(*View, Case.Path)->GetValueAsFormattedString(Text), Case.Expected);
		// When the objects disagree, the output text must be left as it was, so a caller can't
		// mistake one object's value for the shared one.
		if (Case.Expected != FPropertyAccess::Success)
		{
			EXPECT_EQ(Text, TEXT("untouched"));
		}
	}
	Value = -5;
	EXPECT_EQ(Handle(*View, TEXT("BaseNumber"))->GetValue(Value), FPropertyAccess::MultipleValues);
	EXPECT_EQ(Value, -5);
	const FDetailsViewDrawing Drawing = View->Draw();
	EXPECT_EQ(FindRow(Drawing, TEXT("BaseNumber"))->DisplayValue, TEXT("Multiple Values"));

	// Arrays of different lengths: the array and its elements have no one value.
	Second->Numbers.Add(4);
	TSharedRef<IPropertyHandle> Numbers = Handle(*View, TEXT("Numbers"));
	uint32 Count = 0;
	EXPECT_EQ(Numbers->AsArray()->GetNumElements(Count), FPropertyAccess::MultipleValues);
	// Element 0 is still 1 in both objects and read as one value above. Only the lengths, now 2
	// and 3, make it fail.
	EXPECT_EQ(Handle(*View, TEXT("Numbers(0)"))->GetValue(Value), FPropertyAccess::MultipleValues);

	// Writing sets every object.
	EXPECT_EQ(Handle(*View, TEXT("BaseNumber"))->SetValue(11), FPropertyAccess::Success);
	EXPECT_EQ(First->BaseNumber, 11);
	EXPECT_EQ(Second->BaseNumber, 11);

	// One address per object, in selection order; the objects themselves in the same order.
	TArray<void*> RawData;
	Handle(*View, TEXT("Pair"))->AccessRawData(RawData);
	ASSERT_EQ(RawData.Num(), 2);
	// The addresses point into the objects themselves, not at copies.
	EXPECT_EQ(RawData[0], &First->Pair);
	EXPECT_EQ(RawData[1], &Second->Pair);
	TArray<UObject*> Outers;
	Handle(*View, TEXT("Pair.Count"))->GetOuterObjects(Outers);
	// The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
	// For a nested member the outers are the selected objects, not the struct that holds it.
	EXPECT_EQ(Outers, (TArray<UObject*>{First, Second}));
	EXPECT_EQ(Handle(*View, TEXT("Pair.Count"))->GetNumOuterObjects(), 2u);
}

TEST_F(PropertyHandleTest, ChildHandlesFindMembersAndElementsAndNothingElse)
{
	// The lambda names the interface type in its return, because the delegate expects a reference
	// to IDetailCustomization and not to the concrete layout.
	RegisterClassLayout(UDetailTestDerived::StaticClass(),
		FOnGetDetailCustomizationInstance::CreateLambda([] { return TSharedRef<IDetailCustomization>(MakeShared<FLookupLayout>()); }));
	UDetailTestDerived* Object = New<UDetailTestDerived>(TEXT("Derived"));
	// Has to come before OpenView, as the layout looks up Numbers[1] and Numbers[2] while the view
	// opens.
	Object->Numbers = {10, 20};
	TSharedRef<IDetailsView> View = OpenView(Object);

	EXPECT_TRUE(FLookupLayout::Found->IsValidHandle());
	EXPECT_TRUE(FLookupLayout::ByPath->IsValidHandle());
	EXPECT_TRUE(FLookupLayout::Element->IsValidHandle());
	// A miss is a handle all the same, one that holds nothing.
	for (const TSharedPtr<IPropertyHandle>& Invalid : {FLookupLayout::Missing, FLookupLayout::OfBase, FLookupLayout::PastTheEnd})
	{
		ASSERT_TRUE(Invalid.IsValid());
		EXPECT_FALSE(Invalid->IsValidHandle());
		int32 Value = 4;
		EXPECT_EQ(Invalid->GetValue(Value), FPropertyAccess::Fail);
		EXPECT_EQ(Invalid->SetValue(5), FPropertyAccess::Fail);
		EXPECT_EQ(Value, 4);
		// Unlike the layout's GetProperty, a failed child lookup gives a null pointer and not an
		// empty handle, so callers must test the pointer.
		EXPECT_FALSE(Invalid->GetChildHandle(TEXT("Count")).IsValid());
		EXPECT_EQ(Invalid->GetProperty(), nullptr);
		TArray<void*> RawData;
		Invalid->AccessRawData(RawData);
		EXPECT_EQ(RawData.Num(), 0);
	}

	const TSharedPtr<IPropertyHandle>& Switched = FLookupLayout::Found;
	struct FChildCase
	{
		const TCHAR* Name;
		bool bRecurse;
		const TCHAR* ExpectedPath;
	};
	// Count sits one level down in Inner, so it's found with recursion and missed without it.
	const FChildCase Cases[] = {
		{TEXT("Amount"), true, TEXT("Switched.Amount")},
		{TEXT("Count"), true, TEXT("Switched.Inner.Count")},
		{TEXT("Count"), false, nullptr},
		{TEXT("Internal"), true, nullptr}, // not editable
		{TEXT("Nope"), true, nullptr},
	};
	for (const FChildCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Name));
		TSharedPtr<IPropertyHandle> Child = Switched->GetChildHandle(Case.Name, Case.bRecurse);
		EXPECT_EQ(Child.IsValid(), Case.ExpectedPath != nullptr);
		if (Child)
		{
			EXPECT_EQ(Child->GeneratePathToProperty(), Case.ExpectedPath);
			EXPECT_EQ(Child->GetParentHandle()->IsValidHandle(), true);
		}
	}
	uint32 NumChildren = 0;
	EXPECT_EQ(Switched->GetNumChildren(NumChildren), FPropertyAccess::Success);
	EXPECT_EQ(NumChildren, 3u);
	// Child indices start at 0, so 2 is the last of the three.
	EXPECT_EQ(Switched->GetChildHandle(2u)->GetProperty()->GetName(), TEXT("Inner"));

	// An array's members are its elements: by index, never by name.
	TSharedRef<IPropertyHandle> Numbers = View->FindRowHandle(TEXT("Numbers")).ToSharedRef();
	// Even the array's own name finds nothing.
	EXPECT_FALSE(Numbers->GetChildHandle(TEXT("Numbers")).IsValid());
	int32 Second = 0;
	EXPECT_EQ(Numbers->GetChildHandle(1u)->GetValue(Second), FPropertyAccess::Success);
	EXPECT_EQ(Second, 20);
	EXPECT_EQ(Numbers->GetChildHandle(1u)->GetIndexInArray(), 1);
	EXPECT_FALSE(Numbers->GetChildHandle(2u).IsValid());
	// The statics would otherwise keep the handles past TearDown, which drops the views and
	// collects the objects. Switched refers to Found itself, so it's empty from here on.
	FLookupLayout::Found.Reset();
	FLookupLayout::Missing.Reset();
	FLookupLayout::OfBase.Reset();
	FLookupLayout::ByPath.Reset();
	FLookupLayout::Element.Reset();
	FLookupLayout::PastTheEnd.Reset();
}
TEST_F(PropertyHandleTest, ArraysGrowAndShrinkThroughTheirHandle)
{
	UDetailTestDerived* Object = New<UDetailTestDerived>(TEXT("Derived"));
	Object->Numbers = {1, 2, 3};
	TSharedRef<IDetailsView> View = OpenView(Object);
	// Fetched once and used for every step, so the handle has to stay usable while the array
	// changes length.
	TSharedPtr<IPropertyHandleArray> Array = Handle(*View, TEXT("Numbers"))->AsArray();
	ASSERT_TRUE(Array.IsValid());
	EXPECT_FALSE(Handle(*View, TEXT("Pair"))->AsArray().IsValid());

	struct FStep
	{
		const char* Name;
		TFunction<FPropertyAccess::Result()> Edit;
		TArray<int32> Expected;
	};
	// Each step starts from the previous result, so the order matters. Insert puts a zero before
	// the given index, duplicate places the copy next to its source, and move takes 3 from index 0
	// and leaves it at index 2: {3, 2, 2, 0, 0} becomes {2, 2, 3, 0, 0}. With five elements, index
	// 5 is the first invalid one, and that step must change nothing.
	const FStep Steps[] = {
		{"add", [&] { return Array->AddItem(); }, {1, 2, 3, 0}},
		{"insert", [&] { return Array->Insert(1); }, {1, 0, 2, 3, 0}},
		{"delete", [&] { return Array->DeleteItem(0); }, {0, 2, 3, 0}},
		{"duplicate", [&] { return Array->DuplicateItem(1); }, {0, 2, 2, 3, 0}},
		{"swap", [&] { return Array->SwapItems(0, 3); }, {3, 2, 2, 0, 0}},
		{"move", [&] { return Array->MoveElementTo(0, 2); }, {2, 2, 3, 0, 0}},
		{"delete out of range", [&] { return Array->DeleteItem(5); }, {2, 2, 3, 0, 0}},
		{"empty", [&] { return Array->EmptyArray(); }, {}},
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		// The expected result comes from the step's name: only a name containing "out of range"
		// expects Fail, so renaming a step can change what is checked.
		EXPECT_EQ(Step.Edit(), FCString::Strstr(ANSI_TO_TCHAR(Step.Name), TEXT("out of range")) ? FPropertyAccess::Fail : FPropertyAccess::Success);
		EXPECT_EQ(Object->Numbers, Step.Expected);
		// No step leaves 99 elements, so a count that was never written would be noticed.
		uint32 Count = 99;
		EXPECT_EQ(Array->GetNumElements(Count), FPropertyAccess::Success);
		EXPECT_EQ(Count, static_cast<uint32>(Step.Expected.Num()));
	}
}

TEST_F(PropertyHandleTest, TextValuesUseTheImportSyntaxAndReadOnlyRowsRefuseThem)
{
	UDetailTestDerived* Object = New<UDetailTestDerived>(TEXT("Derived"));
	TSharedRef<IDetailsView> View = OpenView(Object);
	struct FCase
	{
		const TCHAR* Path;
		const TCHAR* Text;
		FPropertyAccess::Result Expected;
		const TCHAR* ReadBack;
	};
	// The cases share one object and run in order, so a refused text must read back what the
	// earlier case left: Mode stays Run after Swim, and Pair keeps Count=4 after (Count=x). Text
	// naming only Count leaves the other members alone. "12 13" is refused whole, without storing
	// the 12.
	const FCase Cases[] = {
		{TEXT("Mode"), TEXT("Run"), FPropertyAccess::Success, TEXT("Run")},
		{TEXT("Mode"), TEXT("Swim"), FPropertyAccess::Fail, TEXT("Run")},
		{TEXT("Pair"), TEXT("(Count=4)"), FPropertyAccess::Success, TEXT("(Count=4,Scale=1.000000,Internal=0)")},
		{TEXT("Pair"), TEXT("(Count=x)"), FPropertyAccess::Fail, TEXT("(Count=4,Scale=1.000000,Internal=0)")},
		{TEXT("Label"), TEXT("two words"), FPropertyAccess::Success, TEXT("\"two words\"")},
		{TEXT("Numbers"), TEXT("(5,6)"), FPropertyAccess::Success, TEXT("(5,6)")},
		{TEXT("BaseNumber"), TEXT("12 13"), FPropertyAccess::Fail, TEXT("3")},
		{TEXT("ReadOnlyNumber"), TEXT("1"), FPropertyAccess::Fail, TEXT("7")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Path));
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Text));
		FOutputDeviceCapture Log;
		TSharedRef<IPropertyHandle> Row = Handle(*View, Case.Path);
		EXPECT_EQ(Row->SetValueFromFormattedString(Case.Text), Case.Expected);
		FString Text;
		// PPF_Delimited puts quotes around strings, which is why Label reads back quoted. Reading
		// also succeeds on the read-only row.
		EXPECT_EQ(Row->GetValueAsFormattedString(Text, PPF_Delimited), FPropertyAccess::Success);
		EXPECT_EQ(Text, Case.ReadBack);
	}
	EXPECT_TRUE(Handle(*View, TEXT("ReadOnlyNumber"))->IsEditConst());
	EXPECT_FALSE(Handle(*View, TEXT("BaseNumber"))->IsEditConst());
	int32 ReadOnly = 0;
	// Writes 0 where the field holds 7, so a write that got through would show. The typed setter
	// must refuse just as the text one does.
	EXPECT_EQ(Handle(*View, TEXT("ReadOnlyNumber"))->SetValue(ReadOnly), FPropertyAccess::Fail);
	EXPECT_EQ(Object->ReadOnlyNumber, 7);
}
