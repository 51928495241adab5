#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Components/MeshComponent.h"
#include "StaticMeshComponent.generated.h"

class UStaticMesh;

ENGINE_API DECLARE_LOG_CATEGORY_EXTERN(LogStaticMesh, Log, All);

/** A component that draws one static mesh asset. */
UCLASS(ClassGroup = (Rendering, Common), HideCategories = (Object, Activation, "Components|Activation"), ShowCategories = (Mobility), EditInlineNew, meta = (BlueprintSpawnableComponent))
class ENGINE_API UStaticMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UStaticMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/**
	 * Changes the mesh. Returns false, changing nothing, when NewMesh is the current mesh (null
	 * included) or when the mesh may not change now: a static component of a world that has begun
	 * play (a warning is logged).
	 */
	UFUNCTION(BlueprintCallable, Category = "Components|StaticMesh")
	virtual bool SetStaticMesh(class UStaticMesh* NewMesh);

	UStaticMesh* GetStaticMesh() const { return StaticMesh; }

private:
	/** The static mesh this component draws. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "StaticMesh", meta = (AllowPrivateAccess = "true"))
	class UStaticMesh* StaticMesh;
};
