#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "VaroDefine.generated.h"

class IDetailPropertyRow;
class IPropertyHandle;

// One entry of the spawner layout's tag table: the rows a gameplay tag reveals while the spawner's
// spawn tags hold it.

USTRUCT()
struct VAROSYSTEMSLATE_API FCacheTagHandle
{
	GENERATED_BODY()

	// The property whose rows the tag governs; the customization holds the strong reference.
	TWeakPtr<IPropertyHandle> PropertyHandle;

	// Shown and hidden together; the Details panel owns them.
	TArray<IDetailPropertyRow*> PropertyRows;

	// Whether the latest evaluation found the tag (with a valid handle, when newly found).
	bool bTagPresent = false;
};
