#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

/** A box, mostly for collision and overlaps. */
UCLASS(ClassGroup = "Collision", meta = (DisplayName = "Box Collision", BlueprintSpawnableComponent))
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Change the box extent size. This is the unscaled size, before component scale is applied. */
	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);

	/** The box extent (half its size along each axis), without the component's scale. */
	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }

	/** The box extent with the component's world scale. */
	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	FVector GetScaledBoxExtent() const;

	float GetBoundingRadius() const override { return BoxExtent.Size(); }

protected:
	/** The extents (radii dimensions) of the box. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	FVector BoxExtent;
};
