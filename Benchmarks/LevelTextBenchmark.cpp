// Saving and loading a level of N static-mesh previews spawned by one spawner (its arrays reference
// every preview), beside RapidJSON writing and reading the same records as JSON, measured in the
// same run:
//   BM_LevelTextWrite   FLevelTextWriter::Write        vs  rapidjson::Writer into a StringBuffer
//   BM_LevelTextRead    FLevelTextReader::Read         vs  Document::Parse + copying every value out
//                                                          into plain C++ records, and vs
//                                                          Document::Parse + building the same world
// The records hold what the level text carries, field for field: per actor its name, class and
// archetype, each component with its property lines' values (a location is an object of three
// numbers, a flag a bool, a reference or enumerator a string), and the actor's own lines, the
// spawner's arrays as arrays of names.
// The world-building peer makes what our read makes from the same JSON in the same iteration: the
// actors (named, deferred, finished), every value set through reflection (the properties' value
// setters; references resolved by name among the level's actors and their components, or by path).
// Counters: mb_per_s (of our text), rapidjson_ratio (our time / RapidJSON's time, same N and
// direction), per_actor_ns (ours), text_mb and json_mb (sizes); for reading also read_world_ratio
// (our read / the world-building peer's), spawn_share (creating the level's actors alone, named,
// deferred and finished with no value read, over our whole read) and peak_rss_over_file (the
// highest resident size while our read runs, above the size before it, over the text's size).
#include "Common/BenchmarkMain.h"
#include "Host/LevelText.h"
#include "LevelTextJsonPeer.h"

