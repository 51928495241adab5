// Change notifications: which delegates fire after a change through the panel and in what order,
// what the objects are told, and what a rebuilt or released layout still hears.
#include "DetailsTestFixture.h"
#include "PropertyEditing.h"
#include "TestLayouts.h"

#include <string>
#include <vector>

namespace
{
	// Binds a recorder to every delegate of the rows it names and counts its own lifetime.
	class FRecordingLayout : public IDetailCustomization
	{
	public:
		FRecordingLayout()
		{
			++FLayoutRecord::AliveClassLayouts();
		}
		~FRecordingLayout() override
		{
			--FLayoutRecord::AliveClassLayouts();
		}

		using IDetailCustomization::CustomizeDetails;
		void CustomizeDetails(IDetailLayoutBuilder& DetailBuilder) override
		{
			Bind(DetailBuilder.GetProperty(TEXT("Switched")), "Switched");
			Bind(DetailBuilder.GetProperty(TEXT("Switched.Inner")), "Inner");
			Bind(DetailBuilder.GetProperty(TEXT("Switched.Inner.Count")), "Count");
			Bind(DetailBuilder.GetProperty(TEXT("Numbers")), "Numbers");
			// A second binding on another handle of the same row: both run.
			TSharedRef<IPropertyHandle> Again = DetailBuilder.GetProperty(TEXT("Switched.Inner.Count"));
			Again->SetOnPropertyValueChanged(FSimpleDelegate::CreateSP(this, &FRecordingLayout::Record, std::string("Count again")));
		}

	private:
		void Bind(const TSharedRef<IPropertyHandle>& Handle, const std::string& Name)
		{
			Handles.Add(Handle);
			Handle->SetOnPropertyValueChanged(FSimpleDelegate::CreateSP(this, &FRecordingLayout::Record, Name + " changed"));
			Handle->SetOnChildPropertyValueChanged(FSimpleDelegate::CreateSP(this, &FRecordingLayout::Record, Name + " child changed"));
			Handle->SetOnPropertyValuePreChange(FSimpleDelegate::CreateSP(this, &FRecordingLayout::Record, Name + " pre"));
			Handle->SetOnChildPropertyValuePreChange(FSimpleDelegate::CreateSP(this, &FRecordingLayout::Record, Name + " child pre"));
		}

		void Record(std::string Event)
		{
			FLayoutRecord::Add(Event);
		}

		TArray<TSharedRef<IPropertyHandle>> Handles;
	};
} // namespace

class ChangeNotificationTest : public DetailsTest
{
protected:
	void SetUp() override
	{
		DetailsTest::SetUp();
		FLayoutRecord::Events().clear();
		RegisterClassLayout(UDetailTestDerived::StaticClass(),
			FOnGetDetailCustomizationInstance::CreateLambda([] { return TSharedRef<IDetailCustomization>(MakeShared<FRecordingLayout>()); }));
	}
};

