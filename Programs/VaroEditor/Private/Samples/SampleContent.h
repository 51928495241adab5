// The sample content of varo-editor, made in memory: what the demo puts into its level and what
// any level of the samples may refer to. Every level command makes it before it reads a level, so
// references to it resolve whichever command wrote them.
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"

class USkeletalMesh;

// The skeletal mesh the demo previews, "/Game/Characters/SK_Soldier.SK_Soldier".
USkeletalMesh* GetSamplePreviewMesh();

// The tag of the square formation, "Spawn.Type.Square": from the project's tag list, or added as a
// native tag when the editor does not run from the project folder.
FGameplayTag GetSampleSquareTag();

// The sample Blueprints, the preview mesh and the tag (each made once).
void RegisterSampleContent();
