// Edits of a level whose file holds lines the writer would not write itself (an engine line, an
// unresolved reference, an unknown structure member, an actor of an unknown class): the edit is
// saved, and what the editor does not know stays as it was.
#include "EditorRun.h"
#include "TemporaryFolder.h"
#include "TextChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	// The expected messages further down spell this name out, so both must change together.
	const std::string Level = "Kept.t3d";

	// A level file around the actor blocks given.
	std::string LevelText(const std::string& Actors)
	{
		// Actors is put in as it stands, so it must consist of whole lines that end in a newline,
		// or the End Level line would be joined to its last one.
		return "Begin Map\n   Begin Level\n" + Actors + "   End Level\nBegin Surface\nEnd Surface\nEnd Map\n";
	}

	using VaroTest::CountOf;

	// The unknown parts sit at different depths: FutureMember directly in a structure, FutureAxis
	// in a structure inside an array element. RuntimeActors(1) names the spawner itself and so
	// resolves, next to an element that does not. The cases search for these lines literally, so a
	// change of spelling or order here has to be made there too.
	const std::string SpawnerWithKeptLines = "      Begin Actor Class=/Script/VaroSystem.SquareSpawn Name=S\n"
											 "         FolderPath=\"Spawners\"\n"
											 "         Square=(SquareX=1,FutureMember=7)\n"
											 "         PreviewStaticMesh=/Game/Missing/Mesh.Mesh\n"
											 "         RuntimeActors(0)=Missing_0\n"
											 "         RuntimeActors(1)=S\n"
											 "         RuntimeTransforms(0)=(Translation=(X=5,FutureAxis=1))\n"
											 "      End Actor\n";

	const std::string FormationClass = "/Game/Blueprints/BP_SquareFormation.BP_SquareFormation_C";
	// Two of the unknown actors hold the names that automatic naming would otherwise hand out
	// first, SquareSpawn_0 and StaticMeshActor_0; the third is there for an explicit --name. F is
	// the one actor of a known class, and its 2 by 1 square gives two slots, so a preview spawns
	// two actors.
	const std::string KeptActors = "      Begin Actor Class=/Script/Future.Thing Name=SquareSpawn_0\n"
								   "         Begin Object Class=/Script/Engine.SceneComponent Name=\"Root\"\n"
								   "         End Object\n"
								   "      End Actor\n"
								   "      Begin Actor Class=/Script/Future.Thing Name=StaticMeshActor_0\n"
								   "      End Actor\n"
								   "      Begin Actor Class=/Script/Future.Thing Name=Kept\n"
								   "      End Actor\n"
								   "      Begin Actor Class="
		+ FormationClass + " Name=F\n"
						   "         FolderPath=\"Spawners\"\n"
						   "         Square=(SquareX=2,SquareY=1)\n"
						   "      End Actor\n";

	// One run of the editor and the exit code it must end with.
	struct FStep
	{
		std::vector<std::string> Args; // "LEVEL" stands for the level file
		int ExitCode = Exit_Success;
	};

	// The steps run in order on the same file. The text lists are checked once, against the file
	// after the last step, and an empty list checks nothing.
	struct FEditCase
	{
		const char* Name;
		std::string Actors;
		std::vector<FStep> Steps;
		std::vector<std::string> FileHas;
		std::vector<std::string> FileLacks;
		// Texts the file holds exactly once (a name two actors must not share).
		std::vector<std::string> FileHasOnce;
	};

	// The table is built on the first call and lives until the program ends, so the returned
	// reference stays valid.
	const std::vector<FEditCase>& EditCases()
	{
		// Number formats tell kept text from written text: X=5 is the line as it was read,
		// X=6.000000 is a value the editor wrote. Setting a whole structure and a whole array
		// differ: Square=(SquareX=4) replaces SquareX but keeps FutureMember, while
		// RuntimeActors=(None,S) drops the old third element and the unresolved Missing_0. Names
		// are compared without regard to case, so both "Kept" and "kept" are refused.
		// RuntimeStaticMeshActors(1) in the file shows that two previews were spawned and listed.
		static const std::vector<FEditCase> Cases = {
			{"an appended element is saved beside the kept one",
				"      Begin Actor Class=/Script/VaroSystem.SquareSpawn Name=S\n"
				"         RuntimeTransforms(0)=(Translation=(X=5))\n"
				"      End Actor\n",
				{{{"set", "LEVEL", "S", "RuntimeTransforms(1)=(Translation=(X=6))"}}},
				{"RuntimeTransforms(0)=(Translation=(X=5))\n", "RuntimeTransforms(1)=(", "Translation=(X=6.000000"}, {}, {}},
			{"an appended element is saved beside an engine line",
				SpawnerWithKeptLines, {{{"set", "LEVEL", "S", "RuntimeTransforms(1)=(Translation=(X=6))"}}},
				{"FolderPath=\"Spawners\"\n", "RuntimeTransforms(0)=(Translation=(X=5,FutureAxis=1))\n", "Translation=(X=6.000000",
					"RuntimeActors(0)=Missing_0\n", "FutureMember=7"},
				{}, {}},
			{"an array set whole is what was set",
				"      Begin Actor Class=/Script/VaroSystem.SquareSpawn Name=S\n"
				"         FolderPath=\"Spawners\"\n"
				"         RuntimeActors(0)=Missing_0\n"
				"         RuntimeActors(1)=S\n"
				"         RuntimeActors(2)=S\n"
				"      End Actor\n",
				{{{"set", "LEVEL", "S", "RuntimeActors=(None,S)"}}}, {"FolderPath=\"Spawners\"\n", "RuntimeActors(0)=None\n", "RuntimeActors(1)="},
				{"RuntimeActors(2)", "Missing_0"}, {}},
			{"an unresolved reference set to None is None", SpawnerWithKeptLines,
				{{{"set", "LEVEL", "S", "PreviewStaticMesh=None", "RuntimeActors(0)=None"}}},
				{"FolderPath=\"Spawners\"\n", "RuntimeActors(0)=None\n", "RuntimeActors(1)="}, {"/Game/Missing/Mesh.Mesh", "Missing_0"}, {}},
			{"an unresolved element survives an edit of another element", SpawnerWithKeptLines,
				{{{"set", "LEVEL", "S", "RuntimeActors(1)=None"}}, {{"set", "LEVEL", "S", "RuntimeActors(2)=S"}}},
				{"RuntimeActors(0)=Missing_0\n", "RuntimeActors(1)=None\n", "RuntimeActors(2)=", "PreviewStaticMesh=/Game/Missing/Mesh.Mesh\n"},
				{}, {}},
			{"an unknown structure member survives an edit of a known one", SpawnerWithKeptLines,
				{{{"set", "LEVEL", "S", "Square.SquareY=3"}}, {{"set", "LEVEL", "S", "RuntimeTransforms(0).Translation.Y=2"}}},
				{"Square=(SquareX=1,FutureMember=7,SquareY=3)\n", "FutureAxis=1", "Y=2.000000"}, {}, {}},
			{"an element set by two lines keeps both, or both merged once edited",
				"      Begin Actor Class=/Script/VaroSystem.SquareSpawn Name=S\n"
				"         RuntimeTransforms(0)=(Translation=(X=5,FutureAxis=1))\n"
				"         RuntimeTransforms(0)=(Scale3D=(X=2))\n"
				"      End Actor\n",
				{{{"set", "LEVEL", "S", "RuntimeTransforms(1)=(Translation=(X=6))"}}, {{"set", "LEVEL", "S", "RuntimeTransforms(0).Translation.Y=2"}}},
				{"FutureAxis=1", "Scale3D=(X=2", "Y=2.000000", "Translation=(X=6.000000"}, {}, {}},
			{"an unknown structure member survives the structure set whole", SpawnerWithKeptLines,
				{{{"set", "LEVEL", "S", "Square=(SquareX=4)"}}}, {"SquareX=4", "FutureMember=7"}, {"SquareX=1"}, {}},
			{"place --name refuses the name of a kept actor", KeptActors,
				{{{"place", "LEVEL", "SquareSpawn", "--name", "Kept"}, Exit_Failure},
					{{"place", "LEVEL", "SquareSpawn", "--name", "kept"}, Exit_Failure}},
				{}, {}, {"Name=Kept\n"}},
			{"automatic names pass over kept actors", KeptActors, {{{"place", "LEVEL", "SquareSpawn"}}}, {}, {}, {"Name=SquareSpawn_0\n"}},
			{"preview spawns pass over kept actors and the spawner keeps its arrays", KeptActors,
				{{{"call", "LEVEL", "F", "PreviewSpawnRule"}}}, {"RuntimeStaticMeshActors(1)=", "FolderPath=\"Spawners\"\n"}, {},
				{"Name=StaticMeshActor_0\n"}},
			{"a cleared preview leaves no spawned actor behind", KeptActors,
				{{{"call", "LEVEL", "F", "PreviewSpawnRule"}}, {{"call", "LEVEL", "F", "ClearPreviewActor"}}},
				{"Name=StaticMeshActor_0\n", "FolderPath=\"Spawners\"\n"}, {"Class=/Script/Engine.StaticMeshActor", "RuntimeStaticMeshActors"},
				{}},
			{"a name longer than the engine's limit is refused", KeptActors,
				{{{"place", "LEVEL", "SquareSpawn", "--name", std::string(1024, 'n')}, Exit_Usage},
					{{"set", "LEVEL", "S", "SpawnContainer=(GameplayTags=((TagName=\"" + std::string(1024, 't') + "\")))"}, Exit_Failure}},
				{}, {std::string(1024, 'n'), std::string(1024, 't')}, {}},
		};
		return Cases;
	}
} // namespace

