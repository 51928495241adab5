/*
 * Data that designers fill in for a building effect: its kind, a direction, and the timing,
 * speeds, transform limits and curves of its items. FBuildDataCpp is the outer record and holds
 * one FBuildInfromation_Normal by value. There is no logic here.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "BuildData.generated.h"

// Only pointers to the curve are stored, so the full header is not needed.
class UCurveVector;

/**
 *  建筑数据
 */
UENUM(BlueprintType)
enum class EBuildType : uint8
{
	// Saved assets store enum values by name, so renaming an enumerator needs a redirect.
	E_Build_Normal UMETA(DisplayName = "正常"),
	E_Build_Diffusion UMETA(DisplayName = "扩散"),
};

UENUM(BlueprintType)
enum class EBuildDiffusion : uint8
{
	// Inward; the other value is outward.
	E_Build_Inward UMETA(DisplayName = "向内"),
	E_Build_Outside UMETA(DisplayName = "向外"),
};

//建筑Item信息
USTRUCT(BlueprintType)
struct VAROSYSTEM_API FBuildInfromation_Normal
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VaroData|BuildData")
	float Delay = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VaroData|BuildData")
	float LocSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VaroData|BuildData")
	float Rotspeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VaroData|BuildData")
	float ScalSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VaroData|BuildData")
	bool IsRandom = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VaroData|BuildData")
	bool IsAllRandom = false;

	// The arguments are rotation, location and scale. Scale is zero too, so this default is not
	// the identity: used as a complete transform it would shrink an object to nothing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VaroData|BuildData")
	FTransform MaxTransform = FTransform(FRotator(0.0f, 0.0f, 0.0f), FVector(0.0f, 0.0f, 0.0f), FVector(0.0f, 0.0f, 0.0f));

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VaroData|BuildData")
	FTransform MinTransform = FTransform(FRotator(0.0f, 0.0f, 0.0f), FVector(0.0f, 0.0f, 0.0f), FVector(0.0f, 0.0f, 0.0f));

	// Optional and null until an asset is assigned, so check before use. UPROPERTY keeps the
	// assigned curve from being garbage collected.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VaroData|BuildData")
	UCurveVector* LocVectorCurve = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VaroData|BuildData")
	UCurveVector* RotVectorCurve = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VaroData|BuildData")
	UCurveVector* ScalVectorCurve = nullptr;
};

USTRUCT(BlueprintType)
struct VAROSYSTEM_API FBuildDataCpp
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VaroData|BuildData")
	EBuildType BuildType = EBuildType::E_Build_Normal;

	// Stored whatever BuildType is; nothing in this struct ties the two together.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VaroData|BuildData")
	EBuildDiffusion Diffusion = EBuildDiffusion::E_Build_Inward;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VaroData|BuildData")
	FBuildInfromation_Normal BuildNormaData;
};
