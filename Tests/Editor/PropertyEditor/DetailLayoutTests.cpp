// How the panel lays out a selection: default categories and rows, what class layouts and
// property-type layouts change, groups, visibility, arrays and buttons.
#include "DetailsTestFixture.h"
#include "TestLayouts.h"

#include "UObject/Class.h"

namespace
{
	// Joins the names in drawing order, so one comparison covers both which categories exist and
	// how they are sorted.
	std::string CategoryNames(const FDetailsViewDrawing& Drawing)
	{
		std::string Text;
		for (const FDetailCategoryDrawing& Category : Drawing.Categories)
		{
			Text += (Text.empty() ? "" : ",") + std::string(*Category.Name);
		}
		return Text;
	}
} // namespace

class DetailLayoutTest : public DetailsTest
{
protected:
	void SetUp() override
	{
		DetailsTest::SetUp();
		// The event record and the label visibility are static and outlive a test. Without this
		// reset, a test would see events and settings left by the one before.
		FLayoutRecord::Events().clear();
		FTestDerivedLayout::LabelVisibility() = EVisibility::Visible;
	}
};

// Baseline without any registered class or type layout. Later tests compare their changed rows and
// categories with the lists found here.
TEST_F(DetailLayoutTest, DefaultLayoutPutsEachShownPropertyInItsCategory)
{
	const FDetailsViewDrawing Drawing = OpenView(New<UDetailTestDerived>(TEXT("Derived")))->Draw();

	// Own properties' categories first, then the parent's; the buttons' category is made by the
	// object layout (edited, so it sorts before a default category of the same number); a category
	// holding only a sub-category still shows; the hidden category does not.
	EXPECT_EQ(CategoryNames(Drawing), "Buttons,DerivedStuff,BaseStuff,Outer") << *Drawing.ToText(true);
	const FDetailCategoryDrawing* Derived = FindCategory(Drawing, TEXT("DerivedStuff"));
	const FDetailCategoryDrawing* Base = FindCategory(Drawing, TEXT("BaseStuff"));
	const FDetailCategoryDrawing* Outer = FindCategory(Drawing, TEXT("Outer"));
	ASSERT_TRUE(Derived && Base && Outer);
	EXPECT_EQ(Derived->DisplayName, TEXT("Derived Stuff"));
	// Declaration order within the category. The test for rows edited in place expects this same
	// list, so a property added to the class has to be added in both.
	EXPECT_EQ(Names(Derived->Rows), "Label,Mode,bEnabled,Pair,Switched,Numbers,Pairs,Offset,Target,Tag");
	// Defaults-only properties and those without Edit have no row; the advanced one comes last.
	EXPECT_EQ(Names(Base->Rows), "BaseNumber,ReadOnlyNumber,BaseFine");
	// A read-only property keeps its row but the row is disabled, unlike properties without Edit,
	// which get none.
	EXPECT_FALSE(Base->Rows[1].bEnabled);
	EXPECT_TRUE(Base->Rows[2].bAdvanced);
	// "Outer|InnerPart": a sub-category row with its raw name inside "Outer".
	ASSERT_EQ(Outer->Rows.Num(), 1);
	EXPECT_EQ(Outer->Rows[0].Kind, EDetailNodeKind::Group);
	EXPECT_EQ(Outer->Rows[0].DisplayName, TEXT("InnerPart"));
	EXPECT_EQ(Names(Outer->Rows[0].Children), "Nested");

	struct FRowCase
	{
		const TCHAR* Path;
		const TCHAR* DisplayName;
		const TCHAR* ToolTip;
		// Value is the text form that is read and written, DisplayValue what the user sees. They
		// differ for the string, which is quoted only in Value, and for the enum, where Walk is
		// shown as Walking.
		const TCHAR* Value;
		const TCHAR* DisplayValue;
	};
	const FRowCase Rows[] = {
		{TEXT("Label"), TEXT("Shown Label"), TEXT(""), TEXT("\"derived\""), TEXT("derived")},
		{TEXT("Mode"), TEXT("Mode"), TEXT(""), TEXT("Walk"), TEXT("Walking")},
		{TEXT("bEnabled"), TEXT("Enabled"), TEXT(""), TEXT("True"), TEXT("True")},
		{TEXT("Pair.Count"), TEXT("Count"), TEXT("How many."), TEXT("1"), TEXT("1")},
		{TEXT("Offset.Z"), TEXT("Z"), TEXT(""), TEXT("3.000000"), TEXT("3.000000")},
		{TEXT("BaseNumber"), TEXT("Base Number"), TEXT("The base's number."), TEXT("3"), TEXT("3")},
		// A struct's value is written whole, members without a row included.
		{TEXT("Pair"), TEXT("Pair"), TEXT(""), TEXT("(Count=1,Scale=1.000000,Internal=0)"), TEXT("(Count=1,Scale=1.000000,Internal=0)")},
	};
	for (const FRowCase& Row : Rows)
	{
		SCOPED_TRACE(*FString(Row.Path));
		const FDetailNodeDrawing* Node = FindRow(Drawing, Row.Path);
		ASSERT_NE(Node, nullptr);
		EXPECT_EQ(Node->DisplayName, Row.DisplayName);
		EXPECT_EQ(Node->ToolTip, Row.ToolTip);
		EXPECT_EQ(Node->Value, Row.Value);
		EXPECT_EQ(Node->DisplayValue, Row.DisplayValue);
		EXPECT_EQ(Node->Visibility, EVisibility::Visible);
	}
	// A struct without a type layout has its shown members as children, in declaration order.
	EXPECT_EQ(Names(FindRow(Drawing, TEXT("Pair"))->Children), "Count,Scale");
	EXPECT_EQ(Names(FindRow(Drawing, TEXT("Offset"))->Children), "X,Y,Z");
}

