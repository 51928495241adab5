#include "Components/ActorComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SplineComponent.h"
#include "Curves/CurveBase.h"
#include "Curves/CurveVector.h"
#include "UObject/HostCodeGen.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	std::string ToUtf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	class FEngineClassesTest : public ::testing::Test
	{
	protected:
		static void SetUpTestSuite() { ProcessNewlyLoadedUObjects(); }
	};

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

TEST_F(FEngineClassesTest, ClassesHaveTheirNamesBasesAndFlags)
{
	const FClassRow Rows[] = {
		{UActorComponent::StaticClass(), "ActorComponent", UObject::StaticClass(), true, true, "Engine"},
		{USceneComponent::StaticClass(), "SceneComponent", UActorComponent::StaticClass(), false, true, "Engine"},
		{UPrimitiveComponent::StaticClass(), "PrimitiveComponent", USceneComponent::StaticClass(), true, true, "Engine"},
		{USplineComponent::StaticClass(), "SplineComponent", UPrimitiveComponent::StaticClass(), false, true, "Engine"},
		{UCurveBase::StaticClass(), "CurveBase", UObject::StaticClass(), true, false, nullptr},
		{UCurveVector::StaticClass(), "CurveVector", UCurveBase::StaticClass(), false, false, nullptr},
	};
	for (const FClassRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		ASSERT_NE(Row.Class, nullptr);
		EXPECT_EQ(ToUtf8(Row.Class->GetName()), Row.Name);
		EXPECT_EQ(ToUtf8(Row.Class->GetOutermost()->GetName()), "/Script/Engine");
		EXPECT_EQ(Row.Class->GetSuperClass(), Row.SuperClass);
		EXPECT_EQ(Row.Class->HasAnyClassFlags(CLASS_Abstract), Row.bIsAbstract);
		EXPECT_EQ(Row.Class->HasAnyClassFlags(CLASS_DefaultToInstanced), Row.bIsComponent);
		if (Row.ConfigName)
		{
			EXPECT_EQ(ToUtf8(Row.Class->GetConfigName().ToString()), Row.ConfigName);
		}
	}
}

// A new scene component sits at its parent's origin, unrotated, at unit scale.
TEST_F(FEngineClassesTest, SceneComponentStartsAtTheIdentityTransform)
{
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
		EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly));
		EXPECT_EQ(ToUtf8(Property->GetMetaData(TEXT("Category"))), "Transform");
	}
}
