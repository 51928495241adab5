// varo-editor details: the Details panel of actors of a saved level, the designer's actions on it,
// what it prints, what it saves, and its errors.
#include "EditorRun.h"
#include "TemporaryFolder.h"
#include "TerminalText.h"
#include "TextChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using VaroTest::Contains;

// Gives each test a freshly saved demo level and the name of its spawner, so a test may change the
// file without touching the others.
class VaroEditorDetailsTest : public FInTemporaryFolder
{
protected:
	// The level the demo saves: one square-formation spawner with 100 transforms, previewing
	// skeletal meshes, with the tag Spawn.Type.Square.
	void SetUp() override
	{
		// Has to come first: Level is a relative name, and the demo must write it inside the
		// temporary folder.
		FInTemporaryFolder::SetUp();
		const FEditorRun Demo = RunEditor({"demo", "--out", Level});
		ASSERT_EQ(Demo.ExitCode, Exit_Success) << Demo.Err;
		// Generated names count on across the process: the spawner's is read from the level.
		const FEditorRun Show = RunEditor({"show", Level});
		// The first line of show is the file's summary and the second starts with the actor's name
		// and a space, so the name is the text between the first newline and the next space.
		const size_t Start = Show.Out.find('\n') + 1;
		Spawner = Show.Out.substr(Start, Show.Out.find(' ', Start) - Start);
		// Stops the test here if show's layout changed, before a wrong word is used as an actor
		// name in every command.
		ASSERT_EQ(Spawner.rfind("BP_SquareFormation_C_", 0), 0u) << Show.Out;
	}

	// Args is taken by value because the command and the level are put in front of it: {Spawner,
	// "--all"} runs as details Demo.t3d, the spawner's name, --all.
	FEditorRun Details(std::vector<std::string> Args)
	{
		Args.insert(Args.begin(), {"details", Level});
		return RunEditor(Args);
	}

	// For runs that must succeed. It uses EXPECT because ASSERT returns without a value and cannot
	// stand in a function that returns one; a test therefore goes on after a failure here.
	FEditorRun Expect(const std::vector<std::string>& Args)
	{
		const FEditorRun Run = Details(Args);
		EXPECT_EQ(Run.ExitCode, Exit_Success) << Run.Err;
		return Run;
	}

	const std::string Level = "Demo.t3d";
	std::string Spawner;
};

TEST_F(VaroEditorDetailsTest, ShowsTheSpawnersPanelAsTheEditorModuleLaysItOut)
{
	const FEditorRun Text = Expect({Spawner});
	// The parts span several lines with their indentation, so they also check which row follows
	// which and under what group it sits.
	for (const char* Part : {
			 "Varo\n  Spawn\n    生成Tag: (GameplayTags=((TagName=\"Spawn.Type.Square\")))\n    Square\n      X数量: 10\n",
			 "    预览的类型: 骨骼网格体\n    预览的骨骼网格体: SkeletalMesh'/Game/Characters/SK_Soldier.SK_Soldier'\n",
			 "  Behavior\n    是否一开始就生成: False\n",
			 "  [清除预览Actor]\n",
			 "  Advanced\n    Role\n",
			 "      初始存储的位置: 100 Array elements\n",
		 })
	{
		EXPECT_TRUE(Contains(Text.Out, Part)) << "missing: " << Part << "\n" << Text.Out;
	}
	// Collapsed rows are left out of the text; --all shows them with their visibility.
	EXPECT_FALSE(Contains(Text.Out, "预览的静态网格体")) << Text.Out;
	EXPECT_TRUE(Contains(Expect({Spawner, "--all"}).Out, "    预览的静态网格体: None (Collapsed)\n"));

	const FEditorRun Json = Expect({Spawner, "--json"});
	EXPECT_TRUE(Contains(Json.Out, "{\n  \"selection\": [\n    \"" + Spawner + "\"\n  ],\n")) << Json.Out.substr(0, 200);
	for (const char* Part : {
			 "\"categories\": [\n    {\n      \"name\": \"Varo\",",
			 "\"kind\": \"button\",\n          \"name\": \"ClearPreviewActor\",\n          \"displayName\": \"清除预览Actor\"",
			 "\"path\": \"PreviewType\",", "\"value\": \"E_Preview_SkeletalMesh\",", "\"displayValue\": \"骨骼网格体\",",
			 "\"path\": \"RuntimeTransforms\",", "\"count\": 100,",
			 // The role animation data's header is the name only, without a reset button.
			 "\"header\": {\n", "\"resetButton\": false,",
		 })
	{
		EXPECT_TRUE(Contains(Json.Out, Part)) << "missing: " << Part << "\n" << Json.Out;
	}
	// Elements only once their array is open.
	EXPECT_FALSE(Contains(Json.Out, "RuntimeTransforms(0)"));
	// Indices start at 0, so 99 is the last of the 100 transforms; finding it shows that the whole
	// array was opened.
	const FEditorRun Open = Expect({Spawner, "--json", "--expand", "RuntimeTransforms"});
	EXPECT_TRUE(Contains(Open.Out, "\"path\": \"RuntimeTransforms(99).Translation.X\",")) << Open.Out.substr(0, 400);
	EXPECT_EQ(Json.Err, "");
}

