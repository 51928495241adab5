#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Engine/StreamableRenderAsset.h"
#include "SkeletalMesh.generated.h"

/**
 * A mesh asset bound to a skeleton. The host keeps no geometry or bones: a skeletal mesh is a
 * named asset that skeletal mesh components refer to (see Host/InMemoryAssets.h).
 */
UCLASS(HideCategories = Object, BlueprintType)
class ENGINE_API USkeletalMesh : public UStreamableRenderAsset
{
	GENERATED_BODY()

public:
	USkeletalMesh(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
