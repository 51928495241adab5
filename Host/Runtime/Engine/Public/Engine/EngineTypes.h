// Engine-wide enumerations and small value types: spawn collision handling, collision, mobility,
// world types, attachment rules.
#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "UObject/ObjectMacros.h"
#include "Engine/EngineBaseTypes.h"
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

// The result of a sweep or trace (the host does no sweeps; moves report no hit).
struct FHitResult;
