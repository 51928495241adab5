/*
 * Records the pool's capacity; the second constructor argument has no effect.
 */
#include "AssetThumbnail.h"

FAssetThumbnailPool::FAssetThumbnailPool(uint32 InNumInPool, bool InAreRealTileThumbnailsAllowed)
	: NumInPool(InNumInPool)
{
	(void)InAreRealTileThumbnailsAllowed;
}

FAssetThumbnailPool::~FAssetThumbnailPool() = default;
