// Drawing the plan of a level with N static-mesh previews of one spawner (every other one turned,
// every slot stored): gathering it from the actors and writing the SVG, for N = 10k and 1M. Beside
// it, in the same run, a plain writer: one <use> line per preview with snprintf from an array of
// places. Counters: ns_per_actor, bytes_per_actor, floor_ratio (our time over the plain writer's)
// and, at 1M, time_over_10k (the time of a 1M plan over that of a 10k plan: 100 when linear).
// Each timed pass starts with the caches emptied, as a command that draws a level once does.
#include "Common/BenchmarkMain.h"
#include "Commands/PlanPicture.h"

#include "CoreMinimal.h"
#include "Engine/Level.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "Queue/BaseSpawn.h"
#include "Host/CodeGen.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <string>
#include <vector>

namespace
{
	using FClock = std::chrono::steady_clock;

	double SecondsSince(FClock::time_point Start)
	{
		return std::chrono::duration<double>(FClock::now() - Start).count();
	}

	struct FPlace
	{
		double X;
		double Y;
		double Yaw;
	};

	// One line per preview from plain numbers, the shape of the plan's glyph lines.
	size_t WriteFloor(const std::vector<FPlace>& Places, std::string& Out)
	{
		Out.reserve(Places.size() * 80);
		char Line[160];
		for (const FPlace& Place : Places)
		{
			const int Length = std::snprintf(Line, sizeof(Line), "<use xlink:href=\"#sm\" transform=\"translate(%.1f %.1f)rotate(%.1f)\"/>\n",
				Place.X, Place.Y, Place.Yaw);
			Out.append(Line, size_t(Length));
		}
		return Out.size();
	}

	// Walks a buffer three times the size of the last-level cache, so that every size starts from
	// memory: a command draws a level once, and a small level would otherwise be measured from the
	// caches the previous iteration filled.
	void EvictCaches()
	{
		static std::vector<uint8_t> Buffer(96u << 20, 1);
		for (size_t Index = 0; Index < Buffer.size(); Index += 64)
		{
			Buffer[Index] = uint8_t(Buffer[Index] + 1);
		}
		benchmark::DoNotOptimize(Buffer.data());
	}

	// Seconds per plan, by size, for the ratio of the largest to the smallest.
	std::map<int64_t, double>& SecondsPerPlan()
	{
		static std::map<int64_t, double> Seconds;
		return Seconds;
	}

	void BM_Plan(benchmark::State& State)
	{
		ProcessNewlyLoadedUObjects();
		const int64_t Count = State.range(0);
		UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false);
		ABaseSpawn* Spawner = World->SpawnActor<ABaseSpawn>(ABaseSpawn::StaticClass(), FTransform::Identity);
		Spawner->PreviewType = EPreviewType::E_Preview_StaticMesh;
		std::vector<FPlace> Places;
		Places.reserve(size_t(Count));
		for (int64_t Index = 0; Index < Count; ++Index)
		{
			const FRotator Rotation(0.f, Index % 2 ? 30.f : 0.f, 0.f);
			const FVector Location(float(Index % 1000) * 100.f, float(Index / 1000) * 100.f, 0.f);
			const FTransform Slot(Rotation, Location);
			Spawner->RuntimeTransforms.Add(Slot);
			Spawner->SpawnPreviewActor(Slot);
			Places.push_back({Location.X, Location.Y, Rotation.Yaw});
		}
		TArray<AActor*> Actors;
		for (AActor* Actor : World->PersistentLevel->Actors)
		{
			if (IsValid(Actor))
			{
				Actors.Add(Actor);
			}
		}
		// A warm-up of both sides, not measured: the heap then holds blocks of the sizes they use.
		{
			std::string Svg;
			WritePlanSvg(GatherLevelPlan(Actors), EPlanSvgForm::Standalone, Svg);
			std::string Floor;
			WriteFloor(Places, Floor);
		}

		double PlanSeconds = 0.0;
		double FloorSeconds = 0.0;
		size_t Bytes = 0;
		for (auto _ : State)
		{
			State.PauseTiming();
			EvictCaches();
			State.ResumeTiming();
			const FClock::time_point Start = FClock::now();
			const FLevelPlan Plan = GatherLevelPlan(Actors);
			std::string Svg;
			WritePlanSvg(Plan, EPlanSvgForm::Standalone, Svg);
			benchmark::DoNotOptimize(Svg.data());
			PlanSeconds += SecondsSince(Start);
			Bytes = Svg.size();

			State.PauseTiming();
			EvictCaches();
			const FClock::time_point FloorStart = FClock::now();
			std::string Floor;
			benchmark::DoNotOptimize(WriteFloor(Places, Floor));
			FloorSeconds += SecondsSince(FloorStart);
			State.ResumeTiming();
		}

		const double Iterations = double(State.iterations());
		State.counters["ns_per_actor"] = PlanSeconds * 1e9 / (double(Count) * Iterations);
		State.counters["bytes_per_actor"] = double(Bytes) / double(Count);
		State.counters["floor_ratio"] = PlanSeconds / FloorSeconds;
		SecondsPerPlan()[Count] = PlanSeconds / Iterations;
		if (SecondsPerPlan().size() > 1 && SecondsPerPlan().begin()->first < Count)
		{
			State.counters["time_over_" + std::to_string(SecondsPerPlan().begin()->first / 1000) + "k"] =
				SecondsPerPlan()[Count] / SecondsPerPlan().begin()->second;
		}
		State.SetItemsProcessed(int64_t(double(Count) * Iterations));

		World->DestroyWorld(false);
		CollectGarbage(RF_NoFlags);
	}
} // namespace

BENCHMARK(BM_Plan)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

int main(int ArgC, char** ArgV)
{
	// Every size in the same heap state: large blocks come from the heap and stay there when freed,
	// so a million-actor picture does not pay for fresh pages that a smaller one reuses.
	mallopt(M_MMAP_MAX, 0);
	mallopt(M_TRIM_THRESHOLD, 1 << 30);
	return RunRegisteredBenchmarks(ArgC, ArgV);
}
