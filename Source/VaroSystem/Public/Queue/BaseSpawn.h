/*
 * Declares a placeable spawner that holds a preview description (type, mesh or class, transform),
 * a formation, role data and the lists of what it has spawned. Spawning reads the preview
 * settings, so they have to be set before SpawnPreviewActor is called. The actors made are then
 * tracked in the Runtime arrays, which the clearing functions work on. Stored transforms have a
 * clearing call of their own, which lets previews be removed and the layout kept. The state is in
 * reflected properties, so it can be edited, reached from Blueprint and saved with a level.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameplayTagContainer.h"
#include "Data/QueueData.h"
#include "Data/RoleData.h"
#include "Data/RoleEvent.h"
#include "BaseSpawn.generated.h"

// Forward declarations are enough because the class holds pointers to these types. Code that uses
// their members has to include the full headers itself.
class UStaticMesh;
class USkeletalMesh;
class AStaticMeshActor;
class ASkeletalMeshActor;

// The Runtime arrays are reflected, so the garbage collector sees their entries and nulls those
// whose actor was destroyed. Code that walks them must expect null elements.
UCLASS(Blueprintable, BlueprintType)
class VAROSYSTEM_API ABaseSpawn : public AActor
{
	GENERATED_BODY()

public:
	// Sets default values for this actor's properties
	ABaseSpawn();

protected:
	// Called when the game starts or when spawned
	virtual void BeginPlay() override;

public:
	// Called every frame
	virtual void Tick(float DeltaTime) override;

	//事件
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "生成Tag"))
	FGameplayTagContainer SpawnContainer;

	//事件
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "角色Tag"))
	FGameplayTagContainer RoleContainer;

	//预览的类型
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "预览的类型"))
	EPreviewType PreviewType = EPreviewType::E_Preview_StaticMesh;

	//预览的静态网格体
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "预览的静态网格体"))
	UStaticMesh* PreviewStaticMesh = nullptr;

	//预览的骨骼网格体
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "预览的骨骼网格体"))
	USkeletalMesh* PreviewSkeletalMesh = nullptr;

	//预览的Actor类
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "预览的Actor类"))
	TSubclassOf<AActor> PreviewActorClass;

	//预览的变换
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "预览的变换"))
	FTransform PreviewTransform;

	//是否一开始就生成
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "是否一开始就生成"))
	bool PreviewIsBeginPlaySpawn = false;

public:
	//生成阵列
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn")
	FSquareQueue Square;

	//运行中的静态网格体数组
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "静态网格体数组"))
	TArray<AStaticMeshActor*> RuntimeStaticMeshActors;

	//运行中的骨骼网格体数组
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "骨骼网格体数组"))
	TArray<ASkeletalMeshActor*> RuntimeSkeletalMeshActors;

	//运行中的Actor数组
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "Actor类数组"))
	TArray<AActor*> RuntimeActors;

	//初始化存储的位置
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "初始存储的位置"))
	TArray<FTransform> RuntimeTransforms;

	//角色动画数据
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "角色动画属性"))
	FRoleAnimData RoleAnimData;

	//角色属性
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "角色属性"))
	FRoleAttribute RoleAttribute;

	//角色事件
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "角色事件"))
	ERoleEventCpp RoleEventCpp = ERoleEventCpp::E_RoleEvent_None;

	//样条线移动
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "样条线事件"))
	FRoleEvent_SplineMove SplineMoveData;

	//单纯往前走
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "单纯往前走"))
	FRoleEvent_Forward ForwardData;

public:
	//清除DebugLine
	UFUNCTION(BlueprintCallable, CallInEditor, Category = "Varo", meta = (DisplayName = "Debug线条"))
	void ClearDebugLine();

	/**
	 * 清除预览Actor,但是不会清除存储起来的位置信息
	 * --Runtime 存储的生成位置
	 */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, CallInEditor, Category = "Varo", meta = (DisplayName = "清除预览Actor"))
	void ClearPreviewActor();

	//清除预览生成的变换
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, CallInEditor, Category = "Varo", meta = (DisplayName = "清除预览生成的变换"))
	void ClearPreviewTransform();

	//每个模型生成之后要做什么
	UFUNCTION(BlueprintImplementableEvent, Category = "Varo", meta = (DisplayName = "生成之后做什么"))
	void PreviewSpawnLast(AActor* _actor);

	//预览生成规则
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Varo", meta = (DisplayName = "预览生成规则"))
	void PreviewSpawnRule();

	//生成预览模型
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, CallInEditor, Category = "Varo|Event", meta = (DisplayName = "生成预览Actor"))
	void SpawnPreviewActor(const FTransform& transform);

	// The four functions below are the native bodies of the BlueprintNativeEvent functions. Call
	// the name without the suffix, so that a Blueprint override runs if there is one; C++
	// subclasses override the suffixed version.
	virtual void PreviewSpawnRule_Implementation();
	// An override must leave RuntimeTransforms alone, since callers rely on the stored positions
	// outliving the previews.
	virtual void ClearPreviewActor_Implementation();
	virtual void ClearPreviewTransform_Implementation();
	// With the static mesh type, one call adds one actor to RuntimeStaticMeshActors, so calling it
	// twice gives entries 0 and 1.
	virtual void SpawnPreviewActor_Implementation(const FTransform& transform);
};
