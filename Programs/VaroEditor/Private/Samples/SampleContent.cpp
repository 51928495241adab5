/*
 * Creates the in-memory content that sample levels refer to: the formation and building classes,
 * the preview mesh and the square formation's tag. RegisterSampleContent runs all of these steps,
 * and the mesh and tag functions can also be called alone.
 */
#include "Samples/SampleContent.h"

#include "Samples/BuildingSample.h"
#include "Samples/SampleBlueprints.h"

#include "Host/InMemoryAssets.h"
#include "Engine/SkeletalMesh.h"
#include "GameplayTagsManager.h"

namespace
{
	const TCHAR* const SquareTagName = TEXT("Spawn.Type.Square");
	const TCHAR* const PreviewMeshPath = TEXT("/Game/Characters/SK_Soldier");
} // namespace

USkeletalMesh* GetSamplePreviewMesh()
{
	return CreateInMemoryAsset<USkeletalMesh>(PreviewMeshPath);
}

FGameplayTag GetSampleSquareTag()
{
	UGameplayTagsManager& Tags = UGameplayTagsManager::Get();
	// The false argument makes an unknown tag come back invalid instead of being reported as an
	// error, so the fallback below can add it. Asking first lets a tag from the project's own list
	// take precedence.
	FGameplayTag Tag = Tags.RequestGameplayTag(FName(SquareTagName), false);
	if (!Tag.IsValid())
	{
		// Not run from the project folder: the project's tag list defines it.
		Tag = Tags.AddNativeGameplayTag(FName(SquareTagName), TEXT("the project's tag list"));
	}
	return Tag;
}

void RegisterSampleContent()
{
	RegisterSampleBlueprints();
	GetBuildingSampleClass();
	GetSamplePreviewMesh();
	GetSampleSquareTag();
}
