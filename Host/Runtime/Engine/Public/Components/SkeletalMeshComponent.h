#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Components/SkinnedMeshComponent.h"
#include "SkeletalMeshComponent.generated.h"

/**
 * A skinned mesh component that animates its skeletal mesh.
 *
 * The host does not animate; it keeps the animation set-up observable instead: InitAnim runs when
 * the component is registered and when its mesh changes while registered, and counts how often it
 * ran and how often it reset the pose (GetAnimInitCount, GetPoseResetCount).
 */
UCLASS(Blueprintable, ClassGroup = (Rendering, Common), HideCategories = (Object, "Mesh|SkeletalAsset"), config = Engine, EditInlineNew, meta = (BlueprintSpawnableComponent))
class ENGINE_API USkeletalMeshComponent : public USkinnedMeshComponent
{
	GENERATED_BODY()

public:
	USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void SetSkeletalMesh(class USkeletalMesh* NewMesh, bool bReinitPose = true) override;

	// Sets up the animation state for the current mesh; bForceReinit resets the pose.
	void InitAnim(bool bForceReinit);

	int32 GetAnimInitCount() const { return AnimInitCount; }
	int32 GetPoseResetCount() const { return PoseResetCount; }

protected:
	virtual void OnRegister() override;

private:
	int32 AnimInitCount;
	int32 PoseResetCount;
};
