// Reflected actors and components the engine tests spawn: they record what the engine did to them.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/Actor.h"
#include "EngineTestTypes.generated.h"

// A scene component that can tick and counts its lifecycle calls.
UCLASS()
class UTestTickComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UTestTickComponent();

	virtual void BeginPlay() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	int32 BeginPlayCount;
	int32 EndPlayCount;
	int32 TickCount;
	float LastDeltaTime;
};

// An actor that can tick, with a ticking component, recording play, ticks and destruction.
UCLASS()
class ATestTickActor : public AActor
{
	GENERATED_BODY()

public:
	ATestTickActor();

	virtual void Tick(float DeltaSeconds) override;
	virtual void Destroyed() override;

	UPROPERTY()
	UTestTickComponent* TickingComponent;

	int32 BeginPlayCount;
	int32 EndPlayCount;
	int32 DestroyedCount;
	int32 TickCount;
	float LastDeltaSeconds;
	// Whether the actor had begun play when it was told it is destroyed.
	bool bHadBegunPlayWhenDestroyed;
	EEndPlayReason::Type LastEndPlayReason;

protected:
	virtual void BeginPlay() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};

// An actor class that never ticks but overrides Tick.
UCLASS()
class ATestNonTickingActor : public AActor
{
	GENERATED_BODY()

public:
	ATestNonTickingActor();

	virtual void Tick(float DeltaSeconds) override;

	int32 TickCount;
};

// Records its construction step.
UCLASS()
class ATestConstructionActor : public AActor
{
	GENERATED_BODY()

public:
	ATestConstructionActor();

	virtual void OnConstruction(const FTransform& Transform) override;

	UPROPERTY(EditAnywhere, Category = "Test")
	int32 Value;

	int32 ConstructionCount;
	int32 ValueSeenAtConstruction;
	FTransform ConstructionTransform;
};

// Cannot be spawned.
UCLASS(Abstract)
class ATestAbstractActor : public AActor
{
	GENERATED_BODY()
};

// A blocking static mesh root whose class refuses to spawn at a blocked place.
UCLASS()
class ATestBlockingActor : public AActor
{
	GENERATED_BODY()

public:
	ATestBlockingActor();

	UPROPERTY()
	UStaticMeshComponent* Mesh;
};

// Holds reflected references, to watch the garbage collector clear them.
UCLASS()
class UTestActorHolder : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	AActor* Single;

	UPROPERTY()
	TArray<AActor*> Many;
};
