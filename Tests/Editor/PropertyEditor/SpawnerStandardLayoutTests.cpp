// The formation spawner's panel with no editor module loaded: the standard layout the editor
// module's layouts start from.
#include "DetailsTestFixture.h"

#include "Queue/BaseSpawn.h"
#include "Queue/SquareSpawn.h"

TEST_F(DetailsTest, TheSpawnersStandardLayoutHasEveryEditablePropertyInBaseSpawnAndTheButtonsInVaro)
{
	ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("VaroSystem")), nullptr);
	ProcessNewlyLoadedUObjects();
	for (UClass* Class : {ABaseSpawn::StaticClass(), ASquareSpawn::StaticClass()})
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Class->GetName()));
		AActor* Spawner = NewObject<AActor>(Package, Class, FName(*(Class->GetName() + TEXT("_Standard"))));
		const FDetailsViewDrawing Drawing = OpenView(Spawner)->Draw();

		const FDetailCategoryDrawing* BaseSpawn = FindCategory(Drawing, TEXT("BaseSpawn"));
		const FDetailCategoryDrawing* Varo = FindCategory(Drawing, TEXT("Varo"));
		ASSERT_TRUE(BaseSpawn && Varo) << *Drawing.ToText(true);
		EXPECT_EQ(BaseSpawn->DisplayName, TEXT("Base Spawn"));
		EXPECT_EQ(Names(BaseSpawn->Rows),
			"SpawnContainer,RoleContainer,PreviewType,PreviewStaticMesh,PreviewSkeletalMesh,PreviewActorClass,PreviewTransform,"
			"PreviewIsBeginPlaySpawn,Square,RuntimeStaticMeshActors,RuntimeSkeletalMeshActors,RuntimeActors,RuntimeTransforms,"
			"RoleAnimData,RoleAttribute,RoleEventCpp,SplineMoveData,ForwardData");
		// Parameterless CallInEditor functions only, captioned by their display names.
		EXPECT_EQ(Names(Varo->Rows), "ClearDebugLine,ClearPreviewActor,ClearPreviewTransform");
		EXPECT_EQ(Varo->Rows[1].DisplayName, TEXT("清除预览Actor"));
		// The tag container shows one value, no member rows.
		const FDetailNodeDrawing* Tags = FindRow(Drawing, TEXT("SpawnContainer"));
		ASSERT_NE(Tags, nullptr);
		EXPECT_EQ(Tags->Children.Num(), 0);
		EXPECT_EQ(Tags->DisplayName, TEXT("生成Tag"));
		// Every row visible: no layout made rules.
		for (const FDetailNodeDrawing& Row : BaseSpawn->Rows)
		{
			EXPECT_EQ(Row.Visibility, EVisibility::Visible) << TCHAR_TO_UTF8(*Row.Name);
		}
	}
}
