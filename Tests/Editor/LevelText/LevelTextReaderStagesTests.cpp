// The reader's stages on their own: the vector scan against its scalar twin, Begin lines however
// they are spaced, and the document model of fixture texts against golden files.
// To accept an intended change of the model: VARO_UPDATE_GOLDEN=1 ctest -R LevelTextTests (then
// review the diff).
#include "Host/LevelText.h"
#include "GoldenFile.h"
#include "LevelTextScan.h"
#include "LevelTextTestSupport.h"
#include "TemporaryFolder.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "Queue/BaseSpawn.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace
{
	using namespace LevelTextTest;

	// ---- the scanner ----
	TEST(LevelTextScanTest, VectorScanFindsWhatTheScalarScanFinds)
	{
		// Texts of stop and plain characters in every density, scanned from every start: the vector
		// loop, its tail and the bounds must all give the scalar answer.
		const LevelTextScan::FStopChars StopSets[] = {LevelTextScan::LineBreakStops, LevelTextScan::ValueStops};
		const char Alphabet[] = {'a', 'Z', '=', ' ', '\t', '\'', '\n', '\r', '\0', char(0xC3), char(0x80), char(0xFF)};
		std::mt19937 Random(20270103);
		for (int32 Round = 0; Round < 400; ++Round)
		{
			const int32 Len = int32(Random() % 70);
			const uint32 StopOneIn = 1 + Random() % 40; // how rare a character from the whole alphabet is
			std::string Text(size_t(Len) + 1, '\0');
			for (int32 Index = 0; Index < Len; ++Index)
			{
				Text[size_t(Index)] = Random() % StopOneIn == 0 ? Alphabet[Random() % sizeof(Alphabet)] : char('a' + Random() % 26);
			}
			for (const LevelTextScan::FStopChars& Stops : StopSets)
			{
				for (int32 Start = 0; Start <= Len; ++Start)
				{
					ASSERT_EQ(LevelTextScan::FindStop(Text.data(), Start, Len, Stops), LevelTextScan::FindStopScalar(Text.data(), Start, Len, Stops))
						<< "round " << Round << ", start " << Start << ", length " << Len;
				}
			}
		}
	}

	// Lines as the split keeps them, seen through a read and its save: each line's indent (the column
	// of a message), length and kind, whatever ends it and however deep it is indented.
	class LevelTextLinesTest : public FLevelTextFixture
	{
	};

	TEST_F(LevelTextLinesTest, LinesKeepTheirIndentLengthAndKindWhateverEndsThem)
	{
		const FString Deep = FString::ChrN(300, TEXT(' '));
		const FString LongKind = FString::ChrN(300, TEXT('K'));
		struct FCase
		{
			const TCHAR* What;
			FString Lines; // an actor's own lines, each ended by the case's line end
			const TCHAR* LineEnd;
			bool bFinalLineEnd;
			FString Warnings;
		};
		const FCase Cases[] = {
			{TEXT("a line indented further than a byte counts"), Deep + TEXT("FutureLine=1"), TEXT("\n"), true,
				TEXT("test.t3d:4:301: warning: unknown property 'FutureLine' of BaseSpawn; kept as it is\n")},
			{TEXT("a block of a long kind, CRLF, no final line end"), TEXT("         Begin ") + LongKind + TEXT("\n         End ") + LongKind,
				TEXT("\r\n"), false,
				TEXT("test.t3d:4:10: warning: unknown block 'Begin ") + LongKind + TEXT("' in actor 'Spawner'; kept as it is\n")},
			{TEXT("a line of blanks only, and a bare End closing a block of a kind"), TEXT("\t\t \n         Begin Note\n         End\n         End Note"),
				TEXT("\n"), true, TEXT("test.t3d:6:10: error: expected 'End Note' to close the block of line 5, found 'End'\n")},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.What);
			FString Text = FString(TEXT("Begin Map\n   Begin Level\n      Begin Actor Class=/Script/VaroSystem.BaseSpawn Name=Spawner\n"))
				+ Case.Lines + TEXT("\n      End Actor\n   End Level\nBegin Surface\nEnd Surface\nEnd Map\n");
			Text.ReplaceInline(TEXT("\n"), Case.LineEnd, ESearchCase::CaseSensitive);
			if (!Case.bFinalLineEnd)
			{
				Text.LeftChopInline(FCString::Strlen(Case.LineEnd));
			}
			TArray<FLevelTextMessage> Messages;
			TUniquePtr<FLevelDocument> Document = FLevelTextReader::Read(Text, TEXT("test.t3d"), Messages);
			EXPECT_STREQ(*JoinMessages(Messages), *Case.Warnings);
			if (Document)
			{
				ExpectSameLines(FLevelTextWriter::Write(*Document), Text);
			}
		}
	}

	// ---- Begin lines ----
	class LevelTextSpacingTest : public FLevelTextFixture
	{
	};

	// A Begin line takes its attributes from where its kind ends, however many blanks (spaces, tabs)
	// came before and between them, and after the last. The line loads as the writer's would and saves
	// back as it was read.
	TEST_F(LevelTextSpacingTest, BeginLinesLoadHoweverTheirBlanksAreSpaced)
	{
		TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty();
		ABaseSpawn* Spawner = SpawnSpawner(*Document, TEXT("Spawner"));
		Spawner->PreviewStaticMesh = Cube;
		FActorSpawnParameters Parameters;
		Parameters.Name = TEXT("Mesh");
		AStaticMeshActor* Mesh = Document->GetWorld()->SpawnActor<AStaticMeshActor>(FVector(5.f, 6.f, 7.f), FRotator::ZeroRotator, Parameters);
		ASSERT_NE(Mesh, nullptr);
		Mesh->GetStaticMeshComponent()->SetStaticMesh(Cone);
		const FString Written = FLevelTextWriter::Write(*Document);
		ASSERT_TRUE(Written.Contains(TEXT("Begin Actor Class="))) << *Written;
		ASSERT_TRUE(Written.Contains(TEXT("Begin Object Class="))) << *Written;
		ASSERT_TRUE(Written.Contains(TEXT("Begin Object Name="))) << *Written;

		struct FRow
		{
			const TCHAR* Label;
			const TCHAR* From; // a piece of the writer's text
			const TCHAR* To;   // what it becomes
			// How a values block's Begin line reads after the change, when it changes: a save writes the
			// writer's again (it keeps a declaration's Begin line and an actor's as read, not that one).
			const TCHAR* ValuesHeader = nullptr;
		};
		const FRow Rows[] = {
			{TEXT("two spaces after Begin Actor"), TEXT("Begin Actor "), TEXT("Begin  Actor ")},
			{TEXT("a tab after Begin, before the attributes"), TEXT("Begin Actor "), TEXT("Begin\tActor\t")},
			{TEXT("several spaces and tabs"), TEXT("Begin Actor "), TEXT("Begin \t  Actor   \t")},
			{TEXT("blanks between the attributes"), TEXT(" Name=Spawner "), TEXT("   Name=Spawner\t\t")},
			{TEXT("a declaration spaced wide"), TEXT("Begin Object Class="), TEXT("Begin   Object  Class=")},
			{TEXT("a values block with a tab"), TEXT("Begin Object Name="), TEXT("Begin\tObject\tName="), TEXT("Begin\tObject\tName=")},
			{TEXT("trailing blanks after the last attribute"), TEXT("Default__BaseSpawn'\r\n"), TEXT("Default__BaseSpawn'  \t\r\n")},
			{TEXT("every Begin line spaced alike"), TEXT("Begin "), TEXT("Begin \t "), TEXT("Begin \t Object Name=")},
		};
		for (const FRow& Row : Rows)
		{
			SCOPED_TRACE(Row.Label);
			FString Text = Written;
			ASSERT_TRUE(Text.Contains(Row.From)) << *Text;
			Text.ReplaceInline(Row.From, Row.To, ESearchCase::CaseSensitive);

			TArray<FLevelTextMessage> Messages;
			TUniquePtr<FLevelDocument> Loaded = FLevelTextReader::Read(Text, TEXT("spaced.t3d"), Messages);
			ASSERT_TRUE(Loaded) << *JoinMessages(Messages);
			EXPECT_EQ(Messages.Num(), 0) << *JoinMessages(Messages);
			ABaseSpawn* Reloaded = Cast<ABaseSpawn>(Loaded->FindActor(TEXT("Spawner")));
			ASSERT_NE(Reloaded, nullptr);
			EXPECT_EQ(Reloaded->PreviewStaticMesh, Cube);
			AStaticMeshActor* ReloadedMesh = Cast<AStaticMeshActor>(Loaded->FindActor(TEXT("Mesh")));
			ASSERT_NE(ReloadedMesh, nullptr);
			EXPECT_EQ(ReloadedMesh->GetActorLocation(), FVector(5.f, 6.f, 7.f));
			EXPECT_EQ(ReloadedMesh->GetStaticMeshComponent()->GetStaticMesh(), Cone);
			FString Saved = Text;
			if (Row.ValuesHeader)
			{
				Saved.ReplaceInline(Row.ValuesHeader, TEXT("Begin Object Name="), ESearchCase::CaseSensitive);
			}
			EXPECT_EQ(FLevelTextWriter::Write(*Loaded), Saved);
		}
	}

	// ---- the document model ----
	struct FModelCase
	{
		const char* Name;	 // golden file Golden/<Name>.json
		const char* Fixture; // under Fixtures/
	};

	const FModelCase ModelCases[] = {
		// An export of the engine's editor: blueprint actors, unknown components, long values.
		{"EngineExport", "door-frame-and-door-blueprint.t3d"},
		// Every kind of item and header fault, blanks in odd places, LF line ends.
		{"ItemsAndFaults", "model-items-and-faults.t3d"},
		// A surface block that never ends (CRLF, no final line end): the model holds the level before
		// it, and the fault.
		{"UnendedSurface", "model-unended-surface.t3d"},
	};

	void PrintTo(const FModelCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class LevelModelGoldenTest : public testing::TestWithParam<FModelCase>
	{
	};

	TEST_P(LevelModelGoldenTest, ModelMatchesGoldenFile)
	{
		const FModelCase& Case = GetParam();
		const std::string Fixture = VaroTest::ReadBytes(std::string("Fixtures/") + Case.Fixture);
		ASSERT_FALSE(Fixture.empty()) << "cannot read fixture " << Case.Fixture;
		const FString Json = FLevelTextReader::DumpModel(FString(int32(Fixture.size()), Fixture.data()), UTF8_TO_TCHAR(Case.Fixture));
		VaroTest::ExpectMatchesGoldenFile(std::string(*Json, size_t(Json.Len())), std::string("Golden/") + Case.Name + ".json", "LevelTextTests");
	}

	INSTANTIATE_TEST_SUITE_P(Fixtures, LevelModelGoldenTest, testing::ValuesIn(ModelCases),
		[](const testing::TestParamInfo<FModelCase>& Info) { return std::string(Info.param.Name); });
} // namespace
