// Spawning and destroying actors, and the spawn collision test.
#include "Components/PrimitiveComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

namespace
{
	// How far FindTeleportSpot looks: this many pushes away from blocking components.
	constexpr int32 MaxTeleportAttempts = 8;
	// A pushed sphere ends this far clear of the one it was pushed away from.
	constexpr float TeleportClearance = 0.1f;

	// The caller's override wins, then the template's own method, and AlwaysSpawn stands in when
	// both are Undefined. The result is therefore never Undefined, which SpawnActor counts on when
	// it compares it with single methods.
	ESpawnActorCollisionHandlingMethod ResolveCollisionHandling(const FActorSpawnParameters& SpawnParameters, const AActor* Template)
	{
		ESpawnActorCollisionHandlingMethod Override = SpawnParameters.SpawnCollisionHandlingOverride;
		// bNoFail turns the methods that may refuse into their always-spawning counterparts.
		if (SpawnParameters.bNoFail)
		{
			if (Override == ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding)
			{
				Override = ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
			}
			else if (Override == ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding)
			{
				Override = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
			}
		}
		const ESpawnActorCollisionHandlingMethod Method =
			Override != ESpawnActorCollisionHandlingMethod::Undefined ? Override : Template->SpawnCollisionHandlingMethod;
		return Method == ESpawnActorCollisionHandlingMethod::Undefined ? ESpawnActorCollisionHandlingMethod::AlwaysSpawn : Method;
	}

	FTransform RootRelativeTransformOf(const AActor* Template)
	{
		const USceneComponent* Root = Template->GetRootComponent();
		return Root ? Root->GetRelativeTransform() : FTransform::Identity;
	}
} // namespace

// ---- spawning ------------------------------------------------------------------------------------

AActor* UWorld::SpawnActor(UClass* Class, FVector const* Location, FRotator const* Rotation,
	const FActorSpawnParameters& SpawnParameters)
{
	// A part that is not given keeps its identity value, so a null Location spawns at the origin
	// and a null Rotation leaves the actor unturned.
	FTransform Transform;
	if (Location)
	{
		Transform.SetLocation(*Location);
	}
	if (Rotation)
	{
		Transform.SetRotation(FQuat(*Rotation));
	}
	return SpawnActor(Class, &Transform, SpawnParameters);
}

