// The editor module coming and going while a Details view is open: the view is rebuilt each time,
// with exactly one of each customization while the module is loaded and none while it is not.
#include "SlateTestSupport.h"

#include "Data/RoleData.h"
#include "Queue/BaseSpawn.h"
#include "Queue/SquareSpawn.h"

#include "IDetailsView.h"
#include "Modules/ModuleManager.h"

using namespace VaroSlateTest;

namespace
{
	// How many times each spawner property has a row in the drawing.
	int32 CountRows(const FDetailsViewDrawing& Drawing, const FString& Path)
	{
		int32 Count = 0;
		for (const FDetailCategoryDrawing& Category : Drawing.Categories)
		{
			for (const std::string& Name : PropertyNamesIn(Category))
			{
				Count += FString(Name.c_str()) == Path ? 1 : 0;
			}
		}
		return Count;
	}

	const TCHAR* const SpawnerProperties[] = {TEXT("SpawnContainer"), TEXT("RoleContainer"), TEXT("PreviewType"),
		TEXT("PreviewStaticMesh"), TEXT("PreviewSkeletalMesh"), TEXT("PreviewActorClass"), TEXT("PreviewTransform"),
		TEXT("PreviewIsBeginPlaySpawn"), TEXT("Square"), TEXT("RuntimeStaticMeshActors"), TEXT("RuntimeSkeletalMeshActors"),
		TEXT("RuntimeActors"), TEXT("RuntimeTransforms"), TEXT("RoleAnimData"), TEXT("RoleAttribute"), TEXT("RoleEventCpp"),
		TEXT("SplineMoveData"), TEXT("ForwardData")};

	// The spawner layout applies: its category with exactly one "Spawn" group, every property once.
	void ExpectOneSpawnerLayout(const FDetailsViewDrawing& Drawing)
	{
		const FDetailCategoryDrawing* Varo = FindCategory(Drawing, TEXT("Varo"));
		ASSERT_NE(Varo, nullptr) << ToUtf8(Drawing.ToText(true));
		int32 SpawnGroups = 0;
		for (const FDetailNodeDrawing& Row : Varo->Rows)
		{
			SpawnGroups += Row.Kind == EDetailNodeKind::Group && Row.Name == TEXT("Spawn") ? 1 : 0;
		}
		EXPECT_EQ(SpawnGroups, 1);
		for (const TCHAR* Property : SpawnerProperties)
		{
			EXPECT_EQ(CountRows(Drawing, Property), 1) << ToUtf8(Property);
		}
	}
} // namespace

TEST_F(EditorModuleTest, AViewOpenBeforeStartupIsRebuiltWithTheNewLayouts)
{
	ASSERT_TRUE(FModuleManager::Get().UnloadModule(EditorModuleName));
	ABaseSpawn* Spawner = SpawnSpawner();
	TSharedRef<IDetailsView> View = OpenView({Spawner});
	const FDetailsViewDrawing Standard = View->Draw();
	EXPECT_NE(FindCategory(Standard, TEXT("BaseSpawn")), nullptr) << ToUtf8(Standard.ToText());
	EXPECT_EQ(FindGroup(Standard, TEXT("Varo"), {TEXT("Spawn")}), nullptr) << "no editor module, no spawner layout";

	ASSERT_TRUE(LoadEditorModule());
	ExpectOneSpawnerLayout(View->Draw());
}

TEST_F(EditorModuleTest, ReloadingWithAnOpenViewLeavesExactlyOneOfEachCustomization)
{
	ABaseSpawn* Spawner = SpawnSpawner(ASquareSpawn::StaticClass());
	Spawner->RoleAnimData.IsRandomWalkSpeed = true;
	TSharedRef<IDetailsView> View = OpenView({Spawner});
	ExpectOneSpawnerLayout(View->Draw());

	for (int32 Round = 0; Round < 2; ++Round)
	{
		SCOPED_TRACE(Round);
		ASSERT_TRUE(FModuleManager::Get().UnloadModule(EditorModuleName));
		const FDetailsViewDrawing Standard = View->Draw();
		EXPECT_EQ(FindGroup(Standard, TEXT("Varo"), {TEXT("Spawn")}), nullptr) << ToUtf8(Standard.ToText());
		EXPECT_EQ(CountRows(Standard, TEXT("Square")), 1);

		ASSERT_TRUE(LoadEditorModule());
		const FDetailsViewDrawing Customized = View->Draw();
		ExpectOneSpawnerLayout(Customized);
		if (!bReducedForm)
		{
			const FDetailNodeDrawing* RoleAnimData = FindRow(Customized, TEXT("RoleAnimData"));
			ASSERT_NE(RoleAnimData, nullptr);
			EXPECT_EQ(ChildNames(*RoleAnimData), (std::vector<std::string>{"RandomStart", "AnimSpeed"}));
			EXPECT_TRUE(RowIs(Customized, TEXT("RoleAnimData.MaxWalkSpeed"), EVisibility::Visible));
		}
	}
}
