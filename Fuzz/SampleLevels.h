// Small levels built in memory the way a designer builds them: a spawner and its previews. The
// warm-up of the fuzz targets and the seed corpus writer use the same ones.
#pragma once

#include "CoreMinimal.h"
#include "Templates/UniquePtr.h"

class FLevelDocument;

namespace VaroFuzz
{
	enum class ESampleLevel : uint8
	{
		Empty,              // no actor
		StaticMeshPreviews, // a square spawner with tags and three static mesh previews
		SkeletalPreviews,   // a base spawner with two skeletal mesh previews
		ActorClassPreviews, // previews of an actor class, with stored transforms
		RoleData,           // no previews; role attributes, animation data and a role event set
	};

	inline constexpr ESampleLevel AllSampleLevels[] = { ESampleLevel::Empty, ESampleLevel::StaticMeshPreviews,
		ESampleLevel::SkeletalPreviews, ESampleLevel::ActorClassPreviews, ESampleLevel::RoleData };

	// A file name for the level's seed ("static-mesh-previews.t3d").
	const TCHAR* GetSampleFileName(ESampleLevel Level);

	// A new document holding the level. The meshes are in-memory assets that stay alive.
	TUniquePtr<FLevelDocument> MakeSampleLevel(ESampleLevel Level);

	// Saves and loads every sample once and collects garbage, so what the reader and writer create
	// on first use and keep (and the samples' meshes) is alive before a fuzz target takes its
	// baseline of live objects.
	void WarmUpLevelText();

	class FLiveObjects;

	// The start of a fuzz target that reads levels: the object system, the warm-up above, then
	// the baseline of live objects.
	void StartLevelFuzzing(FLiveObjects& LiveObjects);
} // namespace VaroFuzz