AActor* UWorld::SpawnActorAbsolute(UClass* Class, FTransform const& AbsoluteTransform, const FActorSpawnParameters& SpawnParameters)
{
	AActor* Template = SpawnParameters.Template;
	if (!Template && Class && Class->IsChildOf(AActor::StaticClass()))
	{
		Template = Class->GetDefaultObject<AActor>();
	}
	// Undo the class's root offset so that the root itself lands on AbsoluteTransform.
	const FTransform SpawnTransform =
		Template ? RootRelativeTransformOf(Template).Inverse() * AbsoluteTransform : AbsoluteTransform;
	// With a root offset of 100 up, a target height of 300 and no rotation or scale, the transform
	// passed on has height 200. SpawnActor puts the offset back when it tests for collisions, 100
	// + 200 = 300, so the test takes place where the root is meant to land.
	return SpawnActor(Class, &SpawnTransform, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, FTransform const* UserTransformPtr, const FActorSpawnParameters& SpawnParameters)
{
	// The refusals down to the collision test come before the object is constructed, so they leave
	// nothing in the level to clean up. The null test must stay first, since the tests after it
	// read Class.
	if (!Class)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor refused: no class was given"));
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Deprecated))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor refused: class %s is deprecated"), *Class->GetName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor refused: class %s is abstract"), *Class->GetName());
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor refused: %s is not an actor class"), *Class->GetName());
		return nullptr;
	}
	if (SpawnParameters.Template && SpawnParameters.Template->GetClass() != Class)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor: the template's class %s is not the spawned class %s"),
			*SpawnParameters.Template->GetClass()->GetName(), *Class->GetName());
		if (!SpawnParameters.bNoFail)
		{
			return nullptr;
		}
	}
	if (ConstructionScriptDepth > 0 && !SpawnParameters.bAllowDuringConstructionScript)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor refused: a construction script is running (class %s)"), *Class->GetName());
		return nullptr;
	}
	if (bIsTearingDown)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor refused: world %s is being torn down (class %s)"), *GetName(),
			*Class->GetName());
		return nullptr;
	}
	// Comparisons with NaN are false, so with such a transform the overlap test further down would
	// find nothing blocking and the actor would end up nowhere.
	if (UserTransformPtr && UserTransformPtr->ContainsNaN())
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor refused: the transform (%s) is invalid (class %s)"),
			*UserTransformPtr->ToString(), *Class->GetName());
		return nullptr;
	}
	// An explicit level wins, then the current one, then the persistent one. The choice is made
	// before the name test because a name has to be unique only within its outer, which is this
	// level.
	ULevel* LevelToSpawnIn = SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel
														   : (CurrentLevel ? CurrentLevel : PersistentLevel);
	if (!LevelToSpawnIn)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor refused: world %s has no level (class %s)"), *GetName(), *Class->GetName());
		return nullptr;
	}

	FName NewActorName = SpawnParameters.Name;
	if (!NewActorName.IsNone() && StaticFindObjectFast(nullptr, LevelToSpawnIn, NewActorName))
	{
		// A taken name ends the spawn in the Required modes, which differ in how loudly they log;
		// Requested treats the name as a wish and derives a free one from it. An empty name skips
		// this, and construction then picks one.
		switch (SpawnParameters.NameMode)
		{
		case FActorSpawnParameters::ESpawnActorNameMode::Required_Fatal:
			UE_LOG(LogSpawn, Fatal, TEXT("SpawnActor: an object named %s already exists in %s"), *NewActorName.ToString(),
				*LevelToSpawnIn->GetPathName());
			return nullptr;
		case FActorSpawnParameters::ESpawnActorNameMode::Required_ErrorAndReturnNull:
			UE_LOG(LogSpawn, Error, TEXT("SpawnActor: an object named %s already exists in %s"), *NewActorName.ToString(),
				*LevelToSpawnIn->GetPathName());
			return nullptr;
		case FActorSpawnParameters::ESpawnActorNameMode::Required_ReturnNull:
			return nullptr;
		case FActorSpawnParameters::ESpawnActorNameMode::Requested:
			NewActorName = MakeUniqueObjectName(LevelToSpawnIn, Class, NewActorName);
			break;
		}
	}

	AActor* Template = SpawnParameters.Template ? SpawnParameters.Template : Class->GetDefaultObject<AActor>();
	check(Template);
	FTransform SpawnTransform = UserTransformPtr ? *UserTransformPtr : FTransform::Identity;

	// Only the methods that care about collisions look at the world; AlwaysSpawn costs nothing here.
	const ESpawnActorCollisionHandlingMethod CollisionHandlingMethod = ResolveCollisionHandling(SpawnParameters, Template);
	if (CollisionHandlingMethod != ESpawnActorCollisionHandlingMethod::AlwaysSpawn)
	{
		const FTransform RootTransform = RootRelativeTransformOf(Template) * SpawnTransform;
		FVector Center;
		float Radius = 0.0f;
		if (GetSpawnCollisionSphere(Template, RootTransform, Center, Radius))
		{
			const bool bMayAdjust = CollisionHandlingMethod == ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn
				|| CollisionHandlingMethod == ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding;
			FVector FreeCenter = Center;
			const bool bIsFree = bMayAdjust ? FindFreeSpot(nullptr, FreeCenter, Radius)
											: FindBlockingComponent(nullptr, Center, Radius) == nullptr;
			if (bIsFree)
			{
				// Only the difference is added, because Center is the root's position while
				// SpawnTransform does not yet contain the root offset. With an offset of 100 up
				// and a push of 20 sideways, the spawn moves by the 20 alone; without a push the
				// difference is zero.
				SpawnTransform.AddToTranslation(FreeCenter - Center);
			}
			else if (CollisionHandlingMethod != ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn)
			{
				// Reached by the two methods that may refuse. AdjustIfPossibleButAlwaysSpawn takes
				// neither branch when no free spot turns up, and spawns at the requested place.
				UE_LOG(LogSpawn, Warning, TEXT("SpawnActor refused: the spawn location [%s] is blocked for %s"),
					*RootTransform.GetLocation().ToString(), *Class->GetName());
				return nullptr;
			}
		}
	}

	FStaticConstructObjectParameters Params(Class);
	Params.Outer = LevelToSpawnIn;
	Params.Name = NewActorName;
	Params.SetFlags = SpawnParameters.ObjectFlags;
	Params.Template = SpawnParameters.Template;
	AActor* Actor = static_cast<AActor*>(StaticConstructObject_Internal(Params));
	check(Actor);
	// Listed before initialisation, because the actor may destroy itself in there, and RemoveActor
	// must then find it in the list.
	LevelToSpawnIn->AddActorToList(Actor);

	Actor->PostSpawnInitialize(SpawnTransform, SpawnParameters.Owner, SpawnParameters.Instigator,
		SpawnParameters.IsRemoteOwned(), SpawnParameters.bNoFail, SpawnParameters.bDeferConstruction);

	// Destroyed by its own construction or begin-play logic.
	if (Actor->IsPendingKillPending() && !SpawnParameters.bNoFail)
	{
		// With bNoFail the caller gets the actor even in this state, so a non-null result can
		// still be pending kill.
		return nullptr;
	}
	return Actor;
}

