// The sample Blueprints of varo-editor: one script class per formation kind, each deriving from
// ASquareSpawn and overriding PreviewSpawnRule (lay out the slots of Samples/Formations.h, store
// their transforms in RuntimeTransforms, spawn one preview per slot) and PreviewSpawnLast (count the
// previews it was handed, in the script variable SpawnedCount).
#pragma once

#include "CoreMinimal.h"
#include "Data/QueueData.h"

class UBlueprintGeneratedClass;
class ABaseSpawn;

struct FSampleBlueprint
{
	ESpawnType Kind;
	const TCHAR* PackagePath; // "/Game/Blueprints/BP_SquareFormation"
};

// Every sample, one per enumerator of ESpawnType.
const TArray<FSampleBlueprint>& GetSampleBlueprints();

// The script class of a formation kind, made on first use.
UBlueprintGeneratedClass* GetSampleBlueprintClass(ESpawnType Kind);

// Makes every sample class that does not exist yet.
void RegisterSampleBlueprints();

// How many previews PreviewSpawnLast was handed on a sample spawner (0 for other spawners).
int32 GetSpawnedCount(const ABaseSpawn* Spawner);