// Each case opens its own view, because the visibility setting is passed in when the view is
// created.
TEST_F(DetailLayoutTest, DefaultsOnlyPropertiesFollowTheViewsSetting)
{
	struct FCase
	{
		const char* Name;
		EEditDefaultsOnlyNodeVisibility Visibility;
		bool bClassDefault;
		bool bShown;
	};
	const FCase Cases[] = {
		{"shown", EEditDefaultsOnlyNodeVisibility::Show, false, true},
		{"hidden", EEditDefaultsOnlyNodeVisibility::Hide, false, false},
		{"automatic on an instance", EEditDefaultsOnlyNodeVisibility::Automatic, false, false},
		{"automatic on the class default", EEditDefaultsOnlyNodeVisibility::Automatic, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FDetailsViewArgs Args;
		Args.DefaultsOnlyVisibility = Case.Visibility;
		TSharedRef<IDetailsView> View = Editor->CreateDetailView(Args);
		// The automatic setting depends on whether the selected object is the class default, so
		// the cases use either that object or a fresh instance. The case name doubles as the name
		// of the instance.
		View->SetObject(Case.bClassDefault ? UDetailTestDerived::StaticClass()->GetDefaultObject() : New<UDetailTestDerived>(ANSI_TO_TCHAR(Case.Name)));
		const FDetailsViewDrawing Drawing = View->Draw();
		EXPECT_EQ(FindRow(Drawing, TEXT("DefaultsOnly")) != nullptr, Case.bShown);
		// A property left out by the setting has no handle either, so it cannot be reached by its
		// path.
		EXPECT_EQ(View->FindRowHandle(TEXT("DefaultsOnly")).IsValid(), Case.bShown);
	}
}

// With two classes selected, only properties of their common base can be shown. DerivedStuff is
// therefore missing, while the base's categories and its buttons stay.
TEST_F(DetailLayoutTest, ObjectsOfRelatedClassesShareTheirCommonBasesLayout)
{
	UDetailTestDerived* Derived = New<UDetailTestDerived>(TEXT("Derived"));
	UDetailTestSibling* Sibling = New<UDetailTestSibling>(TEXT("Sibling"));
	const FDetailsViewDrawing Drawing = OpenView({Sibling, Derived})->Draw();
	EXPECT_EQ(CategoryNames(Drawing), "Buttons,BaseStuff,Outer");
	ASSERT_EQ(Drawing.Selection.Num(), 2);
	// The selection keeps the order in which the objects were passed in, with Sibling first; it is
	// not sorted.
	EXPECT_EQ(Drawing.Selection[0], TEXT("Sibling"));
	EXPECT_EQ(Drawing.Selection[1], TEXT("Derived"));
}

// Runs the same two layouts in both registration orders, since the order decides which one edits
// categories and rows first.
TEST_F(DetailLayoutTest, ClassLayoutsRunOnOneBuilderInRegistrationOrder)
{
	for (const bool bDerivedFirst : {true, false})
	{
		SCOPED_TRACE(bDerivedFirst ? "derived registered first" : "base registered first");
		// SetUp runs once per test, not per pass, so the record has to be cleared here before the
		// second order is tried.
		FLayoutRecord::Events().clear();
		if (bDerivedFirst)
		{
			RegisterClassLayout(UDetailTestDerived::StaticClass(), FOnGetDetailCustomizationInstance::CreateStatic(&FTestDerivedLayout::MakeInstance));
			RegisterClassLayout(UDetailTestBase::StaticClass(), FOnGetDetailCustomizationInstance::CreateStatic(&FTestBaseLayout::MakeInstance));
		}
		else
		{
			RegisterClassLayout(UDetailTestBase::StaticClass(), FOnGetDetailCustomizationInstance::CreateStatic(&FTestBaseLayout::MakeInstance));
			RegisterClassLayout(UDetailTestDerived::StaticClass(), FOnGetDetailCustomizationInstance::CreateStatic(&FTestDerivedLayout::MakeInstance));
		}
		const FDetailsViewDrawing Drawing = OpenView(New<UDetailTestDerived>(bDerivedFirst ? TEXT("DerivedFirst") : TEXT("BaseFirst")))->Draw();
		// The layouts run in the order they were registered. The "base number missed" entry
		// directly follows "derived" both times, so it does not depend on which layout runs first.
		EXPECT_EQ(FLayoutRecord::Joined(), bDerivedFirst ? "derived,base number missed,base" : "base,derived,base number missed");

		// The edited categories take their numbers in the order they were edited; "Outer" is gone.
		EXPECT_EQ(CategoryNames(Drawing), bDerivedFirst ? "Main,DerivedStuff,BaseStuff,Buttons" : "BaseStuff,DerivedStuff,Main,Buttons")
			<< *Drawing.ToText(true);
		const FDetailCategoryDrawing* Main = FindCategory(Drawing, TEXT("Main"));
		const FDetailCategoryDrawing* Derived = FindCategory(Drawing, TEXT("DerivedStuff"));
		const FDetailCategoryDrawing* Base = FindCategory(Drawing, TEXT("BaseStuff"));
		ASSERT_TRUE(Main && Derived && Base);
		EXPECT_EQ(Main->DisplayName, TEXT("Main Things"));
		// Groups and rows in call order; the advanced group after the simple rows.
		EXPECT_EQ(Names(Main->Rows), "Top,Note,Late");
		EXPECT_TRUE(Main->Rows[2].bAdvanced);
		// Rows inside an advanced group are advanced too, not just the group itself.
		EXPECT_TRUE(Main->Rows[2].Children[0].bAdvanced);
		const FDetailNodeDrawing& Top = Main->Rows[0];
		EXPECT_EQ(Top.DisplayName, TEXT("Top Group"));
		EXPECT_TRUE(Top.bExpanded);
		EXPECT_EQ(Names(Top.Children), "Label,Mode,Deeper");
		EXPECT_EQ(Top.Children[1].DisplayName, TEXT("Moving As"));
		// BaseNumber is declared in the base class but sits in a nested group next to Tag, so a
		// layout may place inherited properties in groups of its own.
		EXPECT_EQ(Names(Top.Children[2].Children), "Tag,BaseNumber");
		EXPECT_EQ(Top.Children[2].Children[0].ToolTip, TEXT("A tag"));
		EXPECT_FALSE(Main->Rows[2].Children[0].bEnabled);
		EXPECT_EQ(Main->Rows[1].Kind, EDetailNodeKind::Custom);
		EXPECT_EQ(Main->Rows[1].HeaderValue.Text, TEXT("written by the layout"));

		// What a layout placed left its default category; the base's customized row comes before
		// the default one; a hidden property has no row anywhere.
		EXPECT_EQ(Names(Derived->Rows), "Pair,Switched,Numbers,Pairs,Offset,Target");
		EXPECT_EQ(Names(Base->Rows), "BaseFine");
		// BaseFine is advanced by default, as the baseline test shows. Here its row has become a
		// simple one.
		EXPECT_FALSE(Base->Rows[0].bAdvanced);
		EXPECT_EQ(FindRow(Drawing, TEXT("ReadOnlyNumber")), nullptr);
		// Drops the views of this pass before the layouts are withdrawn. Both must be gone before
		// the next pass, which registers the same classes in the other order and would otherwise
		// add to the old registrations.
		Views.Empty();
		Editor->UnregisterCustomClassLayout(UDetailTestDerived::StaticClass()->GetFName());
		Editor->UnregisterCustomClassLayout(UDetailTestBase::StaticClass()->GetFName());
	}
}

// Visibility is given as a getter, not a fixed value. The test changes what the getter returns
// between drawings of one view, without rebuilding the layout.
TEST_F(DetailLayoutTest, ALaterVisibilityReplacesAnEarlierOneAndGettersRunAtEveryDraw)
{
	RegisterClassLayout(UDetailTestDerived::StaticClass(), FOnGetDetailCustomizationInstance::CreateStatic(&FTestDerivedLayout::MakeInstance));
	TSharedRef<IDetailsView> View = OpenView(New<UDetailTestDerived>(TEXT("Derived")));
	for (const EVisibility Visibility : {EVisibility::Visible, EVisibility::Collapsed, EVisibility::Hidden, EVisibility::Visible})
	{
		FTestDerivedLayout::LabelVisibility() = Visibility;
		const FDetailsViewDrawing Drawing = View->Draw();
		const FDetailNodeDrawing* Label = FindRow(Drawing, TEXT("Label"));
		// A collapsed or hidden row is still part of the drawing and just carries its visibility,
		// so the lookup must succeed for every value in the list.
		ASSERT_NE(Label, nullptr);
		EXPECT_EQ(Label->Visibility, Visibility) << *Visibility.ToString();
	}
}

TEST_F(DetailLayoutTest, AnInvalidHandleGivenToAGroupFailsACheck)
{
	// Declared inside the test because it misuses the builder on purpose and is of no use
	// elsewhere.
	struct FBadLayout : IDetailCustomization
	{
		using IDetailCustomization::CustomizeDetails;
		void CustomizeDetails(IDetailLayoutBuilder& DetailBuilder) override
		{
			// Asking for an unknown property gives a handle object that reports itself invalid,
			// not a null reference, so a layout has to test IsValidHandle.
			TSharedRef<IPropertyHandle> Missing = DetailBuilder.GetProperty(TEXT("NoSuchProperty"));
			EXPECT_FALSE(Missing->IsValidHandle());
			// A category row of it never appears; a group row is a mistake of the layout.
			DetailBuilder.EditCategory(TEXT("Bad")).AddProperty(Missing);
			DetailBuilder.EditCategory(TEXT("Bad")).AddGroup(TEXT("G"), FText::GetEmpty()).AddPropertyRow(Missing);
		}
	};
	RegisterClassLayout(UDetailTestDerived::StaticClass(),
		FOnGetDetailCustomizationInstance::CreateLambda([] { return TSharedRef<IDetailCustomization>(MakeShared<FBadLayout>()); }));
	// Must be in scope before the view is opened, because the layout runs, and its check fails,
	// during OpenView. The capture below likewise has to exist by then to count the message.
	FCheckThrows Throws;
	FOutputDeviceCapture Log;
	EXPECT_THROW(OpenView(New<UDetailTestDerived>(TEXT("Derived"))), std::runtime_error);
	// Exactly one fatal entry: the category row for the same invalid handle passed without one,
	// and the group row stopped the layout.
	EXPECT_EQ(Log.Count(NAME_None, ELogVerbosity::Fatal), 1);
}

TEST_F(DetailLayoutTest, APropertyTypeLayoutBuildsTheStructsRows)
{
	// The counter is static and not reset in SetUp, so this test sets it to zero itself.
	FTestSwitchedLayout::Made() = 0;
	RegisterTypeLayout(FDetailTestSwitched::StaticStruct(), FOnGetPropertyTypeCustomizationInstance::CreateStatic(&FTestSwitchedLayout::MakeInstance));
	UDetailTestDerived* Object = New<UDetailTestDerived>(TEXT("Derived"));
	TSharedRef<IDetailsView> View = OpenView(Object);
	EXPECT_EQ(FTestSwitchedLayout::Made(), 1);

	FDetailsViewDrawing Drawing = View->Draw();
	const FDetailNodeDrawing* Switched = FindRow(Drawing, TEXT("Switched"));
	ASSERT_NE(Switched, nullptr);
	ASSERT_TRUE(Switched->bHasHeader);
	EXPECT_TRUE(Switched->HeaderName.bIsPropertyName);
	EXPECT_EQ(Switched->HeaderName.Text, TEXT("Switched"));
	EXPECT_FALSE(Switched->HeaderName.bResetButton);
	EXPECT_TRUE(Switched->HeaderValue.bEmpty);
	// The type layout decides the children: its group More stands where the member Inner would be
	// without it.
	EXPECT_EQ(Names(Switched->Children), "bOn,Amount,More");
	// The amount row exists from the start but is collapsed while the switch is off, so turning
	// the switch on needs no new rows.
	EXPECT_EQ(Switched->Children[1].Visibility, EVisibility::Collapsed);
	EXPECT_EQ(Names(Switched->Children[2].Children), "Count");
	// Paths follow the properties, not the layout's groups: Count is shown under More but is still
	// addressed through Inner.
	EXPECT_EQ(Switched->Children[2].Children[0].Path, TEXT("Switched.Inner.Count"));

	// The switch read at every evaluation: turning it on shows the amount without a rebuild.
	ASSERT_TRUE(View->SetRowValue(TEXT("Switched.bOn"), TEXT("True")));
	// Still one instance, so the change of visibility checked next cannot come from a rebuild.
	EXPECT_EQ(FTestSwitchedLayout::Made(), 1);
	Drawing = View->Draw();
	EXPECT_EQ(FindRow(Drawing, TEXT("Switched.Amount"))->Visibility, EVisibility::Visible);
	// Each build of the layout makes a new instance.
	View->ForceRefresh();
	// A forced refresh builds the rows anew and asks for another layout instance, so state kept in
	// the old instance is lost.
	EXPECT_EQ(FTestSwitchedLayout::Made(), 2);
}

// Closed array rows carry only a count, which keeps large arrays cheap to draw. Opening, growing
// and closing are checked on the same view.
TEST_F(DetailLayoutTest, ArrayElementsAreBuiltOnlyWhileTheRowIsOpen)
{
	UDetailTestDerived* Object = New<UDetailTestDerived>(TEXT("Derived"));
	Object->Numbers = {4, 5, 6};
	Object->Pairs.AddDefaulted(2);
	Object->Pairs[1].Count = 9;
	TSharedRef<IDetailsView> View = OpenView(Object);

	FDetailsViewDrawing Drawing = View->Draw();
	const FDetailNodeDrawing* Closed = FindRow(Drawing, TEXT("Numbers"));
	ASSERT_NE(Closed, nullptr);
	// The count is known even while the row is closed and no element rows exist.
	EXPECT_EQ(Closed->Count, 3);
	EXPECT_EQ(Closed->DisplayValue, TEXT("3 Array elements"));
	EXPECT_FALSE(Closed->bExpanded);
	EXPECT_EQ(Closed->Children.Num(), 0);

	ASSERT_TRUE(View->SetRowExpansion(TEXT("Numbers"), true));
	ASSERT_TRUE(View->SetRowExpansion(TEXT("Pairs"), true));
	Drawing = View->Draw();
	// Taken from the drawing made after both rows were opened; the pointer Closed above describes
	// the earlier one.
	const FDetailNodeDrawing* Open = FindRow(Drawing, TEXT("Numbers"));
	EXPECT_EQ(Names(Open->Children), "0,1,2");
	EXPECT_EQ(Open->Children[2].Path, TEXT("Numbers(2)"));
	EXPECT_EQ(Open->Children[2].Value, TEXT("6"));
	EXPECT_EQ(Open->Children[2].DisplayName, TEXT("2"));
	// Elements of a struct type have their members as rows.
	EXPECT_EQ(FindRow(Drawing, TEXT("Pairs(1).Count"))->Value, TEXT("9"));

	// An element added through the panel shows at once; closing the row leaves it out again.
	ASSERT_TRUE(View->SetRowValue(TEXT("Numbers(3)"), TEXT("7")));
	Drawing = View->Draw();
	// Numbers had three elements, so writing index 3, one past the last, appended the 7. The row
	// is open, so the new element appears in the next drawing.
	EXPECT_EQ(Names(FindRow(Drawing, TEXT("Numbers"))->Children), "0,1,2,3");
	ASSERT_TRUE(View->SetRowExpansion(TEXT("Numbers"), false));
	Drawing = View->Draw();
	EXPECT_EQ(FindRow(Drawing, TEXT("Numbers"))->Children.Num(), 0);
	// Closing affects only the rows; the array keeps its four elements.
	EXPECT_EQ(Object->Numbers.Num(), 4);

	FString Error;
	// The array has four elements, so index 9 names no row. The call reports this by its result
	// and the error text and does not fail a check.
	EXPECT_FALSE(View->SetRowExpansion(TEXT("Numbers(9)"), true, &Error));
	EXPECT_NE(Error.Find(TEXT("out of range")), INDEX_NONE) << *Error;
}

TEST_F(DetailLayoutTest, ParameterlessCallInEditorFunctionsAreButtonsThatCallEverySelectedObject)
{
	UDetailTestDerived* First = New<UDetailTestDerived>(TEXT("First"));
	UDetailTestDerived* Second = New<UDetailTestDerived>(TEXT("Second"));
	TSharedRef<IDetailsView> View = OpenView({First, Second});
	const FDetailsViewDrawing Drawing = View->Draw();
	const FDetailCategoryDrawing* Buttons = FindCategory(Drawing, TEXT("Buttons"));
	ASSERT_NE(Buttons, nullptr);
	// In declaration order; the one with a parameter has none.
	ASSERT_EQ(Names(Buttons->Rows), "ResetNumbers,SayHello");
	EXPECT_EQ(Buttons->Rows[0].Kind, EDetailNodeKind::Button);
	EXPECT_EQ(Buttons->Rows[0].DisplayName, TEXT("Reset Numbers"));
	EXPECT_EQ(Buttons->Rows[1].DisplayName, TEXT("Say Hello"));

	// By caption or function name (any case).
	EXPECT_TRUE(View->PressButton(TEXT("Say Hello")));
	EXPECT_TRUE(View->PressButton(TEXT("sayhello")));
	// Two presses, each calling the function on both selected objects, give a count of 2 for each
	// object.
	EXPECT_EQ(First->HelloCount, 2);
	EXPECT_EQ(Second->HelloCount, 2);
	FString Error;
	// No button answers to this name. The error lists the buttons that exist with caption and
	// function name, either of which would have worked.
	EXPECT_FALSE(View->PressButton(TEXT("Scale"), &Error));
	EXPECT_NE(Error.Find(TEXT("\"Reset Numbers\" (ResetNumbers)")), INDEX_NONE) << *Error;

	// The class defaults get no buttons.
	TSharedRef<IDetailsView> Defaults = OpenView(UDetailTestDerived::StaticClass()->GetDefaultObject());
	const FDetailsViewDrawing DefaultsDrawing = Defaults->Draw();
	EXPECT_EQ(FindCategory(DefaultsDrawing, TEXT("Buttons")), nullptr);
}

namespace
{
	// Edits rows where they stand: a default row renamed, one given widgets of its own.
	class FEditInPlaceLayout : public IDetailCustomization
	{
	public:
		using IDetailCustomization::CustomizeDetails;
		// EditDefaultProperty changes the row where it stands, whereas adding a property to a
		// category or group would move it. The test below relies on this to find Label and Tag in
		// their old places.
		void CustomizeDetails(IDetailLayoutBuilder& DetailBuilder) override
		{
			TSharedRef<IPropertyHandle> Label = DetailBuilder.GetProperty(TEXT("Label"));
			DetailBuilder.EditDefaultProperty(Label)->DisplayName(FText::FromString(TEXT("Renamed")));
			TSharedRef<IPropertyHandle> Tag = DetailBuilder.GetProperty(TEXT("Tag"));
			// Replaces both sides of the row. The empty texts leave the property's own name and
			// tool tip in use, and the last argument asks for the reset button, which the test
			// finds in the header.
			DetailBuilder.EditDefaultProperty(Tag)->CustomWidget()
				.NameContent()[Tag->CreatePropertyNameWidget(FText::GetEmpty(), FText::GetEmpty(), true)]
				.ValueContent()[SNew(STextBlock).Text(FText::FromString(TEXT("custom value")))];
		}
	};

	// Claims only the switched structs whose property is named "Switched".
	class FNamedSwitchIdentifier : public IPropertyTypeIdentifier
	{
	public:
		// Asked for a property whose struct type has this identifier's layout registered; false
		// means the struct is shown as if no layout existed.
		bool IsPropertyTypeCustomized(const IPropertyHandle& PropertyHandle) const override
		{
			return PropertyHandle.GetProperty()->GetName() == TEXT("Switched") && bClaim;
		}
		// Lets a test withdraw the claim without unregistering the layout. Rows already built do
		// not change until the view is refreshed.
		bool bClaim = true;
	};
} // namespace

TEST_F(DetailLayoutTest, DefaultRowsEditedInPlaceStayInTheirCategory)
{
	RegisterClassLayout(UDetailTestDerived::StaticClass(),
		FOnGetDetailCustomizationInstance::CreateLambda([] { return TSharedRef<IDetailCustomization>(MakeShared<FEditInPlaceLayout>()); }));
	const FDetailsViewDrawing Drawing = OpenView(New<UDetailTestDerived>(TEXT("Derived")))->Draw();
	const FDetailCategoryDrawing* Derived = FindCategory(Drawing, TEXT("DerivedStuff"));
	ASSERT_NE(Derived, nullptr);
	// The same names in the same order as without a layout: renaming Label and giving Tag its own
	// widgets did not move either of them.
	EXPECT_EQ(Names(Derived->Rows), "Label,Mode,bEnabled,Pair,Switched,Numbers,Pairs,Offset,Target,Tag");
	EXPECT_EQ(FindRow(Drawing, TEXT("Label"))->DisplayName, TEXT("Renamed"));
	const FDetailNodeDrawing* Tag = FindRow(Drawing, TEXT("Tag"));
	ASSERT_TRUE(Tag->bHasHeader);
	// The name comes from the property because the layout passed an empty override.
	EXPECT_EQ(Tag->HeaderName.Text, TEXT("Tag"));
	EXPECT_TRUE(Tag->HeaderName.bResetButton);
	EXPECT_EQ(Tag->HeaderValue.Text, TEXT("custom value"));
}

TEST_F(DetailLayoutTest, ATypeLayoutWithAnIdentifierAppliesWhereTheIdentifierSaysSo)
{
	// Kept by the test after registration, both to switch the claim and because unregistering has
	// to name the same identifier.
	TSharedPtr<FNamedSwitchIdentifier> Identifier = MakeShared<FNamedSwitchIdentifier>();
	Editor->RegisterCustomPropertyTypeLayout(FDetailTestSwitched::StaticStruct()->GetFName(),
		FOnGetPropertyTypeCustomizationInstance::CreateStatic(&FTestSwitchedLayout::MakeInstance), Identifier);
	UDetailTestDerived* Object = New<UDetailTestDerived>(TEXT("Derived"));
	TSharedRef<IDetailsView> View = OpenView(Object);
	FDetailsViewDrawing Drawing = View->Draw();
	EXPECT_EQ(Names(FindRow(Drawing, TEXT("Switched"))->Children), "bOn,Amount,More");

	Identifier->bClaim = false;
	View->ForceRefresh();
	Drawing = View->Draw();
	// Without the layout the struct shows its own members, so Inner is back where the layout had
	// its group More.
	EXPECT_EQ(Names(FindRow(Drawing, TEXT("Switched"))->Children), "bOn,Amount,Inner");

	// Withdrawn with the same identifier; the one without stays unregistered.
	Identifier->bClaim = true;
	// The claim was switched back on just before, so the missing header below can only be due to
	// the removal and not to the identifier refusing.
	Editor->UnregisterCustomPropertyTypeLayout(FDetailTestSwitched::StaticStruct()->GetFName(), Identifier);
	EXPECT_FALSE(Editor->HasCustomPropertyTypeLayout(FDetailTestSwitched::StaticStruct()->GetFName()));
	View->ForceRefresh();
	Drawing = View->Draw();
	EXPECT_FALSE(FindRow(Drawing, TEXT("Switched"))->bHasHeader);
}