#include "Host/InMemoryAssets.h"
#include "Misc/FileHelper.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Host/CodeGen.h"
#include "Queue/BaseSpawn.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
	using namespace LevelTextJsonPeer;

	using FClock = std::chrono::steady_clock;

	double SecondsSince(FClock::time_point Start)
	{
		return std::chrono::duration<double>(FClock::now() - Start).count();
	}

	// ---- memory ------------------------------------------------------------------------------

	// A size the kernel reports for this process ("VmRSS:" resident now, "VmHWM:" the highest
	// resident since the counter was last reset), in bytes.
	double ReadStatusBytes(const char* Field)
	{
		double Bytes = 0.0;
		if (FILE* Status = std::fopen("/proc/self/status", "r"))
		{
			char Line[256];
			const size_t FieldLength = std::strlen(Field);
			while (std::fgets(Line, sizeof(Line), Status))
			{
				if (std::strncmp(Line, Field, FieldLength) == 0)
				{
					Bytes = std::atof(Line + FieldLength) * 1024.0;
					break;
				}
			}
			std::fclose(Status);
		}
		return Bytes;
	}
	// The preview mesh the level's actors reference.
	UStaticMesh* GetPreviewMesh()
	{
		static UStaticMesh* Mesh = CreateInMemoryAsset<UStaticMesh>(TEXT("/Game/Benchmarks/SM_PreviewCube"));
		return Mesh;
	}

	// The highest resident size above the one at the start, while a fresh process loads the level
	// file at Path (read into memory, then FLevelTextReader::Read), as a command of the editor does:
	// this process's heap and object pool hold memory from earlier levels that a load reuses
	// unseen, so the load runs in a process of its own (this program again, see main). -1 on failure.
	double PeakResidentOfLoad(const std::string& Path)
	{
		const std::string Self = std::filesystem::read_symlink("/proc/self/exe").string();
		const std::string Command = "'" + Self + "' --peak-resident-of-load '" + Path + "'";
		FILE* Child = popen(Command.c_str(), "r");
		if (!Child)
		{
			return -1.0;
		}
		double Bytes = -1.0;
		if (std::fscanf(Child, "%lf", &Bytes) != 1)
		{
			Bytes = -1.0;
		}
		return pclose(Child) == 0 ? Bytes : -1.0;
	}

	// ---- the level ---------------------------------------------------------------------------

	// A level of Count previews, its text, and the same records as JSON; built once per count.
	struct FPreviewLevel
	{
		TUniquePtr<FLevelDocument> Document;
		FString Text;
		std::vector<FActorRecord> Records;
		std::string Json;
	};

	const FPreviewLevel& GetPreviewLevel(int64_t Count, benchmark::State& State)
	{
		static std::map<int64_t, std::unique_ptr<FPreviewLevel>> Levels;
		std::unique_ptr<FPreviewLevel>& Level = Levels[Count];
		if (Level)
		{
			return *Level;
		}
		ProcessNewlyLoadedUObjects();
		Level = std::make_unique<FPreviewLevel>();
		Level->Document = FLevelDocument::CreateEmpty(FName(TEXT("PreviewBenchmark")));
		ABaseSpawn* Spawner = Level->Document->GetWorld()->SpawnActor<ABaseSpawn>(ABaseSpawn::StaticClass(), FTransform::Identity);
		Spawner->PreviewType = EPreviewType::E_Preview_StaticMesh;
		Spawner->PreviewStaticMesh = GetPreviewMesh();
		for (int64_t Index = 0; Index < Count; ++Index)
		{
			Spawner->SpawnPreviewActor(FTransform(FVector(float(Index % 1000) * 100.f, float(Index / 1000) * 100.f, 0.f)));
		}
		Level->Text = FLevelTextWriter::Write(*Level->Document);
		Level->Records = RecordsOfLevelText(Level->Text.ToView());
		rapidjson::StringBuffer Buffer;
		WriteJson(Level->Records, Buffer);
		Level->Json.assign(Buffer.GetString(), Buffer.GetSize());

		// Both sides must carry the whole level, and the JSON must give the records back.
		rapidjson::Document JsonDocument;
		std::vector<FActorRecord> ReadBack;
		if (Spawner->RuntimeStaticMeshActors.Num() != Count || int64_t(Level->Records.size()) != Count + 1
			|| !ReadJson(Level->Json.c_str(), JsonDocument, ReadBack) || ReadBack != Level->Records)
		{
			State.SkipWithError("the benchmark level or its records are incomplete");
		}
		return *Level;
	}

	// What any reader of this level into a world pays before it reads a single value: creating its
	// actors with their names, deferred and then finished, as the level reader does. Returns the
	// seconds taken; the world goes afterwards, untimed.
	double CreateActorsOfLevel(const FPreviewLevel& Level)
	{
		TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty(FName(TEXT("SpawnOnly")));
		UWorld* World = Document->GetWorld();
		std::map<std::string, UClass*> Classes;
		for (const FActorRecord& Record : Level.Records)
		{
			UClass*& Class = Classes[Record.Actor.Class];
			if (!Class)
			{
				Class = FindObject<UClass>(ANY_PACKAGE, UTF8_TO_TCHAR(Record.Actor.Class.c_str()));
			}
			if (!Class)
			{
				return -1.0;
			}
		}
		std::vector<AActor*> Actors;
		Actors.reserve(Level.Records.size());

		const FClock::time_point Start = FClock::now();
		for (const FActorRecord& Record : Level.Records)
		{
			FActorSpawnParameters Parameters;
			Parameters.Name = FName(int32(Record.Actor.Name.size()), Record.Actor.Name.data());
			Parameters.bDeferConstruction = true;
			Parameters.bNoFail = true;
			Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
			Actors.push_back(World->SpawnActor(Classes[Record.Actor.Class], &FTransform::Identity, Parameters));
		}
		for (AActor* Actor : Actors)
		{
			Actor->FinishSpawning(FTransform::Identity, true);
		}
		const double Seconds = SecondsSince(Start);

		Document.Reset();
		CollectGarbage(RF_NoFlags);
		return Seconds;
	}

	void SetCounters(benchmark::State& State, const FPreviewLevel& Level, double OurSeconds, double JsonSeconds)
	{
		const double Iterations = double(State.iterations());
		State.counters["mb_per_s"] = double(Level.Text.Len()) * Iterations / OurSeconds / 1e6;
		State.counters["rapidjson_ratio"] = OurSeconds / JsonSeconds;
		State.counters["per_actor_ns"] = OurSeconds * 1e9 / Iterations / double(State.range(0));
		State.counters["text_mb"] = double(Level.Text.Len()) / 1e6;
		State.counters["json_mb"] = double(Level.Json.size()) / 1e6;
	}

	void BM_LevelTextWrite(benchmark::State& State)
	{
		const FPreviewLevel& Level = GetPreviewLevel(State.range(0), State);
		double OurSeconds = 0.0;
		double JsonSeconds = 0.0;
		for (auto _ : State)
		{
			FClock::time_point Start = FClock::now();
			FString Text = FLevelTextWriter::Write(*Level.Document);
			const double Ours = SecondsSince(Start);
			benchmark::DoNotOptimize(Text.Len());

			Start = FClock::now();
			rapidjson::StringBuffer Buffer;
			WriteJson(Level.Records, Buffer);
			JsonSeconds += SecondsSince(Start);
			benchmark::DoNotOptimize(Buffer.GetSize());

			if (Text.Len() != Level.Text.Len())
			{
				State.SkipWithError("the level saved to another text");
				break;
			}
			State.SetIterationTime(Ours);
			OurSeconds += Ours;
		}
		SetCounters(State, Level, OurSeconds, JsonSeconds);
	}

	void BM_LevelTextRead(benchmark::State& State)
	{
		const FPreviewLevel& Level = GetPreviewLevel(State.range(0), State);
		FJsonWorldBuilder Builder;
		double OurSeconds = 0.0;
		double JsonSeconds = 0.0;
		double WorldSeconds = 0.0;
		double SpawnSeconds = 0.0;
		const std::string Path = (std::filesystem::temp_directory_path()
			/ ("LevelTextBenchmark_" + std::to_string(getpid()) + "_" + std::to_string(State.range(0)) + ".t3d")).string();
		std::ofstream(Path, std::ios::binary).write(*Level.Text, Level.Text.Len());
		const double PeakOverFile = PeakResidentOfLoad(Path) / double(Level.Text.Len());
		std::filesystem::remove(Path);
		for (auto _ : State)
		{
			TArray<FLevelTextMessage> Messages;
			FClock::time_point Start = FClock::now();
			TUniquePtr<FLevelDocument> Document = FLevelTextReader::Read(Level.Text, TEXT("benchmark.t3d"), Messages);
			const double Ours = SecondsSince(Start);
			const bool bRead = Document && Document->GetActors().Num() == State.range(0) + 1;
			// Freeing the world and the records is not part of reading.
			Document.Reset();
			CollectGarbage(RF_NoFlags);

			rapidjson::Document JsonDocument;
			std::vector<FActorRecord> Records;
			Start = FClock::now();
			const bool bJsonRead = ReadJson(Level.Json.c_str(), JsonDocument, Records);
			JsonSeconds += SecondsSince(Start);

			rapidjson::Document WorldJson;
			Start = FClock::now();
			TUniquePtr<FLevelDocument> JsonWorld = Builder.Build(Level.Json.c_str(), WorldJson);
			WorldSeconds += SecondsSince(Start);
			const bool bWorldBuilt = JsonWorld && JsonWorld->GetActors().Num() == State.range(0) + 1;
			JsonWorld.Reset();
			CollectGarbage(RF_NoFlags);

			if (!bRead || !bJsonRead || Records.size() != Level.Records.size() || !bWorldBuilt)
			{
				State.SkipWithError("a read lost actors");
				break;
			}
			State.SetIterationTime(Ours);
			OurSeconds += Ours;
			const double Spawning = CreateActorsOfLevel(Level);
			if (Spawning < 0.0)
			{
				State.SkipWithError("a class of the level was not found");
				break;
			}
			SpawnSeconds += Spawning;
		}
		SetCounters(State, Level, OurSeconds, JsonSeconds);
		State.counters["read_world_ratio"] = OurSeconds / WorldSeconds;
		State.counters["spawn_share"] = SpawnSeconds / OurSeconds;
		State.counters["peak_rss_over_file"] = PeakOverFile;
	}
} // namespace