class VaroEditorKeptTextTest : public FInTemporaryFolder
{
};

TEST_F(VaroEditorKeptTextTest, EditsSaveWhatChangedAndKeepWhatTheEditorDoesNotKnow)
{
	for (const FEditCase& Case : EditCases())
	{
		SCOPED_TRACE(Case.Name);
		// Writing the level anew keeps the cases independent, although they share one folder and
		// one file name.
		WriteBytes(Level, LevelText(Case.Actors));
		for (const FStep& Step : Case.Steps)
		{
			// The table is const, so the placeholder is replaced in a copy. Only an argument that
			// is exactly LEVEL is replaced, not one that contains it.
			std::vector<std::string> Args = Step.Args;
			for (std::string& Arg : Args)
			{
				Arg = Arg == "LEVEL" ? Level : Arg;
			}
			// Read again before each step, because an earlier step of the same case may have
			// changed the file.
			const std::string Before = ReadBytes(Level);
			const FEditorRun Run = RunEditor(Args);
			// Later steps build on this one, so a wrong exit code ends the test, including the
			// cases not yet run.
			ASSERT_EQ(Run.ExitCode, Step.ExitCode) << Args[0] << ": " << Run.Err;
			if (Step.ExitCode != Exit_Success)
			{
				// A refused edit must not even rewrite the file with equivalent text, so the bytes
				// are compared.
				EXPECT_EQ(ReadBytes(Level), Before);
			}
		}
		const std::string After = ReadBytes(Level);
		for (const std::string& Part : Case.FileHas)
		{
			EXPECT_NE(After.find(Part), std::string::npos) << "missing: " << Part << "\n" << After;
		}
		for (const std::string& Part : Case.FileLacks)
		{
			EXPECT_EQ(After.find(Part), std::string::npos) << "unexpected: " << Part << "\n" << After;
		}
		for (const std::string& Part : Case.FileHasOnce)
		{
			// None is as wrong as two: the kept actor would have been lost, or a new actor would
			// have taken its name.
			EXPECT_EQ(CountOf(After, Part), 1u) << Part << "\n" << After;
		}
		// Whatever was saved loads again.
		const FEditorRun Show = RunEditor({"show", Level});
		EXPECT_EQ(Show.ExitCode, Exit_Success) << Show.Err;
	}
}

