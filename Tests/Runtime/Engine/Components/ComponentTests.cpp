/*
 * Exercises components in live worlds: creation and registration, attachment and transforms, mesh
 * changes, and collision switches. Each test builds a world through the fixture, spawns actors or
 * creates components in it, and compares the resulting state with expected values. Where a call
 * should be refused, an output capture opened just before it counts the warnings, so log lines
 * from the setup do not enter the count. Several tests are driven by tables; most make a new world
 * per row, but the skeletal mesh table reuses one component, so its rows depend on their order.
 */
#include "EngineTestFixture.h"
#include "EngineTestTypes.h"

#include "Animation/SkeletalMeshActor.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Host/OutputDeviceCapture.h"
#include "ObjectFlags.h"
#include "UObject/UnrealType.h"

#include <functional>

// Components made in the constructor belong to the actor and are registered when it is spawned;
// those of the class default object never are.
TEST_F(EngineTest, ConstructorComponentsBecomeTheActorsRegisteredComponents)
{
	// Follows one spawned actor from its constructor-made component to a second one added by hand
	// and destroyed again, checking after each stage which lists the components appear in.
	UWorld* World = MakeWorld();
	AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>();
	ASSERT_NE(Actor, nullptr);
	UStaticMeshComponent* Mesh = Actor->GetStaticMeshComponent();
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(ToUtf8(Mesh->GetName()), "StaticMeshComponent0");
	EXPECT_EQ(Mesh->GetOuter(), Actor);
	// The outer is the object the component was created inside, and the owner is the actor it
	// belongs to. For a component created directly inside an actor they are the same object.
	EXPECT_EQ(Mesh->GetOwner(), Actor);
	EXPECT_EQ(Mesh->GetWorld(), World);
	EXPECT_TRUE(Mesh->IsRegistered());
	EXPECT_EQ(Actor->GetComponents(), TArray<UActorComponent*>({Mesh}));
	EXPECT_EQ(Actor->FindComponentByClass<UStaticMeshComponent>(), Mesh);
	EXPECT_EQ(Actor->FindComponentByClass<USkeletalMeshComponent>(), nullptr);

	// The class default object also has the component, since its constructor ran too, but it lives
	// in no world and its component stays unregistered.
	const AStaticMeshActor* Defaults = GetDefault<AStaticMeshActor>();
	ASSERT_NE(Defaults->GetStaticMeshComponent(), nullptr);
	EXPECT_FALSE(Defaults->GetStaticMeshComponent()->IsRegistered());
	EXPECT_EQ(Defaults->GetWorld(), nullptr);

	// A component added to an instance is owned and listed as an instance component.
	UStaticMeshComponent* Extra = NewObject<UStaticMeshComponent>(Actor, FName(TEXT("Extra")));
	// Adding it as an instance component sets the creation method and puts it in the instance
	// list; registration is a separate step that must follow.
	Actor->AddInstanceComponent(Extra);
	Extra->RegisterComponent();
	EXPECT_TRUE(Extra->IsRegistered());
	EXPECT_EQ(Extra->CreationMethod, EComponentCreationMethod::Instance);
	// The constructor-made mesh counts among the actor's components but not among the instance
	// ones, hence one entry here and two in GetComponents.
	EXPECT_EQ(Actor->GetInstanceComponents(), TArray<UActorComponent*>({Extra}));
	EXPECT_EQ(Actor->GetComponents().Num(), 2);

	// Destroying must undo both listings. Extra still points at the object's memory afterwards,
	// which is why IsValid can be asked about it: it reports the object as destroyed, not the
	// pointer as null.
	Extra->DestroyComponent();
	EXPECT_FALSE(IsValid(Extra));
	EXPECT_EQ(Actor->GetComponents().Num(), 1);
	EXPECT_EQ(Actor->GetInstanceComponents().Num(), 0);
}