TEST_F(VaroEditorDetailsTest, ASetThroughThePanelSavesTheChangeAndTheLayoutReacts)
{
	// The output is the panel after the set: the row for the actor class has appeared and the
	// skeletal mesh row, shown until now, is gone.
	const FEditorRun Set = Expect({Spawner, "--set", "PreviewType=E_Preview_ActorClass"});
	EXPECT_TRUE(Contains(Set.Out, "    预览的类型: Actor类\n    预览的Actor类: None\n")) << Set.Out;
	EXPECT_FALSE(Contains(Set.Out, "预览的骨骼网格体")) << Set.Out;
	EXPECT_TRUE(Contains(ReadBytes(Level), "PreviewType=E_Preview_ActorClass")) << ReadBytes(Level);

	// A set to the same value changes nothing, so nothing is written.
	const auto Written = std::filesystem::last_write_time(Level);
	const std::string Before = ReadBytes(Level);
	// Both values are already there: the preview type from the set above, and 10 from the demo's
	// 10 x 10 square.
	Expect({Spawner, "--set", "PreviewType=E_Preview_ActorClass", "--set", "Square.SquareX=10"});
	EXPECT_EQ(ReadBytes(Level), Before);
	// Equal bytes alone could also come from writing the same text again; the unchanged time rules
	// that out.
	EXPECT_EQ(std::filesystem::last_write_time(Level), Written);

	// Actions run in order: the tag taken away hides the square's row, then the button clears
	// the transforms; both are saved.
	const FEditorRun Actions = Expect({Spawner, "--set", "SpawnContainer=(GameplayTags=())", "--press", "清除预览生成的变换", "--all"});
	// Seen here because of --all, which lists rows that are not visible and adds their state in
	// brackets.
	EXPECT_TRUE(Contains(Actions.Out, "    Square (Hidden)\n")) << Actions.Out;
	EXPECT_TRUE(Contains(Actions.Out, "初始存储的位置: 0 Array elements")) << Actions.Out;
	const std::string After = ReadBytes(Level);
	// The opening bracket matters: it matches saved elements such as RuntimeTransforms(0), which
	// an emptied array no longer has.
	EXPECT_FALSE(Contains(After, "RuntimeTransforms(")) << After;
	EXPECT_FALSE(Contains(After, "Spawn.Type.Square")) << After;

	// Putting the tag back shows the row again; a member set through its path is saved.
	const FEditorRun Tag = Expect({Spawner, "--set", "SpawnContainer=(GameplayTags=((TagName=\"Spawn.Type.Square\")))", "--set",
		"RoleAnimData.IsRandomWalkSpeed=True"});
	// This run has no --all, so finding the row at all means it is visible again. The 10 shows
	// that hiding it did not lose its value.
	EXPECT_TRUE(Contains(Tag.Out, "    Square\n      X数量: 10\n")) << Tag.Out;
	EXPECT_TRUE(Contains(Tag.Out, "走路动画最大速度")) << Tag.Out;
	EXPECT_TRUE(Contains(ReadBytes(Level), "IsRandomWalkSpeed=True")) << ReadBytes(Level);
}

