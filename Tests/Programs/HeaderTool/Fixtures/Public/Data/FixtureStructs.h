// Structures of the header tool's golden tests: specifiers, defaults, metadata, access.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "FixtureStructs.generated.h"

//角色属性
USTRUCT(BlueprintType)
struct HEADERTOOLFIXTURES_API FFixtureAttributes
{
	// The macro name this resolves to holds the line number, so moving the line calls for a newly
	// generated header.
	GENERATED_BODY()

	/** 生命值 */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RoleAttribute", meta = (DisplayName = "生命值"))
	int32 Hp = 0;

	// Members initialise in declaration order, so Hp is already set here and MaxHp starts at 0
	// with it; declared above Hp, it would read an unset value.
	UPROPERTY(BlueprintReadWrite, Category = RoleAttribute)
	int32 MaxHp = Hp;

	UPROPERTY(EditAnywhere, meta = (ClampMin = "0.0", UIMax = 10))
	float Speed = 1.0f; // trailing comment: dropped, since a blank line follows

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, AdvancedDisplay)
	TArray<int32> EventIds;

	UPROPERTY(EditAnywhere, Transient, meta = (EditInline = "true"))
	UObject* Target = nullptr;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	TSubclassOf<UObject> TargetClass;

	UPROPERTY(EditAnywhere)
	TArray<UObject*> Targets;

	UPROPERTY(EditInstanceOnly)
	FName Names[3];

	UPROPERTY(EditAnywhere, Instanced)
	UObject* Owned = nullptr;

	UPROPERTY()
	TMap<FName, int32> Counts;

	// Without UPROPERTY the field is plain C++ and stays out of the reflected properties.
	int32 NotReflected = 0;

	// False for a default instance, whose Hp is 0; true from Hp 1 upwards.
	bool IsAlive() const { return Hp > 0; }

private:
	UPROPERTY(EditAnywhere, meta = (AllowPrivateAccess = "true"))
	FString Secret;
};

/** Derives from another reflected structure. */
USTRUCT()
struct FFixtureDerived : public FFixtureAttributes
{
	GENERATED_USTRUCT_BODY()

	UPROPERTY(EditAnywhere, Category = "VaroData|BuildData")
	FTransform Transform{FQuat::Identity, FVector::ZeroVector, FVector::ZeroVector};

	/** Engine-style flag bits. */
	UPROPERTY(EditAnywhere, Category = "VaroData|BuildData")
	uint8 bVisibleInPreview : 1;

	// One bit wide over uint32 instead of uint8, so it still holds only 0 or 1.
	UPROPERTY(EditAnywhere, Category = "VaroData|BuildData")
	uint32 bWideFlag : 1;
};
