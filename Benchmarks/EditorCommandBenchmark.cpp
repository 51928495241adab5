// What the commands a designer runs cost on a level of 100k actors, against loading that level
// alone, measured in the same iteration:
//   show   lists the level's actors and values (read only)
//   set    sets one value of the spawner and saves the level
//   call   calls an editor function of the spawner (one that changes nothing) and saves the level
// Each command runs in this process as varo-editor runs it (RunVaroEditor): it loads the level,
// does its work, saves if it edits, and frees the world again. The load alone is the editor's own
// level load (FLevelSession::Load) of the same file. Counters: command_over_load (the command's
// time over the load's), command_ms, load_ms, level_mb. For the commands that save, also
// command_over_load_and_save: the command's time over the load's and an atomic save of the file's
// own bytes beside it (FFileHelper::SaveBytesToFileAtomically, as a save writes), the least any edit
// of the level must do; save_ms is that save alone.
#include "Common/BenchmarkMain.h"
#include "Command.h"
#include "Levels/LevelSession.h"

#include "CoreMinimal.h"
#include "Misc/FileHelper.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
	using FClock = std::chrono::steady_clock;

	double SecondsSince(FClock::time_point Start)
	{
		return std::chrono::duration<double>(FClock::now() - Start).count();
	}

	// Where a command's output goes: taken and dropped, as a terminal or a pipe takes it, not kept
	// (show writes about 60 MB for this level; growing a string of that in memory is no part of the
	// command).
	class FDroppedOutput final : public std::streambuf
	{
	protected:
		int_type overflow(int_type Char) override { return traits_type::not_eof(Char); }
		std::streamsize xsputn(const char*, std::streamsize Count) override { return Count; }
	};

	bool Run(const std::vector<std::string>& Args)
	{
		FDroppedOutput Dropped;
		std::ostream Out(&Dropped);
		std::ostringstream Err;
		return RunVaroEditor(Args, Out, Err) == Exit_Success;
	}

	// A level of a square-formation spawner "Spawner" and its 1000 x 100 previews, made once by the
	// editor's own commands in a folder of this process.
	const std::string& GetLevelPath()
	{
		static std::string Path;
		if (Path.empty())
		{
			const std::filesystem::path Folder =
				std::filesystem::temp_directory_path() / ("EditorCommandBenchmark_" + std::to_string(getpid()));
			std::filesystem::create_directories(Folder);
			Path = (Folder / "Formation.t3d").string();
			const bool bMade = Run({"new", Path, "--force"}) && Run({"place", Path, "BP_SquareFormation", "--name", "Spawner"})
				&& Run({"set", Path, "Spawner", "Square=(SquareX=1000,SquareY=100)", "PreviewType=E_Preview_SkeletalMesh",
					"PreviewSkeletalMesh=/Game/Characters/SK_Soldier.SK_Soldier",
					"SpawnContainer=(GameplayTags=((TagName=\"Spawn.Type.Square\")))"})
				&& Run({"call", Path, "Spawner", "PreviewSpawnRule"});
			if (!bMade)
			{
				Path = "";
			}
		}
		return Path;
	}

	void RemoveLevel()
	{
		const std::string& Path = GetLevelPath();
		if (!Path.empty())
		{
			std::filesystem::remove_all(std::filesystem::path(Path).parent_path());
		}
	}

	// The editor's load of the level, alone; the world is freed afterwards, untimed.
	double LoadAlone(const std::string& Path)
	{
		std::ostringstream Out;
		std::ostringstream Err;
		FCommandContext Context{Out, Err};
		if (!PrepareLevelWork(Context, "load"))
		{
			return -1.0;
		}
		double Seconds = -1.0;
		{
			FLevelSession Session(Context, "load");
			const FClock::time_point Start = FClock::now();
			if (Session.Load(Path, FLevelSession::EAccess::Read))
			{
				Seconds = SecondsSince(Start);
			}
		}
		CollectGarbage(RF_NoFlags);
		return Seconds;
	}

	// The level's bytes saved atomically beside it, as a save writes them; -1 when that fails.
	double SaveCopy(const std::string& Path, const std::vector<char>& Bytes)
	{
		const std::string CopyPath = Path + ".copy";
		const FClock::time_point Start = FClock::now();
		const bool bSaved = FFileHelper::SaveBytesToFileAtomically(
			reinterpret_cast<const uint8*>(Bytes.data()), Bytes.size(), UTF8_TO_TCHAR(CopyPath.c_str()));
		return bSaved ? SecondsSince(Start) : -1.0;
	}

	void Measure(benchmark::State& State, const std::vector<std::vector<std::string>>& Commands, bool bSaves)
	{
		const std::string& Path = GetLevelPath();
		if (Path.empty())
		{
			State.SkipWithError("the level could not be made");
			return;
		}
		double CommandSeconds = 0.0;
		double LoadSeconds = 0.0;
		double SaveSeconds = 0.0;
		size_t Next = 0;
		for (auto _ : State)
		{
			const double Load = LoadAlone(Path);
			if (bSaves)
			{
				std::ifstream File(Path, std::ios::binary);
				const std::vector<char> Bytes{std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
				const double Save = SaveCopy(Path, Bytes);
				if (Save < 0.0)
				{
					State.SkipWithError("the copy of the level could not be saved");
					return;
				}
				SaveSeconds += Save;
			}
			const std::vector<std::string>& Args = Commands[Next++ % Commands.size()];
			const FClock::time_point Start = FClock::now();
			const bool bDone = Run(Args);
			const double Seconds = SecondsSince(Start);
			if (Load < 0.0 || !bDone)
			{
				State.SkipWithError("a command or the load failed");
				return;
			}
			State.SetIterationTime(Seconds);
			CommandSeconds += Seconds;
			LoadSeconds += Load;
		}
		const double Iterations = double(State.iterations());
		State.counters["command_over_load"] = CommandSeconds / LoadSeconds;
		State.counters["command_ms"] = CommandSeconds * 1e3 / Iterations;
		State.counters["load_ms"] = LoadSeconds * 1e3 / Iterations;
		State.counters["level_mb"] = double(std::filesystem::file_size(Path)) / 1e6;
		if (bSaves)
		{
			State.counters["command_over_load_and_save"] = CommandSeconds / (LoadSeconds + SaveSeconds);
			State.counters["save_ms"] = SaveSeconds * 1e3 / Iterations;
		}
	}

	void BM_Show(benchmark::State& State)
	{
		Measure(State, {{"show", GetLevelPath()}}, false);
	}

	void BM_Set(benchmark::State& State)
	{
		// Back and forth, so the level stays the same size.
		Measure(State, {{"set", GetLevelPath(), "Spawner", "PreviewIsBeginPlaySpawn=True"},
						   {"set", GetLevelPath(), "Spawner", "PreviewIsBeginPlaySpawn=False"}},
			true);
	}

	void BM_Call(benchmark::State& State)
	{
		Measure(State, {{"call", GetLevelPath(), "Spawner", "ClearDebugLine"}}, true);
	}
} // namespace

BENCHMARK(BM_Show)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4)->Repetitions(3);
BENCHMARK(BM_Set)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4)->Repetitions(3);
BENCHMARK(BM_Call)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4)->Repetitions(3);

int main(int argc, char** argv)
{
	const int Result = RunRegisteredBenchmarks(argc, argv);
	RemoveLevel();
	return Result;
}
