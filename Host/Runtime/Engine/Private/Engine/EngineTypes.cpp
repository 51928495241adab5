/*
 * Defines the shared attachment and detachment rule presets and the FHitResult operations. The
 * constructor and reset methods of a hit go through Init, which puts the fields into a known
 * no-hit state, and then write the values they need on top. Reversal and text output work from the
 * stored fields.
 */
#include "Engine/EngineTypes.h"

#include "UObject/Class.h"
#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
// Location and rotation snap to the target while scale keeps its world value, so this preset needs
// one rule per part.
FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(
	EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);

FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative, true);
FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld, true);

// ---------------------------------------------------------------------------------------------
// FHitResult
// ---------------------------------------------------------------------------------------------
FHitResult::FHitResult(AActor* InActor, UPrimitiveComponent* InComponent, const FVector& HitLoc, const FVector& HitNorm)
{
	// Must come first, as it would wipe the values assigned below. The hit keeps Time 1 and
	// bBlockingHit false from it.
	Init();
	Location = HitLoc;
	ImpactPoint = HitLoc;
	Normal = HitNorm;
	ImpactNormal = HitNorm;
	Actor = InActor;
	Component = InComponent;
}

void FHitResult::Init()
{
	FaceIndex = INDEX_NONE;
	// Time is a fraction of the trace, so 1 means that the full length was covered.
	Time = 1.f;
	Distance = 0.f;
	Location = FVector::ZeroVector;
	ImpactPoint = FVector::ZeroVector;
	Normal = FVector::ZeroVector;
	ImpactNormal = FVector::ZeroVector;
	TraceStart = FVector::ZeroVector;
	TraceEnd = FVector::ZeroVector;
	PenetrationDepth = 0.f;
	Item = INDEX_NONE;
	ElementIndex = 0;
	bBlockingHit = false;
	bStartPenetrating = false;
	Actor.Reset();
	Component.Reset();
	BoneName = NAME_None;
	MyBoneName = NAME_None;
}

void FHitResult::Init(const FVector& Start, const FVector& End)
{
	// Clears first, because the plain Init also zeroes the trace ends.
	Init();
	TraceStart = Start;
	TraceEnd = End;
}

void FHitResult::Reset(float InTime, bool bPreserveTraceData)
{
	// Saved before Init zeroes them, so they can be put back if the caller wants to keep the
	// trace.
	const FVector SavedStart = TraceStart;
	const FVector SavedEnd = TraceEnd;
	Init();
	Time = InTime;
	if (bPreserveTraceData)
	{
		TraceStart = SavedStart;
		TraceEnd = SavedEnd;
	}
}

AActor* FHitResult::GetActor() const
{
	return Actor.Get();
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
	return Component.Get();
}

// Gives the hit as seen from the other side: both normals are negated and the two bone names trade
// places. Actor, component, positions and time are copied unchanged.
FHitResult FHitResult::GetReversedHit() const
{
	FHitResult Result(*this);
	Result.Normal = -Result.Normal;
	Result.ImpactNormal = -Result.ImpactNormal;
	Swap(Result.BoneName, Result.MyBoneName);
	return Result;
}

FString FHitResult::ToString() const
{
	// The strings made by ToString and GetName are temporaries that live until the end of this
	// full expression, so the pointers stay usable throughout Printf. IsValid is checked before an
	// actor or component is asked for its name.
	return FString::Printf(TEXT("bBlockingHit:%s bStartPenetrating:%s Time:%f Location:%s ImpactPoint:%s Normal:%s ImpactNormal:%s "
								"TraceStart:%s TraceEnd:%s PenetrationDepth:%f Item:%d FaceIndex:%d BoneName:%s Actor:%s Component:%s"),
		bBlockingHit ? TEXT("True") : TEXT("False"), bStartPenetrating ? TEXT("True") : TEXT("False"), Time, *Location.ToString(),
		*ImpactPoint.ToString(), *Normal.ToString(), *ImpactNormal.ToString(), *TraceStart.ToString(), *TraceEnd.ToString(),
		PenetrationDepth, Item, FaceIndex, *BoneName.ToString(), Actor.IsValid() ? *Actor->GetName() : TEXT("None"),
		Component.IsValid() ? *Component->GetName() : TEXT("None"));
}
