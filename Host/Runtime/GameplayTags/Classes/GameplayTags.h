// The GameplayTags module: tags, tag containers and the tag manager.
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "GameplayTagsManager.h"
