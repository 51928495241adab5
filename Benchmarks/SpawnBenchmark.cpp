// Spawning and clearing N static-mesh preview actors through the spawner, beside two peers measured
// in the same run and the same iteration:
//  - the named-object peer: what a plain C++ program of the same shape does, one heap object of the
//    actor's size and one of the component's, linked, each actor given a unique name
//    "StaticMeshActor_<i>" held as a std::string key of a std::unordered_map from name to object;
//    then every one erased and deleted;
//  - the data-oriented limit: a sparse-set entity store (a free list, packed arrays of a transform
//    and a mesh pointer per entity, swap-remove), N entities created and destroyed.
// and the allocation floor (the same blocks with new/delete), kept as information.
//
// The heap is pinned for every side (see PinHeap) and a warm-up pass of each runs before the
// measurements, so that a ratio measures code and not what the C library's heap went through before.
//
// BM_SpawnPasses runs 20 passes of spawn + clear + collection and reports what stays: the growth of
// the resident size between pass 2 and pass 20, and the name-table entries added after pass 1.
#include "Common/BenchmarkMain.h"
#include "Components/StaticMeshComponent.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "Queue/BaseSpawn.h"
#include "Host/CodeGen.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
	using FClock = std::chrono::steady_clock;

	double SecondsSince(FClock::time_point Start)
	{
		return std::chrono::duration<double>(FClock::now() - Start).count();
	}

	size_t ActorBytes()
	{
		return size_t(AStaticMeshActor::StaticClass()->GetPropertiesSize());
	}
	size_t ComponentBytes()
	{
		return size_t(UStaticMeshComponent::StaticClass()->GetPropertiesSize());
	}

	// The C library's heap with fixed rules: one arena, a fixed threshold for mapping large blocks
	// (glibc otherwise raises it as blocks are freed, so the same code later gets its memory another
	// way), and freed memory kept rather than trimmed and fetched again.
	void PinHeap()
	{
		mallopt(M_ARENA_MAX, 1);
		mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
		mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
		mallopt(M_TOP_PAD, 16 * 1024 * 1024);
	}

	double ResidentMegabytes()
	{
		long Pages = 0;
		long Resident = 0;
		if (FILE* Statm = std::fopen("/proc/self/statm", "r"))
		{
			if (std::fscanf(Statm, "%ld %ld", &Pages, &Resident) != 2)
			{
				Resident = 0;
			}
			std::fclose(Statm);
		}
		return double(Resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
	}

	// ---- the spawner -------------------------------------------------------------------------
	class FSpawnerSide
	{
	public:
		FSpawnerSide()
		{
			ProcessNewlyLoadedUObjects();
			World = UWorld::CreateWorld(EWorldType::Editor, false);
			Spawner = World->SpawnActor<ABaseSpawn>(ABaseSpawn::StaticClass(), FTransform::Identity);
			Spawner->PreviewType = EPreviewType::E_Preview_StaticMesh;
			Spawner->AddToRoot();
		}
		~FSpawnerSide()
		{
			Spawner->RemoveFromRoot();
			World->DestroyWorld(false);
			CollectGarbage(RF_NoFlags);
		}

		double Run(int64_t Count)
		{
			const FClock::time_point Start = FClock::now();
			for (int64_t Index = 0; Index < Count; ++Index)
			{
				Spawner->SpawnPreviewActor(FTransform(FVector(float(Index % 1000) * 100.f, float(Index / 1000) * 100.f, 0.f)));
			}
			Spawner->ClearPreviewActor();
			CollectGarbage(RF_NoFlags);
			return SecondsSince(Start);
		}

	private:
		UWorld* World = nullptr;
		ABaseSpawn* Spawner = nullptr;
	};

	// ---- the named-object peer ---------------------------------------------------------------
	struct FPeerObjectHeader
	{
		void* Linked;                 // the actor's component, the component's actor
		const std::string* Name;      // the actor's key in the name map (null for a component)
	};

	class FNamedPeer
	{
	public:
		double Run(int64_t Count)
		{
			const size_t ActorSize = std::max(ActorBytes(), sizeof(FPeerObjectHeader));
			const size_t ComponentSize = std::max(ComponentBytes(), sizeof(FPeerObjectHeader));
			const FClock::time_point Start = FClock::now();
			for (int64_t Index = 0; Index < Count; ++Index)
			{
				char* Actor = new char[ActorSize]();
				char* Component = new char[ComponentSize]();
				auto* ActorHeader = reinterpret_cast<FPeerObjectHeader*>(Actor);
				auto* ComponentHeader = reinterpret_cast<FPeerObjectHeader*>(Component);
				ActorHeader->Linked = Component;
				ComponentHeader->Linked = Actor;
				auto Added = ByName.emplace("StaticMeshActor_" + std::to_string(Index), Actor);
				ActorHeader->Name = &Added.first->first;
				Actors.push_back(Actor);
			}
			for (char* Actor : Actors)
			{
				auto* Header = reinterpret_cast<FPeerObjectHeader*>(Actor);
				ByName.erase(ByName.find(*Header->Name));
				delete[] static_cast<char*>(Header->Linked);
				delete[] Actor;
			}
			Actors.clear();
			const double Seconds = SecondsSince(Start);
			benchmark::DoNotOptimize(ByName.size());
			return Seconds;
		}

	private:
		std::unordered_map<std::string, char*> ByName;
		std::vector<char*> Actors;
	};

	// ---- the data-oriented limit -------------------------------------------------------------
	class FSparseSetStore
	{
	public:
		using FEntity = uint32_t;

		FEntity Create(const FTransform& Transform, UStaticMesh* Mesh)
		{
			FEntity Entity;
			if (FirstFree != NoEntity)
			{
				Entity = FirstFree;
				FirstFree = Sparse[Entity];
			}
			else
			{
				Entity = FEntity(Sparse.size());
				Sparse.push_back(NoEntity);
			}
			Sparse[Entity] = FEntity(Dense.size());
			Dense.push_back(Entity);
			Transforms.push_back(Transform);
			Meshes.push_back(Mesh);
			return Entity;
		}

		void Destroy(FEntity Entity)
		{
			const FEntity Slot = Sparse[Entity];
			const FEntity Last = Dense.back();
			Dense[Slot] = Last;
			Transforms[Slot] = Transforms.back();
			Meshes[Slot] = Meshes.back();
			Sparse[Last] = Slot;
			Dense.pop_back();
			Transforms.pop_back();
			Meshes.pop_back();
			Sparse[Entity] = FirstFree;
			FirstFree = Entity;
		}

		double Run(int64_t Count)
		{
			std::vector<FEntity> Made;
			Made.reserve(size_t(Count));
			const FClock::time_point Start = FClock::now();
			for (int64_t Index = 0; Index < Count; ++Index)
			{
				Made.push_back(Create(FTransform(FVector(float(Index % 1000) * 100.f, float(Index / 1000) * 100.f, 0.f)), nullptr));
			}
			for (FEntity Entity : Made)
			{
				Destroy(Entity);
			}
			const double Seconds = SecondsSince(Start);
			benchmark::DoNotOptimize(Dense.data());
			return Seconds;
		}

	private:
		static constexpr FEntity NoEntity = ~FEntity(0);
		std::vector<FEntity> Sparse; // entity -> dense slot, or the next free entity
		std::vector<FEntity> Dense;  // dense slot -> entity
		std::vector<FTransform> Transforms;
		std::vector<UStaticMesh*> Meshes;
		FEntity FirstFree = NoEntity;
	};

	// ---- the allocation floor (information) --------------------------------------------------
	double MeasureFloor(int64_t Count)
	{
		const size_t ActorSize = ActorBytes();
		const size_t ComponentSize = ComponentBytes();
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

	struct FSides
	{
		FSpawnerSide Spawner;
		FNamedPeer Named;
		FSparseSetStore Sparse;
	};

	// Every side lives as long as the process, as a long editor session's would.
	FSides& GetSides()
	{
		static FSides* Sides = new FSides();
		return *Sides;
	}

	// The warm-up pass before each size: every side once, discarded.
	void WarmUp(FSides& Sides, int64_t Count)
	{
		Sides.Spawner.Run(Count);
		Sides.Named.Run(Count);
		Sides.Sparse.Run(Count);
		MeasureFloor(Count);
	}

	void BM_SpawnAndClearPreviews(benchmark::State& State)
	{
		FSides& Sides = GetSides();
		const int64_t Count = State.range(0);
		WarmUp(Sides, Count);
		double SpawnSeconds = 0.0;
		double NamedSeconds = 0.0;
		double SparseSeconds = 0.0;
		double FloorSeconds = 0.0;
		for (auto _ : State)
		{
			const double Seconds = Sides.Spawner.Run(Count);
			State.SetIterationTime(Seconds);
			SpawnSeconds += Seconds;
			NamedSeconds += Sides.Named.Run(Count);
			SparseSeconds += Sides.Sparse.Run(Count);
			FloorSeconds += MeasureFloor(Count);
		}

		const double Actors = double(Count) * double(State.iterations());
		State.counters["per_actor_ns"] = SpawnSeconds * 1e9 / Actors;
		State.counters["named_peer_ns"] = NamedSeconds * 1e9 / Actors;
		State.counters["named_peer_ratio"] = SpawnSeconds / NamedSeconds;
		State.counters["sparse_limit_ns"] = SparseSeconds * 1e9 / Actors;
		State.counters["sparse_limit_ratio"] = SpawnSeconds / SparseSeconds;
		State.counters["floor_ns"] = FloorSeconds * 1e9 / Actors;
		State.counters["floor_ratio"] = SpawnSeconds / FloorSeconds;
		State.counters["object_bytes"] = double(ActorBytes() + ComponentBytes());
		State.SetItemsProcessed(int64_t(Actors));
	}

	// 20 passes of 100k spawn + clear + collection in this process: what does not come back.
	void BM_SpawnPasses(benchmark::State& State)
	{
		FSides& Sides = GetSides();
		constexpr int32 NumPasses = 20;
		constexpr int64_t PerPass = 100000;
		double GrowthMegabytes = 0.0;
		double EntriesAdded = 0.0;
		for (auto _ : State)
		{
			double AfterSecond = 0.0;
			int32 EntriesAfterFirst = 0;
			for (int32 Pass = 1; Pass <= NumPasses; ++Pass)
			{
				Sides.Spawner.Run(PerPass);
				if (Pass == 1)
				{
					EntriesAfterFirst = FName::GetNameTableSize();
				}
				if (Pass == 2)
				{
					AfterSecond = ResidentMegabytes();
				}
			}
			GrowthMegabytes = ResidentMegabytes() - AfterSecond;
			EntriesAdded = double(FName::GetNameTableSize() - EntriesAfterFirst);
		}
		State.counters["rss_growth_mb"] = GrowthMegabytes;
		State.counters["name_entries_added"] = EntriesAdded;
		State.counters["rss_mb"] = ResidentMegabytes();
	}
} // namespace

// Timings move with the machine's load: each size is measured several times, and the median of the
// repetitions (reported with the mean and spread) is the figure to read.
BENCHMARK(BM_SpawnAndClearPreviews)
	->Arg(1000)
	->Arg(10000)
	->Arg(100000)
	->Arg(1000000)
	->UseManualTime()
	->Unit(benchmark::kMillisecond)
	->MinTime(0.5)
	->Repetitions(5);

BENCHMARK(BM_SpawnPasses)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
	PinHeap();
	return RunRegisteredBenchmarks(argc, argv);
}
