// Small reflected classes for the Details-panel tests: every kind of row the layout rules decide
// on (categories, sub-categories, advanced and read-only rows, defaults-only and hidden properties,
// structs, arrays, enums, buttons), and a record of the edit notifications each object received.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DetailTestTypes.generated.h"

UENUM()
enum class EDetailTestMode : uint8
{
	Walk UMETA(DisplayName = "Walking"),
	Run UMETA(DisplayName = "Running"),
	Fly,
};

/** Two numbers in one value. */
USTRUCT()
struct PROPERTYEDITORTESTTYPES_API FDetailTestPair
{
	GENERATED_BODY()

	/** How many. */
	UPROPERTY(EditAnywhere, Category = "Pair")
	int32 Count = 1;

	UPROPERTY(EditAnywhere, Category = "Pair")
	float Scale = 1.0f;

	// Not editable: no row, no handle.
	UPROPERTY()
	int32 Internal = 0;
};

/** A value that a test registers a property-type layout for. */
USTRUCT()
struct PROPERTYEDITORTESTTYPES_API FDetailTestSwitched
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Switched")
	bool bOn = false;

	UPROPERTY(EditAnywhere, Category = "Switched")
	float Amount = 2.0f;

	UPROPERTY(EditAnywhere, Category = "Switched")
	FDetailTestPair Inner;
};

/** The base of the test classes. */
UCLASS(HideCategories = (Secret))
class PROPERTYEDITORTESTTYPES_API UDetailTestBase : public UObject
{
	GENERATED_BODY()

public:
	/** The base's number. */
	UPROPERTY(EditAnywhere, Category = "BaseStuff")
	int32 BaseNumber = 3;

	UPROPERTY(EditAnywhere, Category = "BaseStuff", AdvancedDisplay)
	float BaseFine = 0.5f;

	UPROPERTY(EditDefaultsOnly, Category = "BaseStuff")
	int32 DefaultsOnly = 4;

	UPROPERTY(VisibleAnywhere, Category = "BaseStuff")
	int32 ReadOnlyNumber = 7;

	UPROPERTY(EditAnywhere, Category = "Secret")
	int32 InHiddenCategory = 0;

	UPROPERTY(EditAnywhere, Category = "Outer|InnerPart")
	int32 Nested = 0;

	UPROPERTY(BlueprintReadWrite, Category = "BaseStuff")
	int32 NotInThePanel = 0;

	/** Sets the base's number back to 3. */
	UFUNCTION(CallInEditor, Category = "Buttons")
	void ResetNumbers();

	UFUNCTION(CallInEditor, Category = "Buttons", meta = (DisplayName = "Say Hello"))
	void SayHello();

	// Takes a parameter: no button.
	UFUNCTION(CallInEditor, Category = "Buttons")
	void Scale(float Factor);

	// What the object was told, in order: "Pre:<member>", "Post:<property>/<member>".
	TArray<FString> EditLog;
	int32 HelloCount = 0;

	void PreEditChange(FProperty* PropertyAboutToChange) override;
	void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;
};

/** A class with a property of every kind. */
UCLASS()
class PROPERTYEDITORTESTTYPES_API UDetailTestDerived : public UDetailTestBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "DerivedStuff", meta = (DisplayName = "Shown Label"))
	FString Label = TEXT("derived");

	UPROPERTY(EditAnywhere, Category = "DerivedStuff")
	EDetailTestMode Mode = EDetailTestMode::Walk;

	UPROPERTY(EditAnywhere, Category = "DerivedStuff")
	bool bEnabled = true;

	UPROPERTY(EditAnywhere, Category = "DerivedStuff")
	FDetailTestPair Pair;

	UPROPERTY(EditAnywhere, Category = "DerivedStuff")
	FDetailTestSwitched Switched;

	UPROPERTY(EditAnywhere, Category = "DerivedStuff")
	TArray<int32> Numbers;

	UPROPERTY(EditAnywhere, Category = "DerivedStuff")
	TArray<FDetailTestPair> Pairs;

	UPROPERTY(EditAnywhere, Category = "DerivedStuff")
	FVector Offset = FVector(1.0f, 2.0f, 3.0f);

	UPROPERTY(EditAnywhere, Category = "DerivedStuff")
	UObject* Target = nullptr;

	UPROPERTY(EditAnywhere, Category = "DerivedStuff")
	FName Tag;
};

/** A sibling of the derived class: a selection of both shares the base's layout. */
UCLASS()
class PROPERTYEDITORTESTTYPES_API UDetailTestSibling : public UDetailTestBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "SiblingStuff")
	int32 SiblingNumber = 0;
};

/** Sets, maps, bit-field flags and the remaining value types a handle reads. */
UCLASS()
class PROPERTYEDITORTESTTYPES_API UDetailTestContainers : public UDetailTestBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Containers")
	TSet<int32> Ids;

	UPROPERTY(EditAnywhere, Category = "Containers")
	TMap<FName, int32> Scores;

	UPROPERTY(EditAnywhere, Category = "Containers")
	TMap<int32, FDetailTestPair> PairsById;

	UPROPERTY(VisibleAnywhere, Category = "Containers")
	TSet<FName> FixedNames;

	UPROPERTY(EditAnywhere, Category = "Values")
	FVector4 Plane = FVector4(0.0f, 0.0f, 1.0f, 5.0f);

	UPROPERTY(EditAnywhere, Category = "Values")
	UDetailTestBase* Linked = nullptr;

	// A fixed-size array of a type with a constructor: a row per element.
	UPROPERTY(EditAnywhere, Category = "Values")
	FString Slots[3];

	// Two flags in one byte: each row reads and writes its own bit only.
	UPROPERTY(EditAnywhere, Category = "Flags")
	uint8 bFirstFlag : 1;

	UPROPERTY(EditAnywhere, Category = "Flags")
	uint8 bSecondFlag : 1;
};
