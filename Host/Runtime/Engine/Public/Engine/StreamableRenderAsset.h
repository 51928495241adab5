#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "StreamableRenderAsset.generated.h"

/** Base of the render assets whose detail levels stream in and out (meshes, textures). */
UCLASS(Abstract)
class ENGINE_API UStreamableRenderAsset : public UObject
{
	GENERATED_BODY()

public:
	UStreamableRenderAsset(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
