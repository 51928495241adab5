/*
 * Gives a component a collision sphere and answers overlap questions by comparing sphere distances
 * on demand, with no stored list of overlaps. The single test is IsOverlappingComponent; the actor
 * test and the two gathering methods feed candidates into it. Gathering walks the actors of every
 * level in the world, so its cost grows with the world's size.
 */
#include "Components/PrimitiveComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"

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
	// The owner's collision switch wins over the component's own setting, which is left unchanged
	// and applies again once the actor allows collision.
	const AActor* Owner = GetOwner();
	if (Owner && !Owner->GetActorEnableCollision())
	{
		return ECollisionEnabled::NoCollision;
	}
	return CollisionEnabled;
}

float UPrimitiveComponent::GetScaledCollisionRadius() const
{
	// The sphere stays a sphere under uneven scale by following the largest axis: radius 50 with
	// scale (1, 2, 3) gives 150.
	return CollisionRadius * GetComponentTransform().GetMaximumAxisScale();
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	if (bGenerateOverlapEvents != bInGenerateOverlapEvents)
	{
		bGenerateOverlapEvents = bInGenerateOverlapEvents;
		OnGenerateOverlapEventsChanged();
	}
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	// Components of the same owner do not overlap, and two without an owner count as having the
	// same one, since both give null.
	if (!OtherComp || OtherComp == this || !IsRegistered() || !OtherComp->IsRegistered() || !bGenerateOverlapEvents
		|| !OtherComp->bGenerateOverlapEvents || !IsQueryCollisionEnabled() || !OtherComp->IsQueryCollisionEnabled()
		|| GetOwner() == OtherComp->GetOwner())
	{
		return false;
	}
	const float Reach = GetScaledCollisionRadius() + OtherComp->GetScaledCollisionRadius();
	// Two default spheres at scale 1 have a Reach of 100: 99 apart they overlap (9801 < 10000), at
	// exactly 100 they do not. Reach is tested first because squaring would turn a negative sum
	// into a positive one.
	return Reach > 0.0f && FVector::DistSquared(GetComponentLocation(), OtherComp->GetComponentLocation()) < Reach * Reach;
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	if (!Other || Other->IsPendingKillPending())
	{
		return false;
	}
	for (const UActorComponent* Component : Other->GetComponents())
	{
		// The cast gives null for components that are not primitives, and the test answers false
		// for null.
		if (IsOverlappingComponent(Cast<UPrimitiveComponent>(Component)))
		{
			return true;
		}
	}
	return false;
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents.Reset();
	const UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	for (const ULevel* Level : World->GetLevels())
	{
		// The conditional yields a temporary array: a copy of the level's actors, or an empty one
		// for a null level.
		for (AActor* Actor : Level ? Level->Actors : TArray<AActor*>())
		{
			if (!Actor || Actor->IsPendingKillPending())
			{
				continue;
			}
			for (UActorComponent* Component : Actor->GetComponents())
			{
				UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
				if (IsOverlappingComponent(Primitive))
				{
					OutOverlappingComponents.Add(Primitive);
				}
			}
		}
	}
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	TArray<UPrimitiveComponent*> Components;
	GetOverlappingComponents(Components);
	for (UPrimitiveComponent* Component : Components)
	{
		AActor* Owner = Component->GetOwner();
		// A null ClassFilter lets every owner through.
		if (Owner && (!ClassFilter || Owner->IsA(ClassFilter)))
		{
			// An actor with several overlapping components is listed once.
			OverlappingActors.AddUnique(Owner);
		}
	}
}
