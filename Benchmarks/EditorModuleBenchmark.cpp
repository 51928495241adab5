// The editor module's work in an open Details panel, beside a floor measured in the same run:
//  - the tag-table evaluation (the spawner layout's reaction to a change of SpawnContainer) for
//    containers of 1, 10 and 1,000 tags, per tag (ns_per_tag), beside the floor of one map and one
//    set lookup per tag on the same names (floor_ratio, our time over the floor's);
//  - the visibility of the role animation's maximum-speed rows, read from their switches on every
//    evaluation: the heap allocations per evaluation (allocs_per_eval, target 0) and its time.
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameplayTagsManager.h"
#include "IDetailsView.h"
#include "Modules/ModuleManager.h"
#include "PropertyEditorModule.h"
#include "PropertyHandle.h"
#include "Queue/BaseSpawn.h"
#include "Host/CodeGen.h"
#include "UObject/UObjectGlobals.h"

#include "Common/AllocationCounter.h"
#include "Common/EditorStart.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

using VaroBenchmark::FClock;
using VaroBenchmark::SecondsSince;
using VaroBenchmark::StartEditor;

namespace
{
	TSharedRef<IDetailsView> OpenView(UObject* Object)
	{
		TSharedRef<IDetailsView> View =
			FModuleManager::LoadModuleChecked<FPropertyEditorModule>(TEXT("PropertyEditor")).CreateDetailView(FDetailsViewArgs());
		View->SetObject(Object);
		return View;
	}

	// A container of Count tags, the square formation's among them.
	FGameplayTagContainer MakeTags(int64_t Count)
	{
		UGameplayTagsManager& Tags = UGameplayTagsManager::Get();
		FGameplayTagContainer Container;
		Container.AddTag(Tags.AddNativeGameplayTag(TEXT("Spawn.Type.Square")));
		for (int64_t Index = 1; Index < Count; ++Index)
		{
			Container.AddTag(Tags.AddNativeGameplayTag(FName(*FString::Printf(TEXT("Bench.Role.Tag%lld"), static_cast<long long>(Index)))));
		}
		return Container;
	}

	// What the evaluation does per tag at the least: look the name up in a table of one entry and in
	// the set of the names seen before, then record it.
	double MeasureFloor(const FGameplayTagContainer& Container, int64_t Rounds)
	{
		TMap<FName, int32> Table;
		Table.Add(TEXT("Spawn.Type.Square"), 0);
		TSet<FName> Seen;
		for (int32 Index = 0; Index < Container.Num(); ++Index)
		{
			Seen.Add(Container.GetByIndex(Index).GetTagName());
		}
		int64_t Found = 0;
		const FClock::time_point Start = FClock::now();
		for (int64_t Round = 0; Round < Rounds; ++Round)
		{
			for (int32 Index = 0; Index < Container.Num(); ++Index)
			{
				const FName Name = Container.GetByIndex(Index).GetTagName();
				if (Table.Find(Name) && Seen.Contains(Name))
				{
					++Found;
				}
			}
			Seen.Reset();
			for (int32 Index = 0; Index < Container.Num(); ++Index)
			{
				Seen.Add(Container.GetByIndex(Index).GetTagName());
			}
			benchmark::DoNotOptimize(Found);
		}
		return SecondsSince(Start);
	}

	void BM_TagEvaluation(benchmark::State& State)
	{
		UWorld* World = StartEditor();
		const int64_t Count = State.range(0);
		ABaseSpawn* Spawner = World->SpawnActor<ABaseSpawn>(ABaseSpawn::StaticClass(), FTransform::Identity);
		Spawner->SpawnContainer = MakeTags(Count);
		TSharedRef<IDetailsView> View = OpenView(Spawner);
		TSharedPtr<IPropertyHandle> Container = View->FindRowHandle(TEXT("SpawnContainer"));
		Container->NotifyPostChange(); // warm-up, discarded

		int64_t Rounds = 0;
		double Seconds = 0.0;
		for (auto _ : State)
		{
			const FClock::time_point Start = FClock::now();
			Container->NotifyPostChange();
			Seconds += SecondsSince(Start);
			++Rounds;
		}
		const double FloorSeconds = MeasureFloor(Spawner->SpawnContainer, Rounds);
		State.counters["ns_per_tag"] = Seconds * 1e9 / double(Rounds * Count);
		State.counters["floor_ns_per_tag"] = FloorSeconds * 1e9 / double(Rounds * Count);
		State.counters["floor_ratio"] = Seconds / FloorSeconds;
		Spawner->Destroy();
	}

	void BM_SwitchVisibility(benchmark::State& State)
	{
		UWorld* World = StartEditor();
		ABaseSpawn* Spawner = World->SpawnActor<ABaseSpawn>(ABaseSpawn::StaticClass(), FTransform(FVector(0.f, 1000.f, 0.f)));
		Spawner->RoleAnimData.IsRandomWalkSpeed = true;
		TSharedRef<IDetailsView> View = OpenView(Spawner);
		View->EvaluateAttributes(); // warm-up, discarded

		// Every attribute of the spawner's panel is evaluated; eleven of them read a switch.
		constexpr int64_t SwitchRowsPerEvaluation = 11;
		int64_t Evaluations = 0;
		const int64_t AllocationsBefore = GetAllocationCount();
		for (auto _ : State)
		{
			View->EvaluateAttributes();
			++Evaluations;
		}
		const int64_t Allocated = GetAllocationCount() - AllocationsBefore;
		State.counters["allocs_per_eval"] = double(Allocated) / double(Evaluations * SwitchRowsPerEvaluation);
		State.counters["evaluations_per_s"] = benchmark::Counter(double(Evaluations), benchmark::Counter::kIsRate);
		Spawner->Destroy();
	}
} // namespace

BENCHMARK(BM_TagEvaluation)->Arg(1)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwitchVisibility)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
