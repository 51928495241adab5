/*
 * Checks the reflection data of the engine's component, actor, asset and library classes against
 * tables of expected values. The fixture first has pending reflected types processed, after which
 * the tests read classes, functions, enums and default objects through the reflection API. No
 * world is created and nothing is spawned, so the tests read shared type data and leave it
 * unchanged. Names are converted to UTF-8 before comparison, which lets the tables use plain
 * narrow strings.
 */
#include "Animation/SkeletalMeshActor.h"
#include "Components/ActorComponent.h"
#include "Components/LineBatchComponent.h"
#include "Components/MeshComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SkinnedMeshComponent.h"
#include "Components/SplineComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Curves/CurveBase.h"
#include "Curves/CurveVector.h"
#include "Engine/Engine.h"
#include "Engine/Level.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/KismetSystemLibrary.h"
#include "Host/CodeGen.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "Utf8.h"
#include "ObjectFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	using VaroTest::ToUtf8;

	// The setup is static, so GoogleTest runs it once before the first test of the suite rather
	// than before each one. It has newly loaded reflected types processed before a test looks up
	// their properties, functions or enums.
	class EngineClassesTest : public ::testing::Test
	{
	protected:
		static void SetUpTestSuite() { ProcessNewlyLoadedUObjects(); }
	};

	// Expected identity of one class. The two booleans are compared in both directions, so a flag
	// that appears unexpectedly fails just as a missing one does.
	struct FClassRow
	{
		UClass* Class;
		const char* Name;
		UClass* SuperClass;
		bool bIsAbstract;
		bool bIsComponent; // default-to-instanced, so every pointer to it is an instanced reference
		const char* ConfigName; // null: none of its own (UObject's applies)
	};
} // namespace

// Checks the hierarchy one link at a time: each row names the direct superclass, so a class
// inserted between two others breaks a row even if the wider inheritance still holds.
TEST_F(EngineClassesTest, ClassesHaveTheirNamesBasesAndFlags)
{
	const FClassRow Rows[] = {
		{UActorComponent::StaticClass(), "ActorComponent", UObject::StaticClass(), true, true, "Engine"},
		{USceneComponent::StaticClass(), "SceneComponent", UActorComponent::StaticClass(), false, true, "Engine"},
		{UPrimitiveComponent::StaticClass(), "PrimitiveComponent", USceneComponent::StaticClass(), true, true, "Engine"},
		{USplineComponent::StaticClass(), "SplineComponent", UPrimitiveComponent::StaticClass(), false, true, "Engine"},
		{UCurveBase::StaticClass(), "CurveBase", UObject::StaticClass(), true, false, nullptr},
		{UCurveVector::StaticClass(), "CurveVector", UCurveBase::StaticClass(), false, false, nullptr},
		{UMeshComponent::StaticClass(), "MeshComponent", UPrimitiveComponent::StaticClass(), true, true, "Engine"},
		{UStaticMeshComponent::StaticClass(), "StaticMeshComponent", UMeshComponent::StaticClass(), false, true, "Engine"},
		{USkinnedMeshComponent::StaticClass(), "SkinnedMeshComponent", UMeshComponent::StaticClass(), true, true, "Engine"},
		{USkeletalMeshComponent::StaticClass(), "SkeletalMeshComponent", USkinnedMeshComponent::StaticClass(), false, true, "Engine"},
		{ULineBatchComponent::StaticClass(), "LineBatchComponent", UPrimitiveComponent::StaticClass(), false, true, "Engine"},
		{AActor::StaticClass(), "Actor", UObject::StaticClass(), false, false, "Engine"},
		{APawn::StaticClass(), "Pawn", AActor::StaticClass(), false, false, "Game"},
		{AStaticMeshActor::StaticClass(), "StaticMeshActor", AActor::StaticClass(), false, false, "Engine"},
		{ASkeletalMeshActor::StaticClass(), "SkeletalMeshActor", AActor::StaticClass(), false, false, "Engine"},
		{UStaticMesh::StaticClass(), "StaticMesh", UStreamableRenderAsset::StaticClass(), false, false, "Engine"},
		{USkeletalMesh::StaticClass(), "SkeletalMesh", UStreamableRenderAsset::StaticClass(), false, false, nullptr},
		{UWorld::StaticClass(), "World", UObject::StaticClass(), false, false, "Engine"},
		{ULevel::StaticClass(), "Level", UObject::StaticClass(), false, false, nullptr},
		{UEngine::StaticClass(), "Engine", UObject::StaticClass(), true, false, "Engine"},
		{UBlueprintFunctionLibrary::StaticClass(), "BlueprintFunctionLibrary", UObject::StaticClass(), true, false, nullptr},
		{UGameplayStatics::StaticClass(), "GameplayStatics", UBlueprintFunctionLibrary::StaticClass(), false, false, nullptr},
		{UKismetSystemLibrary::StaticClass(), "KismetSystemLibrary", UBlueprintFunctionLibrary::StaticClass(), false, false, nullptr},
	};
	for (const FClassRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// Stops the test before the null class could be dereferenced by the checks below.
		ASSERT_NE(Row.Class, nullptr);
		EXPECT_EQ(ToUtf8(Row.Class->GetName()), Row.Name);
		// The outermost object of a native class is its script package, so this pins the module
		// the class is registered under.
		EXPECT_EQ(ToUtf8(Row.Class->GetOutermost()->GetName()), "/Script/Engine");
		EXPECT_EQ(Row.Class->GetSuperClass(), Row.SuperClass);
		EXPECT_EQ(Row.Class->HasAnyClassFlags(CLASS_Abstract), Row.bIsAbstract);
		EXPECT_EQ(Row.Class->HasAnyClassFlags(CLASS_DefaultToInstanced), Row.bIsComponent);
		// A null entry skips the check here instead of demanding None, because a class without its
		// own config specifier still reports an inherited name.
		if (Row.ConfigName)
		{
			EXPECT_EQ(ToUtf8(Row.Class->GetConfigName().ToString()), Row.ConfigName);
		}
	}
}

