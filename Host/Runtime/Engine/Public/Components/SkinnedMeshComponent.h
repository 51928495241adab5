#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Components/MeshComponent.h"
#include "SkinnedMeshComponent.generated.h"

class USkeletalMesh;

/** A mesh component whose vertices follow the bones of a skeletal mesh asset. */
UCLASS(HideCategories = Object, config = Engine, EditInlineNew, abstract)
class ENGINE_API USkinnedMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	USkinnedMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The skeletal mesh this component draws. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mesh")
	class USkeletalMesh* SkeletalMesh;

	/**
	 * Changes the skeletal mesh; nothing happens when NewMesh is the current one (null included).
	 * @param bReinitPose	whether the animation pose is set up again for the new mesh
	 */
	UFUNCTION(BlueprintCallable, Category = "Components|SkinnedMesh")
	virtual void SetSkeletalMesh(class USkeletalMesh* NewMesh, bool bReinitPose = true);

	USkeletalMesh* GetSkeletalMesh() const { return SkeletalMesh; }
};
