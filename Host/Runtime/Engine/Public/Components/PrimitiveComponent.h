#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Components/SceneComponent.h"
#include "Templates/SubclassOf.h"
#include "Engine/EngineTypes.h"
#include "PrimitiveComponent.generated.h"

/**
 * A scene component with geometry: the base of everything that renders or collides.
 *
 * Collision in the host is a sphere around the component's world location, of radius
 * GetCollisionRadius() times the component's largest world scale. Only spawning asks for it
 * (UWorld::EncroachingBlockingGeometry): a component blocks when it is registered, its collision
 * takes part in queries and its owner's collision is enabled.
 */
UCLASS(abstract, HideCategories = (Mobility), ShowCategories = (PhysicsVolume))
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- collision ----
	virtual void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	// The component's collision as it takes effect: NoCollision while the owner's collision is off.
	virtual ECollisionEnabled::Type GetCollisionEnabled() const;
	// The component's own setting, whatever the owner says.
	ECollisionEnabled::Type GetComponentCollisionEnabled() const { return CollisionEnabled; }
	bool IsCollisionEnabled() const { return GetCollisionEnabled() != ECollisionEnabled::NoCollision; }
	bool IsQueryCollisionEnabled() const { return CollisionEnabledHasQuery(GetCollisionEnabled()); }
	// Called by the owner when SetActorEnableCollision changes its setting.
	virtual void OnActorEnableCollisionChanged() {}

	// The radius of the collision sphere before scale (host collision model).
	float GetCollisionRadius() const { return CollisionRadius; }
	void SetCollisionRadius(float NewRadius) { CollisionRadius = NewRadius < 0.0f ? 0.0f : NewRadius; }
	// The collision sphere's radius in the world: the radius times the largest world scale.
	float GetScaledCollisionRadius() const;

	// ---- overlap events ----
	/** Sets whether the component raises overlap events. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);
	bool GetGenerateOverlapEvents() const { return bGenerateOverlapEvents; }

	// ---- overlaps (asked, not raised: the host sends no overlap events) ----
	// Two registered components overlap when both generate overlap events, both take part in
	// queries, their owners differ and their collision spheres intersect.
	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;
	/** Whether this component overlaps any component of Other. */
	UFUNCTION(BlueprintPure, Category = "Collision")
	bool IsOverlappingActor(const AActor* Other) const;
	/** The components this one overlaps, in the order of the level's actors. */
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;
	/** The actors (of ClassFilter, when given) with a component this one overlaps, each once. */
	UFUNCTION(BlueprintPure, Category = "Collision")
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;

protected:
	// Called after bGenerateOverlapEvents changed.
	virtual void OnGenerateOverlapEventsChanged() {}

private:
	/** If true, this component raises overlap events when it starts or stops overlapping others. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Collision", meta = (AllowPrivateAccess = "true"))
	bool bGenerateOverlapEvents;

	TEnumAsByte<ECollisionEnabled::Type> CollisionEnabled;
	float CollisionRadius;
};
