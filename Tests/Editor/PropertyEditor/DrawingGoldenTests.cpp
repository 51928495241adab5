// The drawings of one sample panel (the derived test class with both test layouts, a few values set,
// an array open) as text and JSON, compared with golden files.
//
// To accept an intended change: VARO_UPDATE_GOLDEN=1 ctest -R PropertyEditorTests (then review the
// diff of Golden/).
#include "DetailsTestFixture.h"
#include "GoldenFile.h"
#include "TestLayouts.h"

#include <string>

namespace
{
	void ExpectGolden(const std::string& Name, const FString& Drawn)
	{
		VaroTest::ExpectMatchesGoldenFile(TCHAR_TO_UTF8(*Drawn), "Golden/" + Name, "PropertyEditorTests");
	}
} // namespace

TEST_F(DetailsTest, TheSamplePanelDrawsAsItsGoldenFiles)
{
	FLayoutRecord::Events().clear();
	FTestDerivedLayout::LabelVisibility() = EVisibility::Collapsed;
	RegisterClassLayout(UDetailTestDerived::StaticClass(), FOnGetDetailCustomizationInstance::CreateStatic(&FTestDerivedLayout::MakeInstance));
	RegisterClassLayout(UDetailTestBase::StaticClass(), FOnGetDetailCustomizationInstance::CreateStatic(&FTestBaseLayout::MakeInstance));
	RegisterTypeLayout(FDetailTestSwitched::StaticStruct(), FOnGetPropertyTypeCustomizationInstance::CreateStatic(&FTestSwitchedLayout::MakeInstance));
	UDetailTestDerived* Object = New<UDetailTestDerived>(TEXT("Sample"));
	Object->Pairs.AddDefaulted(2);
	Object->Label = TEXT("quoted \"label\"\twith a tab");
	TSharedRef<IDetailsView> View = OpenView(Object);
	ASSERT_TRUE(View->SetRowValue(TEXT("Pairs(1).Scale"), TEXT("2.5")));
	ASSERT_TRUE(View->SetRowExpansion(TEXT("Pairs"), true));
	ASSERT_TRUE(View->SetRowValue(TEXT("Mode"), TEXT("Run")));

	const FDetailsViewDrawing Drawing = View->Draw();
	ExpectGolden("SamplePanel.txt", Drawing.ToText());
	ExpectGolden("SamplePanelAll.txt", Drawing.ToText(true));
	ExpectGolden("SamplePanel.json", Drawing.ToJson());
	FTestDerivedLayout::LabelVisibility() = EVisibility::Visible;
}
