/*
 * Runs the editor's new, place, set, call and show commands on a level and checks what they print,
 * how they exit and what they save. One command's result reaches the next through Level.t3d in the
 * temporary folder, so the order of the calls in a test matters. Tests that need actors begin with
 * MakeLevel; refusals go through ExpectFailure, which ties the error message to an unchanged file.
 * The first test also reads the saved level directly with FLevelTextReader and writes it back with
 * FLevelTextWriter.
 */
#include "EditorRun.h"
#include "TemporaryFolder.h"
#include "TextChecks.h"

#include "Host/LevelText.h"

#include <gtest/gtest.h>

namespace
{
	using VaroTest::Contains;

	const std::string Level = "Level.t3d";
} // namespace

class VaroEditorLevelsTest : public FInTemporaryFolder
{
protected:
	// A level with a square-formation spawner "Spawner" and a static mesh actor "Rock".
	void MakeLevel()
	{
		// The level must exist before anything is placed in it. Spawner comes before Rock, and an
		// error message checked below lists them in that order.
		ExpectSuccess({"new", Level});
		ExpectSuccess({"place", Level, "BP_SquareFormation", "--name", "Spawner"});
		ExpectSuccess({"place", Level, "/Script/Engine.StaticMeshActor", "--name", "Rock", "--at", "10,-20,30.5"});
	}

	// Runs a command that must be refused with Code, print nothing, leave the level byte for byte as
	// it was and say every one of Parts.
	void ExpectFailure(const std::vector<std::string>& Args, int Code, const std::vector<std::string>& Parts)
	{
		// Args must hold at least the command name, because Args[0] is passed on. The level is
		// read before the run, so a test may call this at any stage of its edits.
		const std::string Before = ReadBytes(Level);
		ExpectRefused(RunEditor(Args), Args[0], Code, Parts);
		EXPECT_EQ(ReadBytes(Level), Before);
	}
};