TEST_F(VaroEditorKeptTextTest, APreviewOfASpawnerWithKeptLinesIsClearedAgain)
{
	// The spawner's arrays are saved with the actors they list, so a later ClearPreviewActor finds
	// and removes every one of them.
	WriteBytes(Level, LevelText(KeptActors));
	// The commands share nothing here but the file, so what the clearing finds must have been
	// saved by the preview.
	ASSERT_EQ(RunEditor({"call", Level, "F", "PreviewSpawnRule"}).ExitCode, Exit_Success);
	const FEditorRun Spawned = RunEditor({"show", Level});
	// F lays out 2 by 1 slots, hence two spawned actors in the list.
	EXPECT_NE(Spawned.Out.find("RuntimeStaticMeshActors (2)"), std::string::npos) << Spawned.Out;
	ASSERT_EQ(RunEditor({"call", Level, "F", "ClearPreviewActor"}).ExitCode, Exit_Success);
	const FEditorRun Cleared = RunEditor({"show", Level});
	// F is the one actor left, and the three are the Future.Thing actors. A preview left behind
	// would raise the first number.
	EXPECT_NE(Cleared.Out.find("1 actor, and 3 of classes this editor does not know"), std::string::npos) << Cleared.Out;
}

TEST_F(VaroEditorKeptTextTest, AFileNamingAnObjectBeyondTheEngineLimitIsRefused)
{
	// An over-long name can enter a level in several places: as an actor's name, as the name of an
	// object nested in an actor, and as a gameplay tag inside a property value. All of them must
	// stop the load.
	for (const std::string& Block : {
			 "      Begin Actor Class=/Script/VaroSystem.SquareSpawn Name=" + std::string(1024, 'a') + "\n      End Actor\n",
			 "      Begin Actor Class=" + FormationClass + " Name=F\n         Begin Object Name=\"" + std::string(2000, 'c')
				 + "\"\n         End Object\n      End Actor\n",
			 "      Begin Actor Class=/Script/VaroSystem.SquareSpawn Name=S\n         SpawnContainer=(GameplayTags=((TagName=\""
				 + std::string(1024, 't') + "\")))\n      End Actor\n",
		 })
	{
		WriteBytes(Level, LevelText(Block));
		const FEditorRun Show = RunEditor({"show", Level});
		EXPECT_EQ(Show.ExitCode, Exit_Failure);
		// Only the end of the message is compared, because the lengths differ between the blocks
		// (1024 and 2000). The failure output is cut to 300 characters so that a long name does
		// not flood it.
		EXPECT_NE(Show.Err.find("characters; a name has at most 1023)"), std::string::npos) << Show.Err.substr(0, 300);
	}
	// 1023 characters are a name.
	WriteBytes(Level, LevelText("      Begin Actor Class=/Script/VaroSystem.SquareSpawn Name=" + std::string(1023, 'a') + "\n      End Actor\n"));
	// This is the accepted side of the limit; the 1024 characters above are the first length
	// beyond it.
	EXPECT_EQ(RunEditor({"show", Level}).ExitCode, Exit_Success);
}