// A new scene component sits at its parent's origin, unrotated, at unit scale.
TEST_F(EngineClassesTest, SceneComponentStartsAtTheIdentityTransform)
{
	// Reads the class default object, whose values new components start from, so no instance has
	// to be made. The tolerance of 0 in the comparisons below demands exact values.
	const USceneComponent* Defaults = GetDefault<USceneComponent>();
	ASSERT_NE(Defaults, nullptr);
	EXPECT_TRUE(Defaults->GetRelativeLocation().Equals(FVector(0.0f, 0.0f, 0.0f), 0.0f));
	EXPECT_TRUE(Defaults->GetRelativeRotation().Equals(FRotator(0.0f, 0.0f, 0.0f), 0.0f));
	EXPECT_TRUE(Defaults->GetRelativeScale3D().Equals(FVector(1.0f, 1.0f, 1.0f), 0.0f));

	// Edited in the Details panel and read by Blueprints, written only through the component.
	for (const TCHAR* Name : {TEXT("RelativeLocation"), TEXT("RelativeRotation"), TEXT("RelativeScale3D")})
	{
		SCOPED_TRACE(ToUtf8(FString(Name)));
		const FProperty* Property = FindFProperty<FProperty>(USceneComponent::StaticClass(), Name);
		ASSERT_NE(Property, nullptr);
		// CPF_BlueprintVisible alone would also let Blueprints write the value; adding
		// CPF_BlueprintReadOnly limits them to reading it.
		EXPECT_TRUE(VaroTest::HasAllFlags(Property, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly));
		EXPECT_EQ(ToUtf8(Property->GetMetaData(TEXT("Category"))), "Transform");
	}
}

// The reflected functions the game modules and Blueprints call: flags, parameters, metadata.
TEST_F(EngineClassesTest, EngineFunctionsAreReflected)
{
	// Flags lists bits that must be present, and further bits are allowed. Params must match
	// exactly in names, number and order, and WorldContext must be absent when null.
	struct FFunctionRow
	{
		UClass* Class;
		const char* Name;
		EFunctionFlags Flags;
		std::vector<std::string> Params; // in order, ReturnValue last
		const char* WorldContext;        // WorldContext metadata, or null for none
	};
	const FFunctionRow Rows[] = {
		{UGameplayStatics::StaticClass(), "BeginDeferredActorSpawnFromClass", FUNC_Static | FUNC_BlueprintCallable | FUNC_Native,
			{"WorldContextObject", "ActorClass", "SpawnTransform", "CollisionHandlingOverride", "Owner", "ReturnValue"},
			"WorldContextObject"},
		{UGameplayStatics::StaticClass(), "FinishSpawningActor", FUNC_Static | FUNC_BlueprintCallable | FUNC_Native,
			{"Actor", "SpawnTransform", "ReturnValue"}, nullptr},
		{UKismetSystemLibrary::StaticClass(), "FlushPersistentDebugLines", FUNC_Static | FUNC_BlueprintCallable | FUNC_Native,
			{"WorldContextObject"}, "WorldContextObject"},
		{UStaticMeshComponent::StaticClass(), "SetStaticMesh", FUNC_BlueprintCallable | FUNC_Native, {"NewMesh", "ReturnValue"},
			nullptr},
		{USkinnedMeshComponent::StaticClass(), "SetSkeletalMesh", FUNC_BlueprintCallable | FUNC_Native,
			{"NewMesh", "bReinitPose"}, nullptr},
		{UPrimitiveComponent::StaticClass(), "SetGenerateOverlapEvents", FUNC_BlueprintCallable | FUNC_Native,
			{"bInGenerateOverlapEvents"}, nullptr},
		{AActor::StaticClass(), "UserConstructionScript", FUNC_Event | FUNC_BlueprintEvent, {}, nullptr},
	};
	for (const FFunctionRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// ExcludeSuper limits the search to functions declared on this very class, so a row fails
		// if the function is merely inherited from a base.
		const UFunction* Function = Row.Class->FindFunctionByName(FName(Row.Name), EIncludeSuperFlag::ExcludeSuper);
		ASSERT_NE(Function, nullptr);
		EXPECT_TRUE(VaroTest::HasAllFlags(Function, Row.Flags));
		std::vector<std::string> Params;
		// Iterating a UFunction's properties yields its parameters in declaration order, with the
		// return value as a property of its own. SetStaticMesh therefore gives NewMesh, then
		// ReturnValue, while UserConstructionScript gives an empty list.
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			Params.push_back(ToUtf8(It->GetName()));
		}
		EXPECT_EQ(Params, Row.Params);
		// Compares presence first, so a function that gains unexpected WorldContext metadata fails
		// even though the value check below is skipped for null rows.
		EXPECT_EQ(Function->HasMetaData(TEXT("WorldContext")), Row.WorldContext != nullptr);
		if (Row.WorldContext)
		{
			EXPECT_EQ(ToUtf8(Function->GetMetaData(TEXT("WorldContext"))), Row.WorldContext);
		}
	}
	// The skeletal component overrides the function in C++ only.
	EXPECT_EQ(USkeletalMeshComponent::StaticClass()->FindFunctionByName(FName(TEXT("SetSkeletalMesh")), EIncludeSuperFlag::ExcludeSuper),
		nullptr);
}

