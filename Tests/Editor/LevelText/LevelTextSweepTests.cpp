// Damaged level files: a saved level cut short at every byte, and a small level with each byte
// flipped in turn (XOR 0x20 swaps the case of letters and turns spaces into control characters,
// XOR 0xFF makes bytes that are not UTF-8). Every read gives either a document that saves again or
// an error anchored in the text, never a crash, and leaves no object of the attempt alive.
#include "Host/LevelText.h"

#include "Host/InMemoryAssets.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Misc/FileHelper.h"
#include "Host/OutputDeviceCapture.h"
#include "Queue/SquareSpawn.h"
#include "Host/CodeGen.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
	const TCHAR* const SweepFileName = TEXT("sweep.t3d");

	enum class ESweepLevel : uint8
	{
		Spawner, // our writer's save of a square spawner with three static mesh previews
		Engine,  // a level the engine's editor exported (Fixtures/)
	};

	enum class ESweep : uint8
	{
		Prefixes,  // every length from 0 to the whole file
		FlipBytes, // each byte XOR Mask, one at a time
	};

	struct FSweepCase
	{
		const char* Name;
		ESweepLevel Level;
		ESweep Sweep;
		uint8 Mask;
	};

	void PrintTo(const FSweepCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	std::string ToStd(const FString& Text)
	{
		return std::string(Text.ToView());
	}

	std::string SaveSpawnerLevel()
	{
		TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty(FName(TEXT("SweepSample")));
		ASquareSpawn* Spawner = Document->GetWorld()->SpawnActor<ASquareSpawn>(ASquareSpawn::StaticClass(), FTransform(FVector(0.f, 0.f, 50.f)));
		Spawner->PreviewType = EPreviewType::E_Preview_StaticMesh;
		Spawner->PreviewStaticMesh = CreateInMemoryAsset<UStaticMesh>(TEXT("/Game/Tests/SM_SweepCube"));
		Spawner->Square.SquareX = 3;
		Spawner->Square.SquareXInterval = 100.f;
		for (int32 Index = 0; Index < 3; ++Index)
		{
			Spawner->SpawnPreviewActor(FTransform(FRotator(0.f, 30.f * float(Index), 0.f), FVector(100.f * float(Index), 0.f, 0.f)));
		}
		return ToStd(FLevelTextWriter::Write(*Document));
	}

	// Lines as a reader counts them: "\r\n", "\n" and a lone "\r" each end one.
	int32 CountLines(const std::string& Bytes)
	{
		int32 Lines = 1;
		for (size_t Index = 0; Index < Bytes.size(); ++Index)
		{
			const bool bCarriageReturnAlone = Bytes[Index] == '\r' && (Index + 1 == Bytes.size() || Bytes[Index + 1] != '\n');
			Lines += (Bytes[Index] == '\n' || bCarriageReturnAlone) ? 1 : 0;
		}
		return Lines;
	}

	std::string LoadEngineLevel()
	{
		TArray<uint8> Bytes;
		if (!FFileHelper::LoadFileToArray(Bytes, TEXT("Fixtures/door-frame-and-door-blueprint.t3d")))
		{
			return std::string();
		}
		return std::string(reinterpret_cast<const char*>(Bytes.GetData()), size_t(Bytes.Num()));
	}

	class LevelTextSweepTest : public ::testing::TestWithParam<FSweepCase>
	{
	protected:
		static void SetUpTestSuite()
		{
			ProcessNewlyLoadedUObjects();
			SpawnerLevel = SaveSpawnerLevel();
			EngineLevel = LoadEngineLevel();
			CollectGarbage(RF_NoFlags);
		}

		void SetUp() override
		{
			CollectGarbage(RF_NoFlags);
			BaselineObjects = FUObjectArray::Get().GetObjectCount();
		}

		// Reads Bytes as the file loader would; what went wrong, or nothing.
		std::optional<std::string> ReadDamaged(const std::string& Bytes)
		{
			FString Text;
			FFileHelper::BufferToString(Text, reinterpret_cast<const uint8*>(Bytes.data()), int32(Bytes.size()));
			const int32 NumLines = CountLines(Bytes);

			TArray<FLevelTextMessage> Messages;
			TUniquePtr<FLevelDocument> Document = FLevelTextReader::Read(Text, SweepFileName, Messages);
			std::optional<std::string> Problem;
			const FLevelTextMessage* FirstError =
				Messages.FindByPredicate([](const FLevelTextMessage& Message) { return Message.IsError(); });
			if (Document)
			{
				if (FirstError)
				{
					Problem = "a document with an error: " + ToStd(FirstError->ToString());
				}
				else if (!FLevelTextWriter::Write(*Document).StartsWith(TEXT("Begin Map")))
				{
					Problem = "the document does not save as a map";
				}
			}
			else if (!FirstError)
			{
				Problem = "no document and no error";
			}
			else
			{
				for (const FLevelTextMessage& Message : Messages)
				{
					if (Message.File != SweepFileName || Message.Line < 1 || Message.Line > NumLines || Message.Column < 1)
					{
						Problem = "a message outside the text (" + std::to_string(NumLines) + " lines): " + ToStd(Message.ToString());
						break;
					}
				}
			}
			Document.Reset();
			CollectGarbage(RF_NoFlags);
			const int32 LiveObjects = FUObjectArray::Get().GetObjectCount();
			if (!Problem && LiveObjects != BaselineObjects)
			{
				Problem = std::to_string(LiveObjects - BaselineObjects) + " objects more than before the read";
			}
			Log.Clear();
			return Problem;
		}

		// Runs every damaged variant; reports the first few failures with the offset that made them.
		void Sweep(const std::string& Level, const std::function<std::string(size_t)>& Damage, size_t NumVariants)
		{
			std::vector<std::string> Failures;
			for (size_t Offset = 0; Offset < NumVariants; ++Offset)
			{
				if (std::optional<std::string> Problem = ReadDamaged(Damage(Offset)))
				{
					Failures.push_back("at byte " + std::to_string(Offset) + ": " + *Problem);
				}
			}
			EXPECT_TRUE(Failures.empty()) << Failures.size() << " of " << NumVariants << " variants failed, the first:\n"
										  << Failures.front() << (Failures.size() > 1 ? "\n" + Failures[1] : std::string())
										  << "\nof the level:\n"
										  << Level;
		}

		static std::string SpawnerLevel;
		static std::string EngineLevel;
		int32 BaselineObjects = 0;
		// Damaged files make the reader and the property import warn; none of that is under test.
		FOutputDeviceCapture Log;
	};

	std::string LevelTextSweepTest::SpawnerLevel;
	std::string LevelTextSweepTest::EngineLevel;
} // namespace

