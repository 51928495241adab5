// The keep pass of a read: an object keeps its lines only when they are not what the writer would
// write for it now, an actor its layout only when it has unknown components or another order; the
// components that blocks kept whole stand for note their values as loaded.
#pragma once

#include "LevelTextImport.h"

namespace LevelTextRead
{
	void KeepWhatDiffers(const FLevelLines& Lines, const FImportRecords& Records, FPropertyLines& PropertyLines, FLevelKeptText& Kept);
} // namespace LevelTextRead
