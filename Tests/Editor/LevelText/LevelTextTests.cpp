// Levels as text: what a save writes, what a load makes of it, and what neither may lose.
#include "Host/LevelText.h"
#include "LevelTextTestSupport.h"
#include "TemporaryFolder.h"

#include "Data/BuildData.h"
#include "Data/RoleEvent.h"
#include "Queue/BaseSpawn.h"
#include "Queue/SquareSpawn.h"

#include "Components/StaticMeshComponent.h"
#include "Host/InMemoryAssets.h"
#include "Engine/Level.h"
#include "Host/ScriptClassBuilder.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "GameplayTagsManager.h"
#include "Misc/FileHelper.h"
#include "Host/OutputDeviceCapture.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace
{
	using namespace LevelTextTest;

	// Checks that levels survive the way from world to text and back. Most tests build a document
	// or a text, pass it through FLevelTextWriter and FLevelTextReader, and compare a second save
	// with the first, since equal text shows that nothing was lost or reordered. Others look at
	// the loaded actors, at content carried along as text, and at the exact place named in an
	// error. The tests at the end go through real files in a temporary folder and make single
	// steps of a save fail, to see that the previous file stays intact.
	class LevelTextSaveLoadTest : public FLevelTextFixture
	{
	};

	// ---- what a save writes ----
	TEST_F(LevelTextSaveLoadTest, NewLevelIsTheEmptyFrameWithCRLF)
	{
		TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty();
		// Compared as raw text, because SplitLines would hide whether the line ends are CRLF.
		EXPECT_EQ(FLevelTextWriter::Write(*Document),
			FString(TEXT("Begin Map\r\n   Begin Level\r\n   End Level\r\nBegin Surface\r\nEnd Surface\r\nEnd Map\r\n")));
	}

	TEST_F(LevelTextSaveLoadTest, SpawnerIsWrittenAsTheEditorCopiesIt)
	{
		TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty();
		ABaseSpawn* Spawner = SpawnSpawner(*Document, TEXT("Spawner"));
		Spawner->PreviewStaticMesh = Cube;
		Spawner->SpawnPreviewActor(FTransform(FVector(100.f, 0.f, 0.f)));
		Spawner->SpawnPreviewActor(FTransform(FVector(200.f, 0.f, 0.f)));
		Spawner->RoleEventCpp = ERoleEventCpp::E_RoleEvent_Forward;

		const FString Text = FLevelTextWriter::Write(*Document);
		// SplitLines removes the carriage returns, so the expected lines below are written without
		// them. The check on the end of Text looks at the CRLF itself.
		const TArray<FString> Lines = SplitLines(Text);
		EXPECT_EQ(Lines[0], TEXT("Begin Map"));
		EXPECT_EQ(Lines[1], TEXT("   Begin Level"));
		EXPECT_EQ(Lines[2], TEXT("      Begin Actor Class=/Script/VaroSystem.BaseSpawn Name=Spawner Archetype=/Script/VaroSystem.BaseSpawn'/Script/VaroSystem.Default__BaseSpawn'"));
		EXPECT_TRUE(Lines.Contains(TEXT("         PreviewStaticMesh=StaticMesh'/Game/Tests/Cube.Cube'"))) << *Text;
		EXPECT_TRUE(Lines.Contains(TEXT("         RoleEventCpp=E_RoleEvent_Forward"))) << *Text;
		// Spawning picks the preview names, so the expected lines take them from the actors
		// instead of spelling them out.
		EXPECT_TRUE(Lines.Contains(FString(TEXT("         RuntimeStaticMeshActors(0)=StaticMeshActor'")) + Spawner->RuntimeStaticMeshActors[0]->GetName() + TEXT("'")))
			<< *Text;
		EXPECT_TRUE(Lines.Contains(TEXT("      Begin Actor Class=/Script/Engine.StaticMeshActor Name=") + Spawner->RuntimeStaticMeshActors[1]->GetName()
			+ TEXT(" Archetype=/Script/Engine.StaticMeshActor'/Script/Engine.Default__StaticMeshActor'")))
			<< *Text;
		// Twelve spaces, one step deeper than an actor's own properties: the location belongs to a
		// component block inside the second preview, the one placed at X=200.
		EXPECT_TRUE(Lines.Contains(TEXT("            RelativeLocation=(X=200.000000,Y=0.000000,Z=0.000000)"))) << *Text;
		EXPECT_TRUE(Text.EndsWith(TEXT("End Level\r\nBegin Surface\r\nEnd Surface\r\nEnd Map\r\n")));
		// Same world, same bytes.
		EXPECT_EQ(FLevelTextWriter::Write(*Document), Text);
	}

	// ---- round trips ----
	TEST_F(LevelTextSaveLoadTest, PreviewsAndTheirArraysSurviveAReload)
	{
		TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty();
		ABaseSpawn* Spawner = SpawnSpawner(*Document, TEXT("Spawner"));
		Spawner->PreviewStaticMesh = Cube;
		for (int32 Index = 0; Index < 4; ++Index)
		{
			// Index 3 lands at X=300, Y=50, the location looked up after the reload.
			Spawner->SpawnPreviewActor(FTransform(FVector(100.f * Index, 50.f, 0.f)));
		}
		Spawner->RuntimeTransforms.Add(FTransform(FVector(1.f, 2.f, 3.f)));
		// One preview deleted by hand: the collector nulls its entry, the save writes None.
		Spawner->RuntimeStaticMeshActors[1]->Destroy();
		CollectGarbage(RF_NoFlags);
		const FString Text = FLevelTextWriter::Write(*Document);
		EXPECT_TRUE(Text.Contains(TEXT("RuntimeStaticMeshActors(1)=None"))) << *Text;

		TUniquePtr<FLevelDocument> Loaded = ReadOrFail(Text);
		ASSERT_TRUE(Loaded);
		// Saved again before anything touches the loaded world; the clearing further down changes
		// it.
		EXPECT_EQ(FLevelTextWriter::Write(*Loaded), Text);
		ABaseSpawn* Reloaded = Cast<ABaseSpawn>(Loaded->FindActor(TEXT("Spawner")));
		ASSERT_NE(Reloaded, nullptr);
		ASSERT_EQ(Reloaded->RuntimeStaticMeshActors.Num(), 4);
		// The deleted preview keeps its slot as null, so the entries after it do not move up and
		// index 3 is still the fourth preview.
		EXPECT_EQ(Reloaded->RuntimeStaticMeshActors[1], nullptr);
		ASSERT_NE(Reloaded->RuntimeStaticMeshActors[3], nullptr);
		// Both documents are alive and hold actors of the same names, so this shows that the
		// reference was resolved inside the loaded world and not to the original actor.
		EXPECT_EQ(Reloaded->RuntimeStaticMeshActors[3]->GetWorld(), Loaded->GetWorld());
		EXPECT_EQ(Reloaded->RuntimeStaticMeshActors[3]->GetActorLocation(), FVector(300.f, 50.f, 0.f));
		EXPECT_EQ(Reloaded->RuntimeStaticMeshActors[3]->GetStaticMeshComponent()->GetStaticMesh(), Cube);
		EXPECT_EQ(Reloaded->PreviewStaticMesh, Cube);

		// Clearing after the reload removes the three previews left and empties the arrays.
		Reloaded->ClearPreviewActor();
		// Collects before counting, so that destroyed previews are gone from the actor list and
		// only the spawner is left.
		CollectGarbage(RF_NoFlags);
		EXPECT_EQ(Reloaded->RuntimeStaticMeshActors.Num(), 0);
		EXPECT_EQ(Loaded->GetActors().Num(), 1);
		// The transform was added by hand and is not tied to a preview; clearing the previews must
		// leave it alone.
		EXPECT_EQ(Reloaded->RuntimeTransforms.Num(), 1);
	}

	TEST_F(LevelTextSaveLoadTest, SeededRandomWorldsRoundTripByteForByte)
	{
		// The script class adds a struct, a number with a default other than zero, a string, a
		// name and an array of structs, so these kinds are drawn whatever the native class
		// declares.
		UClass* ScriptSpawner = FScriptClassBuilder(TEXT("/Game/Tests/BP_RoundTrip"), ASquareSpawn::StaticClass())
									.AddVariable<FBuildDataCpp>(TEXT("Build"))
									.AddVariable<int32>(TEXT("Count"), 3)
									.AddVariable<FString>(TEXT("Label"))
									.AddVariable<FName>(TEXT("Key"))
									.AddVariable<TArray<FVector>>(TEXT("Points"))
									.Build();
		ASSERT_NE(ScriptSpawner, nullptr);
		for (uint32 Seed = 1; Seed <= 12; ++Seed)
		{
			SCOPED_TRACE(Seed);
			TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty();
			FRandomValues Random(Seed, {Cube, Cone});
			// Seeds 1, 2 and 3 give 2, 3 and 1 spawners. Odd indices use the script class, so a
			// seed divisible by 3 tests the native class alone.
			const int32 NumSpawners = 1 + int32(Seed % 3);
			for (int32 Index = 0; Index < NumSpawners; ++Index)
			{
				UClass* Class = Index % 2 ? ScriptSpawner : ASquareSpawn::StaticClass();
				ABaseSpawn* Spawner = SpawnSpawner(*Document, *FString::Printf(TEXT("Spawner_%d"), Index), Class);
				Spawner->PreviewStaticMesh = Cube;
				// Between 0 and 3 previews for each spawner: seed 4 has none, seed 7 has three.
				for (int32 Slot = 0; Slot < int32(Seed % 4); ++Slot)
				{
					Spawner->SpawnPreviewActor(FTransform(FVector(float(Slot) * 100.f, float(Index) * 100.f, 0.f)));
				}
				// The list holds the actors spawned so far, so a spawner can refer to itself, its
				// previews and earlier spawners, but not to later ones.
				Random.Fill(Spawner, Document->GetActors());
			}
			const FString First = FLevelTextWriter::Write(*Document);
			TUniquePtr<FLevelDocument> Loaded = ReadOrFail(First);
			ASSERT_TRUE(Loaded);
			const FString Second = FLevelTextWriter::Write(*Loaded);
			ExpectSameLines(Second, First);
			// Kept lines are text carried through without becoming values. With any of them the
			// two saves could match although a property was never loaded, so the count has to be
			// zero.
			EXPECT_EQ(Loaded->GetNumKeptLines(), 0);
		}
		// The documents of the loop are already destroyed here, so none still holds an actor of
		// the class being removed.
		FScriptClassBuilder::RemoveScriptClass(ScriptSpawner);
	}

	TEST_F(LevelTextSaveLoadTest, StoredEnumeratorsLoadByNameFullNameOrNumber)
	{
		UClass* BuildSpawner = FScriptClassBuilder(TEXT("/Game/Tests/BP_Build"), ABaseSpawn::StaticClass())
								   .AddVariable<FBuildDataCpp>(TEXT("Build"))
								   .Build();
		struct FRow
		{
			const TCHAR* Line;
			uint8 RoleEvent;
		};
		// Three spellings of one enumerator: with its enum's name, bare, and as a number. Each
		// must load as 2 and come back in the spelling it had, so the number is not turned into a
		// name.
		const FRow Rows[] = {
			{TEXT("RoleEventCpp=ERoleEventCpp::E_RoleEvent_Forward"), 2},
			{TEXT("RoleEventCpp=E_RoleEvent_Forward"), 2},
			{TEXT("RoleEventCpp=2"), 2},
		};
		for (const FRow& Row : Rows)
		{
			SCOPED_TRACE(Row.Line);
			const FString Text = LevelWith(TEXT("/Game/Tests/BP_Build.BP_Build_C"), TEXT("Spawner"),
				{Row.Line, TEXT("Build=(BuildType=E_Build_Diffusion,Diffusion=E_Build_Outside)")});
			TUniquePtr<FLevelDocument> Loaded = ReadOrFail(Text);
			ASSERT_TRUE(Loaded);
			ABaseSpawn* Spawner = Cast<ABaseSpawn>(Loaded->FindActor(TEXT("Spawner")));
			ASSERT_NE(Spawner, nullptr);
			EXPECT_EQ(uint8(Spawner->RoleEventCpp), Row.RoleEvent);
			// Build exists only as a variable of the script class, with no C++ member to name, so
			// its address is found through reflection.
			const FBuildDataCpp* Build = BuildSpawner->FindPropertyByName(TEXT("Build"))->ContainerPtrToValuePtr<FBuildDataCpp>(Spawner);
			EXPECT_EQ(uint8(Build->BuildType), 1);
			EXPECT_EQ(uint8(Build->Diffusion), 1);
			// Unchanged, written back as it was read.
			EXPECT_TRUE(FLevelTextWriter::Write(*Loaded).Contains(Row.Line));
		}
		FScriptClassBuilder::RemoveScriptClass(BuildSpawner);
	}

	// ---- what the host does not know is kept ----
	TEST_F(LevelTextSaveLoadTest, EngineExportLoadsWithWarningsAndSavesBackLineForLine)
	{
		FString Text;
		// The path is relative, so the test depends on the working directory being the one that
		// contains Fixtures.
		ASSERT_TRUE(FFileHelper::LoadFileToString(Text, TEXT("Fixtures/door-frame-and-door-blueprint.t3d")));
		TArray<FLevelTextMessage> Messages;
		TUniquePtr<FLevelDocument> Loaded = FLevelTextReader::Read(Text, TEXT("door.t3d"), Messages);
		ASSERT_TRUE(Loaded) << *JoinMessages(Messages);
		// Without a message the loop below would check nothing, so at least one warning is
		// required.
		EXPECT_GT(Messages.Num(), 0);
		for (const FLevelTextMessage& Message : Messages)
		{
			EXPECT_FALSE(Message.IsError()) << *Message.ToString();
			EXPECT_TRUE(Message.ToString().StartsWith(TEXT("door.t3d:"))) << *Message.ToString();
		}
		EXPECT_EQ(Loaded->GetNumKeptActorBlocks(), 1); // the Blueprint actor
		EXPECT_EQ(FLevelTextWriter::Write(*Loaded), Text);

		// The known actor is a real one.
		AActor* Frame = Loaded->FindActor(TEXT("SM_DoorFrame2"));
		ASSERT_NE(Frame, nullptr);
		EXPECT_EQ(Frame->GetActorLocation(), FVector(489.042267f, -95.905670f, 20.034523f));
	}

	TEST_F(LevelTextSaveLoadTest, UnknownClassPropertyAndEnumeratorAreKeptThroughEdits)
	{
		const FString Text = FString(TEXT("Begin Map\n   Begin Level\n"))
			+ TEXT("      Begin Actor Class=/Script/Future.Thing Name=Thing_0 Archetype=/Script/Future.Thing'/Script/Future.Default__Thing'\n")
			+ TEXT("         Wobble=3\n      End Actor\n")
			+ TEXT("      Begin Actor Class=/Script/VaroSystem.BaseSpawn Name=Spawner Archetype=/Script/VaroSystem.BaseSpawn'/Script/VaroSystem.Default__BaseSpawn'\n")
			+ TEXT("         FutureSetting=(A=1)\n")
			+ TEXT("         RoleEventCpp=E_RoleEvent_Teleport\n")
			+ TEXT("         PreviewIsBeginPlaySpawn=True\n")
			+ TEXT("      End Actor\n   End Level\nBegin Surface\nEnd Surface\nEnd Map\n");
		TArray<FLevelTextMessage> Messages;
		TUniquePtr<FLevelDocument> Loaded = FLevelTextReader::Read(Text, TEXT("future.t3d"), Messages);
		ASSERT_TRUE(Loaded) << *JoinMessages(Messages);
		EXPECT_EQ(JoinMessages(Messages),
			FString(TEXT("future.t3d:3:7: warning: unknown actor class '/Script/Future.Thing' of actor 'Thing_0'; the actor is kept as text\n"))
				+ TEXT("future.t3d:7:10: warning: unknown property 'FutureSetting' of BaseSpawn; kept as it is\n")
				+ TEXT("future.t3d:8:23: warning: RoleEventCpp: there is an enum property of type 'ERoleEventCpp' with an invalid value of 'E_RoleEvent_Teleport'; kept as it is\n"));
		// Text uses LF and comes back with LF, although a new document is written with CRLF: the
		// line ends of the file read are retained.
		EXPECT_EQ(FLevelTextWriter::Write(*Loaded), Text);

		// An edit elsewhere keeps them; the changed line is written by the rules, in its place.
		ABaseSpawn* Spawner = Cast<ABaseSpawn>(Loaded->FindActor(TEXT("Spawner")));
		ASSERT_NE(Spawner, nullptr);
		// After this the property must have no line at all, not one that says False. The edit to
		// Square is the opposite case, a line that the file did not have.
		Spawner->PreviewIsBeginPlaySpawn = false;
		Spawner->Square.SquareX = 4;
		const FString Edited = FLevelTextWriter::Write(*Loaded);
		EXPECT_TRUE(Edited.Contains(TEXT("Wobble=3"))) << *Edited;
		EXPECT_TRUE(Edited.Contains(TEXT("         FutureSetting=(A=1)\n         RoleEventCpp=E_RoleEvent_Teleport\n"))) << *Edited;
		EXPECT_FALSE(Edited.Contains(TEXT("PreviewIsBeginPlaySpawn"))) << *Edited;
		// The closing bracket is left out of the expected text, because other members of the
		// struct may follow SquareX.
		EXPECT_TRUE(Edited.Contains(TEXT("Square=(SquareX=4"))) << *Edited;

		// And a second load and save changes nothing more.
		TUniquePtr<FLevelDocument> Again = ReadOrFail(Edited, false);
		ASSERT_TRUE(Again);
		EXPECT_EQ(FLevelTextWriter::Write(*Again), Edited);
	}

	TEST_F(LevelTextSaveLoadTest, ReferencesToActorsNotInTheFileLoadAsNullWithAWarning)
	{
		const FString Text = LevelWith(TEXT("/Script/VaroSystem.BaseSpawn"), TEXT("Spawner"),
			{TEXT("RuntimeActors(0)=Actor'Gone_1'"), TEXT("RuntimeActors(1)=Actor'Spawner'")});
		TArray<FLevelTextMessage> Messages;
		TUniquePtr<FLevelDocument> Loaded = FLevelTextReader::Read(Text, TEXT("refs.t3d"), Messages);
		ASSERT_TRUE(Loaded);
		// One message for two references: the actor's reference to itself resolves although it
		// stands inside that actor's own block.
		ASSERT_EQ(Messages.Num(), 1);
		EXPECT_TRUE(Messages[0].Text.Contains(TEXT("unresolved reference to 'Gone_1'"))) << *Messages[0].ToString();
		EXPECT_EQ(Messages[0].Line, 4);
		ABaseSpawn* Spawner = Cast<ABaseSpawn>(Loaded->FindActor(TEXT("Spawner")));
		ASSERT_EQ(Spawner->RuntimeActors.Num(), 2);
		// The unresolved entry becomes null in its place, so the array still has two entries and
		// the second keeps index 1.
		EXPECT_EQ(Spawner->RuntimeActors[0], nullptr);
		EXPECT_EQ(Spawner->RuntimeActors[1], Spawner);
		// Unchanged, the reference is written back as it was.
		EXPECT_EQ(FLevelTextWriter::Write(*Loaded), Text);
	}

	// Files the round-trip fuzzer once found unstable (kept headers re-indented, a kept component
	// written twice, component blocks reordered): the second save must equal the first.
	TEST_F(LevelTextSaveLoadTest, SecondSaveEqualsTheFirstForTheRoundTripSeeds)
	{
		int32 Files = 0;
		for (const auto& Entry : std::filesystem::directory_iterator("../../../Fuzz/Corpus/RoundTripFuzzer"))
		{
			SCOPED_TRACE(Entry.path().filename().string());
			FString Text;
			ASSERT_TRUE(FFileHelper::LoadFileToString(Text, Entry.path().string().c_str()));
			TArray<FLevelTextMessage> Messages;
			TUniquePtr<FLevelDocument> First = FLevelTextReader::Read(Text, TEXT("seed.t3d"), Messages);
			// A corpus file may be one that the reader rejects. Such a file has no first save to
			// compare, so it is passed over and not counted.
			if (!First)
			{
				continue;
			}
			++Files;
			const FString Saved = FLevelTextWriter::Write(*First);
			// Released before the second read, so the saved text is the only source of the second
			// document.
			First.Reset();
			TUniquePtr<FLevelDocument> Second = FLevelTextReader::Read(Saved, TEXT("saved.t3d"), Messages);
			ASSERT_TRUE(Second) << *JoinMessages(Messages);
			ExpectSameLines(FLevelTextWriter::Write(*Second), Saved);
		}
		// Guards against a pass without work: at least four files must have been read and
		// compared.
		EXPECT_GT(Files, 3);
	}

	// ---- bad files ----
	TEST_F(LevelTextSaveLoadTest, BadFilesFailWithTheirPlaceAndLeaveNothingBehind)
	{
		const FString Spawner = TEXT("      Begin Actor Class=/Script/VaroSystem.BaseSpawn Name=A Archetype=/Script/VaroSystem.BaseSpawn'/Script/VaroSystem.Default__BaseSpawn'\n");
		const FString Head = TEXT("Begin Map\n   Begin Level\n");
		const FString Tail = TEXT("   End Level\nBegin Surface\nEnd Surface\nEnd Map\n");
		struct FRow
		{
			FString Text;
			FString Message;
		};
		// An empty Message marks a text that must load. Two rows do: one whose last line has no
		// line end, and one with the name _04, where the leading zero keeps Unreal from splitting
		// off a number, unlike _4. Columns point at the offending part: after nine spaces,
		// PreviewIsBeginPlaySpawn=True fills columns 10 to 37, which puts junk at 39.
		const FRow Rows[] = {
			{TEXT(""), TEXT("bad.t3d:1:1: error: the file is empty; expected 'Begin Map'")},
			{TEXT("Begin Level\n"), TEXT("bad.t3d:1:1: error: expected 'Begin Map', found 'Begin Level'")},
			{Head + Spawner + Tail, TEXT("bad.t3d:4:4: error: expected 'End Actor' to close the block of line 3, found 'End Level'")},
			{Head + Spawner + TEXT("      End Actor\n   End Level\nEnd Map"), TEXT("")},
			{Head + Spawner + TEXT("      End Actor\n"), TEXT("bad.t3d:4:7: error: expected 'End Map' as the last line of the file")},
			{Head + Spawner + TEXT("         Square=(SquareX=1\n      End Actor\n") + Tail,
				TEXT("bad.t3d:4:17: error: bad value for 'Square' of BaseSpawn: Square: missing ')' at the end of the SquareQueue value")},
			{Head + Spawner + TEXT("         Square=(SquareX=one)\n      End Actor\n") + Tail,
				TEXT("bad.t3d:4:17: error: bad value for 'Square' of BaseSpawn: Square.SquareX: expected int32 (decimal or 0x hex), found 'one)'")},
			{Head + Spawner + TEXT("         PreviewIsBeginPlaySpawn=True junk\n      End Actor\n") + Tail,
				TEXT("bad.t3d:4:39: error: unexpected text after the value of 'PreviewIsBeginPlaySpawn': junk")},
			{Head + Spawner + TEXT("      End Actor\n") + Spawner + TEXT("      End Actor\n") + Tail,
				TEXT("bad.t3d:5:7: error: duplicate actor name 'A' (first used at line 3)")},
			{Head + TEXT("      Begin Actor Class=/Script/VaroSystem.BaseSpawn\n      End Actor\n") + Tail,
				TEXT("bad.t3d:3:7: error: 'Begin Actor' without Name=")},
			// Names that make None: the word in any letter case, and '_' with a number alone.
			{Head + TEXT("      Begin Actor Class=/Script/VaroSystem.BaseSpawn Name=none\n      End Actor\n") + Tail,
				TEXT("bad.t3d:3:7: error: 'none' is not a valid actor name")},
			{Head + TEXT("      Begin Actor Class=/Script/VaroSystem.BaseSpawn Name=_4\n      End Actor\n") + Tail,
				TEXT("bad.t3d:3:7: error: '_4' is not a valid actor name")},
			{Head + TEXT("      Begin Actor Class=/Script/Future.Thing Name=_0\n      End Actor\n") + Tail,
				TEXT("bad.t3d:3:7: error: '_0' is not a valid actor name")},
			{Head + TEXT("      Begin Actor Class=/Script/VaroSystem.BaseSpawn Name=_04\n      End Actor\n   End Level\nEnd Map"), TEXT("")},
			{Head + Spawner + TEXT("         RuntimeActors(0)=Actor'Gone_1\n      End Actor\n") + Tail,
				TEXT("bad.t3d:4:27: error: bad value for 'RuntimeActors' of BaseSpawn: RuntimeActors: missing closing ''' of an object reference")},
			{Head + Spawner + TEXT("         RuntimeActors(x)=None\n      End Actor\n") + Tail,
				TEXT("bad.t3d:4:24: error: expected an index (a number and a closing bracket)")},
			{Head + Spawner + TEXT("      End Object\n      End Actor\n") + Tail,
				TEXT("bad.t3d:4:7: error: expected 'End Actor' to close the block of line 3, found 'End Object'")},
		};
		for (const FRow& Row : Rows)
		{
			SCOPED_TRACE(*Row.Text);
			// Clears what the previous row left, such as the document of a row that loads;
			// otherwise the collection after the read could free it and the counts would differ.
			CollectGarbage(RF_NoFlags);
			const int32 ObjectsBefore = CountLiveObjects();
			TArray<FLevelTextMessage> Messages;
			TUniquePtr<FLevelDocument> Loaded = FLevelTextReader::Read(Row.Text, TEXT("bad.t3d"), Messages);
			if (Row.Message.IsEmpty())
			{
				EXPECT_TRUE(Loaded) << *JoinMessages(Messages);
				continue;
			}
			EXPECT_FALSE(Loaded);
			// Fatal, because Last() below needs at least one message. Only the last one is
			// compared, so warnings before the error do not matter.
			ASSERT_GE(Messages.Num(), 1);
			EXPECT_STREQ(*Messages.Last().ToString(), *Row.Message);
			CollectGarbage(RF_NoFlags);
			// A failed read returns no document, so nothing may still hold the objects created
			// before the error was met.
			EXPECT_EQ(CountLiveObjects(), ObjectsBefore);
		}
	}

	// ---- saving ----
	class LevelFileTest : public FLevelTextFixture
	{
	protected:
		void TearDown() override
		{
			// The fault is set through a static function and would outlast the test. Resetting it
			// here also covers a test that a fatal assertion ended early.
			FFileHelper::SetAtomicSaveFault(FFileHelper::EAtomicSaveStep::None);
			FLevelTextFixture::TearDown();
		}
		int32 CountFiles() const { return Temporary.CountEntries(); }

		// Members are initialised in the order of declaration: Folder reads Temporary and Path
		// reads Folder, so the three must stay in this order.
		VaroTest::FTemporaryFolder Temporary{"level-text"};
		const std::filesystem::path Folder = Temporary.Get();
		const FString Path = FString((Folder / "level.t3d").string().c_str());
	};

	TEST_F(LevelFileTest, SaveAndLoadThroughAFile)
	{
		TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty();
		SpawnSpawner(*Document, TEXT("Spawner"))->Square.SquareY = 7;
		FString Error;
		ASSERT_TRUE(FLevelTextWriter::WriteFile(*Document, Path, Error)) << *Error;
		TArray<FLevelTextMessage> Messages;
		TUniquePtr<FLevelDocument> Loaded = FLevelTextReader::ReadFile(Path, Messages);
		ASSERT_TRUE(Loaded) << *JoinMessages(Messages);
		EXPECT_EQ(Cast<ABaseSpawn>(Loaded->FindActor(TEXT("Spawner")))->Square.SquareY, 7);

		// Emptied so that the count below covers the missing file alone.
		Messages.Reset();
		EXPECT_FALSE(FLevelTextReader::ReadFile(Path + TEXT(".missing"), Messages));
		ASSERT_EQ(Messages.Num(), 1);
		EXPECT_TRUE(Messages[0].IsError());
	}

	TEST_F(LevelFileTest, FailedSavesLeaveTheOldFileAndNoTemporary)
	{
		TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty();
		FString Error;
		ASSERT_TRUE(FLevelTextWriter::WriteFile(*Document, Path, Error));
		FString Old;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Old, *Path));
		// Added after the first save, so the document now differs from the file. A save that got
		// through in spite of the fault would show as changed content.
		SpawnSpawner(*Document, TEXT("Spawner"));

		using EStep = FFileHelper::EAtomicSaveStep;
		struct FRow
		{
			EStep Step;
			const TCHAR* Message;
		};
		const FRow Rows[] = {
			{EStep::OpenTemporary, TEXT("creating temporary file")},
			{EStep::Write, TEXT("writing")},
			{EStep::Flush, TEXT("flushing")},
			{EStep::Rename, TEXT("renaming the temporary file over")},
		};
		for (const FRow& Row : Rows)
		{
			SCOPED_TRACE(Row.Message);
			FFileHelper::SetAtomicSaveFault(Row.Step);
			Error.Reset();
			EXPECT_FALSE(FLevelTextWriter::WriteFile(*Document, Path, Error));
			EXPECT_TRUE(Error.StartsWith(Row.Message)) << *Error;
			FString Now;
			ASSERT_TRUE(FFileHelper::LoadFileToString(Now, *Path));
			EXPECT_EQ(Now, Old);
			// The level file is the only entry expected; a temporary file left behind would make
			// it two.
			EXPECT_EQ(CountFiles(), 1);
		}
		// Switched off first, so that the failures below come from the file system and not from
		// the injected step.
		FFileHelper::SetAtomicSaveFault(EStep::None);

		// A folder that cannot be written, for real.
		if (::geteuid() != 0)
		{
			// Read and execute still let the old file be opened, but without write permission no
			// entry can be created in the folder.
			std::filesystem::permissions(Folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
			EXPECT_FALSE(FLevelTextWriter::WriteFile(*Document, Path, Error));
			// Restored right after the attempt, with no fatal assertion in between that could
			// leave the folder locked when it has to be removed.
			std::filesystem::permissions(Folder, std::filesystem::perms::owner_all);
			FString Now;
			ASSERT_TRUE(FFileHelper::LoadFileToString(Now, *Path));
			EXPECT_EQ(Now, Old);
		}
		// Uses the level file as if it were a folder, a path that fails for root as well.
		EXPECT_FALSE(FLevelTextWriter::WriteFile(*Document, FString((Folder / "level.t3d" / "x.t3d").string().c_str()), Error));
		EXPECT_FALSE(Error.IsEmpty());
	}
} // namespace
