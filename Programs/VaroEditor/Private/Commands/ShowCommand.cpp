/*
 * Prints what a level file holds, either as text or as one JSON object, and saves nothing. Both
 * forms take the property lines from one FLevelPropertyLines made for the loaded document, and
 * both gather spawner data with DescribeSpawner. The JSON form first copies the actors into report
 * structs and then writes those; the text form has no such step for actors, but appends them
 * straight to a string that is sent out in pieces.
 */
#include "Commands/ShowCommand.h"

#include "CommandArguments.h"
#include "Host/JsonWriter.h"
#include "Levels/LevelSession.h"
#include "TerminalText.h"
#include "TextConversion.h"

#include "Animation/SkeletalMeshActor.h"
#include "Engine/StaticMeshActor.h"
#include "GameFramework/Actor.h"
#include "Queue/BaseSpawn.h"

#include <cstdio>
#include <ostream>

namespace
{
	// Used for an actor and for a component alike; holds copies as plain strings, so writing it
	// needs no access to the object.
	struct FObjectReport
	{
		std::string Name;
		std::string Class;
		// The lines a save writes for the object ("Name=Value", "Name(2)=Value").
		std::vector<std::string> Lines;
	};

	// What a spawner holds of its last preview: the actors per array and the slots it stored.
	struct FSpawnerReport
	{
		std::vector<std::string> StaticMeshActors;
		std::vector<std::string> SkeletalMeshActors;
		std::vector<std::string> Actors;
		// At 0 the two locations below keep their zero default and mean nothing; both output forms
		// leave them out then.
		int32 NumTransforms = 0;
		FVector FirstLocation = FVector::ZeroVector;
		FVector LastLocation = FVector::ZeroVector;
	};

	// Spawner is filled only when bIsSpawner is true, so the flag has to be checked before it is
	// read.
	struct FActorReport
	{
		FObjectReport Actor;
		std::vector<FObjectReport> Components;
		bool bIsSpawner = false;
		FSpawnerReport Spawner;
	};

	// Object must not be null: its name and class are read at once. Callers check component
	// pointers before they come here.
	FObjectReport DescribeObject(FLevelPropertyLines& PropertyLines, const UObject* Object)
	{
		FObjectReport Report{ToStdString(Object->GetName()), ToStdString(Object->GetClass()->GetPathName()), {}};
		const TArray<FString> Lines = PropertyLines.Get(Object);
		Report.Lines.reserve(size_t(Lines.Num()));
		for (const FString& Line : Lines)
		{
			Report.Lines.emplace_back(Line.ToView());
		}
		return Report;
	}

	// Keeps one name per entry, also for a null one, so a position in the result is the index in
	// the array and the size counts the gaps. Entries A, null, B give "A", "None", "B".
	template <typename TActor>
	std::vector<std::string> EntryNames(const TArray<TActor*>& Entries)
	{
		std::vector<std::string> Names;
		for (const TActor* Entry : Entries)
		{
			Names.push_back(Entry ? ToStdString(Entry->GetName()) : std::string("None"));
		}
		return Names;
	}

	FSpawnerReport DescribeSpawner(const ABaseSpawn* Spawner)
	{
		FSpawnerReport Report;
		Report.StaticMeshActors = EntryNames(Spawner->RuntimeStaticMeshActors);
		Report.SkeletalMeshActors = EntryNames(Spawner->RuntimeSkeletalMeshActors);
		Report.Actors = EntryNames(Spawner->RuntimeActors);
		Report.NumTransforms = Spawner->RuntimeTransforms.Num();
		// The first and last element exist only in an array that is not empty; with a single
		// transform both locations are the same.
		if (Report.NumTransforms > 0)
		{
			Report.FirstLocation = Spawner->RuntimeTransforms[0].GetLocation();
			Report.LastLocation = Spawner->RuntimeTransforms.Last().GetLocation();
		}
		return Report;
	}

