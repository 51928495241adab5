/*
 * Implements the recording side of the test classes: each lifecycle override calls its base
 * version and notes the call in plain counters and fields, which the tests read afterwards. The
 * constructors give these fields known starting values and switch on ticking where a class needs
 * it.
 */
#include "EngineTestTypes.h"

UTestTickComponent::UTestTickComponent()
	: BeginPlayCount(0)
	, EndPlayCount(0)
	, TickCount(0)
	, LastDeltaTime(0.0f)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UTestTickComponent::BeginPlay()
{
	Super::BeginPlay();
	++BeginPlayCount;
}

void UTestTickComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	++EndPlayCount;
}

void UTestTickComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	++TickCount;
	LastDeltaTime = DeltaTime;
}

// The end-play reason starts as Quit, which differs from the Destroyed and LevelTransition reasons
// that the destroy tests expect.
ATestTickActor::ATestTickActor()
	: BeginPlayCount(0)
	, EndPlayCount(0)
	, DestroyedCount(0)
	, TickCount(0)
	, LastDeltaSeconds(0.0f)
	, bHadBegunPlayWhenDestroyed(false)
	, LastEndPlayReason(EEndPlayReason::Quit)
{
	PrimaryActorTick.bCanEverTick = true;
	TickingComponent = CreateDefaultSubobject<UTestTickComponent>(TEXT("TickingComponent"));
	RootComponent = TickingComponent;
}

void ATestTickActor::BeginPlay()
{
	Super::BeginPlay();
	++BeginPlayCount;
}

void ATestTickActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	++EndPlayCount;
	LastEndPlayReason = EndPlayReason;
}

void ATestTickActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	++TickCount;
	LastDeltaSeconds = DeltaSeconds;
}

void ATestTickActor::Destroyed()
{
	// Read before the base call, so it holds the play state in which the engine made this call.
	bHadBegunPlayWhenDestroyed = HasActorBegunPlay();
	++DestroyedCount;
	Super::Destroyed();
}

// Ticking is not enabled here, so TickCount should stay at zero although Tick is overridden.
ATestNonTickingActor::ATestNonTickingActor()
	: TickCount(0)
{
}

void ATestNonTickingActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	++TickCount;
}

ATestConstructionActor::ATestConstructionActor()
	: Value(0)
	, ConstructionCount(0)
	, ValueSeenAtConstruction(-1)
{
}

void ATestConstructionActor::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	++ConstructionCount;
	// Copies Value as it is now, which shows whether a deferred spawn set it before construction
	// ran.
	ValueSeenAtConstruction = Value;
	ConstructionTransform = Transform;
}

ATestBlockingActor::ATestBlockingActor()
{
	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	RootComponent = Mesh;
	SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding;
}