// Each part of the transform follows its attachment rule; children follow their parent.
TEST_F(EngineTest, AttachmentRulesAndTransformsStayConsistent)
{
	const FVector ParentLocation(100.0f, 0.0f, 0.0f);
	const FRotator ParentRotation(0.0f, 90.0f, 0.0f);
	const FVector ChildWorldLocation(100.0f, 50.0f, 0.0f);
	struct FRow
	{
		const char* Name;
		FAttachmentTransformRules Rules;
		FVector ExpectedRelativeLocation;
		FVector ExpectedWorldLocation;
	};
	// Keep world: the child is (0, 50, 0) from the parent, which turned back by 90 degrees of yaw
	// is (50, 0, 0). Keep relative: (100, 50, 0) turned by 90 degrees is (-50, 100, 0), and adding
	// the parent's (100, 0, 0) gives (50, 100, 0).
	const FRow Rows[] = {
		// 50 along the world Y axis is 50 along the parent's X axis (the parent looks along Y).
		{"keep world", FAttachmentTransformRules::KeepWorldTransform, FVector(50.0f, 0.0f, 0.0f), ChildWorldLocation},
		// The old world location, now turned a quarter and offset by the parent.
		{"keep relative", FAttachmentTransformRules::KeepRelativeTransform, ChildWorldLocation, FVector(50.0f, 100.0f, 0.0f)},
		{"snap to target", FAttachmentTransformRules::SnapToTargetIncludingScale, FVector::ZeroVector, ParentLocation},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// A new world and actor per row keep one rule's attachment from affecting the next.
		UWorld* World = MakeWorld();
		AActor* Actor = World->SpawnActor<AActor>();
		ASSERT_NE(Actor, nullptr);
		USceneComponent* Parent = NewObject<USceneComponent>(Actor, FName(TEXT("Parent")));
		USceneComponent* Child = NewObject<USceneComponent>(Actor, FName(TEXT("Child")));
		Actor->SetRootComponent(Parent);
		Parent->RegisterComponent();
		Child->RegisterComponent();
		Parent->SetWorldLocationAndRotation(ParentLocation, ParentRotation);
		// The child has no parent yet, so this sets its relative location to the same numbers.
		// That is the value the keep relative row carries into the attachment, and why its
		// expected relative location is ChildWorldLocation.
		Child->SetWorldLocation(ChildWorldLocation);

		ASSERT_TRUE(Child->AttachToComponent(Parent, Row.Rules));
		EXPECT_EQ(Child->GetAttachParent(), Parent);
		EXPECT_EQ(Parent->GetAttachChildren(), TArray<USceneComponent*>({Child}));
		EXPECT_TRUE(Child->GetRelativeLocation().Equals(Row.ExpectedRelativeLocation, 1.e-3f))
			<< ToUtf8(Child->GetRelativeLocation().ToString());
		EXPECT_TRUE(Child->GetComponentLocation().Equals(Row.ExpectedWorldLocation, 1.e-3f))
			<< ToUtf8(Child->GetComponentLocation().ToString());

		// Moving the parent carries the child along.
		const FVector Before = Child->GetComponentLocation();
		// An actor's location is that of its root component, so this moves Parent, and Child
		// follows through the attachment. Moving along Z leaves the yaw rotation out of the sum:
		// the child moves by the same (0, 0, 10).
		Actor->SetActorLocation(ParentLocation + FVector(0.0f, 0.0f, 10.0f));
		EXPECT_TRUE(Child->GetComponentLocation().Equals(Before + FVector(0.0f, 0.0f, 10.0f), 1.e-3f));
		// Unreal composes transforms left to right, so the child's relative transform comes first
		// and the parent's world transform second. Swapping them would give another result, as the
		// parent is rotated.
		EXPECT_TRUE(Child->GetComponentTransform().Equals(Child->GetRelativeTransform() * Parent->GetComponentTransform(), 1.e-3f));

		// Detaching keeps the world place.
		const FVector Attached = Child->GetComponentLocation();
		Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		EXPECT_EQ(Child->GetAttachParent(), nullptr);
		EXPECT_EQ(Parent->GetNumChildrenComponents(), 0);
		EXPECT_TRUE(Child->GetComponentLocation().Equals(Attached, 1.e-3f));
		// With no parent left, relative and world location are the same thing, so the relative
		// value must have been rewritten to the world one.
		EXPECT_TRUE(Child->GetRelativeLocation().Equals(Attached, 1.e-3f));
	}
}

