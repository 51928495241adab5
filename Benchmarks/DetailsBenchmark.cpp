// The Details panel of a formation spawner, with the editor module's layouts, beside floors
// measured in the same run:
//  - opening and drawing the panel of a spawner whose RuntimeTransforms holds 100 and 100,000
//    elements, row closed (open_ratio_100k_over_100, target <= 1.5: the panel's cost does not
//    follow the array's length), each timed in the same iteration;
//  - one Draw() of an open panel, every visibility and enabled attribute evaluated, per row drawn
//    (ns_per_row);
//  - the heap allocations made by evaluating the attributes alone (allocs_per_eval, target 0),
//    counted by the replaced malloc of Common/AllocationCounter.
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "IDetailsView.h"
#include "Modules/ModuleManager.h"
#include "PropertyEditorModule.h"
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
	ABaseSpawn* SpawnerWithTransforms(UWorld* World, int32 Count, float Y)
	{
		ABaseSpawn* Spawner = World->SpawnActor<ABaseSpawn>(ABaseSpawn::StaticClass(), FTransform(FVector(0.f, Y, 0.f)));
		Spawner->RuntimeTransforms.Reserve(Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Spawner->RuntimeTransforms.Add(FTransform(FVector(float(Index % 1000) * 100.f, float(Index / 1000) * 100.f, 0.f)));
		}
		return Spawner;
	}

	// Opens the level editor's kind of panel on the object and draws it; the drawing's size is kept
	// from being optimised away.
	double OpenAndDraw(FPropertyEditorModule& PropertyEditor, UObject* Object)
	{
		const FClock::time_point Start = FClock::now();
		FDetailsViewArgs Args;
		Args.DefaultsOnlyVisibility = EEditDefaultsOnlyNodeVisibility::Hide;
		TSharedRef<IDetailsView> View = PropertyEditor.CreateDetailView(Args);
		View->SetObject(Object);
		const FDetailsViewDrawing Drawing = View->Draw();
		benchmark::DoNotOptimize(Drawing.Categories.Num());
		return SecondsSince(Start);
	}

	int32 CountNodes(const TArray<FDetailNodeDrawing>& Nodes)
	{
		int32 Count = 0;
		for (const FDetailNodeDrawing& Node : Nodes)
		{
			Count += 1 + CountNodes(Node.Children);
		}
		return Count;
	}

	void BM_OpenPanel(benchmark::State& State)
	{
		UWorld* World = StartEditor();
		FPropertyEditorModule& PropertyEditor = FModuleManager::LoadModuleChecked<FPropertyEditorModule>(TEXT("PropertyEditor"));
		ABaseSpawn* Small = SpawnerWithTransforms(World, 100, 0.f);
		ABaseSpawn* Large = SpawnerWithTransforms(World, 100000, 5000.f);
		OpenAndDraw(PropertyEditor, Small); // warm-up, discarded
		OpenAndDraw(PropertyEditor, Large);

		double SmallSeconds = 0.0;
		double LargeSeconds = 0.0;
		int64_t Rounds = 0;
		for (auto _ : State)
		{
			SmallSeconds += OpenAndDraw(PropertyEditor, Small);
			LargeSeconds += OpenAndDraw(PropertyEditor, Large);
			++Rounds;
		}
		State.counters["us_per_open_100"] = SmallSeconds * 1e6 / double(Rounds);
		State.counters["us_per_open_100k"] = LargeSeconds * 1e6 / double(Rounds);
		State.counters["open_ratio_100k_over_100"] = LargeSeconds / SmallSeconds;
		Small->Destroy();
		Large->Destroy();
	}

	void BM_DrawPerRow(benchmark::State& State)
	{
		UWorld* World = StartEditor();
		ABaseSpawn* Spawner = SpawnerWithTransforms(World, 100, 10000.f);
		FDetailsViewArgs Args;
		Args.DefaultsOnlyVisibility = EEditDefaultsOnlyNodeVisibility::Hide;
		TSharedRef<IDetailsView> View =
			FModuleManager::LoadModuleChecked<FPropertyEditorModule>(TEXT("PropertyEditor")).CreateDetailView(Args);
		View->SetObject(Spawner);
		int32 Rows = 0;
		for (const FDetailCategoryDrawing& Category : View->Draw().Categories) // warm-up, discarded
		{
			Rows += CountNodes(Category.Rows);
		}

		double Seconds = 0.0;
		int64_t Draws = 0;
		for (auto _ : State)
		{
			const FClock::time_point Start = FClock::now();
			const FDetailsViewDrawing Drawing = View->Draw();
			benchmark::DoNotOptimize(Drawing.Categories.Num());
			Seconds += SecondsSince(Start);
			++Draws;
		}
		State.counters["rows"] = Rows;
		State.counters["ns_per_row"] = Seconds * 1e9 / double(Draws * Rows);
		Spawner->Destroy();
	}

	void BM_EvaluateAttributes(benchmark::State& State)
	{
		UWorld* World = StartEditor();
		ABaseSpawn* Spawner = SpawnerWithTransforms(World, 100, 15000.f);
		Spawner->RoleAnimData.IsRandomWalkSpeed = true;
		FDetailsViewArgs Args;
		Args.DefaultsOnlyVisibility = EEditDefaultsOnlyNodeVisibility::Hide;
		TSharedRef<IDetailsView> View =
			FModuleManager::LoadModuleChecked<FPropertyEditorModule>(TEXT("PropertyEditor")).CreateDetailView(Args);
		View->SetObject(Spawner);
		View->Draw(); // every row built, then discarded
		View->EvaluateAttributes();

		int64_t Evaluations = 0;
		const int64_t Before = GetAllocationCount();
		for (auto _ : State)
		{
			View->EvaluateAttributes();
			++Evaluations;
		}
		State.counters["allocs_per_eval"] = double(GetAllocationCount() - Before) / double(Evaluations);
		State.counters["evaluations_per_s"] = benchmark::Counter(double(Evaluations), benchmark::Counter::kIsRate);
		Spawner->Destroy();
	}
} // namespace

BENCHMARK(BM_OpenPanel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawPerRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluateAttributes)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
