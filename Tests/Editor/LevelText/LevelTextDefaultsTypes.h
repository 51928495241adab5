// Reflected actors for the level text tests whose defaults are not zero or empty: a filled array, a
// fixed-size array of non-zero numbers, a structure with non-zero members, a class reference that is
// set. Lines are written against these defaults, so they show what an all-zero class cannot.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "LevelTextDefaultsTypes.generated.h"

USTRUCT()
struct FLevelTextDefaultsPair
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Pair")
	int32 Count = 5;
	UPROPERTY(EditAnywhere, Category = "Pair")
	FString Label = TEXT("five");
};

UCLASS()
class ALevelTextDefaultsActor : public AActor
{
	GENERATED_BODY()

public:
	ALevelTextDefaultsActor();

	UPROPERTY(EditAnywhere, Category = "Defaults")
	TArray<int32> Numbers;

	UPROPERTY(EditAnywhere, Category = "Defaults")
	int32 Slots[3];

	// Right after Slots, so an element written past Slots' end would land here.
	UPROPERTY(EditAnywhere, Category = "Defaults")
	int32 AfterSlots = 7;

	UPROPERTY(EditAnywhere, Category = "Defaults")
	FLevelTextDefaultsPair Pair;

	UPROPERTY(EditAnywhere, Category = "Defaults")
	TSubclassOf<AActor> Kind;

	UPROPERTY(VisibleAnywhere, Category = "Defaults")
	USceneComponent* Root;
};

// Cannot be placed: a level that names it keeps the actor as text.
UCLASS(Abstract)
class ALevelTextAbstractActor : public AActor
{
	GENERATED_BODY()
};

UCLASS(Deprecated)
class ADEPRECATED_LevelTextRetiredActor : public AActor
{
	GENERATED_BODY()
};
