/*
 * Runs the demo as one straight sequence: it sets up a sample square spawner in a fresh editor
 * world, triggers its preview, clears it again and saves the level. Run copies results into an
 * FDemoReport as it goes, because the preview actors it measures are cleared before anything is
 * printed. The arrays are counted twice, after PreviewSpawnRule and after ClearPreviewActor, and
 * both renderers work from the same report. The report is printed last, after a successful save,
 * so a run that fails ends with an error and no report.
 */
#include "Commands/DemoCommand.h"

#include "CommandArguments.h"
#include "JsonWriter.h"
#include "Levels/LevelSession.h"
#include "Samples/SampleBlueprints.h"
#include "Samples/SampleContent.h"

#include "Animation/SkeletalMeshActor.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/Level.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "Queue/SquareSpawn.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <system_error>

namespace
{
	// Relative to the working directory, as the editor's Saved folder is to the project.
	const char* const DefaultLevelPath = "Saved/Levels/Demo.t3d";

	// What the spawner's arrays hold at one moment.
	struct FArrayCounts
	{
		int32 StaticMeshActors = 0;
		int32 SkeletalMeshActors = 0;
		int32 Actors = 0;
		int32 Transforms = 0;
		int32 LevelActors = 0;
	};

	// Takes the counts by value, so they stay readable after the actors themselves are destroyed.
	// Both pointers are dereferenced and must not be null.
	FArrayCounts CountArrays(const ABaseSpawn* Spawner, const UWorld* World)
	{
		FArrayCounts Counts;
		Counts.StaticMeshActors = Spawner->RuntimeStaticMeshActors.Num();
		Counts.SkeletalMeshActors = Spawner->RuntimeSkeletalMeshActors.Num();
		Counts.Actors = Spawner->RuntimeActors.Num();
		Counts.Transforms = Spawner->RuntimeTransforms.Num();
		for (const AActor* Actor : World->PersistentLevel->Actors)
		{
			// The level's array may hold null entries or actors already marked for destruction, so
			// its Num() could be too high. A live actor, a null and another live actor count as 2.
			Counts.LevelActors += IsValid(Actor) ? 1 : 0;
		}
		return Counts;
	}

	// Holds copies, not pointers into the world, so it can be rendered after the preview has been
	// cleared and garbage collected.
	struct FDemoReport
	{
		std::string SpawnerClass;
		std::string PreviewMesh;
		std::string Tag;
		FSquareQueue Square;
		FArrayCounts Spawned;
		// Both slots stay at zero when the layout made no skeletal mesh actors.
		FVector FirstSlot = FVector::ZeroVector;
		FVector LastSlot = FVector::ZeroVector;
		int32 PreviewSpawnLastCalls = 0;
		FArrayCounts Cleared;
		std::string LevelPath;
	};

	std::string VectorText(const FVector& Vector)
	{
		char Buffer[96];
		// One decimal per axis, as in "(100.0, 0.0, -50.5)". Text too long for the buffer is cut
		// and still terminated by snprintf.
		std::snprintf(Buffer, sizeof(Buffer), "(%.1f, %.1f, %.1f)", Vector.X, Vector.Y, Vector.Z);
		return Buffer;
	}

	void WriteCounts(FJsonWriter& Json, const char* Key, const FArrayCounts& Counts)
	{
		// The key comes first and the object opened next becomes its value; the two calls must
		// stay in this order.
		Json.Key(Key);
		Json.BeginObject();
		Json.Field("RuntimeStaticMeshActors", Counts.StaticMeshActors);
		Json.Field("RuntimeSkeletalMeshActors", Counts.SkeletalMeshActors);
		Json.Field("RuntimeActors", Counts.Actors);
		Json.Field("RuntimeTransforms", Counts.Transforms);
		Json.Field("levelActors", Counts.LevelActors);
		Json.EndObject();
	}

	// Writes the keys in the order of the run. afterLayout and afterClear both go through
	// WriteCounts, so a reader can compare them field by field.
	std::string RenderJson(const FDemoReport& Report)
	{
		FJsonWriter Json;
		Json.BeginObject();
		Json.Field("spawnerClass", Report.SpawnerClass);
		Json.Field("previewType", "E_Preview_SkeletalMesh");
		Json.Field("previewMesh", Report.PreviewMesh);
		Json.Field("spawnTag", Report.Tag);
		Json.Key("square");
		Json.BeginObject();
		Json.Field("SquareX", Report.Square.SquareX);
		Json.Key("SquareXInterval");
		Json.Number(double(Report.Square.SquareXInterval));
		Json.Field("SquareY", Report.Square.SquareY);
		Json.Key("SquareYInterval");
		Json.Number(double(Report.Square.SquareYInterval));
		Json.EndObject();
		WriteCounts(Json, "afterLayout", Report.Spawned);
		Json.Field("firstSlot", {double(Report.FirstSlot.X), double(Report.FirstSlot.Y), double(Report.FirstSlot.Z)});
		Json.Field("lastSlot", {double(Report.LastSlot.X), double(Report.LastSlot.Y), double(Report.LastSlot.Z)});
		Json.Field("previewSpawnLastCalls", Report.PreviewSpawnLastCalls);
		WriteCounts(Json, "afterClear", Report.Cleared);
		Json.Field("levelFile", Report.LevelPath);
		Json.EndObject();
		return Json.GetText();
	}

