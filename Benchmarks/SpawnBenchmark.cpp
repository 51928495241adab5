// Spawning and clearing N static-mesh preview actors through the spawner, beside the floor of
// allocating and freeing the same objects (actor plus component) with plain new/delete, measured in
// the same run. Counters: per_actor_ns (spawn + clear + collection, per actor) and floor_ratio.
#include "Components/StaticMeshComponent.h"
#include "CoreMinimal.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "Queue/BaseSpawn.h"
#include "UObject/HostCodeGen.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace
{
	using FClock = std::chrono::steady_clock;

	double SecondsSince(FClock::time_point Start)
	{
		return std::chrono::duration<double>(FClock::now() - Start).count();
	}

	// The same number and sizes of blocks that a preview costs: the actor and its mesh component.
	double MeasureFloor(int64_t Count)
	{
		const size_t ActorSize = AStaticMeshActor::StaticClass()->GetPropertiesSize();
		const size_t ComponentSize = UStaticMeshComponent::StaticClass()->GetPropertiesSize();
		std::vector<char*> Blocks;
		Blocks.reserve(static_cast<size_t>(Count) * 2);

		const FClock::time_point Start = FClock::now();
		for (int64_t Index = 0; Index < Count; ++Index)
		{
			Blocks.push_back(new char[ActorSize]());
			Blocks.push_back(new char[ComponentSize]());
		}
		benchmark::DoNotOptimize(Blocks.data());
		for (char* Block : Blocks)
		{
			delete[] Block;
		}
		return SecondsSince(Start);
	}

	void BM_SpawnAndClearPreviews(benchmark::State& State)
	{
		ProcessNewlyLoadedUObjects();
		const int64_t Count = State.range(0);
		UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false);
		ABaseSpawn* Spawner = World->SpawnActor<ABaseSpawn>(ABaseSpawn::StaticClass(), FTransform::Identity);
		Spawner->PreviewType = EPreviewType::E_Preview_StaticMesh;

		double SpawnSeconds = 0.0;
		double FloorSeconds = 0.0;
		for (auto _ : State)
		{
			const FClock::time_point Start = FClock::now();
			for (int64_t Index = 0; Index < Count; ++Index)
			{
				Spawner->SpawnPreviewActor(FTransform(FVector(float(Index % 1000) * 100.f, float(Index / 1000) * 100.f, 0.f)));
			}
			Spawner->ClearPreviewActor();
			CollectGarbage(RF_NoFlags);
			const double Seconds = SecondsSince(Start);
			State.SetIterationTime(Seconds);
			SpawnSeconds += Seconds;
			FloorSeconds += MeasureFloor(Count);
		}

		const double Actors = double(Count) * double(State.iterations());
		State.counters["per_actor_ns"] = SpawnSeconds * 1e9 / Actors;
		State.counters["floor_ns"] = FloorSeconds * 1e9 / Actors;
		State.counters["floor_ratio"] = SpawnSeconds / FloorSeconds;
		State.counters["object_bytes"] = double(AStaticMeshActor::StaticClass()->GetPropertiesSize()
			+ UStaticMeshComponent::StaticClass()->GetPropertiesSize());
		State.SetItemsProcessed(int64_t(Actors));

		World->DestroyWorld(false);
		CollectGarbage(RF_NoFlags);
	}
} // namespace

// Both timings move with the machine's load and the state of the heap: each size is measured
// several times, and the median of the repetitions (reported with the mean and spread) is the
// figure to read.
BENCHMARK(BM_SpawnAndClearPreviews)
	->Arg(1000)
	->Arg(10000)
	->Arg(100000)
	->Arg(1000000)
	->UseManualTime()
	->Unit(benchmark::kMillisecond)
	->MinTime(0.5)
	->Repetitions(5);

BENCHMARK_MAIN();
