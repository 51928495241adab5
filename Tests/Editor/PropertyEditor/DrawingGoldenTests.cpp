// The drawings of one sample panel (the derived test class with both test layouts, a few values set,
// an array open) as text and JSON, compared with golden files.
//
// To accept an intended change: VARO_UPDATE_GOLDEN=1 ctest -R PropertyEditorTests (then review the
// diff of Golden/).
#include "DetailsTestFixture.h"
#include "TestLayouts.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
	std::string ReadFile(const std::string& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	}

	void ExpectGolden(const std::string& Name, const FString& Drawn)
	{
		const std::string Path = "Golden/" + Name;
		const std::string Text = TCHAR_TO_UTF8(*Drawn);
		if (const char* Update = std::getenv("VARO_UPDATE_GOLDEN"); Update && *Update)
		{
			std::ofstream(Path, std::ios::binary) << Text;
		}
		const std::string Golden = ReadFile(Path);
		ASSERT_FALSE(Golden.empty()) << Path << " is missing. Create it with: VARO_UPDATE_GOLDEN=1 ctest -R PropertyEditorTests";
		EXPECT_EQ(Text, Golden) << Path << " differs from the drawing.\n"
								<< "If the change is intended: VARO_UPDATE_GOLDEN=1 ctest -R PropertyEditorTests, then review the diff.";
	}
} // namespace

TEST_F(FDetailsTest, TheSamplePanelDrawsAsItsGoldenFiles)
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