TEST_F(VaroEditorDetailsTest, SeveralActorsShareOnePanelInCommandLineOrder)
{
	ASSERT_EQ(RunEditor({"place", Level, "SquareSpawn", "--name", "Second"}).ExitCode, Exit_Success);
	const FEditorRun Json = Expect({"Second", Spawner, "--json"});
	// Second was placed after the spawner but is named first, so the order must come from the
	// command line and not from the level.
	EXPECT_TRUE(Contains(Json.Out, "\"selection\": [\n    \"Second\",\n    \"" + Spawner + "\"\n  ],")) << Json.Out.substr(0, 200);
	// A row whose value differs between the two actors shows this text in place of a value.
	EXPECT_TRUE(Contains(Json.Out, "\"displayValue\": \"Multiple Values\",")) << Json.Out;
	// A value set on the panel is set on both.
	Expect({"Second", Spawner, "--set", "Square.SquareY=3"});
	const std::string Saved = ReadBytes(Level);
	// find and rfind agree when the text occurs once, and also when it is missing, so a difference
	// proves at least two places: one for each actor.
	EXPECT_NE(Saved.find("SquareY=3"), Saved.rfind("SquareY=3")) << Saved;
}

// Exit_Usage marks a command line that is wrong in itself, Exit_Failure one that is well formed
// but does not fit this level, such as index 100 in an array whose indices end at 99. Where a name
// is unknown, the error also has to offer names that exist.
TEST_F(VaroEditorDetailsTest, ErrorsNameWhatIsWrongPrintNothingAndSaveNothing)
{
	struct FCase
	{
		const char* Name;
		std::vector<std::string> Args;
		int ExitCode;
		// Every part must occur in the error, in any order.
		std::vector<std::string> Parts;
	};
	const FCase Cases[] = {
		{"an unknown actor", {"Nobody"}, Exit_Failure, {"no actor named 'Nobody'", Spawner}},
		{"an unknown path", {Spawner, "--set", "Nope=1"}, Exit_Failure, {"no row 'Nope'", "PreviewType", "RuntimeTransforms"}},
		{"an unknown member", {Spawner, "--set", "Square.SquareZ=1"}, Exit_Failure, {"no member 'SquareZ' in Square", "SquareYInterval"}},
		{"an unknown enumerator", {Spawner, "--set", "PreviewType=E_Preview_Cube"}, Exit_Failure,
			{"cannot set PreviewType to 'E_Preview_Cube'", "one of E_Preview_StaticMesh, E_Preview_SkeletalMesh, E_Preview_ActorClass"}},
		{"an index past the end", {Spawner, "--expand", "RuntimeTransforms(100)"}, Exit_Failure, {"index 100 of RuntimeTransforms is out of range"}},
		{"an unknown button", {Spawner, "--press", "Explode"}, Exit_Failure, {"no button 'Explode'", "\"清除预览Actor\" (ClearPreviewActor)"}},
		{"a member value refused", {Spawner, "--set", "PreviewType=E_Preview_ActorClass", "--set", "RoleAttribute.RoleStateCpp=Nope"},
			Exit_Failure, {"cannot set RoleAttribute.RoleStateCpp to 'Nope'", "E_Role_Idle"}},
		{"one good action and one bad", {Spawner, "--set", "PreviewType=E_Preview_ActorClass", "--press", "Nope"}, Exit_Failure, {"nothing saved"}},
		{"no actor", {}, Exit_Usage, {"expected LEVEL ACTOR"}},
		{"an unknown option", {Spawner, "--colour"}, Exit_Usage, {"unknown option '--colour'"}},
		{"a set without a value", {Spawner, "--set", "PreviewType"}, Exit_Usage, {"--set takes PATH=VALUE"}},
		{"an option without its value", {Spawner, "--press"}, Exit_Usage, {"--press needs a value"}},
		{"a project that is not a folder", {Spawner, "--project", "NoSuchFolder"}, Exit_Usage, {"NoSuchFolder is not a folder"}},
	};
	// One copy serves all cases, since none may change the file. That includes the case whose
	// first action is good: its set must not reach the file when the button after it is refused,
	// so saving has to wait until every action has succeeded.
	const std::string Before = ReadBytes(Level);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FEditorRun Run = Details(Case.Args);
		EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.Err;
		EXPECT_EQ(Run.Out, "");
		for (const std::string& Part : Case.Parts)
		{
			EXPECT_TRUE(Contains(Run.Err, Part)) << "missing: " << Part << "\n" << Run.Err;
		}
		EXPECT_EQ(ReadBytes(Level), Before);
	}
}

