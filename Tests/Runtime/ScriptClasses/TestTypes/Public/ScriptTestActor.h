// The native parent of the script classes under test: a property, native events with bodies and
// an implementable event with parameters, and a record of what ran.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "ScriptTestActor.generated.h"

/** One slot of a layout, as a script variable of struct type holds it. */
USTRUCT(BlueprintType)
struct SCRIPTCLASSTESTTYPES_API FScriptTestSlot
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ScriptTestSlot")
	FName Id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ScriptTestSlot")
	int32 Row = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ScriptTestSlot")
	FString Note;
};

/** An actor that script classes derive from. */
UCLASS(Blueprintable, BlueprintType)
class SCRIPTCLASSTESTTYPES_API AScriptTestActor : public AActor
{
	GENERATED_BODY()

public:
	AScriptTestActor();

	/** Added to the base by the native body of Score. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ScriptTest")
	int32 Bonus = 10;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ScriptTest")
	FString Label = TEXT("native label");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ScriptTest")
	TSubclassOf<AActor> SlotClass;

	/** Lays out the slots; the native body records "Native". */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "ScriptTest")
	void Layout();

	/** Base + Bonus. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "ScriptTest")
	int32 Score(int32 Base);

	/** Raised for every slot placed; only script classes implement it. */
	UFUNCTION(BlueprintImplementableEvent, Category = "ScriptTest")
	void SlotPlaced(AActor* Slot, int32 Index);

	/** A plain function: not an event, so not overridable. */
	UFUNCTION(BlueprintCallable, Category = "ScriptTest")
	void ClearTrace();

	// What ran on this actor, in order.
	TArray<FString> Trace;

protected:
	virtual void BeginPlay() override;
	virtual void Layout_Implementation();
	virtual int32 Score_Implementation(int32 Base);
};
