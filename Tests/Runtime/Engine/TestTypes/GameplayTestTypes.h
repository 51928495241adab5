// Actors as ordinary gameplay code writes them: shape roots, a life span, and a graph pointer kept
// for the editor.
#pragma once

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "EdGraph/EdGraph.h"
#include "GameFramework/Actor.h"
#include "GameplayTestTypes.generated.h"

UCLASS()
class ATestBoxActor : public AActor
{
	GENERATED_BODY()

public:
	ATestBoxActor();

	UPROPERTY(VisibleAnywhere)
	UBoxComponent* Box;

	UPROPERTY(VisibleAnywhere)
	USphereComponent* Sphere;

	UPROPERTY(VisibleAnywhere)
	UCapsuleComponent* Capsule;

	// Counts LifeSpanExpired before the actor goes.
	void LifeSpanExpired() override;
	int32 Expirations = 0;

#if WITH_EDITORONLY_DATA
	UPROPERTY()
	UEdGraph* EditorGraph = nullptr;
#endif
};