// Attachment refuses cycles and nothing; SetupAttachment joins the parent at registration.
TEST_F(EngineTest, AttachmentRefusesCyclesAndDefersSetupAttachment)
{
	UWorld* World = MakeWorld();
	AActor* Actor = World->SpawnActor<AActor>();
	USceneComponent* Parent = NewObject<USceneComponent>(Actor, FName(TEXT("Parent")));
	USceneComponent* Child = NewObject<USceneComponent>(Actor, FName(TEXT("Child")));
	Parent->SetRelativeLocation(FVector(0.0f, 0.0f, 100.0f));
	Child->SetRelativeLocation(FVector(1.0f, 0.0f, 0.0f));
	Child->SetupAttachment(Parent);
	EXPECT_EQ(Child->GetAttachParent(), Parent);
	// SetupAttachment records the parent on the child alone. The parent's list of children stays
	// empty until registration carries out the attachment.
	EXPECT_EQ(Parent->GetNumChildrenComponents(), 0);

	Actor->SetRootComponent(Parent);
	Actor->RegisterAllComponents();
	EXPECT_EQ(Parent->GetAttachChildren(), TArray<USceneComponent*>({Child}));
	// Neither component is rotated, so the locations simply add up: (0, 0, 100) + (1, 0, 0) = (1,
	// 0, 100).
	EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(1.0f, 0.0f, 100.0f), 1.e-3f));
	EXPECT_TRUE(Child->IsAttachedTo(Parent));

	FOutputDeviceCapture Capture;
	// Child already hangs below Parent, so this would close a loop, and updating transforms down
	// the tree would never end. The next two calls try the shortest loop, a component under
	// itself, and no parent at all; each refusal logs one warning.
	EXPECT_FALSE(Parent->AttachToComponent(Child, FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_FALSE(Parent->AttachToComponent(Parent, FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_FALSE(Parent->AttachToComponent(nullptr, FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_EQ(Capture.Count(ELogVerbosity::Warning), 3);
	EXPECT_EQ(Parent->GetAttachParent(), nullptr);
}

// SetStaticMesh refuses the current mesh, and a static component's change once play has begun.
TEST_F(EngineTest, SetStaticMeshReportsWhetherTheMeshChanged)
{
	UStaticMesh* Cube = MakeAsset<UStaticMesh>(TEXT("/Game/Meshes/Cube"));
	UStaticMesh* Sphere = MakeAsset<UStaticMesh>(TEXT("/Game/Meshes/Sphere"));
	ASSERT_TRUE(Cube && Sphere);
	EXPECT_EQ(ToUtf8(Cube->GetPathName()), "/Game/Meshes/Cube.Cube");

	// Initial is the mesh set beforehand and NewMesh the one being tested. The return value tells
	// whether the mesh changed, so a refusal without a warning means there was nothing to change.
	struct FRow
	{
		const char* Name;
		EWorldType::Type WorldType;
		bool bBeginPlay;
		EComponentMobility::Type Mobility;
		UStaticMesh* Initial;
		UStaticMesh* NewMesh;
		bool bExpected;
		int32 ExpectedWarnings;
	};
	// The two static rows during play differ by their warnings. Setting Cube over null is refused
	// with one, while null over null is refused silently, so an unchanged mesh must be recognised
	// before mobility is considered.
	const FRow Rows[] = {
		{"editor: null on null", EWorldType::Editor, false, EComponentMobility::Static, nullptr, nullptr, false, 0},
		{"editor: new mesh", EWorldType::Editor, false, EComponentMobility::Static, nullptr, Cube, true, 0},
		{"editor: same mesh", EWorldType::Editor, false, EComponentMobility::Static, Cube, Cube, false, 0},
		{"editor: other mesh", EWorldType::Editor, false, EComponentMobility::Static, Cube, Sphere, true, 0},
		{"editor: clear", EWorldType::Editor, false, EComponentMobility::Static, Cube, nullptr, true, 0},
		{"game before play", EWorldType::Game, false, EComponentMobility::Static, nullptr, Cube, true, 0},
		{"playing, static", EWorldType::Game, true, EComponentMobility::Static, nullptr, Cube, false, 1},
		{"playing, stationary", EWorldType::Game, true, EComponentMobility::Stationary, nullptr, Cube, true, 0},
		{"playing, movable", EWorldType::Game, true, EComponentMobility::Movable, nullptr, Cube, true, 0},
		{"playing, same mesh", EWorldType::Game, true, EComponentMobility::Static, nullptr, nullptr, false, 0},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		UWorld* World = MakeWorld(Row.WorldType);
		AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>();
		ASSERT_NE(Actor, nullptr);
		UStaticMeshComponent* Mesh = Actor->GetStaticMeshComponent();
		EXPECT_EQ(Mesh->Mobility, EComponentMobility::Static);
		// The starting mesh and mobility are set before BeginPlay, because afterwards a static
		// component would refuse the mesh and the row would not start from its intended state.
		Mesh->SetStaticMesh(Row.Initial);
		Mesh->SetMobility(Row.Mobility);
		if (Row.bBeginPlay)
		{
			World->BeginPlay();
		}
		FOutputDeviceCapture Capture;
		EXPECT_EQ(Mesh->SetStaticMesh(Row.NewMesh), Row.bExpected);
		// A refused call must leave the earlier mesh in place, not just return false.
		EXPECT_EQ(Mesh->GetStaticMesh(), Row.bExpected ? Row.NewMesh : Row.Initial);
		EXPECT_EQ(Capture.Count(TEXT("LogStaticMesh"), ELogVerbosity::Warning), Row.ExpectedWarnings);
	}
}

// A new skeletal mesh on a registered component sets the animation up again; bReinitPose resets the pose.
TEST_F(EngineTest, SetSkeletalMeshReinitialisesThePose)
{
	USkeletalMesh* Hero = MakeAsset<USkeletalMesh>(TEXT("/Game/Characters/Hero"));
	USkeletalMesh* Villain = MakeAsset<USkeletalMesh>(TEXT("/Game/Characters/Villain"));
	ASSERT_TRUE(Hero && Villain);
	UWorld* World = MakeWorld();
	ASkeletalMeshActor* Actor = World->SpawnActor<ASkeletalMeshActor>();
	ASSERT_NE(Actor, nullptr);
	USkeletalMeshComponent* Mesh = Actor->GetSkeletalMeshComponent();
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(ToUtf8(Mesh->GetName()), "SkeletalMeshComponent0");
	EXPECT_EQ(Actor->GetRootComponent(), Mesh);
	EXPECT_EQ(Mesh->Mobility, EComponentMobility::Movable);
	// Registration at spawn already sets up the animation once, even with no mesh assigned, so the
	// table's counts start from 1 and not 0.
	const int32 InitsAtSpawn = Mesh->GetAnimInitCount();
	EXPECT_EQ(InitsAtSpawn, 1);

	struct FRow
	{
		const char* Name;
		USkeletalMesh* NewMesh;
		bool bReinitPose;
		int32 ExpectedInits;
		int32 ExpectedPoseResets;
	};
	// The counts are running totals on one component. Inits go 1, 2, 2, 3, 4 as three of the four
	// rows change the mesh; pose resets go 1, 1, 1, 2, because the second row changes nothing and
	// the third asks to keep the pose.
	const FRow Rows[] = {
		{"new mesh, reinit pose", Hero, true, 2, 1},
		{"same mesh: nothing", Hero, true, 2, 1},
		{"other mesh, keep pose", Villain, false, 3, 1},
		{"clear, reinit pose", nullptr, true, 4, 2},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		Mesh->SetSkeletalMesh(Row.NewMesh, Row.bReinitPose);
		EXPECT_EQ(Mesh->GetSkeletalMesh(), Row.NewMesh);
		EXPECT_EQ(Mesh->GetAnimInitCount(), Row.ExpectedInits);
		EXPECT_EQ(Mesh->GetPoseResetCount(), Row.ExpectedPoseResets);
	}

	// Called through the reflected function of the skinned base class, the skeletal override runs.
	UFunction* Function = USkinnedMeshComponent::StaticClass()->FindFunctionByName(FName(TEXT("SetSkeletalMesh")));
	ASSERT_NE(Function, nullptr);
	// ProcessEvent reads its arguments from raw memory, so the members must match the reflected
	// parameters in type and order: NewMesh, then bReinitPose.
	struct FParms
	{
		USkeletalMesh* NewMesh;
		bool bReinitPose;
	} Parms{Hero, true};
	Mesh->ProcessEvent(Function, &Parms);
	EXPECT_EQ(Mesh->GetSkeletalMesh(), Hero);
	// The table ended at 2 resets with no mesh, so assigning Hero with bReinitPose set brings the
	// total to 3.
	EXPECT_EQ(Mesh->GetPoseResetCount(), 3);
}

// Overlap events are a per-component switch; actor collision overrides the components' setting.
TEST_F(EngineTest, OverlapEventsAndCollisionSwitches)
{
	UWorld* World = MakeWorld();
	AStaticMeshActor* MeshActor = World->SpawnActor<AStaticMeshActor>();
	ASkeletalMeshActor* SkeletalActor = World->SpawnActor<ASkeletalMeshActor>();
	ASSERT_TRUE(MeshActor && SkeletalActor);
	UPrimitiveComponent* Skeletal = SkeletalActor->GetSkeletalMeshComponent();
	// The two mesh actors start with opposite settings, so the switch is tested on the skeletal
	// one, where turning it off is a visible change.
	EXPECT_FALSE(MeshActor->GetStaticMeshComponent()->GetGenerateOverlapEvents());
	EXPECT_TRUE(Skeletal->GetGenerateOverlapEvents());
	Skeletal->SetGenerateOverlapEvents(false);
	EXPECT_FALSE(Skeletal->GetGenerateOverlapEvents());

	const FBoolProperty* Property = FindFProperty<FBoolProperty>(UPrimitiveComponent::StaticClass(), TEXT("bGenerateOverlapEvents"));
	ASSERT_NE(Property, nullptr);
	// The member is private in C++, so its stored value is read through reflection, confirming
	// that the setter changed the reflected property itself.
	EXPECT_FALSE(Property->GetPropertyValue_InContainer(Skeletal));
	EXPECT_TRUE(VaroTest::HasAnyFlags(Property, CPF_NativeAccessSpecifierPrivate));

	EXPECT_EQ(Skeletal->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	SkeletalActor->SetActorEnableCollision(false);
	EXPECT_FALSE(SkeletalActor->GetActorEnableCollision());
	// GetCollisionEnabled gives the effective state, which the actor's switch forces to
	// NoCollision. GetComponentCollisionEnabled gives the component's own setting, which stays
	// untouched.
	EXPECT_EQ(Skeletal->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_EQ(Skeletal->GetComponentCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
}
