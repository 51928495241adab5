/*
 * Keeps the collision radius of box, sphere and capsule components in step with their dimensions.
 * The constructors of the three shapes and their size setters store the dimensions first and then
 * call UpdateCollisionFromShape, which passes the bounding radius on to the collision state. The
 * stored sizes are unscaled; the GetScaled methods apply the component's current scale on each
 * call.
 */
#include "Components/ShapeComponent.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, ShapeColor(223, 149, 157, 255)
{
	bDynamicObstacle = false;
	SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
}

void UShapeComponent::UpdateCollisionFromShape()
{
	SetCollisionRadius(GetBoundingRadius());
}

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, BoxExtent(32.0f, 32.0f, 32.0f)
{
	// Has to run here because the base constructor finishes before BoxExtent has its value.
	UpdateCollisionFromShape();
}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
	(void)bUpdateOverlaps;
	BoxExtent = InBoxExtent;
	UpdateCollisionFromShape();
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
	return BoxExtent * GetComponentTransform().GetScale3D();
}

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, SphereRadius(32.0f)
{
	UpdateCollisionFromShape();
}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
	(void)bUpdateOverlaps;
	SphereRadius = InSphereRadius;
	UpdateCollisionFromShape();
}

float USphereComponent::GetScaledSphereRadius() const
{
	// The smallest absolute axis scale wins, so the sphere stays round: radius 32 with scale (2,
	// -1, 3) gives 32.
	return SphereRadius * GetComponentTransform().GetScale3D().GetAbsMin();
}

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, CapsuleHalfHeight(44.0f)
	, CapsuleRadius(22.0f)
{
	UpdateCollisionFromShape();
}

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps)
{
	(void)bUpdateOverlaps;
	CapsuleRadius = FMath::Max(0.0f, InRadius);
	// A capsule is never shorter than its caps: radius 50 with half height 20 is stored as 50 and
	// 50. The radius must be clamped first, since it is the lower bound here.
	CapsuleHalfHeight = FMath::Max(CapsuleRadius, InHalfHeight);
	UpdateCollisionFromShape();
}

void UCapsuleComponent::SetCapsuleRadius(float Radius, bool bUpdateOverlaps)
{
	// A radius above the current half height raises that too, and shrinking the radius later does
	// not bring the old height back.
	SetCapsuleSize(Radius, CapsuleHalfHeight, bUpdateOverlaps);
}

void UCapsuleComponent::SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps)
{
	SetCapsuleSize(CapsuleRadius, HalfHeight, bUpdateOverlaps);
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
	const FVector Scale = GetComponentTransform().GetScale3D();
	return CapsuleRadius * FMath::Min(FMath::Abs(Scale.X), FMath::Abs(Scale.Y));
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
	return CapsuleHalfHeight * FMath::Abs(GetComponentTransform().GetScale3D().Z);
}
