// Reflected types the object-system tests run against, written as a game module writes them.
// HandKept/ holds their generated files written by hand in the header tool's output shape (keyed
// on the line numbers of this file: keep them in step); the second test program uses the tool.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "ReflectionTestTypes.generated.h"

// 测试用的种类
UENUM(BlueprintType)
enum class ETestKind : uint8
{
	E_Kind_Alpha UMETA(DisplayName = "甲"),
	E_Kind_Beta UMETA(ToolTip = "The second kind @see ETestKind"),
	E_Kind_Gamma,
};

class UTestComponent;

USTRUCT(BlueprintType)
struct FTestPair
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Pair")
	int32 A = 1;
	UPROPERTY(EditAnywhere, Category = "Pair")
	FString Label = TEXT("pair");
	UPROPERTY(EditAnywhere, Category = "Pair")
	TArray<int32> Numbers;
};

// Plain data: no initialisers, so a new instance is all zero.
USTRUCT()
struct FTestPlain
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	int32 X;
	UPROPERTY(EditAnywhere)
	float Y;
	UPROPERTY(EditAnywhere)
	bool bFlag;
};

USTRUCT()
struct FTestHolder
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	UTestComponent* Part = nullptr;
};

USTRUCT()
struct FTestNested
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	FTestHolder Holder;
};

UCLASS(DefaultToInstanced, EditInlineNew)
class UTestComponent : public UObject
{
	GENERATED_BODY()
public:
	UPROPERTY(EditAnywhere)
	int32 Level = 7;
};

UCLASS()
class UTestSubComponent : public UTestComponent
{
	GENERATED_BODY()
};

UCLASS(config = Varo)
class UTestBaseObject : public UObject
{
	GENERATED_BODY()
public:
	UTestBaseObject(const FObjectInitializer& ObjectInitializer);

	/** How much health. @see Speed */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Base", meta = (ShortToolTip = "Health"))
	int32 Health = 100;
	UPROPERTY(EditAnywhere, Category = "Base", meta = (DisplayName = "速度"))
	float Speed;
	UPROPERTY(EditAnywhere, Category = "Base")
	bool bIsActive = true;
	UPROPERTY(EditAnywhere, Category = "Base")
	FString Title;
	UPROPERTY(EditAnywhere, Category = "Base")
	FName Tag;
	UPROPERTY(EditAnywhere, Category = "Base")
	FText Caption;
	UPROPERTY(EditAnywhere, Category = "Base")
	ETestKind Kind = ETestKind::E_Kind_Beta;
	UPROPERTY(EditAnywhere, Category = "Base")
	FTestPair Pair;
	UPROPERTY(EditAnywhere, Category = "Base")
	TArray<FTestPair> Pairs;
	UPROPERTY(VisibleAnywhere, Category = "Base")
	UTestComponent* Component = nullptr;
	UPROPERTY(EditAnywhere, Category = "Base")
	TArray<UTestComponent*> Parts;
	UPROPERTY(EditAnywhere, Category = "Base")
	FTestNested Nested;
	UPROPERTY(EditAnywhere, Category = "Base")
	TSubclassOf<UTestBaseObject> SpawnClass;
	UPROPERTY(EditAnywhere, Category = "Base")
	UClass* AnyClass = nullptr;
	UPROPERTY(EditAnywhere, Category = "Base")
	FTransform Transform;
	UPROPERTY(EditAnywhere, Category = "Base")
	FVector Location;
	UPROPERTY(EditAnywhere, Category = "Base")
	TArray<UObject*> Refs;
	UPROPERTY(EditAnywhere, Category = "Base")
	int32 Slots[3];

	// Not reflected: what the object saw when its constructor started.
	int32 UntouchedAtConstruction;
	float SpeedAtConstruction = -1.f;
	FName NameAtConstruction;
	UObject* OuterAtConstruction = nullptr;
	UClass* ClassAtConstruction = nullptr;

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Base")
	int32 Compute(int32 Input);
	virtual int32 Compute_Implementation(int32 Input);

	UFUNCTION(BlueprintImplementableEvent, Category = "Base")
	void Notify(int32 Code, FString& OutMessage);

	/** Sets everything back. */
	UFUNCTION(BlueprintCallable, CallInEditor, Category = "Base", meta = (DisplayName = "重置"))
	void Reset();

	UFUNCTION(BlueprintCallable, Category = "Base", meta = (CPP_Default_Factor = "2"))
	static int32 Twice(int32 Value, int32 Factor = 2);

	int32 ResetCount = 0;

private:
	int32 Untouched;
};

UCLASS()
class UTestDerivedObject : public UTestBaseObject
{
	GENERATED_BODY()
public:
	UPROPERTY(EditAnywhere, Category = "Derived")
	int32 Extra = 5;
};

UCLASS()
class UTestPlainObject : public UObject
{
	GENERATED_BODY()
public:
	UTestPlainObject();

	UPROPERTY(EditAnywhere)
	int32 Value;
	int32 ValueAtConstruction = -1;
};

UCLASS(Abstract)
class UTestAbstractObject : public UObject
{
	GENERATED_BODY()
};