// Spawn collision handling and mobility are reflected enums with the engine's names.
TEST_F(EngineClassesTest, EngineEnumsAndDefaultsAreReflected)
{
	// This is an enum class, so its reflected name is the C++ name. The checks keep two kinds of
	// text apart: the name string matches the enumerator, while Undefined is displayed as
	// "Default".
	UEnum* Handling = StaticEnum<ESpawnActorCollisionHandlingMethod>();
	ASSERT_NE(Handling, nullptr);
	EXPECT_EQ(ToUtf8(Handling->GetName()), "ESpawnActorCollisionHandlingMethod");
	EXPECT_EQ(ToUtf8(Handling->GetNameStringByValue((int64)ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding)),
		"DontSpawnIfColliding");
	EXPECT_EQ(ToUtf8(Handling->GetDisplayNameTextByValue((int64)ESpawnActorCollisionHandlingMethod::Undefined).ToString()), "Default");

	// This enum is a plain one inside a namespace, so it is reflected under the namespace's name
	// rather than as Type. Its full value name is "EComponentMobility::Movable", while the name
	// string drops the prefix and gives "Static".
	UEnum* Mobility = StaticEnum<EComponentMobility::Type>();
	ASSERT_NE(Mobility, nullptr);
	EXPECT_EQ(ToUtf8(Mobility->GetPathName()), "/Script/Engine.EComponentMobility");
	EXPECT_EQ(ToUtf8(Mobility->GetNameByValue(EComponentMobility::Movable).ToString()), "EComponentMobility::Movable");
	EXPECT_EQ(ToUtf8(Mobility->GetNameStringByValue(EComponentMobility::Static)), "Static");
	// The property is a byte with an enum attached rather than an FEnumProperty. A lookup with the
	// wrong property type yields null, so the cast type is part of what is tested.
	const FByteProperty* MobilityProperty = FindFProperty<FByteProperty>(USceneComponent::StaticClass(), TEXT("Mobility"));
	ASSERT_NE(MobilityProperty, nullptr);
	EXPECT_EQ(MobilityProperty->Enum, Mobility);

	const AActor* ActorDefaults = GetDefault<AActor>();
	EXPECT_EQ(ActorDefaults->SpawnCollisionHandlingMethod, ESpawnActorCollisionHandlingMethod::AlwaysSpawn);
	EXPECT_FALSE(ActorDefaults->PrimaryActorTick.bCanEverTick);
	const FStructProperty* TickProperty = FindFProperty<FStructProperty>(AActor::StaticClass(), TEXT("PrimaryActorTick"));
	ASSERT_NE(TickProperty, nullptr);
	EXPECT_EQ(ToUtf8(TickProperty->Struct->GetName()), "ActorTickFunction");
	// TickInterval is declared on the base struct, so the parent link is what makes it reachable
	// from an actor's PrimaryActorTick.
	EXPECT_EQ(TickProperty->Struct->GetSuperStruct(), FTickFunction::StaticStruct());
	EXPECT_NE(FindFProperty<FProperty>(FTickFunction::StaticStruct(), TEXT("TickInterval")), nullptr);
}