	// Null components are skipped, so the list can be shorter than the actor's own. The cast
	// yields null for an actor that is not a spawner, which leaves the spawner part at its
	// defaults.
	FActorReport DescribeActor(FLevelPropertyLines& PropertyLines, const AActor* Actor)
	{
		FActorReport Report;
		Report.Actor = DescribeObject(PropertyLines, Actor);
		for (const UActorComponent* Component : Actor->GetComponents())
		{
			if (Component)
			{
				Report.Components.push_back(DescribeObject(PropertyLines, Component));
			}
		}
		if (const ABaseSpawn* Spawner = Cast<ABaseSpawn>(Actor))
		{
			Report.bIsSpawner = true;
			Report.Spawner = DescribeSpawner(Spawner);
		}
		return Report;
	}

	// One decimal per axis: (100, 2.56, 0) becomes "(100.0, 2.6, 0.0)". snprintf stops at the size
	// of the buffer, so a longer text is cut.
	std::string LocationText(const FVector& Location)
	{
		char Buffer[96];
		std::snprintf(Buffer, sizeof(Buffer), "(%.1f, %.1f, %.1f)", Location.X, Location.Y, Location.Z);
		return Buffer;
	}

	// Two entries give "    RuntimeActors (2): A, None"; an empty list ends after the count, "
	// RuntimeActors (0)", with no colon.
	void AppendEntries(std::string& Out, const char* Label, const std::vector<std::string>& Entries)
	{
		Out += "    ";
		Out += Label;
		Out += " (";
		Out += std::to_string(Entries.size());
		Out += ")";
		for (size_t Index = 0; Index < Entries.size(); ++Index)
		{
			Out += Index == 0 ? ": " : ", ";
			Out += Entries[Index];
		}
		Out += '\n';
	}

	// The names go in raw here; the caller has to escape the finished text before it reaches the
	// terminal.
	void AppendSpawnerText(std::string& Out, const FSpawnerReport& Spawner)
	{
		Out += "  spawner:\n";
		AppendEntries(Out, "RuntimeStaticMeshActors", Spawner.StaticMeshActors);
		AppendEntries(Out, "RuntimeSkeletalMeshActors", Spawner.SkeletalMeshActors);
		AppendEntries(Out, "RuntimeActors", Spawner.Actors);
		Out += "    RuntimeTransforms (" + std::to_string(Spawner.NumTransforms) + ")";
		if (Spawner.NumTransforms > 0)
		{
			Out += ": first " + LocationText(Spawner.FirstLocation) + ", last " + LocationText(Spawner.LastLocation);
		}
		Out += "\n";
	}

	// The text of actors, escaped for the terminal as it is made (names and values come from the
	// file): each actor's name and class path, its lines, its components' lines under the paths
	// `set` takes ("Component.Name=Value"), and for a spawner its last preview.
	class FActorTextWriter
	{
	public:
		// Only a reference is kept, so the property lines must outlive the writer.
		explicit FActorTextWriter(FLevelPropertyLines& InPropertyLines)
			: PropertyLines(InPropertyLines)
		{
		}

		// Adds to Out without clearing it, so the texts of several actors can gather in one
		// string. Actor must not be null.
		void Append(std::string& Out, const AActor* Actor)
		{
			AppendName(Out, Actor);
			Out += ' ';
			AppendClassPath(Out, Actor->GetClass());
			Out += '\n';
			PropertyLines.Visit(Actor, [&Out](std::string_view Line) {
				Out += "  ";
				AppendEscapedLinesForTerminal(Out, Line);
				Out += '\n';
			});
			for (const UActorComponent* Component : Actor->GetComponents())
			{
				if (!Component)
				{
					continue;
				}
				// The component's name is escaped once and then put before each of its lines:
				// component DefaultSceneRoot with the line "RelativeLocation=(X=1,Y=2,Z=3)" gives
				// "  DefaultSceneRoot.RelativeLocation=(X=1,Y=2,Z=3)".
				ComponentName.clear();
				AppendName(ComponentName, Component);
				PropertyLines.Visit(Component, [this, &Out](std::string_view Line) {
					Out += "  ";
					Out += ComponentName;
					Out += '.';
					AppendEscapedLinesForTerminal(Out, Line);
					Out += '\n';
				});
			}
			if (const ABaseSpawn* Spawner = Cast<ABaseSpawn>(Actor))
			{
				// Built in a string of its own, because the text has to pass through the escaping
				// as a whole on its way to Out; written to Out directly, the actor names in it
				// would stay raw.
				std::string Text;
				AppendSpawnerText(Text, DescribeSpawner(Spawner));
				AppendEscapedLinesForTerminal(Out, Text);
			}
		}

