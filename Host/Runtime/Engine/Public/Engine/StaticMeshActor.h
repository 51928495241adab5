#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "GameFramework/Actor.h"
#include "StaticMeshActor.generated.h"

class UStaticMeshComponent;

/**
 * An actor that shows one static mesh: its root is the static mesh component
 * "StaticMeshComponent0", static (its mesh does not change during play), blocking collision,
 * no overlap events.
 */
UCLASS(HideCategories = (Input), ShowCategories = ("Input|MouseInput", "Input|TouchInput"), ConversionRoot, ComponentWrapperClass, meta = (ChildCanTick))
class ENGINE_API AStaticMeshActor : public AActor
{
	GENERATED_UCLASS_BODY()

public:
	UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

private:
	UPROPERTY(Category = "StaticMeshActor", VisibleAnywhere, BlueprintReadOnly, meta = (ExposeFunctionCategories = "Mesh,Rendering,Physics,Components|StaticMesh", AllowPrivateAccess = "true"))
	class UStaticMeshComponent* StaticMeshComponent;
};