TEST_F(VaroEditorLevelsTest, ALevelMadeByTheCommandsShowsItsValues)
{
	MakeLevel();
	// The assignments take effect from left to right on the same actor: the structure's text sets
	// the two counts, then the member paths add the intervals. RuntimeActors is still empty, so
	// index 0 appends an element.
	const FEditorRun Set = ExpectSuccess({"set", Level, "Spawner", "Square=(SquareX=3,SquareY=2)", "Square.SquareXInterval=50",
		"Square.SquareYInterval=25", "PreviewIsBeginPlaySpawn=True", "RuntimeActors(0)=None"});
	EXPECT_TRUE(Contains(Set.Out, "Spawner.Square.SquareXInterval=50.000000\n")) << Set.Out;
	ExpectSuccess({"set", Level, "rock", "StaticMeshComponent0.RelativeScale3D=(X=2,Y=2,Z=2)"}); // names ignore case
	const FEditorRun Call = ExpectSuccess({"call", Level, "Spawner", "PreviewSpawnRule"});
	// Spawner and Rock make two, and 3 by 2 slots add six previews.
	EXPECT_TRUE(Contains(Call.Out, "has 8 actors")) << Call.Out;

	const FEditorRun Show = ExpectSuccess({"show", Level});
	// The last of the six slots is at (3 - 1) * 50 = 100 along X and (2 - 1) * 25 = 25 along Y.
	// Six spawned actors also make 5 the highest index in RuntimeStaticMeshActors. Rock's --at
	// value shows up as the location of its component, and the scale set through the name "rock"
	// is there as well.
	for (const char* Part : {
			 "Level.t3d: 8 actors\n",
			 "Spawner /Game/Blueprints/BP_SquareFormation.BP_SquareFormation_C\n",
			 "  Square=(SquareX=3,SquareXInterval=50.000000,SquareY=2,SquareYInterval=25.000000)\n",
			 "  PreviewIsBeginPlaySpawn=True\n",
			 // Generated names count on across the process: only their start is certain.
			 "  RuntimeStaticMeshActors(5)=StaticMeshActor'StaticMeshActor_",
			 "    RuntimeStaticMeshActors (6): StaticMeshActor_",
			 "    RuntimeActors (1): None\n",
			 "    RuntimeTransforms (6): first (0.0, 0.0, 0.0), last (100.0, 25.0, 0.0)\n",
			 "Rock /Script/Engine.StaticMeshActor\n",
			 "  StaticMeshComponent0.RelativeLocation=(X=10.000000,Y=-20.000000,Z=30.500000)\n",
			 "  StaticMeshComponent0.RelativeScale3D=(X=2.000000,Y=2.000000,Z=2.000000)\n",
		 })
	{
		EXPECT_TRUE(Contains(Show.Out, Part)) << "missing: " << Part << "\n" << Show.Out;
	}

	// What the commands saved reloads identical: a save of the reloaded level writes the same bytes.
	const std::string Saved = ReadBytes(Level);
	TArray<FLevelTextMessage> Messages;
	// The length is passed along with the bytes, so the text is taken at its full size.
	TUniquePtr<FLevelDocument> Reloaded = FLevelTextReader::Read(FString(int32(Saved.size()), Saved.data()), TEXT("Level.t3d"), Messages);
	ASSERT_TRUE(Reloaded);
	// Even a warning would mean that the commands had saved something the reader does not fully
	// accept.
	EXPECT_EQ(Messages.Num(), 0);
	// Equal bytes show that a load followed by a save changes neither values nor layout, which a
	// comparison of single properties would miss.
	EXPECT_EQ(std::string(*FLevelTextWriter::Write(*Reloaded)), Saved);
	Reloaded.Reset();

	// Clearing destroys the previews: they leave the file, the layout stays.
	ExpectSuccess({"call", Level, "Spawner", "ClearPreviewActor"});
	// The None element set earlier is gone too, since RuntimeActors must be empty, while the six
	// transforms remain with their last position.
	const FEditorRun Json = ExpectSuccess({"show", Level, "Spawner", "--json"});
	for (const char* Part : {"\"name\": \"Spawner\"", "\"RuntimeStaticMeshActors\": []", "\"RuntimeActors\": []", "\"count\": 6",
			 "\"last\": [\n            100,\n            25,\n            0\n"})
	{
		EXPECT_TRUE(Contains(Json.Out, Part)) << "missing: " << Part << "\n" << Json.Out;
	}
	// Naming an actor limits the output to that one.
	EXPECT_FALSE(Contains(Json.Out, "\"name\": \"Rock\"")) << Json.Out;
	// Eight actors less the six previews.
	EXPECT_TRUE(Contains(ExpectSuccess({"show", Level}).Out, "Level.t3d: 2 actors\n"));
}

// A sample Blueprint has a root component, so it is placed where asked and lays out its slots there.
TEST_F(VaroEditorLevelsTest, SampleBlueprintsArePlacedWhereAsked)
{
	ExpectSuccess({"new", Level});
	ExpectSuccess({"place", Level, "BP_SquareFormation", "--name", "Squad", "--at", "100,200,0"});
	// Two slots 100 apart along X, starting from the spawner's own place: (100, 200, 0) and (200,
	// 200, 0). Offsets that ignored the placement would start at the origin instead.
	ExpectSuccess({"set", Level, "Squad", "Square=(SquareX=2,SquareY=1,SquareXInterval=100,SquareYInterval=100)"});
	ExpectSuccess({"call", Level, "Squad", "PreviewSpawnRule"});
	const FEditorRun Show = ExpectSuccess({"show", Level, "Squad"});
	EXPECT_TRUE(Contains(Show.Out, "  DefaultSceneRoot.RelativeLocation=(X=100.000000,Y=200.000000,Z=0.000000)\n")) << Show.Out;
	EXPECT_TRUE(Contains(Show.Out, "RuntimeTransforms (2): first (100.0, 200.0, 0.0), last (200.0, 200.0, 0.0)\n")) << Show.Out;
}