TEST_F(VaroEditorDetailsTest, TheFilesTextIsDrawnEscapedAndItsJsonIsValidUtf8)
{
	// A tag of the file's that holds a byte that is not UTF-8 and a terminal escape.
	const std::string Odd = "Odd.t3d";
	// 0x80 is a continuation byte with no lead byte before it, which makes the text invalid UTF-8,
	// and 0x1b starts a terminal escape that would switch the colour to red.
	WriteBytes(Odd, "Begin Map\n   Begin Level\n      Begin Actor Class=/Script/VaroSystem.SquareSpawn Name=S\n"
					"         Tags(0)=\"T\x80\x1b[31m\"\n      End Actor\n   End Level\nBegin Surface\nEnd Surface\nEnd Map\n");

	const FEditorRun Text = RunEditor({"details", Odd, "S", "--expand", "Tags"});
	ASSERT_EQ(Text.ExitCode, Exit_Success) << Text.Err;
	// Both bytes come out as visible characters: a backslash, an x and two hex digits.
	EXPECT_TRUE(Contains(Text.Out, "      0: T\\x80\\x1b[31m\n")) << Text.Out;
	EXPECT_FALSE(Contains(Text.Out, "\x1b")) << "no escape reaches the terminal";

	const FEditorRun Json = RunEditor({"details", Odd, "S", "--expand", "Tags", "--json"});
	ASSERT_EQ(Json.ExitCode, Exit_Success) << Json.Err;
	// The stray byte is replaced by U+FFFD, which is EF BF BD in UTF-8, while the escape character
	// is valid text and is kept as a JSON escape.
	EXPECT_TRUE(Contains(Json.Out, "\"displayValue\": \"T\xEF\xBF\xBD\\u001b[31m\"")) << Json.Out;
	// Walks the whole output one character at a time; the step is the length found for each, so
	// the loop header has none.
	for (size_t Index = 0; Index < Json.Out.size();)
	{
		const size_t Length = static_cast<unsigned char>(Json.Out[Index]) < 0x80 ? 1 : GetUtf8SequenceLength(Json.Out, Index);
		// Must come before the addition: a length of 0 would leave Index where it is and the loop
		// would never end.
		ASSERT_NE(Length, 0u) << "a byte that is not UTF-8 at " << Index;
		Index += Length;
	}
	// The replacement loses the original byte, so it is announced, and on standard error, which
	// keeps standard output pure JSON.
	EXPECT_TRUE(Contains(Json.Err, "varo-editor details: warning: Odd.t3d holds text that is not valid UTF-8; the JSON shows each "
								   "such byte as U+FFFD\n"))
		<< Json.Err;
}
