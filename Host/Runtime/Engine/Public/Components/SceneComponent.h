#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "SceneComponent.generated.h"

/** The space a transform query answers in. */
enum ERelativeTransformSpace
{
	/** World space. */
	RTS_World,
	/** Relative to the owning actor's root component. */
	RTS_Actor,
	/** Relative to the component itself. */
	RTS_Component,
	/** Relative to the parent (its socket when attached to one). */
	RTS_ParentBoneSpace,
};

/**
 * A component with a transform relative to the component it is attached to.
 *
 * The world transform (GetComponentTransform) is kept consistent with the relative transform and
 * the parent's world transform: every setter updates it and the transforms of all attached
 * children. Components have no sockets in the host: a socket name is kept but resolves to the
 * parent's own transform.
 */
UCLASS(ClassGroup = (Utility, Common), BlueprintType, HideCategories = (Trigger, PhysicsVolume), meta = (BlueprintSpawnableComponent))
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** How the component may change during play: a static component keeps its mesh in a running game. */
	UPROPERTY(Category = "Mobility", EditAnywhere, BlueprintReadOnly)
	TEnumAsByte<EComponentMobility::Type> Mobility;

	// ---- relative transform ----
	FVector GetRelativeLocation() const { return RelativeLocation; }
	FRotator GetRelativeRotation() const { return RelativeRotation; }
	FVector GetRelativeScale3D() const { return RelativeScale3D; }
	FTransform GetRelativeTransform() const;

	void SetRelativeLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetRelativeScale3D(FVector NewScale3D);
	void SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddRelativeLocation(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddRelativeRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);

	// Set the stored values only; the world transform is brought up to date by the next setter or
	// UpdateComponentToWorld.
	void SetRelativeLocation_Direct(const FVector NewRelativeLocation) { RelativeLocation = NewRelativeLocation; }
	void SetRelativeRotation_Direct(const FRotator NewRelativeRotation) { RelativeRotation = NewRelativeRotation; }
	void SetRelativeScale3D_Direct(const FVector NewRelativeScale3D) { RelativeScale3D = NewRelativeScale3D; }

	// ---- world transform ----
	const FTransform& GetComponentTransform() const { return ComponentToWorld; }
	FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
	FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
	FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
	FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
	FVector GetForwardVector() const;
	FVector GetRightVector() const;
	FVector GetUpVector() const;

	void SetWorldLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void SetWorldScale3D(FVector NewScale);
	void SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
		FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);
	void AddWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
		ETeleportType Teleport = ETeleportType::None);

	// Recomputes the world transform from the relative one and the parent's, then the children's.
	void UpdateComponentToWorld();

	// The transform of a socket (the component's own: the host has no sockets) in TransformSpace.
	virtual FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const;
	virtual bool DoesSocketExist(FName InSocketName) const;

	// ---- attachment ----
	/**
	 * Attaches to InParent, keeping, computing or snapping each part of the transform as the rules
	 * say. Fails (false) for a null parent, the component itself, or a parent attached below it.
	 */
	bool AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules,
		FName InSocketName = NAME_None);
	/** Names the parent to attach to when the component is registered (use in constructors). */
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	virtual void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);

	USceneComponent* GetAttachParent() const { return AttachParent; }
	FName GetAttachSocketName() const { return AttachSocketName; }
	const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
	int32 GetNumChildrenComponents() const { return AttachChildren.Num(); }
	USceneComponent* GetChildComponent(int32 ChildIndex) const;
	void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;
	// True when TestComp is this component's parent or an ancestor of it.
	bool IsAttachedTo(const USceneComponent* TestComp) const;

	// ---- mobility ----
	virtual void SetMobility(EComponentMobility::Type NewMobility);
	EComponentMobility::Type GetMobility() const { return Mobility; }
	bool IsMovable() const { return Mobility == EComponentMobility::Movable; }
	// Whether data such as the mesh may change now: always before registration and while the
	// owner's construction script runs, otherwise only for movable (and, unless
	// bIgnoreStationary is false, stationary) components.
	bool AreDynamicDataChangesAllowed(bool bIgnoreStationary = true) const;

	// ---- UActorComponent ----
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy) override;

protected:
	virtual void OnRegister() override;

private:
	FTransform GetParentSocketTransform() const;
	void SetRelativeTransformAndUpdate(const FVector& NewLocation, const FRotator& NewRotation, const FVector& NewScale);
	// The relative transform that puts the component at NewWorldTransform under its current parent.
	FTransform WorldToRelative(const FTransform& NewWorldTransform) const;
	void AddAttachChild(USceneComponent* Child);
	void RemoveAttachChild(USceneComponent* Child);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform", meta = (AllowPrivateAccess = "true"))
	FVector RelativeLocation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform", meta = (AllowPrivateAccess = "true"))
	FRotator RelativeRotation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform", meta = (AllowPrivateAccess = "true"))
	FVector RelativeScale3D;

	/** The component this one is attached to. */
	UPROPERTY()
	USceneComponent* AttachParent;

	/** The socket of AttachParent this component is attached to. */
	UPROPERTY()
	FName AttachSocketName;

	/** The components attached to this one. */
	UPROPERTY(Transient)
	TArray<USceneComponent*> AttachChildren;

	FTransform ComponentToWorld;
};