// ---- destruction ---------------------------------------------------------------------------------

bool UWorld::DestroyActor(AActor* ThisActor, bool bNetForce, bool bShouldModifyLevel)
{
	(void)bNetForce;
	if (!ThisActor)
	{
		UE_LOG(LogSpawn, Warning, TEXT("DestroyActor: no actor given"));
		return false;
	}
	if (ThisActor->IsPendingKillPending())
	{
		return true;
	}
	// Set before Destroyed() runs, so that a nested DestroyActor call from there returns at the
	// test above instead of starting over.
	ThisActor->bActorIsBeingDestroyed = true;

	// Ends play and raises the script event.
	ThisActor->Destroyed();

	// A destroyed actor has no owner.
	if (ThisActor->GetOwner())
	{
		ThisActor->SetOwner(nullptr);
	}

	RemoveActor(ThisActor, bShouldModifyLevel);
	ThisActor->UnregisterAllComponents();
	ThisActor->RegisterAllActorTickFunctions(false, true);
	ThisActor->MarkPendingKill();
	ThisActor->MarkComponentsAsPendingKill();
	return true;
}

void UWorld::RemoveActor(AActor* Actor, bool bShouldModifyLevel)
{
	ULevel* Level = Actor->GetLevel();
	if (!Level)
	{
		return;
	}
	Level->RemoveActorFromList(Actor);
	if (bShouldModifyLevel)
	{
		Level->Modify();
	}
}

// ---- collision -----------------------------------------------------------------------------------

bool UWorld::GetSpawnCollisionSphere(const AActor* TestActor, const FTransform& RootTransform, FVector& OutCenter, float& OutRadius)
{
	// False means that there is nothing to collide with, which the callers treat as free space,
	// not as a failure. The outputs have a meaning only on true.
	if (!TestActor || !TestActor->GetActorEnableCollision())
	{
		return false;
	}
	const UPrimitiveComponent* Root = Cast<UPrimitiveComponent>(TestActor->GetRootComponent());
	if (!Root || !CollisionEnabledHasQuery(Root->GetComponentCollisionEnabled()))
	{
		return false;
	}
	OutCenter = RootTransform.GetLocation();
	// The largest axis is used so that the sphere covers a root stretched unevenly: radius 50 with
	// scale (1, 2, 1) gives 100.
	OutRadius = Root->GetCollisionRadius() * RootTransform.GetMaximumAxisScale();
	return OutRadius > 0.0f;
}

