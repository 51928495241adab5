/*
 * Plays one fixed editing session on a sample spawner and reports it as text or JSON. Run builds a
 * world, spawns the sample Blueprint in it, edits the spawner through a Details panel, lays out
 * and clears the preview, then saves the level and its report page. Facts are copied into an
 * FDemoReport at the moment they hold, because later steps change the spawner, and the two
 * renderers read nothing else. FPanelWatch remembers the last visibility of the watched rows, so
 * what it notes depends on the order of the steps.
 */
#include "Commands/DemoCommand.h"

#include "CommandArguments.h"
#include "Commands/ReportCommand.h"
#include "EditorSession.h"
#include "Host/JsonWriter.h"
#include "Levels/LevelSession.h"
#include "Samples/SampleBlueprints.h"
#include "Samples/SampleContent.h"

#include "Animation/SkeletalMeshActor.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/Level.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "IDetailsView.h"
#include "Modules/ModuleManager.h"
#include "PropertyEditorModule.h"
#include "Queue/SquareSpawn.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>
#include <filesystem>
#include <map>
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

	// The four Runtime counts are plain array lengths, so an entry that has turned null still
	// counts there, while LevelActors counts valid actors only. After clearing, the two kinds
	// together show whether the arrays were emptied and whether the actors really left the level.
	FArrayCounts CountArrays(const ABaseSpawn* Spawner, const UWorld* World)
	{
		FArrayCounts Counts;
		Counts.StaticMeshActors = Spawner->RuntimeStaticMeshActors.Num();
		Counts.SkeletalMeshActors = Spawner->RuntimeSkeletalMeshActors.Num();
		Counts.Actors = Spawner->RuntimeActors.Num();
		Counts.Transforms = Spawner->RuntimeTransforms.Num();
		for (const AActor* Actor : World->PersistentLevel->Actors)
		{
			Counts.LevelActors += IsValid(Actor) ? 1 : 0;
		}
		return Counts;
	}

	// The rows of the Details panel that the demo's edits show and hide.
	const char* const WatchedRows[] = {"Square", "PreviewStaticMesh", "PreviewSkeletalMesh", "PreviewActorClass",
		"RoleAnimData.MaxWalkSpeed"};

	// Any state other than Visible and Hidden reads as "collapsed".
	const char* VisibilityWord(const EVisibility& Visibility)
	{
		return Visibility == EVisibility::Visible ? "shown" : Visibility == EVisibility::Hidden ? "hidden" : "collapsed";
	}

	// What the panel showed after one step: every watched row's state, and those that changed.
	struct FPanelStep
	{
		std::string After;
		std::vector<std::pair<std::string, std::string>> Rows; // row, "shown" | "hidden" | "collapsed"
		std::vector<std::string> Changed;
	};

	// Draws the panel after each step and notes how the watched rows changed.
	class FPanelWatch
	{
	public:
		explicit FPanelWatch(TSharedRef<IDetailsView> InView) : View(InView) {}

		IDetailsView& GetView() const { return *View; }

		// Compares each row with Last before overwriting it. The first call finds Last empty, so
		// every watched row counts as changed; later, a Square row going from collapsed to visible
		// adds "Square shown" to Changed, and a row that stays as it was adds nothing.
		void Observe(const std::string& After, std::vector<FPanelStep>& OutSteps)
		{
			const FDetailsViewDrawing Drawing = View->Draw();
			FPanelStep Step;
			Step.After = After;
			for (const char* Path : WatchedRows)
			{
				const EVisibility Visibility = FindVisibility(Drawing.Categories, FString(Path));
				Step.Rows.emplace_back(Path, VisibilityWord(Visibility));
				const auto Known = Last.find(Path);
				if (Known == Last.end() || Known->second != Visibility)
				{
					Step.Changed.push_back(std::string(Path) + " " + VisibilityWord(Visibility));
				}
				Last[Path] = Visibility;
			}
			OutSteps.push_back(std::move(Step));
		}

	private:
		// A row missing from the drawing counts as collapsed: the panel shows nothing for it.
		static EVisibility FindVisibility(const TArray<FDetailCategoryDrawing>& Categories, const FString& Path)
		{
			for (const FDetailCategoryDrawing& Category : Categories)
			{
				if (const FDetailNodeDrawing* Row = FindIn(Category.Rows, Path))
				{
					return Row->Visibility;
				}
			}
			return EVisibility::Collapsed;
		}

		// Searches depth first, a node before its children. A node of another kind never matches,
		// but its children are still searched, so a property row inside a group is found. The
		// result points into the drawing and lasts only as long as it does, which is why
		// FindVisibility returns the visibility by value.
		static const FDetailNodeDrawing* FindIn(const TArray<FDetailNodeDrawing>& Nodes, const FString& Path)
		{
			for (const FDetailNodeDrawing& Node : Nodes)
			{
				if (Node.Kind == EDetailNodeKind::Property && Node.Path == Path)
				{
					return &Node;
				}
				if (const FDetailNodeDrawing* Found = FindIn(Node.Children, Path))
				{
					return Found;
				}
			}
			return nullptr;
		}

		TSharedRef<IDetailsView> View;
		// Keyed by row path; a path without an entry has not been observed yet.
		std::map<std::string, EVisibility> Last;
	};

	struct FDemoReport
	{
		std::string SpawnerClass;
		std::string PreviewMesh;
		std::string Tag;
		FSquareQueue Square;
		FArrayCounts Spawned;
		// Both slots stay at zero when the layout made no skeletal-mesh actor, so a zero here can
		// mean "no slot" as well as a slot at the origin. The count in Spawned tells the two
		// apart.
		FVector FirstSlot = FVector::ZeroVector;
		FVector LastSlot = FVector::ZeroVector;
		int32 PreviewSpawnLastCalls = 0;
		FArrayCounts Cleared;
		std::string LevelPath;
		// One entry per Observe call, in call order; RenderText picks entries 0 to 3 by index.
		std::vector<FPanelStep> Panel;
		std::string ReportPath;
	};

	// With bEveryRow the line gives the state of all watched rows, which suits the first step,
	// where there is nothing to compare with. Otherwise it gives the changes alone, and says "no
	// row changed" rather than ending after the colon.
	std::string PanelLine(const FPanelStep& Step, bool bEveryRow)
	{
		std::string Line = "   panel: ";
		if (bEveryRow)
		{
			for (size_t Index = 0; Index < Step.Rows.size(); ++Index)
			{
				Line += (Index ? ", " : "") + Step.Rows[Index].first + " " + Step.Rows[Index].second;
			}
		}
		else
		{
			for (size_t Index = 0; Index < Step.Changed.size(); ++Index)
			{
				Line += (Index ? ", " : "") + Step.Changed[Index];
			}
			if (Step.Changed.empty())
			{
				Line += "no row changed";
			}
		}
		return Line + "\n";
	}

	std::string VectorText(const FVector& Vector)
	{
		char Buffer[96];
		std::snprintf(Buffer, sizeof(Buffer), "(%.1f, %.1f, %.1f)", Vector.X, Vector.Y, Vector.Z);
		return Buffer;
	}

	// Writes one whole member, key and object, so the caller must have an object open and can go
	// on with the next field afterwards.
	void WriteCounts(FJsonWriter& Json, const char* Key, const FArrayCounts& Counts)
	{
		Json.Key(Key);
		Json.BeginObject();
		Json.Field("RuntimeStaticMeshActors", Counts.StaticMeshActors);
		Json.Field("RuntimeSkeletalMeshActors", Counts.SkeletalMeshActors);
		Json.Field("RuntimeActors", Counts.Actors);
		Json.Field("RuntimeTransforms", Counts.Transforms);
		Json.Field("levelActors", Counts.LevelActors);
		Json.EndObject();
	}

	std::string RenderJson(const FDemoReport& Report)
	{
		FJsonWriter Json;
		Json.BeginObject();
		Json.Field("spawnerClass", Report.SpawnerClass);
		// A literal here and in RenderText, not read from the spawner: it must stay the same as
		// the value Run sets in the PreviewType row.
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
		Json.Key("panel");
		Json.BeginArray();
		for (const FPanelStep& Step : Report.Panel)
		{
			Json.BeginObject();
			Json.Field("after", Step.After);
			Json.Key("rows");
			Json.BeginObject();
			for (const auto& [Row, State] : Step.Rows)
			{
				Json.Field(Row, State);
			}
			Json.EndObject();
			Json.Field("changed", Step.Changed);
			Json.EndObject();
		}
		Json.EndArray();
		Json.Field("levelFile", Report.LevelPath);
		Json.Field("reportFile", Report.ReportPath);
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

	// Needs at least four entries in Panel, as they are read without a bounds check. The printed
	// step numbers are not the panel indices: step 3 covers two observations, Panel[2] for the tag
	// and square and Panel[3] for the walking speed. Adding or moving an Observe call in Run means
	// changing the indices here.
	std::string RenderText(const FDemoReport& Report)
	{
		std::string Out;
		Out += "1. placed a " + Report.SpawnerClass + " spawner and opened the Details panel on it\n";
		Out += PanelLine(Report.Panel[0], true);
		Out += "2. preview type E_Preview_SkeletalMesh, mesh " + Report.PreviewMesh + "\n";
		Out += PanelLine(Report.Panel[1], false);
		char Square[128];
		std::snprintf(Square, sizeof(Square), "%d x %d slots, %.1f x %.1f apart", Report.Square.SquareX,
			Report.Square.SquareY, Report.Square.SquareXInterval, Report.Square.SquareYInterval);
		Out += "3. added the tag " + Report.Tag + " to SpawnContainer; Square = " + Square + "\n";
		Out += PanelLine(Report.Panel[2], false);
		Out += "   RoleAnimData.IsRandomWalkSpeed on\n";
		Out += PanelLine(Report.Panel[3], false);
		Out += "4. PreviewSpawnRule: " + CountsText(Report.Spawned) + "\n";
		Out += "   first slot " + VectorText(Report.FirstSlot) + ", last slot " + VectorText(Report.LastSlot) + "\n";
		Out += "   PreviewSpawnLast raised " + std::to_string(Report.PreviewSpawnLastCalls) + " times\n";
		Out += "5. ClearPreviewActor: " + CountsText(Report.Cleared) + "\n";
		Out += "6. saved the level to " + Report.LevelPath + "\n";
		Out += "   its report page, to open in a browser: " + Report.ReportPath + "\n";
		return Out;
	}

	bool CreateParentFolders(const std::string& Path, std::string& OutError)
	{
		const std::filesystem::path Parent = std::filesystem::path(Path).parent_path();
		std::error_code Status;
		// create_directories returns false both when it fails and when the folder is already
		// there, so Status has to tell the two apart. A bare "Demo.t3d" has an empty parent and
		// needs no folder; "Saved/Levels/Demo.t3d" needs Saved/Levels.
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
		   "square-formation sample Blueprint, opens the Details panel on it and, through the\n"
		   "panel, previews skeletal meshes, adds the tag Spawn.Type.Square and turns on the\n"
		   "random walking speed, printing the rows that appear and disappear; then lays out\n"
		   "10 x 10 slots, clears the preview, and prints the actors per array, the first and\n"
		   "last slot, and what clearing left. Saves the level it made, for 'varo-editor show',\n"
		   "and its report page beside it (as 'varo-editor report').\n"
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
	FLevelSession Level(Context, GetName());
	// The || chain matters: TakeOptions reads Arguments only after Parse has filled them without
	// an error.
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
	// Only "--out=" or an empty word after --out gets here, since the default path is not empty.
	if (LevelPath.empty())
	{
		return ReportError(Context, GetName(), "--out needs a file name", Exit_Usage);
	}
	// The default file is the demo's own, made again each run; a file the user named may be theirs.
	std::error_code Status;
	if (OutPath && !Arguments.HasFlag("--force") && std::filesystem::exists(LevelPath, Status))
	{
		return ReportError(Context, GetName(), LevelPath + " exists; use --force to replace it");
	}
	if (!PrepareLevelWork(Context, GetName()))
	{
		return Exit_Failure;
	}

	UBlueprintGeneratedClass* SpawnerClass = GetSampleBlueprintClass(ESpawnType::E_Spawn_Square);
	if (!SpawnerClass)
	{
		return ReportError(Context, GetName(), "cannot make the sample Blueprint of the square formation");
	}
	// The session holds the world from here on, so the later Save and GetDocument calls work on
	// what the demo built.
	Level.AdoptWorld(UWorld::CreateWorld(EWorldType::Editor, false));
	UWorld* World = Level.GetWorld();
	ASquareSpawn* Spawner = World->SpawnActor<ASquareSpawn>(SpawnerClass, FTransform::Identity);
	if (!Spawner)
	{
		return ReportError(Context, GetName(), "the world refused to spawn the sample spawner");
	}

	FDemoReport Report;
	// FString's characters go straight into std::string here and below, which relies on TCHAR
	// being char.
	Report.SpawnerClass = std::string(*SpawnerClass->GetPathName());

	// The designer's edits go through the Details panel, as in the editor, so the editor module's
	// rules react to each of them.
	if (!LoadEditorModule(Context, GetName()))
	{
		return Exit_Failure;
	}
	// Declared after Level, so on every return the panel is destroyed before the session.
	FPanelWatch Panel(FModuleManager::LoadModuleChecked<FPropertyEditorModule>("PropertyEditor").CreateDetailView(FDetailsViewArgs()));
	Panel.GetView().SetObject(Spawner);
	Panel.Observe("open", Report.Panel);
	// Types a value into one row as text. It reports a refusal itself, with the row, the value and
	// the panel's reason, so callers only have to return Exit_Failure.
	const auto SetInPanel = [&](const char* Path, const FString& Value) {
		FString Reason;
		if (Panel.GetView().SetRowValue(FString(Path), Value, &Reason))
		{
			return true;
		}
		ReportError(Context, GetName(), std::string("the panel refused ") + Path + "=" + *Value + ": " + *Reason);
		return false;
	};

	USkeletalMesh* Mesh = GetSamplePreviewMesh();
	Report.PreviewMesh = std::string(*GetPathNameSafe(Mesh));
	// The type is set before the mesh, and || stops at the first refusal, so one failure gives one
	// message. The mesh is written as an object reference in text form, the class name followed by
	// the quoted path. One observation follows both edits, so its changes are their joint effect.
	if (!SetInPanel("PreviewType", TEXT("E_Preview_SkeletalMesh"))
		|| !SetInPanel("PreviewSkeletalMesh", FString::Printf(TEXT("SkeletalMesh'%s'"), *GetPathNameSafe(Mesh))))
	{
		return Exit_Failure;
	}
	Panel.Observe("PreviewType", Report.Panel);

	const FGameplayTag Tag = GetSampleSquareTag();
	Report.Tag = std::string(*Tag.ToString());
	// With the tag Spawn.Type.Square the text becomes
	// (GameplayTags=((TagName="Spawn.Type.Square"))). The tag is set as part of the whole
	// container value, in the same nested syntax that the Square struct uses below.
	if (!SetInPanel("SpawnContainer", FString::Printf(TEXT("(GameplayTags=((TagName=\"%s\")))"), *Tag.ToString()))
		|| !SetInPanel("Square", TEXT("(SquareX=10,SquareXInterval=100,SquareY=10,SquareYInterval=100)")))
	{
		return Exit_Failure;
	}
	// Read back from the spawner instead of repeating the typed numbers, so the report shows what
	// the object holds after the edit.
	Report.Square = Spawner->Square;
	Panel.Observe("SpawnContainer", Report.Panel);

	if (!SetInPanel("RoleAnimData.IsRandomWalkSpeed", TEXT("True")))
	{
		return Exit_Failure;
	}
	Panel.Observe("RoleAnimData.IsRandomWalkSpeed", Report.Panel);

	Spawner->PreviewSpawnRule();
	Report.Spawned = CountArrays(Spawner, World);
	// The previews are skeletal meshes, so the slots are looked for in that array. The locations
	// are copied now because clearing follows, and the check keeps index 0 and Last() off an empty
	// array.
	if (Spawner->RuntimeSkeletalMeshActors.Num() > 0)
	{
		Report.FirstSlot = Spawner->RuntimeSkeletalMeshActors[0]->GetActorLocation();
		Report.LastSlot = Spawner->RuntimeSkeletalMeshActors.Last()->GetActorLocation();
	}
	Report.PreviewSpawnLastCalls = GetSpawnedCount(Spawner);

	Spawner->ClearPreviewActor();
	// Belongs between clearing and both the count and the save: destroyed actors are released
	// here, so neither the numbers under "afterClear" nor the saved level should still carry them.
	CollectGarbage(RF_NoFlags);
	Report.Cleared = CountArrays(Spawner, World);

	if (!CreateParentFolders(LevelPath, Error))
	{
		return ReportError(Context, GetName(), Error);
	}
	if (!Level.Save(LevelPath))
	{
		return Exit_Failure;
	}
	Report.LevelPath = LevelPath;
	Report.ReportPath = GetReportPathBeside(LevelPath);
	// The level is already on disk at this point. If the report page fails, the level stays there,
	// nothing is printed as a result, and the exit code is still a failure.
	if (!WriteLevelReport(Context, GetName(), Level.GetDocument(), LevelPath, {}, Report.ReportPath))
	{
		return Exit_Failure;
	}

	Context.Out << (bAsJson ? RenderJson(Report) : RenderText(Report));
	return Exit_Success;
}