	std::string CountsText(const FArrayCounts& Counts)
	{
		return "RuntimeStaticMeshActors " + std::to_string(Counts.StaticMeshActors) + ", RuntimeSkeletalMeshActors "
			+ std::to_string(Counts.SkeletalMeshActors) + ", RuntimeActors " + std::to_string(Counts.Actors)
			+ ", RuntimeTransforms " + std::to_string(Counts.Transforms) + "; level actors "
			+ std::to_string(Counts.LevelActors);
	}

	std::string RenderText(const FDemoReport& Report)
	{
		std::string Out;
		Out += "1. placed a " + Report.SpawnerClass + " spawner\n";
		Out += "2. preview type E_Preview_SkeletalMesh, mesh " + Report.PreviewMesh + "\n";
		char Square[128];
		// With the values set in Run this gives "10 x 10 slots, 100.0 x 100.0 apart".
		std::snprintf(Square, sizeof(Square), "%d x %d slots, %.1f x %.1f apart", Report.Square.SquareX,
			Report.Square.SquareY, Report.Square.SquareXInterval, Report.Square.SquareYInterval);
		Out += "3. added the tag " + Report.Tag + " to SpawnContainer; Square = " + Square + "\n";
		Out += "4. PreviewSpawnRule: " + CountsText(Report.Spawned) + "\n";
		Out += "   first slot " + VectorText(Report.FirstSlot) + ", last slot " + VectorText(Report.LastSlot) + "\n";
		Out += "   PreviewSpawnLast raised " + std::to_string(Report.PreviewSpawnLastCalls) + " times\n";
		Out += "5. ClearPreviewActor: " + CountsText(Report.Cleared) + "\n";
		Out += "6. saved the level to " + Report.LevelPath + "\n";
		return Out;
	}

	bool CreateParentFolders(const std::string& Path, std::string& OutError)
	{
		const std::filesystem::path Parent = std::filesystem::path(Path).parent_path();
		std::error_code Status;
		// create_directories also returns false when the folder already exists, so the result
		// alone is no failure; only a set Status is. A bare file name such as "Demo.t3d" has an
		// empty parent and needs no folder.
		if (!Parent.empty() && !std::filesystem::create_directories(Parent, Status) && Status)
		{
			OutError = "cannot create the folder " + Parent.string() + ": " + Status.message();
			return false;
		}
		return true;
	}
} // namespace

const char* FDemoCommand::GetHelp() const
{
	return "usage: varo-editor demo [--json] [--out FILE] [--force]\n"
		   "\n"
		   "Runs a level designer's course of work in memory on the embedded sample: places the\n"
		   "square-formation sample Blueprint, previews skeletal meshes, adds the tag\n"
		   "Spawn.Type.Square, lays out 10 x 10 slots, then clears the preview, and prints the\n"
		   "actors per array, the first and last slot, and what clearing left. Saves the level it\n"
		   "made, for 'varo-editor show'.\n"
		   "\n"
		   "  --json          one JSON object instead of text\n"
		   "  --out FILE      where to save the level (default Saved/Levels/Demo.t3d, folders made);\n"
		   "                  an existing FILE is left alone unless --force is given\n"
		   "  --force         replace an existing FILE (a read-only one too)\n"
		   "  --wait SECONDS  how long to wait while another varo-editor edits the same level\n"
		   "                  (default 5; 0 fails at once)\n";
}

