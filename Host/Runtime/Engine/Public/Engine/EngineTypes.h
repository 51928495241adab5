// Engine-wide enumerations and small value types: spawn collision handling, collision, mobility,
// world types, attachment rules.
#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "UObject/ObjectMacros.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/NetSerialization.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "EngineTypes.generated.h"

class UEnum;

/** How to treat an actor that would be spawned where something already blocks. */
UENUM(BlueprintType)
enum class ESpawnActorCollisionHandlingMethod : uint8
{
	/** No choice made here: the actor class's own setting applies (for a class, spawning anyway). */
	Undefined UMETA(DisplayName = "Default"),
	/** Spawn at the requested place whatever is there. */
	AlwaysSpawn UMETA(DisplayName = "Always Spawn, Ignore Collisions"),
	/** Move to a free place nearby if there is one; spawn in any case. */
	AdjustIfPossibleButAlwaysSpawn UMETA(DisplayName = "Try To Adjust Location, But Always Spawn"),
	/** Move to a free place nearby; refuse the spawn when none is found. */
	AdjustIfPossibleButDontSpawnIfColliding UMETA(DisplayName = "Try To Adjust Location, Don't Spawn If Still Colliding"),
	/** Refuse the spawn when the place is blocked. */
	DontSpawnIfColliding UMETA(DisplayName = "Do Not Spawn"),
};

/** What kind of collision a primitive takes part in. */
namespace ECollisionEnabled
{
	enum Type
	{
		/** No queries (traces, overlaps, spawn tests) and no physics. */
		NoCollision,
		/** Queries only. */
		QueryOnly,
		/** Physics only: ignored by queries. */
		PhysicsOnly,
		/** Both queries and physics. */
		QueryAndPhysics,
	};
}

// True when the setting takes part in queries (and so blocks spawning).
FORCEINLINE bool CollisionEnabledHasQuery(ECollisionEnabled::Type CollisionEnabled)
{
	return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
}

/** Whether a scene component may move or change during play. */
UENUM(BlueprintType)
namespace EComponentMobility
{
	enum Type
	{
		/** Cannot be moved or changed in game: its mesh stays what the level says. */
		Static,
		/** May change in some ways (lighting) but not move. */
		Stationary,
		/** May move and change freely. */
		Movable,
	};
}
template <>
ENGINE_API UEnum* StaticEnum<EComponentMobility::Type>();

/** The kind of a world. */
namespace EWorldType
{
	enum Type
	{
		/** Not set yet. */
		None,
		/** A running game. */
		Game,
		/** A level edited in the editor. */
		Editor,
		/** Play in the editor. */
		PIE,
		/** An editor preview (asset editors). */
		EditorPreview,
		/** A game preview. */
		GamePreview,
		/** A world used for remote calls. */
		GameRPC,
		/** Loaded but not in use. */
		Inactive,
	};
}

/** How a move treats physics state. */
UENUM()
enum class ETeleportType : uint8
{
	/** A normal move. */
	None,
	/** Moves without affecting the velocity of simulated bodies. */
	TeleportPhysics,
	/** Moves and resets simulated bodies. */
	ResetPhysics,
};

/** What happens to one part of a component's transform when it is attached. */
UENUM()
enum class EAttachmentRule : uint8
{
	/** Keeps the current relative value. */
	KeepRelative,
	/** Keeps the current world value (the relative value is computed from the new parent). */
	KeepWorld,
	/** Takes the parent's value (the relative value becomes the identity). */
	SnapToTarget,
};

/** What happens to one part of a component's transform when it is detached. */
UENUM()
enum class EDetachmentRule : uint8
{
	/** The relative value becomes the world value (the component jumps). */
	KeepRelative,
	/** The world value stays. */
	KeepWorld,
};

/** Rules for attaching a component. */
struct ENGINE_API FAttachmentTransformRules
{
	static FAttachmentTransformRules KeepRelativeTransform;
	static FAttachmentTransformRules KeepWorldTransform;
	static FAttachmentTransformRules SnapToTargetNotIncludingScale;
	static FAttachmentTransformRules SnapToTargetIncludingScale;

	FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
		: LocationRule(InRule)
		, RotationRule(InRule)
		, ScaleRule(InRule)
		, bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule, EAttachmentRule InScaleRule,
		bool bInWeldSimulatedBodies)
		: LocationRule(InLocationRule)
		, RotationRule(InRotationRule)
		, ScaleRule(InScaleRule)
		, bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	EAttachmentRule LocationRule;
	EAttachmentRule RotationRule;
	EAttachmentRule ScaleRule;
	bool bWeldSimulatedBodies;
};

/** Rules for detaching a component. */
struct ENGINE_API FDetachmentTransformRules
{
	static FDetachmentTransformRules KeepRelativeTransform;
	static FDetachmentTransformRules KeepWorldTransform;

	FDetachmentTransformRules(EDetachmentRule InRule, bool bInCallModify)
		: LocationRule(InRule)
		, RotationRule(InRule)
		, ScaleRule(InRule)
		, bCallModify(bInCallModify)
	{
	}

	FDetachmentTransformRules(EDetachmentRule InLocationRule, EDetachmentRule InRotationRule, EDetachmentRule InScaleRule,
		bool bInCallModify)
		: LocationRule(InLocationRule)
		, RotationRule(InRotationRule)
		, ScaleRule(InScaleRule)
		, bCallModify(bInCallModify)
	{
	}

	EDetachmentRule LocationRule;
	EDetachmentRule RotationRule;
	EDetachmentRule ScaleRule;
	bool bCallModify;
};

class AActor;
class UPrimitiveComponent;

/** What a trace or sweep hit (the host traces nothing yet: moves and sweeps report no hit). */
USTRUCT(BlueprintType)
struct ENGINE_API FHitResult
{
	GENERATED_BODY()

	/** Face index of the mesh that was hit (INDEX_NONE when not known). */
	UPROPERTY()
	int32 FaceIndex;

	/** How far along the trace the hit is, from 0 (TraceStart) to 1 (TraceEnd). */
	UPROPERTY()
	float Time;

	/** The distance from TraceStart to Location (0 when starting in penetration). */
	UPROPERTY()
	float Distance;

	/** Where the moving shape ended up, in world space. */
	UPROPERTY()
	FVector_NetQuantize Location;

	/** Where the hit touched the other shape, in world space. */
	UPROPERTY()
	FVector_NetQuantize ImpactPoint;

	/** The normal of the hit in the sweeping shape's terms. */
	UPROPERTY()
	FVector_NetQuantizeNormal Normal;

	/** The normal of the surface that was hit. */
	UPROPERTY()
	FVector_NetQuantizeNormal ImpactNormal;

	UPROPERTY()
	FVector_NetQuantize TraceStart;

	UPROPERTY()
	FVector_NetQuantize TraceEnd;

	/** How far the shapes overlapped when the trace started inside the other one. */
	UPROPERTY()
	float PenetrationDepth;

	/** Extra data about the hit item (the primitive's own meaning). */
	UPROPERTY()
	int32 Item;

	UPROPERTY()
	uint8 ElementIndex;

	/** Whether the hit was a blocking one (false for an overlap or no hit). */
	UPROPERTY()
	uint8 bBlockingHit : 1;

	/** Whether the trace started inside the other shape. */
	UPROPERTY()
	uint8 bStartPenetrating : 1;

	/** The actor that was hit. */
	UPROPERTY()
	TWeakObjectPtr<AActor> Actor;

	/** The component that was hit. */
	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;

	/** The bone of the hit component, NAME_None when none. */
	UPROPERTY()
	FName BoneName;

	/** The bone of the sweeping component, NAME_None when none. */
	UPROPERTY()
	FName MyBoneName;

	FHitResult() { Init(); }
	explicit FHitResult(float InTime)
	{
		Init();
		Time = InTime;
	}
	FHitResult(const FVector& Start, const FVector& End) { Init(Start, End); }
	FHitResult(AActor* InActor, UPrimitiveComponent* InComponent, const FVector& HitLoc, const FVector& HitNorm);

	// No hit: Time 1, everything else zero or none.
	void Init();
	void Init(const FVector& Start, const FVector& End);
	// Clears the hit, keeping the trace ends when asked.
	void Reset(float InTime = 1.f, bool bPreserveTraceData = true);

	AActor* GetActor() const;
	UPrimitiveComponent* GetComponent() const;
	bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
	// The sweeping shape's normal as the other shape sees it.
	FHitResult GetReversedHit() const;
	FString ToString() const;
};
