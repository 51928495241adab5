/*
 * Checks the building sample's generated class by reflection, then through a spawned instance. The
 * property looked up on the class is used again to read the value inside the actor, so both halves
 * depend on that one lookup. The world is made for this test and torn down at its end.
 */
#include "Samples/BuildingSample.h"

#include "Data/BuildData.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Components/SceneComponent.h"
#include "Host/CodeGen.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include "ObjectFlags.h"

#include <gtest/gtest.h>

// A building is placed from the sample Blueprint and shows its BuildData in the Details panel like
// any Blueprint variable a designer adds: instance-editable, in "Default".
TEST(BuildingSampleTest, IsAnActorBlueprintWithAnEditableBuildDataVariable)
{
	ProcessNewlyLoadedUObjects();
	UBlueprintGeneratedClass* Class = GetBuildingSampleClass();
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(GetBuildingSampleClass(), Class) << "made once";
	EXPECT_EQ(FString(*Class->GetPathName()), FString(TEXT("/Game/Blueprints/BP_Building.BP_Building_C")));
	EXPECT_EQ(Class->GetSuperClass(), AActor::StaticClass());

	const FStructProperty* BuildData = FindFProperty<FStructProperty>(Class, TEXT("BuildData"));
	ASSERT_NE(BuildData, nullptr);
	EXPECT_EQ(BuildData->Struct, FBuildDataCpp::StaticStruct());
	EXPECT_TRUE(VaroTest::HasAnyFlags(BuildData, CPF_Edit));
	// Either flag would lock the row on a placed building: one limits editing to the class
	// defaults, the other makes the row read-only.
	EXPECT_TRUE(VaroTest::HasNoFlags(BuildData, CPF_DisableEditOnInstance | CPF_EditConst));
	EXPECT_EQ(BuildData->GetMetaData(TEXT("Category")), FString(TEXT("Default")));

	UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false);
	AActor* Building = World->SpawnActor<AActor>(Class, FTransform(FVector(100.f, 0.f, 0.f)));
	ASSERT_NE(Building, nullptr);
	ASSERT_NE(Building->GetRootComponent(), nullptr);
	EXPECT_TRUE(Building->GetActorLocation().Equals(FVector(100.f, 0.f, 0.f)));
	const FBuildDataCpp* Value = BuildData->ContainerPtrToValuePtr<FBuildDataCpp>(Building);
	EXPECT_EQ(Value->BuildType, EBuildType::E_Build_Normal);

	World->DestroyWorld(false);
	// Destroying the world does not free its objects; the collection does, so Building and Value
	// must not be used after it.
	CollectGarbage(RF_NoFlags);
}
