// The building data layout: the name-only header, then BuildType, Diffusion (for buildings that
// are not normal) and BuildNormaData directly below it.
#include "SlateTestSupport.h"

#include "Data/BuildData.h"
#include "GameFramework/Actor.h"

#include "IDetailsView.h"
#include "PropertyHandle.h"
#include "UObject/UnrealType.h"

using namespace VaroSlateTest;

namespace
{
	struct FBuildTypeCase
	{
		const TCHAR* Value;
		EBuildType Type;
		std::vector<std::string> Shown; // the Visible rows below the header, in order
	};

	const FBuildTypeCase BuildTypeCases[] = {
		{TEXT("E_Build_Normal"), EBuildType::E_Build_Normal, {"BuildType", "BuildNormaData"}},
		{TEXT("E_Build_Diffusion"), EBuildType::E_Build_Diffusion, {"BuildType", "Diffusion", "BuildNormaData"}},
	};

	std::vector<std::string> VisibleChildren(const FDetailNodeDrawing& Node)
	{
		std::vector<std::string> Names;
		for (const FDetailNodeDrawing& Child : Node.Children)
		{
			if (Child.Visibility == EVisibility::Visible)
			{
				Names.push_back(ToUtf8(Child.Name));
			}
		}
		return Names;
	}

	class BuildDataLayoutTest : public EditorModuleTest
	{
	protected:
		void SetUp() override
		{
			EditorModuleTest::SetUp();
			if (bReducedForm)
			{
				GTEST_SKIP() << "the reduced form keeps the standard layout of FBuildDataCpp (see the golden drawings)";
			}
		}

		FBuildDataCpp& BuildDataOf(AActor* Building)
		{
			return *FindFProperty<FStructProperty>(Building->GetClass(), TEXT("BuildData"))->ContainerPtrToValuePtr<FBuildDataCpp>(Building);
		}

		std::vector<std::string> ShownRows(IDetailsView& View)
		{
			const FDetailsViewDrawing Drawing = View.Draw();
			const FDetailNodeDrawing* Value = FindRow(Drawing, TEXT("BuildData"));
			return Value ? VisibleChildren(*Value) : std::vector<std::string>{"no BuildData row"};
		}
	};
} // namespace

TEST_F(BuildDataLayoutTest, PutsTheThreeRowsDirectlyUnderTheNameOnlyHeader)
{
	const FDetailsViewDrawing Drawing = OpenView({SpawnBuilding()})->Draw();
	const FDetailNodeDrawing* Value = FindRow(Drawing, TEXT("BuildData"));
	ASSERT_NE(Value, nullptr) << ToUtf8(Drawing.ToText(true));
	// No group, and not the order in which the handles are fetched.
	EXPECT_EQ(ChildNames(*Value), (std::vector<std::string>{"BuildType", "Diffusion", "BuildNormaData"}));
	for (const FDetailNodeDrawing& Child : Value->Children)
	{
		EXPECT_EQ(Child.Kind, EDetailNodeKind::Property);
	}
	ASSERT_TRUE(Value->bHasHeader);
	EXPECT_TRUE(Value->HeaderName.bIsPropertyName);
	EXPECT_FALSE(Value->HeaderName.bResetButton);
	EXPECT_TRUE(Value->HeaderValue.bEmpty);
}

TEST_F(BuildDataLayoutTest, TheDiffusionRowIsShownForEveryBuildingThatIsNotNormal)
{
	for (const FBuildTypeCase& Case : BuildTypeCases)
	{
		SCOPED_TRACE(ToUtf8(Case.Value));
		AActor* Building = SpawnBuilding();
		BuildDataOf(Building).BuildType = Case.Type;
		EXPECT_EQ(ShownRows(*OpenView({Building})), Case.Shown) << "from the first drawing";
	}

	// Switching in the panel ("正常" to "扩散" and back) shows and removes the row at once.
	TSharedRef<IDetailsView> View = OpenView({SpawnBuilding()});
	for (const FBuildTypeCase* Case : {&BuildTypeCases[1], &BuildTypeCases[0], &BuildTypeCases[1]})
	{
		SCOPED_TRACE(ToUtf8(Case->Value));
		ASSERT_TRUE(View->SetRowValue(TEXT("BuildData.BuildType"), Case->Value));
		EXPECT_EQ(ShownRows(*View), Case->Shown);
	}

	// Any byte other than 0 counts as diffusion; the row collapses, it is never only hidden.
	AActor* Odd = SpawnBuilding();
	reinterpret_cast<uint8&>(BuildDataOf(Odd).BuildType) = 5;
	EXPECT_EQ(ShownRows(*OpenView({Odd})), BuildTypeCases[1].Shown);
	EXPECT_TRUE(RowIs(OpenView({SpawnBuilding()})->Draw(), TEXT("BuildData.Diffusion"), EVisibility::Collapsed));
}

TEST_F(BuildDataLayoutTest, TheRuleReadsTheBuildingTypeOnlyWhenItChanges)
{
	AActor* Building = SpawnBuilding();
	TSharedRef<IDetailsView> View = OpenView({Building});
	// A change made behind the panel's back shows nothing until the panel is told about it.
	BuildDataOf(Building).BuildType = EBuildType::E_Build_Diffusion;
	EXPECT_EQ(ShownRows(*View), BuildTypeCases[0].Shown);
	View->FindRowHandle(TEXT("BuildData.BuildType"))->NotifyPostChange();
	EXPECT_EQ(ShownRows(*View), BuildTypeCases[1].Shown);
}

TEST_F(BuildDataLayoutTest, BuildingsOfDifferentTypesKeepWhatWasLastRead)
{
	AActor* Normal = SpawnBuilding();
	AActor* Diffusion = SpawnBuilding();
	BuildDataOf(Diffusion).BuildType = EBuildType::E_Build_Diffusion;
	// Differing from the first read: nothing was read, the row is collapsed.
	EXPECT_EQ(ShownRows(*OpenView({Diffusion, Normal})), BuildTypeCases[0].Shown);

	// Alike at first, differing after a change: the row stays as it was.
	BuildDataOf(Normal).BuildType = EBuildType::E_Build_Diffusion;
	TSharedRef<IDetailsView> View = OpenView({Normal, Diffusion});
	EXPECT_EQ(ShownRows(*View), BuildTypeCases[1].Shown);
	BuildDataOf(Normal).BuildType = EBuildType::E_Build_Normal;
	View->FindRowHandle(TEXT("BuildData.BuildType"))->NotifyPostChange();
	EXPECT_EQ(ShownRows(*View), BuildTypeCases[1].Shown);
}

// In both forms the three members come in the same order (the declaration's, and the
// customization's); the reduced form leaves them to the standard layout, without the rule.
TEST_F(EditorModuleTest, BuildDataShowsTheRowsOfTheForm)
{
	const FDetailsViewDrawing Drawing = OpenView({SpawnBuilding()})->Draw();
	const FDetailNodeDrawing* Value = FindRow(Drawing, TEXT("BuildData"));
	ASSERT_NE(Value, nullptr);
	EXPECT_EQ(Value->bHasHeader, !bReducedForm);
	const std::vector<std::string> Members = {"BuildType", "Diffusion", "BuildNormaData"};
	EXPECT_EQ(ChildNames(*Value), Members);
	EXPECT_TRUE(RowIs(Drawing, TEXT("BuildData.Diffusion"), bReducedForm ? EVisibility::Visible : EVisibility::Collapsed));
}
