// FAssetThumbnailPool: where the editor keeps rendered asset thumbnails. The host renders none; the
// pool only records how many thumbnails it may hold.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SharedPointer.h"

class UNREALED_API FAssetThumbnailPool : public TSharedFromThis<FAssetThumbnailPool>
{
public:
	explicit FAssetThumbnailPool(uint32 InNumInPool, bool InAreRealTileThumbnailsAllowed = true);
	virtual ~FAssetThumbnailPool();

	uint32 GetNumInPool() const
	{
		return NumInPool;
	}

private:
	uint32 NumInPool;
};