TEST_F(VaroEditorKeptTextTest, ANameTheKeptTextHoldsIsToldApartFromAnActorAndFromNoName)
{
	// "Kept" is an actor of an unknown class, "Missing_0" only the name an unresolved reference gives.
	WriteBytes(Level, LevelText(KeptActors + SpawnerWithKeptLines));
	// Several commands give this same explanation inside their own messages, so it is written
	// once. It names both possibilities, and the test expects it unchanged for an unknown actor
	// and for an unresolved reference.
	const std::string Reason = "the file keeps that name, as text this editor leaves as it is, for an actor of a class it does "
							   "not know or for an object one of its references names";
	struct FCase
	{
		std::vector<std::string> Args;
		std::string Message;
	};
	// The rows separate three situations. A name found only in kept text gets the reason, an actor
	// the editor can open gets "exists already", and a name found nowhere gets neither.
	// 'missing_0' matches Missing_0 despite its case, yet the message repeats it as typed. The
	// actors are listed as F, S, the order of their blocks in the file.
	const FCase Cases[] = {
		{{"place", Level, "SquareSpawn", "--name", "Kept"}, "varo-editor place: the name 'Kept' is taken in Kept.t3d: " + Reason + "; choose another\n"},
		{{"place", Level, "SquareSpawn", "--name", "missing_0"}, "varo-editor place: the name 'missing_0' is taken in Kept.t3d: " + Reason + "; choose another\n"},
		{{"place", Level, "SquareSpawn", "--name", "S"}, "varo-editor place: an actor named 'S' exists already in Kept.t3d\n"},
		{{"show", Level, "Kept"}, "varo-editor show: no actor named 'Kept' in Kept.t3d this editor can open: " + Reason + "; its actors: F, S\n"},
		{{"set", Level, "Missing_0", "Square.SquareX=1"}, "varo-editor set: no actor named 'Missing_0' in Kept.t3d this editor can open: " + Reason + "; its actors: F, S\n"},
		{{"details", Level, "Kept"}, "no actor named 'Kept' in Kept.t3d this editor can open: " + Reason},
		{{"show", Level, "Nobody"}, "varo-editor show: no actor named 'Nobody' in Kept.t3d; its actors: F, S\n"},
	};
	// One copy serves all rows, since none of these commands may change the file.
	const std::string Before = ReadBytes(Level);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Args[0] + " " + Case.Args.back());
		const FEditorRun Run = RunEditor(Case.Args);
		EXPECT_EQ(Run.ExitCode, Exit_Failure);
		// A search rather than a comparison, because loading this level may print other text, and
		// the details row gives just part of its message.
		EXPECT_NE(Run.Err.find(Case.Message), std::string::npos) << Run.Err;
		EXPECT_EQ(ReadBytes(Level), Before);
	}
}
