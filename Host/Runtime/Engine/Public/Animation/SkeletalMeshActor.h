#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "GameFramework/Actor.h"
#include "SkeletalMeshActor.generated.h"

class USkeletalMeshComponent;

/**
 * An actor that shows one skeletal mesh: its root is the skeletal mesh component
 * "SkeletalMeshComponent0" (movable, blocking collision, overlap events on).
 */
UCLASS(ClassGroup = ISkeletalMeshes, Blueprintable, ComponentWrapperClass, ConversionRoot, meta = (ChildCanTick))
class ENGINE_API ASkeletalMeshActor : public AActor
{
	GENERATED_UCLASS_BODY()

public:
	USkeletalMeshComponent* GetSkeletalMeshComponent() const { return SkeletalMeshComponent; }

private:
	UPROPERTY(Category = "SkeletalMeshActor", VisibleAnywhere, BlueprintReadOnly, meta = (ExposeFunctionCategories = "Mesh,Components|SkeletalMesh,Animation,Physics", AllowPrivateAccess = "true"))
	class USkeletalMeshComponent* SkeletalMeshComponent;
};
