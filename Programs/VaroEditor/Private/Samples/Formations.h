// The formation layouts of the sample Blueprints: one rule per formation kind, reading the
// spawner's FSquareQueue. Slots are offsets in the spawner's space (X forward, Y right), before the
// designer's PreviewTransform and the spawner's own transform are applied.
//
// How each kind reads Square:
//   E_Spawn_RandomSpawn  SquareX * SquareY slots scattered uniformly over the rectangle that the
//                        square grid would cover, from a fixed seed (the same inputs give the
//                        same layout, always).
//   E_Spawn_Square       a full grid: SquareX slots along X, SquareXInterval apart, times SquareY
//                        slots along Y, SquareYInterval apart.
//   E_Spawm_Quadr        the border of that grid only (a hollow quadrilateral): the first and last
//                        row and column.
//   E_Spawn_Circular     SquareX concentric rings, ring k (from 1) of radius k * SquareXInterval
//                        holding k * SquareY slots evenly spaced, starting on the +X axis.
//   E_Spawn_VSharp       a V opening backwards from its tip at the origin: two arms of SquareX
//                        slots each (the tip shared), each step SquareXInterval back and
//                        SquareYInterval out.
// Counts or intervals below zero count as zero; a kind with no slots spawns nothing.
#pragma once

#include "CoreMinimal.h"
#include "Data/QueueData.h"

// Seed of the random formation; part of the layout, so changing it changes saved previews.
inline constexpr uint64 RandomFormationSeed = 0x5eedf00dull;

TArray<FVector> ComputeFormationSlots(ESpawnType Kind, const FSquareQueue& Square);

// The world transforms of the slots: each slot offset, then PreviewTransform, then the spawner's
// transform (the engine's order: A * B applies A first).
TArray<FTransform> ComputeFormationTransforms(
	ESpawnType Kind, const FSquareQueue& Square, const FTransform& PreviewTransform, const FTransform& SpawnerTransform);