TEST_F(VaroEditorLevelsTest, SetErrorsNameThePropertyAndItsValuesAndSaveNothing)
{
	MakeLevel();
	struct FCase
	{
		const char* Name;
		std::vector<std::string> Assignments;
		std::vector<std::string> Parts;
	};
	// A message must contain all the parts of its row, mostly the property at fault together with
	// the choices that would work. An unknown structure member is tried both inside a value and in
	// a path, as the two are worded differently. RuntimeActors is empty here, so index 1 is
	// already out of range and 0 is the one index that can be used.
	const FCase Cases[] = {
		{"unknown property", {"Nope=1"},
			{"no property 'Nope' on Spawner", "editable properties: SpawnedCount, SpawnContainer", "PreviewType", "Square"}},
		{"unknown enumerator", {"PreviewType=E_Preview_Cube"},
			{"PreviewType", "'E_Preview_Cube'", "one of E_Preview_StaticMesh, E_Preview_SkeletalMesh, E_Preview_ActorClass"}},
		{"malformed struct", {"Square=(SquareX=abc)"},
			{"Square.SquareX", "members of SquareQueue: SquareX, SquareXInterval, SquareY, SquareYInterval"}},
		{"unknown struct member in the value", {"Square=(SquareZ=1)"}, {"unknown member 'SquareZ'"}},
		{"unknown struct member in the path", {"Square.SquareZ=1"}, {"no member 'SquareZ' in Square", "SquareYInterval"}},
		{"not a bool", {"PreviewIsBeginPlaySpawn=Maybe"}, {"PreviewIsBeginPlaySpawn", "True or False"}},
		{"text after the value", {"Square.SquareX=3 4"}, {"unexpected text after the value", "an integer"}},
		{"unresolved reference", {"PreviewStaticMesh=/Game/Missing.Missing"}, {"unresolved reference", "StaticMesh"}},
		{"index past the end", {"RuntimeActors(1)=None"}, {"index 1 of RuntimeActors is out of range", "index 0 appends"}},
		{"index of a non-array", {"Square(0)=()"}, {"Square is not an array"}},
		{"not editable on an instance", {"PrimaryActorTick=()"}, {"'PrimaryActorTick' cannot be edited"}},
		// All or nothing: the first assignment is fine, the second is not.
		{"one bad of two", {"Square.SquareX=7", "PreviewType=Bad"}, {"nothing saved"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The rows can share one level because ExpectFailure confirms that the row before left it
		// unchanged.
		std::vector<std::string> Args = {"set", Level, "Spawner"};
		Args.insert(Args.end(), Case.Assignments.begin(), Case.Assignments.end());
		ExpectFailure(Args, Exit_Failure, Case.Parts);
	}
	// A path through a component is looked up on that component, so the message names it rather
	// than Rock.
	ExpectFailure({"set", Level, "Rock", "StaticMeshComponent0.Nope=1"}, Exit_Failure,
		{"no property 'Nope' on the component StaticMeshComponent0", "RelativeLocation"});
	ExpectFailure({"set", Level, "Nobody", "Square.SquareX=1"}, Exit_Failure, {"no actor named 'Nobody'", "Spawner, Rock"});
}

TEST_F(VaroEditorLevelsTest, PlaceAndNewRefuseWhatWouldLoseWork)
{
	MakeLevel();
	// Differs from Spawner in case alone, which is not enough to make it another name.
	ExpectFailure({"place", Level, "SquareSpawn", "--name", "spawner"}, Exit_Failure, {"an actor named 'spawner' exists already"});
	ExpectFailure({"place", Level, "Cube"}, Exit_Failure,
		{"no placeable class 'Cube'", "BaseSpawn, SquareSpawn, BP_RandomFormation, BP_SquareFormation"});
	// The spawners have no root component: a place given for them would be lost.
	ExpectFailure({"place", Level, "SquareSpawn", "--at", "1,2,3"}, Exit_Failure, {"no root component"});
	ExpectFailure({"new", Level}, Exit_Failure, {"exists; use --force"});

	ExpectSuccess({"place", Level, "/script/varosystem.squarespawn", "--name", "Third"}); // a path, in any case
	// The whole output is compared, so a newly placed spawner must show no property lines, just
	// its four empty arrays. The class is printed in its own spelling, not in the lower case typed
	// above.
	EXPECT_EQ(ExpectSuccess({"show", Level, "Third"}).Out, "Third /Script/VaroSystem.SquareSpawn\n  spawner:\n"
												   "    RuntimeStaticMeshActors (0)\n    RuntimeSkeletalMeshActors (0)\n"
												   "    RuntimeActors (0)\n    RuntimeTransforms (0)\n");
	// With --force the three actors placed so far are discarded, and an empty level takes their
	// place.
	ExpectSuccess({"new", Level, "--force"});
	EXPECT_EQ(ExpectSuccess({"show", Level}).Out, "Level.t3d: 0 actors\n");
}

TEST_F(VaroEditorLevelsTest, CallListsTheCallableFunctions)
{
	MakeLevel();
	// The newline at the end is part of the check: a function listed after PreviewSpawnRule would
	// make it fail.
	const std::vector<std::string> Callable = {"callable functions of BP_SquareFormation_C: ClearDebugLine, ClearPreviewActor, "
											   "ClearPreviewTransform, PreviewSpawnRule\n"};
	ExpectFailure({"call", Level, "Spawner", "Explode"}, Exit_Failure, {"no function 'Explode' on Spawner", Callable[0]});
	// This function exists but needs an argument, and ReceiveBeginPlay below exists but may not be
	// called. Both get their own reason instead of "no function", followed by the same list.
	ExpectFailure({"call", Level, "Spawner", "SpawnPreviewActor"}, Exit_Failure, {"takes parameters (transform)", Callable[0]});
	ExpectFailure({"call", Level, "Spawner", "ReceiveBeginPlay"}, Exit_Failure, {"not callable", Callable[0]});
}

TEST_F(VaroEditorLevelsTest, ReaderErrorsFailAndWarningsDoNot)
{
	// A file that is not a level: the reader's error, the file as it was.
	WriteBytes(Level, "Begin Map\n   Begin Level\n");
	ExpectFailure({"place", Level, "SquareSpawn"}, Exit_Failure, {"Level.t3d:", "error:"});
	// The path here is another file, but the comparison in ExpectFailure still covers Level.t3d,
	// the broken one written above.
	ExpectFailure({"show", "Missing.t3d"}, Exit_Failure, {"Missing.t3d"});

	// An actor of a class this editor does not have is a warning, and kept.
	WriteBytes(Level, "Begin Map\n   Begin Level\n      Begin Actor Class=/Script/Other.Thing Name=Thing_0\n      End Actor\n"
					  "   End Level\nBegin Surface\nEnd Surface\nEnd Map\n");
	const FEditorRun Place = ExpectSuccess({"place", Level, "SquareSpawn"});
	EXPECT_TRUE(Contains(Place.Err, "Level.t3d:3:")) << Place.Err;
	EXPECT_TRUE(Contains(Place.Err, "warning:")) << Place.Err;
	// The placement rewrote the file, so this shows that the unknown actor was carried over into
	// the saved text.
	EXPECT_TRUE(Contains(ReadBytes(Level), "Begin Actor Class=/Script/Other.Thing Name=Thing_0")) << ReadBytes(Level);
	// The placed spawner and the kept actor are counted separately.
	EXPECT_TRUE(Contains(RunEditor({"show", Level}).Out, "Level.t3d: 1 actor, and 1 of classes this editor does not know"));
}