	private:
		void AppendName(std::string& Out, const UObject* Object)
		{
			// AppendString adds to what the string holds, so the name of the object before must go
			// first.
			Name.Reset();
			Object->GetFName().AppendString(Name);
			AppendEscapedLinesForTerminal(Out, Name.ToView());
		}

		// Class paths are asked for again by every object of a class.
		void AppendClassPath(std::string& Out, const UClass* Class)
		{
			// Remembers one class only, which pays off for neighbours of the same class: actors of
			// classes A, A, B, A build the path three times. The path is stored already escaped.
			// LastClass starts as null, so the first object always fills it.
			if (Class != LastClass)
			{
				LastClass = Class;
				LastClassPath.clear();
				AppendEscapedLinesForTerminal(LastClassPath, Class->GetPathName().ToView());
			}
			Out += LastClassPath;
		}

		FLevelPropertyLines& PropertyLines;
		// Scratch strings, kept as members so their memory can serve the next object; their
		// content lasts only until the next use.
		FString Name;
		std::string ComponentName;
		const UClass* LastClass = nullptr;
		std::string LastClassPath;
	};

	// Writes fields only; the caller opens and closes the object, which lets WriteActorJson add
	// components and spawner data to the same one.
	void WriteObject(FJsonWriter& Json, const FObjectReport& Report)
	{
		Json.Field("name", Report.Name);
		Json.Field("class", Report.Class);
		Json.Field("properties", Report.Lines);
	}

	void WriteActorJson(FJsonWriter& Json, const FActorReport& Report)
	{
		Json.BeginObject();
		WriteObject(Json, Report.Actor);
		Json.Key("components");
		Json.BeginArray();
		for (const FObjectReport& Component : Report.Components)
		{
			Json.BeginObject();
			WriteObject(Json, Component);
			Json.EndObject();
		}
		Json.EndArray();
		// The "spawner" key is absent for other actors, and "first" and "last" are absent when the
		// count is 0, so a reader of the JSON must allow for both.
		if (Report.bIsSpawner)
		{
			const FSpawnerReport& Spawner = Report.Spawner;
			Json.Key("spawner");
			Json.BeginObject();
			Json.Field("RuntimeStaticMeshActors", Spawner.StaticMeshActors);
			Json.Field("RuntimeSkeletalMeshActors", Spawner.SkeletalMeshActors);
			Json.Field("RuntimeActors", Spawner.Actors);
			Json.Key("RuntimeTransforms");
			Json.BeginObject();
			Json.Field("count", Spawner.NumTransforms);
			if (Spawner.NumTransforms > 0)
			{
				Json.Field("first", {double(Spawner.FirstLocation.X), double(Spawner.FirstLocation.Y), double(Spawner.FirstLocation.Z)});
				Json.Field("last", {double(Spawner.LastLocation.X), double(Spawner.LastLocation.Y), double(Spawner.LastLocation.Z)});
			}
			Json.EndObject();
			Json.EndObject();
		}
		Json.EndObject();
	}
} // namespace

const char* FShowCommand::GetHelp() const
{
	// The options help is joined on as an adjacent literal, so the macro has to expand to a string
	// literal.
	return "usage: varo-editor show LEVEL [ACTOR] [--json]\n"
		   "\n"
		   "Lists the actors of the level file LEVEL: each actor's name and class path, the property\n"
		   "lines a save writes for it and its components (the values that differ from the class\n"
		   "defaults), and for spawners the actors of their last preview per array (None for one that\n"
		   "is gone) and how many transforms they stored, with the first and last location. The file\n"
		   "is not changed.\n"
		   "\n"
		   "  ACTOR           only the actor of this name\n"
		   "  --json          one JSON object instead of text\n" LEVEL_READ_OPTIONS_HELP;
}