const UPrimitiveComponent* UWorld::FindBlockingComponent(const AActor* IgnoredActor, const FVector& Center, float Radius) const
{
	for (const ULevel* Level : Levels)
	{
		if (!Level)
		{
			continue;
		}
		for (const AActor* Actor : Level->Actors)
		{
			// Null slots are left by RemoveActorFromList. IgnoredActor keeps a placed actor from
			// blocking itself; spawning passes null, since the new actor does not exist yet.
			if (!Actor || Actor == IgnoredActor || Actor->IsPendingKillPending() || !Actor->GetActorEnableCollision())
			{
				continue;
			}
			for (const UActorComponent* Component : Actor->GetComponents())
			{
				const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
				if (!Primitive || !Primitive->IsRegistered() || !Primitive->IsQueryCollisionEnabled())
				{
					continue;
				}
				const float OtherRadius = Primitive->GetScaledCollisionRadius();
				if (OtherRadius <= 0.0f)
				{
					continue;
				}
				const float Reach = Radius + OtherRadius;
				// Squared lengths avoid a square root, and the strict comparison lets spheres
				// touch: radii 50 and 30 block at distance 79 but not at 80.
				if (FVector::DistSquared(Center, Primitive->GetComponentLocation()) < Reach * Reach)
				{
					return Primitive;
				}
			}
		}
	}
	return nullptr;
}

bool UWorld::FindFreeSpot(const AActor* IgnoredActor, FVector& InOutCenter, float Radius) const
{
	// Each round tests the candidate and moves it out of one blocker; the move may lead into
	// another, so the test repeats. With MaxTeleportAttempts at 8 there are up to 9 tests and 8
	// pushes, and InOutCenter changes only on success.
	FVector Candidate = InOutCenter;
	for (int32 Attempt = 0; Attempt <= MaxTeleportAttempts; ++Attempt)
	{
		const UPrimitiveComponent* Blocker = FindBlockingComponent(IgnoredActor, Candidate, Radius);
		if (!Blocker)
		{
			InOutCenter = Candidate;
			return true;
		}
		if (Attempt == MaxTeleportAttempts)
		{
			break;
		}
		// Push the sphere straight out of the blocker, upwards when the centres coincide.
		const FVector BlockerCenter = Blocker->GetComponentLocation();
		FVector Away = (Candidate - BlockerCenter).GetSafeNormal();
		if (Away.IsNearlyZero())
		{
			Away = FVector(0.0f, 0.0f, 1.0f);
		}
		// Measured from the blocker's centre, not from the candidate: a sphere of radius 50 at
		// (40, 0, 0) against one of radius 30 at the origin moves to (80.1, 0, 0). The clearance
		// keeps rounding from leaving the two overlapping.
		Candidate = BlockerCenter + Away * (Radius + Blocker->GetScaledCollisionRadius() + TeleportClearance);
	}
	return false;
}

bool UWorld::EncroachingBlockingGeometry(const AActor* TestActor, FVector TestLocation, FRotator TestRotation,
	FVector* ProposedAdjustment)
{
	if (ProposedAdjustment)
	{
		*ProposedAdjustment = FVector::ZeroVector;
	}
	if (!TestActor)
	{
		return false;
	}
	const USceneComponent* Root = TestActor->GetRootComponent();
	const FTransform RootTransform(TestRotation, TestLocation, Root ? Root->GetRelativeScale3D() : FVector::OneVector);
	FVector Center;
	float Radius = 0.0f;
	if (!GetSpawnCollisionSphere(TestActor, RootTransform, Center, Radius))
	{
		return false;
	}
	if (!FindBlockingComponent(TestActor, Center, Radius))
	{
		return false;
	}
	if (ProposedAdjustment)
	{
		// True is returned whether or not a way out exists. A zero adjustment together with true
		// therefore tells the caller that no free spot was found within the attempts.
		FVector Free = Center;
		if (FindFreeSpot(TestActor, Free, Radius))
		{
			*ProposedAdjustment = Free - Center;
		}
	}
	return true;
}

bool UWorld::FindTeleportSpot(const AActor* TestActor, FVector& TestLocation, FRotator TestRotation)
{
	// True means that TestLocation can be used, moved if need be; on false it is unchanged. An
	// actor with nothing to collide with fits anywhere.
	if (!TestActor)
	{
		return true;
	}
	const USceneComponent* Root = TestActor->GetRootComponent();
	const FTransform RootTransform(TestRotation, TestLocation, Root ? Root->GetRelativeScale3D() : FVector::OneVector);
	FVector Center;
	float Radius = 0.0f;
	if (!GetSpawnCollisionSphere(TestActor, RootTransform, Center, Radius))
	{
		return true;
	}
	FVector Free = Center;
	if (!FindFreeSpot(TestActor, Free, Radius))
	{
		return false;
	}
	TestLocation += Free - Center;
	return true;
}
