/*
 * Holds a primitive's collision settings: its mode, the radius of its blocking sphere and whether
 * it generates overlaps. The getters combine these with the owner's collision switch and the
 * component's scale.
 */
#include "Components/PrimitiveComponent.h"

#include "GameFramework/Actor.h"

namespace
{
	// Half the edge of the engine's one-metre cube: a bare primitive blocks a sphere that size.
	constexpr float DefaultCollisionRadius = 50.0f;
} // namespace

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bGenerateOverlapEvents(true)
	, CollisionEnabled(ECollisionEnabled::QueryAndPhysics)
	, CollisionRadius(DefaultCollisionRadius)
{
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	CollisionEnabled = NewType;
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	// The actor's switch overrides the component's own setting without changing it, so the setting
	// returns when the actor's collision is turned back on.
	const AActor* Owner = GetOwner();
	if (Owner && !Owner->GetActorEnableCollision())
	{
		return ECollisionEnabled::NoCollision;
	}
	return CollisionEnabled;
}

float UPrimitiveComponent::GetScaledCollisionRadius() const
{
	// The largest axis decides: radius 50 at scale (1, 2, 3) gives 150.
	return CollisionRadius * GetComponentTransform().GetMaximumAxisScale();
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	// Notifies only on a real change, after the new value is stored.
	if (bGenerateOverlapEvents != bInGenerateOverlapEvents)
	{
		bGenerateOverlapEvents = bInGenerateOverlapEvents;
		OnGenerateOverlapEventsChanged();
	}
}
