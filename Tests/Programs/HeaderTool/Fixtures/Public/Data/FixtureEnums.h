// Enumerations of the header tool's golden tests: display names, comments, explicit values.
#pragma once

#include "CoreMinimal.h"
#include "FixtureEnums.generated.h"

/**
 * 
 *///预览的类型
UENUM(BlueprintType)
enum class EFixturePreview : uint8
{
	E_Preview_StaticMesh UMETA(DisplayName = "静态网格体"),
	E_Preview_SkeletalMesh UMETA(DisplayName = "骨骼网格体"),
	E_Preview_ActorClass UMETA(DisplayName = "Actor类")
};

/**
 *	事件
 *///角色事件
UENUM(BlueprintType)
enum class EFixtureRoleEvent : uint8
{
	// Does nothing.
	E_RoleEvent_None UMETA(DisplayName = "啥都不做"),
	/** Follows a spline. */
	E_RoleEvent_SplineMove = 1 UMETA(DisplayName = "样条线移动", ToolTip = "Explicit tip"),
	E_RoleEvent_Forward UMETA(Hidden), // read as the comment of the next enumerator
	E_RoleEvent_Last
};

#if WITH_EDITOR
// Not reflected: skipped.
enum class EFixtureUnreflected : uint8
{
	A,
	B
};
#endif

UENUM(meta = (DisplayName = "Plain flags"))
enum EFixturePlain : int32
{
	Plain_A = 1,
	Plain_B = Plain_A << 2,
};

/** Engine-style enum in a namespace. */
UENUM(BlueprintType)
namespace EFixtureMobility
{
	enum Type
	{
		/** Never moves. */
		Static,
		Movable UMETA(DisplayName = "Moves"),
	};
}
