/*
 * Describes a character for designers and Blueprints: which state it is in, how the animation of
 * each state is varied, and its events and health. FRoleAnimData repeats the same settings for
 * every state of ERoleStateCpp, so a new state needs matching fields there. FRoleAttribute holds
 * the current state and the health values. The structs only store data; choosing random positions
 * or speeds is left to the code that reads them.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "RoleData.generated.h"

// The states a character can be in. Saved assets refer to them by name, so a rename needs a
// redirect.
UENUM(BlueprintType)
enum class ERoleStateCpp : uint8
{
	E_Role_Idle UMETA(DisplayName = "站立"),
	E_Role_Walk UMETA(DisplayName = "走"),
	E_Role_Run UMETA(DisplayName = "跑"),
	E_Role_Attack UMETA(DisplayName = "攻击"),
	// The display name means being hit, not landing a hit.
	E_Role_Hit UMETA(DisplayName = "受击"),
	// Shown in the editor as death; the Destroy fields of FRoleAnimData belong to this state.
	E_Role_Destroy UMETA(DisplayName = "死亡"),
	// The five numbered states carry no fixed meaning here and show up simply as state 1 to state
	// 5.
	E_Role_1 UMETA(DisplayName = "状态1"),
	E_Role_2 UMETA(DisplayName = "状态2"),
	E_Role_3 UMETA(DisplayName = "状态3"),
	E_Role_4 UMETA(DisplayName = "状态4"),
	E_Role_5 UMETA(DisplayName = "状态5"),
};

// Playback variation per state, in two blocks: first one flag for each state that asks for a
// random start position, then three fields for each state about speed. With the defaults nothing
// is random and every speed is 1. The fields are separate rather than an array indexed by
// ERoleStateCpp, so readers must pick the right ones by state.
USTRUCT(BlueprintType)
struct VAROSYSTEM_API FRoleAnimData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "待机动画位置随机", ToolTip = "待机动画位置随机"))
	bool IsRandomIdle = false;

	// A random start position keeps a crowd that enters the same state together from moving in
	// step.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "走路动画位置随机", ToolTip = "走路动画开始位置随机"))
	bool IsRandomWalk = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "跑步动画位置随机", ToolTip = "奔跑动画开始位置随机"))
	bool IsRandomRun = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "攻击动画位置随机", ToolTip = "攻击动画开始位置随机"))
	bool IsRandomAttack = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "受击动画位置随机", ToolTip = "受击动画开始位置随机"))
	bool IsRandomHit = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "死亡动画位置随机", ToolTip = "死亡动画开始位置随机"))
	bool IsRandomDestroy = false;

	// The numbered flags go with E_Role_1 to E_Role_5. The matching speed fields below spell the
	// number out, so IsRandom1 belongs with OneSpeed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画1位置随机", ToolTip = "动画1开始位置随机"))
	bool IsRandom1 = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画2位置随机", ToolTip = "动画2开始位置随机"))
	bool IsRandom2 = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画3位置随机", ToolTip = "动画3开始位置随机"))
	bool IsRandom3 = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画4位置随机", ToolTip = "动画4开始位置随机"))
	bool IsRandom4 = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画5位置随机", ToolTip = "动画5开始位置随机"))
	bool IsRandom5 = false;

	// The speed block starts here. Each state has a flag for random speed, a speed and a maximum
	// speed, in the same order as the states.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "待机动画随机速度", ToolTip = "待机动画随机速度"))
	bool IsRandomIdleSpeed = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "待机动画速度", ToolTip = "待机动画速度"))
	float IdleSpeed = 1.0f;

	// Starts equal to IdleSpeed, so the range between the two is empty and turning on the random
	// flag alone gives no spread. Nothing here keeps the maximum above the speed, so code that
	// draws from the range must cope with either order. The same holds for the other states.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "待机动画最大速度", ToolTip = "待机动画最大速度"))
	float MaxIdleSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "走路动画随机速度", ToolTip = "走路动画随机速度"))
	bool IsRandomWalkSpeed = false;

	// A multiplier-like default of 1; the editor sets no limits on it, so zero and negative values
	// can be entered.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "走路动画速度", ToolTip = "走路动画速度"))
	float WalkSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "走路动画最大速度", ToolTip = "最大走路动画速度"))
	float MaxWalkSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "奔跑动画随机速度", ToolTip = "奔跑动画随机速度"))
	bool IsRandomRunSpeed = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "奔跑动画速度", ToolTip = "奔跑动画速度"))
	float RunSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "最大奔跑动画速度", ToolTip = "最大奔跑动画速度"))
	float MaxRunSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "攻击动画随机速度", ToolTip = "攻击动画随机速度"))
	bool IsRandomAttackSpeed = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "攻击动画速度", ToolTip = "攻击动画速度"))
	float AttackSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "最大动画攻击速度", ToolTip = "最大动画攻击速度"))
	float MaxAttackSpeed = 1.0f;

	// Speed of the reaction to being hit, matching E_Role_Hit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "受击动画随机速度", ToolTip = "受击动画随机速度"))
	bool IsRandomHitSpeed = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "受击动画速度", ToolTip = "受击动画速度"))
	float HitSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "最大受击动画速度", ToolTip = "最大受击动画速度"))
	float MaxHitSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "死亡动画随机速度", ToolTip = "死亡动画随机速度"))
	bool IsRandomDestroySpeed = false;

	// Speed of the death animation, not of removing the actor.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "死亡动画速度", ToolTip = "死亡动画速度"))
	float DestroySpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "最大死亡动画速度", ToolTip = "最大死亡动画速度"))
	float MaxDestroySpeed = 1.0f;

	// From here on the groups are for the five numbered states, One to Five.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画1随机速度", ToolTip = "动画1随机速度"))
	bool IsRandomOneSpeed = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画1速度", ToolTip = "动画1速度"))
	float OneSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "最大动画1速度", ToolTip = "最大动画1速度"))
	float MaxOneSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画2随机速度", ToolTip = "动画2随机速度"))
	bool IsRandomTwoSpeed = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画2速度", ToolTip = "动画2速度"))
	float TwoSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "最大动画2速度", ToolTip = "最大动画2速度"))
	float MaxTwoSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画3随机速度", ToolTip = "动画3随机速度"))
	bool IsRandomThreeSpeed = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画3速度", ToolTip = "动画3速度"))
	float ThreeSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "最大动画3速度", ToolTip = "最大动画3速度"))
	float MaxThreeSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画4随机速度", ToolTip = "动画4随机速度"))
	bool IsRandomFourSpeed = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画4速度", ToolTip = "动画4速度"))
	float FourSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "最大动画4速度", ToolTip = "最大动画4速度"))
	float MaxFourSpeed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画5随机速度", ToolTip = "动画5随机速度"))
	bool IsRandomFiveSpeed = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "动画5速度", ToolTip = "动画5速度"))
	float FiveSpeed = 1.0f;

	// Last field of the last group; a further state would need its three speed fields after this
	// and a start-position flag above.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAnimData", meta = (DisplayName = "最大动画5速度", ToolTip = "最大动画5速度"))
	float MaxFiveSpeed = 1.0f;
};

//角色属性
USTRUCT(BlueprintType)
struct VAROSYSTEM_API FRoleAttribute
{
	// Runtime attributes of one character, starting idle, without events and with zero health, so
	// health has to be filled in before use.
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAttribute", meta = (DisplayName = "角色状态", ToolTip = "角色状态"))
	ERoleStateCpp RoleStateCpp = ERoleStateCpp::E_Role_Idle;

	// Any number of event ids, empty by default. Blueprints and saved data use the name as
	// spelled, so changing it needs a redirect.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAttribute", meta = (DisplayName = "事件ID", ToolTip = "玩家事件"))
	TArray<int32> EvetnID;

	// Must stay declared before MaxHp, whose initial value is read from it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAttribute", meta = (DisplayName = "生命值", ToolTip = "生命值"))
	int32 Hp = 0;

	// Copied from Hp once, at construction, when Hp is still 0. It does not follow later changes:
	// setting Hp to 100 leaves MaxHp at 0 until it is assigned too. Without EditAnywhere it does
	// not appear for editing in the details panel, so Blueprint graphs or C++ have to set it.
	UPROPERTY(BlueprintReadWrite, Category = "RoleAttribute", meta = (DisplayName = "最大生命值", ToolTip = "最大生命值"))
	int32 MaxHp = Hp;
};