TEST_F(ChangeNotificationTest, AChangeFiresItsRowsDelegatesThenTheEnclosingRowsNearestFirst)
{
	UDetailTestDerived* Object = New<UDetailTestDerived>(TEXT("Derived"));
	TSharedRef<IDetailsView> View = OpenView(Object);
	int32 FinishedCount = 0;
	View->OnFinishedChangingProperties().AddLambda([&FinishedCount](const FPropertyChangedEvent&) { ++FinishedCount; });

	struct FCase
	{
		const char* Name;
		const TCHAR* Path;
		const TCHAR* Value;
		const char* Events;
		const char* EditLog;
	};
	const FCase Cases[] = {
		{"a member deep inside", TEXT("Switched.Inner.Count"), TEXT("5"),
			"Count pre,Inner child pre,Switched child pre,"
			"Count changed,Count again,Inner child changed,Switched child changed",
			"Pre:Switched,Post:Count/Switched"},
		// The struct's own delegate, none of its members'.
		{"a struct set whole", TEXT("Switched"), TEXT("(Amount=7)"), "Switched pre,Switched changed", "Pre:Switched,Post:Switched/Switched"},
		{"the same value again", TEXT("Switched.Inner.Count"), TEXT("5"), "", ""},
		{"an element added", TEXT("Numbers(0)"), TEXT("4"),
			"Numbers pre,Numbers changed,Numbers child pre,Numbers child changed", "Pre:Numbers,Post:Numbers/Numbers,Pre:Numbers,Post:Numbers/Numbers"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FLayoutRecord::Events().clear();
		Object->EditLog.Empty();
		const int32 FinishedBefore = FinishedCount;
		ASSERT_TRUE(View->SetRowValue(Case.Path, Case.Value));
		EXPECT_EQ(FLayoutRecord::Joined(), Case.Events);
		EXPECT_EQ(std::string(TCHAR_TO_UTF8(*FString::Join(Object->EditLog, TEXT(",")))), Case.EditLog);
		EXPECT_EQ(FinishedCount - FinishedBefore, Object->EditLog.Num() / 2);
	}
	EXPECT_EQ(Object->Switched.Inner.Count, 5); // members a struct's text does not name keep their value
	EXPECT_EQ(Object->Switched.Amount, 7.0f);
	EXPECT_EQ(Object->Numbers, TArray<int32>({4}));

	// Typed values and handle-made notifications tell the same.
	FLayoutRecord::Events().clear();
	TSharedRef<IPropertyHandle> Count = View->FindRowHandle(TEXT("Switched.Inner.Count")).ToSharedRef();
	EXPECT_EQ(Count->SetValue(8), FPropertyAccess::Success);
	EXPECT_EQ(Count->SetValue(8), FPropertyAccess::Success);
	EXPECT_EQ(FLayoutRecord::Joined(),
		"Count pre,Inner child pre,Switched child pre,Count changed,Count again,Inner child changed,Switched child changed");
	FLayoutRecord::Events().clear();
	Object->EditLog.Empty();
	Count->NotifyPreChange();
	Count->NotifyPostChange(EPropertyChangeType::ValueSet);
	EXPECT_EQ(std::string(TCHAR_TO_UTF8(*FString::Join(Object->EditLog, TEXT(",")))), "Pre:Switched,Post:Count/Switched");
	EXPECT_EQ(FLayoutRecord::Joined(),
		"Count pre,Inner child pre,Switched child pre,Count changed,Count again,Inner child changed,Switched child changed");
}

TEST_F(ChangeNotificationTest, ARebuildReleasesTheLayoutAndItsBindings)
{
	UDetailTestDerived* Object = New<UDetailTestDerived>(TEXT("Derived"));
	TSharedPtr<IDetailsView> View = OpenView(Object);
	Views.Empty();
	EXPECT_EQ(FLayoutRecord::AliveClassLayouts(), 1);
	TSharedRef<IPropertyHandle> Kept = View->FindRowHandle(TEXT("Switched.Inner.Count")).ToSharedRef();

	View->ForceRefresh();
	// One instance per build: the first is gone, only the new one hears changes.
	EXPECT_EQ(FLayoutRecord::AliveClassLayouts(), 1);
	FLayoutRecord::Events().clear();
	ASSERT_TRUE(View->SetRowValue(TEXT("Switched.Inner.Count"), TEXT("2")));
	EXPECT_EQ(FLayoutRecord::Joined(),
		"Count pre,Inner child pre,Switched child pre,Count changed,Count again,Inner child changed,Switched child changed");

	// A handle kept from the old layout still writes, but nobody of the old layout is told.
	FLayoutRecord::Events().clear();
	EXPECT_EQ(Kept->SetValue(6), FPropertyAccess::Success);
	EXPECT_EQ(Object->Switched.Inner.Count, 6);
	EXPECT_EQ(FLayoutRecord::Joined(), "");

	// Closing the view releases the layout; the kept handle outlives it.
	View.Reset();
	EXPECT_EQ(FLayoutRecord::AliveClassLayouts(), 0);
	EXPECT_EQ(Kept->SetValue(3), FPropertyAccess::Success);
	EXPECT_EQ(Object->Switched.Inner.Count, 3);
	EXPECT_EQ(FLayoutRecord::Joined(), "");
}

TEST_F(ChangeNotificationTest, ModuleChangesRebuildOpenViews)
{
	UDetailTestDerived* Object = New<UDetailTestDerived>(TEXT("Derived"));
	Editor->UnregisterCustomClassLayout(UDetailTestDerived::StaticClass()->GetFName());
	TSharedRef<IDetailsView> View = OpenView(Object);
	FDetailsViewDrawing Drawing = View->Draw();
	EXPECT_EQ(FindCategory(Drawing, TEXT("Main")), nullptr);

	// A layout registered while the view is open applies once the module says so.
	FLayoutRecord::Events().clear();
	RegisterClassLayout(UDetailTestDerived::StaticClass(), FOnGetDetailCustomizationInstance::CreateStatic(&FTestDerivedLayout::MakeInstance));
	Drawing = View->Draw();
	EXPECT_EQ(FindCategory(Drawing, TEXT("Main")), nullptr);
	Editor->NotifyCustomizationModuleChanged();
	Drawing = View->Draw();
	EXPECT_NE(FindCategory(Drawing, TEXT("Main")), nullptr);
	EXPECT_EQ(FLayoutRecord::AliveClassLayouts(), 1);

	// Withdrawn, it is released at the next notification and its rows go back where they were.
	Editor->UnregisterCustomClassLayout(UDetailTestDerived::StaticClass()->GetFName());
	Editor->NotifyCustomizationModuleChanged();
	EXPECT_EQ(FLayoutRecord::AliveClassLayouts(), 0);
	EXPECT_EQ(FLayoutRecord::Joined(), "derived,base number missed,derived released");
	Drawing = View->Draw();
	EXPECT_EQ(FindCategory(Drawing, TEXT("Main")), nullptr);
	EXPECT_NE(FindRow(Drawing, TEXT("Label")), nullptr);

	// A view open while the property editor is unloaded keeps its layout; a new module knows none
	// of the old registrations.
	RegisterClassLayout(UDetailTestDerived::StaticClass(), FOnGetDetailCustomizationInstance::CreateStatic(&FTestDerivedLayout::MakeInstance));
	Editor->NotifyCustomizationModuleChanged();
	ASSERT_TRUE(FModuleManager::Get().UnloadModule(TEXT("PropertyEditor")));
	Drawing = View->Draw();
	EXPECT_NE(FindCategory(Drawing, TEXT("Main")), nullptr);
	View->ForceRefresh();
	Drawing = View->Draw();
	EXPECT_EQ(FindCategory(Drawing, TEXT("Main")), nullptr);
	Views.Empty();
	Editor = &FModuleManager::LoadModuleChecked<FPropertyEditorModule>(TEXT("PropertyEditor"));
	EXPECT_FALSE(Editor->HasCustomClassLayout(UDetailTestDerived::StaticClass()->GetFName()));
	EXPECT_EQ(FLayoutRecord::AliveClassLayouts(), 0);
}
