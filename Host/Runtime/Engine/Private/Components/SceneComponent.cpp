#include "Components/SceneComponent.h"

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, RelativeLocation(0.0f, 0.0f, 0.0f)
	, RelativeRotation(0.0f, 0.0f, 0.0f)
	, RelativeScale3D(1.0f, 1.0f, 1.0f)
{
}