int FShowCommand::Run(const std::vector<std::string>& Args, FCommandContext& Context)
{
	FCommandArguments Arguments;
	std::string Error;
	FLevelSession Level(Context, GetName());
	if (!Arguments.Parse(Args, WithLevelReadOptions({{"--json", false}}), Error)
		|| !Arguments.CheckPositionalCount(1, 2, "LEVEL [ACTOR]", Error) || !Level.TakeOptions(Arguments, Error))
	{
		return ReportError(Context, GetName(), Error, Exit_Usage);
	}
	const std::string& Path = Arguments.GetPositional()[0];
	const bool bOneActor = Arguments.GetPositional().size() == 2;
	if (!PrepareLevelWork(Context, GetName()))
	{
		return Exit_Failure;
	}

	if (!Level.Load(Path, FLevelSession::EAccess::Read))
	{
		return Exit_Failure;
	}
	const FLevelDocument& Document = Level.GetDocument();
	// A list of its own, so narrowing it to one actor below does not touch the document.
	TArray<AActor*> Actors = Document.GetActors();
	if (bOneActor)
	{
		AActor* Actor = Level.FindActorOrReport(Arguments.GetPositional()[1]);
		if (!Actor)
		{
			return Exit_Failure;
		}
		Actors = {Actor};
	}
	// Counts for the whole level. The JSON gives it even when a single actor was asked for; the
	// text form then prints no summary line and so leaves it out.
	const int32 NumKeptBlocks = Document.GetNumKeptActorBlocks();
	FLevelPropertyLines PropertyLines(Document);
	if (Arguments.HasFlag("--json"))
	{
		std::vector<FActorReport> Reports;
		Reports.reserve(size_t(Actors.Num()));
		for (const AActor* Actor : Actors)
		{
			Reports.push_back(DescribeActor(PropertyLines, Actor));
		}
		FJsonWriter Json;
		Json.BeginObject();
		Json.Field("level", Path);
		Json.Key("actors");
		Json.BeginArray();
		for (const FActorReport& Report : Reports)
		{
			WriteActorJson(Json, Report);
		}
		Json.EndArray();
		Json.Field("unknownActorBlocks", NumKeptBlocks);
		Json.EndObject();
		Context.Out << Json.GetText();
		// Asked once all text has gone through the writer. The warning goes to Err, which keeps
		// Out pure JSON, and the command still succeeds.
		if (Json.ReplacedInvalidUtf8())
		{
			Context.Err << "varo-editor " << GetName() << ": warning: " << EscapeForTerminal(Path)
						<< " holds text that is not valid UTF-8; the JSON shows each such byte as U+FFFD\n";
		}
		return Exit_Success;
	}

	if (!bOneActor)
	{
		Context.Out << EscapeForTerminal(Path) << ": " << Actors.Num() << (Actors.Num() == 1 ? " actor" : " actors");
		if (NumKeptBlocks > 0)
		{
			Context.Out << ", and " << NumKeptBlocks << " of classes this editor does not know (kept as text)";
		}
		Context.Out << '\n';
	}
	// The output goes out in pieces of about a megabyte.
	constexpr size_t PieceBytes = size_t(1) << 20;
	// One writer for all actors, so the remembered class path carries over from one actor to the
	// next.
	FActorTextWriter Writer(PropertyLines);
	std::string Piece;
	// A piece passes the limit by part of its last actor, hence the extra quarter: 1,048,576 +
	// 262,144 = 1,310,720 bytes. A longer actor just makes the string grow.
	Piece.reserve(PieceBytes + PieceBytes / 4);
	for (const AActor* Each : Actors)
	{
		Writer.Append(Piece, Each);
		// Checked after a whole actor, so no actor is split between two writes.
		if (Piece.size() >= PieceBytes)
		{
			Context.Out.write(Piece.data(), std::streamsize(Piece.size()));
			Piece.clear();
		}
	}
	// Sends what is left below the limit; without this a small level would print no actors at all.
	Context.Out.write(Piece.data(), std::streamsize(Piece.size()));
	return Exit_Success;
}