int FDemoCommand::Run(const std::vector<std::string>& Args, FCommandContext& Context)
{
	FCommandArguments Arguments;
	std::string Error;
	// Declared before any early return, so that its destructor frees whatever world it owns on
	// every way out of Run.
	FLevelSession Level(Context, GetName());
	// TakeOptions runs only if Parse succeeded, since it reads the parsed arguments. Both put
	// their message in Error, so one report serves for either.
	if (!Arguments.Parse(Args, WithLevelSaveOptions({{"--json", false}, {"--out", true}}), Error) || !Level.TakeOptions(Arguments, Error))
	{
		return ReportError(Context, GetName(), Error, Exit_Usage);
	}
	if (!Arguments.GetPositional().empty())
	{
		return ReportError(Context, GetName(), "unexpected argument '" + Arguments.GetPositional()[0] + "' (see --help)", Exit_Usage);
	}
	const bool bAsJson = Arguments.HasFlag("--json");
	const std::string* OutPath = Arguments.FindValue("--out");
	const std::string LevelPath = OutPath ? *OutPath : DefaultLevelPath;
	// Catches --out given with an empty value; the default path is never empty.
	if (LevelPath.empty())
	{
		return ReportError(Context, GetName(), "--out needs a file name", Exit_Usage);
	}
	// The default file is the demo's own, made again each run; a file the user named may be theirs.
	std::error_code Status;
	// Tested before any work, so a refusal costs nothing and touches no file. The overload with an
	// error code keeps a failed lookup from throwing.
	if (OutPath && !Arguments.HasFlag("--force") && std::filesystem::exists(LevelPath, Status))
	{
		return ReportError(Context, GetName(), LevelPath + " exists; use --force to replace it");
	}
	// Must come before the sample class is requested: this loads the game module and the sample
	// content that the rest of Run uses.
	if (!PrepareLevelWork(Context, GetName()))
	{
		return Exit_Failure;
	}

	UBlueprintGeneratedClass* SpawnerClass = GetSampleBlueprintClass(ESpawnType::E_Spawn_Square);
	if (!SpawnerClass)
	{
		return ReportError(Context, GetName(), "cannot make the sample Blueprint of the square formation");
	}
	// The session owns the world from this call on, so the error returns below need no cleanup.
	// GetWorld reads through the session's document and therefore has to follow it.
	Level.AdoptWorld(UWorld::CreateWorld(EWorldType::Editor, false));
	UWorld* World = Level.GetWorld();
	ASquareSpawn* Spawner = World->SpawnActor<ASquareSpawn>(SpawnerClass, FTransform::Identity);
	if (!Spawner)
	{
		return ReportError(Context, GetName(), "the world refused to spawn the sample spawner");
	}

	FDemoReport Report;
	Report.SpawnerClass = std::string(*SpawnerClass->GetPathName());

	USkeletalMesh* Mesh = GetSamplePreviewMesh();
	Spawner->PreviewType = EPreviewType::E_Preview_SkeletalMesh;
	Spawner->PreviewSkeletalMesh = Mesh;
	// GetPathNameSafe copes with a null mesh, so the report gets a text in that case too.
	Report.PreviewMesh = std::string(*GetPathNameSafe(Mesh));

	const FGameplayTag Tag = GetSampleSquareTag();
	Spawner->SpawnContainer.AddTag(Tag);
	Report.Tag = std::string(*Tag.ToString());

	// The 10 x 10 layout asks for 100 slots. These settings, like the preview type, mesh and tag
	// above, must be in place before PreviewSpawnRule runs.
	Spawner->Square.SquareX = 10;
	Spawner->Square.SquareXInterval = 100.f;
	Spawner->Square.SquareY = 10;
	Spawner->Square.SquareYInterval = 100.f;
	Report.Square = Spawner->Square;

	Spawner->PreviewSpawnRule();
	Report.Spawned = CountArrays(Spawner, World);
	// Guards the element access below, as index 0 and Last() need at least one actor.
	if (Spawner->RuntimeSkeletalMeshActors.Num() > 0)
	{
		Report.FirstSlot = Spawner->RuntimeSkeletalMeshActors[0]->GetActorLocation();
		Report.LastSlot = Spawner->RuntimeSkeletalMeshActors.Last()->GetActorLocation();
	}
	// Read before clearing, so the number reflects the layout step alone.
	Report.PreviewSpawnLastCalls = GetSpawnedCount(Spawner);

	Spawner->ClearPreviewActor();
	// Collects the destroyed preview actors now, so the second count and the saved level describe
	// the state after clearing.
	CollectGarbage(RF_NoFlags);
	Report.Cleared = CountArrays(Spawner, World);

	// Folders are made this late so that a run which fails earlier leaves nothing on disk.
	if (!CreateParentFolders(LevelPath, Error))
	{
		return ReportError(Context, GetName(), Error);
	}
	// Save has already reported the reason, so only the exit code is left to return.
	if (!Level.Save(LevelPath))
	{
		return Exit_Failure;
	}
	Report.LevelPath = LevelPath;

	Context.Out << (bAsJson ? RenderJson(Report) : RenderText(Report));
	return Exit_Success;
}
