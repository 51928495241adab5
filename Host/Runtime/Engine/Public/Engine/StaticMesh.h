#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Engine/StreamableRenderAsset.h"
#include "StaticMesh.generated.h"

/**
 * A mesh asset that does not deform. The host keeps no geometry: a static mesh is a named asset
 * ("/Game/Meshes/Cube.Cube") that components refer to (see Host/InMemoryAssets.h).
 */
UCLASS(HideCategories = Object, BlueprintType, config = Engine)
class ENGINE_API UStaticMesh : public UStreamableRenderAsset
{
	GENERATED_BODY()

public:
	UStaticMesh(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
