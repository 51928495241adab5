#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Components/ShapeComponent.h"
#include "CapsuleComponent.generated.h"

/** A capsule (a cylinder with a half sphere at each end) along Z, mostly for collision. */
UCLASS(ClassGroup = "Collision", meta = (DisplayName = "Capsule Collision", BlueprintSpawnableComponent))
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UCapsuleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Sets both sizes; the half height is kept at least the radius. */
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void SetCapsuleRadius(float Radius, bool bUpdateOverlaps = true);
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps = true);

	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
	void GetUnscaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const
	{
		OutRadius = CapsuleRadius;
		OutHalfHeight = CapsuleHalfHeight;
	}
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetScaledCapsuleRadius() const;
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetScaledCapsuleHalfHeight() const;

	float GetBoundingRadius() const override { return CapsuleHalfHeight; }

protected:
	/** Half the capsule's height, including the hemispheres: the distance from the centre to an end. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape", meta = (ClampMin = "0", UIMin = "0"))
	float CapsuleHalfHeight;

	/** The radius of the capsule. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape", meta = (ClampMin = "0", UIMin = "0"))
	float CapsuleRadius;
};