TEST_P(LevelTextSweepTest, EveryVariantReadsOrFailsCleanly)
{
	const FSweepCase& Case = GetParam();
	const std::string& Level = Case.Level == ESweepLevel::Spawner ? SpawnerLevel : EngineLevel;
	ASSERT_GT(Level.size(), 100u) << "the sample level is missing";
	// The undamaged level itself must load: otherwise every variant failing would pass unseen.
	ASSERT_EQ(ReadDamaged(Level), std::nullopt);

	if (Case.Sweep == ESweep::Prefixes)
	{
		Sweep(Level, [&Level](size_t Length) { return Level.substr(0, Length); }, Level.size());
	}
	else
	{
		const uint8 Mask = Case.Mask;
		Sweep(Level,
			[&Level, Mask](size_t Offset) {
				std::string Damaged = Level;
				Damaged[Offset] = char(uint8(Damaged[Offset]) ^ Mask);
				return Damaged;
			},
			Level.size());
	}
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTextSweepTest,
	::testing::Values(FSweepCase{ "SpawnerPrefixes", ESweepLevel::Spawner, ESweep::Prefixes, 0 },
		FSweepCase{ "SpawnerCaseFlips", ESweepLevel::Spawner, ESweep::FlipBytes, 0x20 },
		FSweepCase{ "SpawnerInvertedBytes", ESweepLevel::Spawner, ESweep::FlipBytes, 0xFF },
		FSweepCase{ "EnginePrefixes", ESweepLevel::Engine, ESweep::Prefixes, 0 },
		FSweepCase{ "EngineInvertedBytes", ESweepLevel::Engine, ESweep::FlipBytes, 0xFF }),
	[](const ::testing::TestParamInfo<FSweepCase>& Info) { return std::string(Info.param.Name); });
