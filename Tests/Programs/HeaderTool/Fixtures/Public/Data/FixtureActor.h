// Classes of the header tool's golden tests: the four kinds of function, config=, access.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "FixtureActor.generated.h"

/** Sent after the formation changed. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FFixtureFormationChanged, int32, SlotCount);

class UStaticMesh;

/** 正方形阵列 */
UCLASS(Blueprintable, BlueprintType, config = Varo,
	HideCategories = (Rendering, "Actor Tick"), meta = (DisplayName = "正方形阵列"))
class HEADERTOOLFIXTURES_API AFixtureActor : public AActor
{
	// Expands to code that ends in a private section, so the access specifier after it is needed
	// for the members that follow to be public.
	GENERATED_BODY()

public:
	AFixtureActor();
	virtual ~AFixtureActor();

	/** Listeners of formation changes. */
	UPROPERTY(BlueprintAssignable, Category = "Events")
	FFixtureFormationChanged OnFormationChanged;

	//预览的静态网格体
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseSpawn", meta = (DisplayName = "预览的静态网格体"))
	UStaticMesh* PreviewStaticMesh;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FTransform> RuntimeTransforms;

	/** Removes the debug lines. */
	UFUNCTION(BlueprintCallable, CallInEditor, Category = "Varo", meta = (DisplayName = "Debug线条", ToolTip = "清除DebugLine"))
	void ClearDebugLine();

	// The body of this event is generated: it packs the argument into a parameter struct and calls
	// ProcessEvent, so C++ supplies only SpawnPreviewActor_Implementation. A handwritten body here
	// would be a second definition.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, CallInEditor, Category = "Varo|Event")
	void SpawnPreviewActor(const FTransform& transform);
	virtual void SpawnPreviewActor_Implementation(const FTransform& transform);

	/**
	 * 每个模型生成之后要做什么
	 */
	UFUNCTION(BlueprintImplementableEvent, Category = "Varo|Event", meta = (DisplayName = "生成之后做什么"))
	void PreviewSpawnLast(AActor* _actor);

	UFUNCTION(BlueprintCallable, Category = "Varo", meta = (WorldContext = "WorldContextObject"))
	static AActor* BeginSpawnActor(UObject* WorldContextObject, TSubclassOf<AActor> actor, FTransform Transform);

	// Covers default arguments of three forms: a bool literal, a float with an f suffix and a
	// string inside TEXT().
	UFUNCTION(BlueprintPure, Category = "Varo")
	int32 CountActors(bool bIncludeHidden = false, float Radius = 1.5f, const FString& Filter = TEXT("All")) const;

	// OutMin is a non-const reference and so an output; UPARAM(ref) makes InOutMax an input as
	// well.
	UFUNCTION(BlueprintCallable)
	void GetBounds(FVector& OutMin, UPARAM(ref) FVector& InOutMax, UPARAM(DisplayName = "Scale") float InScale) const;

protected:
	virtual void BeginPlay() override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	int32 ProtectedCount = 0;

	// Const event with a result: the generated stub casts const away from this to call
	// ProcessEvent, then returns ReturnValue from the parameter struct.
	UFUNCTION(BlueprintNativeEvent)
	bool CanSpawn(const TArray<AActor*>& Existing) const;
	virtual bool CanSpawn_Implementation(const TArray<AActor*>& Existing) const;

private:
	UPROPERTY(EditAnywhere, meta = (AllowPrivateAccess = "true"))
	float PrivateScale = 1.0f;

	void NotReflected() {}
};

/**
 * 
 */
UCLASS(Abstract, Transient)
class UFixtureLibrary : public UBlueprintFunctionLibrary
{
	// The legacy macro declares the FObjectInitializer constructor itself and ends in a public
	// section, so FinishSpawn is public without a specifier.
	GENERATED_UCLASS_BODY()

	UFUNCTION(BlueprintCallable, Category = "Varo", meta = (WorldContext = "WorldContextObject"))
	static AActor* FinishSpawn(AActor* actor, FTransform Transform);
};
