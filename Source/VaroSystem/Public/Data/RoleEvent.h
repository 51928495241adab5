/*
 * Names the events a role can be given and holds the settings for the two that move it. The enum
 * value and the two structs are separate, so choosing an event does not fill in or clear the data
 * that goes with it.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "RoleEvent.generated.h"

class USplineComponent;

/**
 *	事件
 *///角色事件
UENUM(BlueprintType)
enum class ERoleEventCpp : uint8
{
	// Values count from 0, so Forward is 2. Level text can store that number, so new entries
	// belong at the end.
	E_RoleEvent_None UMETA(DisplayName = "啥都不做"),
	E_RoleEvent_SplineMove UMETA(DisplayName = "样条线移动"),
	E_RoleEvent_Forward UMETA(DisplayName = "单纯的往前走"),
};

//单纯往前走数据
USTRUCT(BlueprintType)
struct VAROSYSTEM_API FRoleEvent_Forward
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleEvent_Forward", meta = (ToolTip = "移动距离"))
	float MoveDirection = 0.0f;
};

//样条线移动数据
USTRUCT(BlueprintType)
struct VAROSYSTEM_API FRoleEvent_SplineMove
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleEvent_SplineMove", meta = (EditInline = "true", ToolTip = "样条组件"))
	USplineComponent* SplineComponent = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleEvent_SplineMove", meta = (DisplayName = "样条线移动速度", ToolTip = "样条移动速度"))
	float SplineMoveSpeed = 0.0f;
};
