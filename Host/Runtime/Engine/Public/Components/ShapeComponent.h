#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Components/PrimitiveComponent.h"
#include "ShapeComponent.generated.h"

/**
 * A primitive whose geometry is a simple shape, used for collision and overlap only. In the
 * host's collision model each shape takes part as the sphere that bounds it.
 */
UCLASS(abstract, HideCategories = (Object, LOD, Lighting, TextureStreaming), ClassGroup = "Collision")
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UShapeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The colour the shape is drawn with in the editor. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shape")
	FColor ShapeColor;

	/** Only for the component's own hidden drawing: whether it is drawn even in game. */
	UPROPERTY(EditAnywhere, AdvancedDisplay, BlueprintReadOnly, Category = "Navigation")
	uint8 bDynamicObstacle : 1;

	// The radius of the sphere around the shape (unscaled).
	virtual float GetBoundingRadius() const { return 0.0f; }

protected:
	// Makes the collision sphere follow the shape after a size change.
	void UpdateCollisionFromShape();
};