BENCHMARK(BM_LevelTextWrite)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LevelTextRead)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// With --peak-resident-of-load FILE: prints how far the resident size rose above its start while
// loading FILE (see PeakResidentOfLoad), and nothing else.
int main(int argc, char** argv)
{
	if (argc == 3 && std::strcmp(argv[1], "--peak-resident-of-load") == 0)
	{
		ProcessNewlyLoadedUObjects();
		GetPreviewMesh();
		CollectGarbage(RF_NoFlags);
		if (FILE* ClearRefs = std::fopen("/proc/self/clear_refs", "w"))
		{
			std::fputs("5", ClearRefs);
			std::fclose(ClearRefs);
		}
		const double Before = ReadStatusBytes("VmRSS:");
		FString Text;
		if (!FFileHelper::LoadFileToString(Text, argv[2]))
		{
			return 1;
		}
		TArray<FLevelTextMessage> Messages;
		TUniquePtr<FLevelDocument> Document = FLevelTextReader::Read(Text, TEXT("benchmark.t3d"), Messages);
		if (!Document)
		{
			return 1;
		}
		std::printf("%.0f\n", ReadStatusBytes("VmHWM:") - Before);
		std::fflush(stdout);
		std::_Exit(0);
	}
	return RunRegisteredBenchmarks(argc, argv);
}
