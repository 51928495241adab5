/*
 * Choices and sizes for laying out and previewing spawned objects. EPreviewType selects the branch
 * in ABaseSpawn::SpawnPreviewActor, ESpawnType names the formations, and FSquareQueue holds the
 * numbers for a square one.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "QueueData.generated.h"

/**
 * 
 *///预览的类型
UENUM(BlueprintType)
enum class EPreviewType : uint8
{
	E_Preview_StaticMesh UMETA(DisplayName = "静态网格体"),
	E_Preview_SkeletalMesh UMETA(DisplayName = "骨骼网格体"),
	// Has no case of its own in SpawnPreviewActor, whose default branch serves it.
	E_Preview_ActorClass UMETA(DisplayName = "Actor类"),
};

UENUM(BlueprintType, meta = (ToolTip = "生成类型"))
enum class ESpawnType : uint8
{
	E_Spawn_RandomSpawn UMETA(DisplayName = "随机生成"),
	E_Spawn_Square UMETA(DisplayName = "正方形"),
	E_Spawm_Quadr UMETA(DisplayName = "四边形"),
	E_Spawn_Circular UMETA(DisplayName = "圆形"),
	E_Spawn_VSharp UMETA(DisplayName = "V字形"),
};

USTRUCT(BlueprintType)
struct VAROSYSTEM_API FSquareQueue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SquareQueue", meta = (DisplayName = "X数量"))
	int32 SquareX;

	// Each axis has its own count and interval, so rows and columns can be spaced differently.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SquareQueue", meta = (DisplayName = "X间隔"))
	float SquareXInterval;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SquareQueue", meta = (DisplayName = "Y数量"))
	int32 SquareY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SquareQueue", meta = (DisplayName = "Y间隔"))
	float SquareYInterval;
};
