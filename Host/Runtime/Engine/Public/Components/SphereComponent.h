#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Components/ShapeComponent.h"
#include "SphereComponent.generated.h"

/** A sphere, mostly for collision and overlaps. */
UCLASS(ClassGroup = "Collision", meta = (DisplayName = "Sphere Collision", BlueprintSpawnableComponent))
class ENGINE_API USphereComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	USphereComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Change the sphere radius. This is the unscaled radius, before component scale is applied. */
	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);

	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	float GetUnscaledSphereRadius() const { return SphereRadius; }

	/** The radius with the component's smallest world scale, as the engine scales spheres. */
	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	float GetScaledSphereRadius() const;

	float GetBoundingRadius() const override { return SphereRadius; }

protected:
	/** The radius of the sphere. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	float SphereRadius;
};
