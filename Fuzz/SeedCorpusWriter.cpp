// varo-fuzz-seeds <corpus-folder>: writes the seed corpus of the fuzz targets from the levels and
// values our own writer produces, so the seeds follow the format when it changes:
//   LevelReaderFuzzer/<sample>.t3d, RoundTripFuzzer/<sample>.t3d   the sample levels
//   ValueImportFuzzer/<target>.txt                                 target byte, then a value's text
//                                                                  as a level line writes it
// The engine's own sample levels are copied into the level folders by hand.
#include "SampleLevels.h"
#include "ValueTargets.h"
#include "FuzzSupport.h"

#include "Host/LevelText.h"

#include "Data/BuildData.h"
#include "Host/InMemoryAssets.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "GameplayTagContainer.h"
#include "Misc/FileHelper.h"
#include "Queue/BaseSpawn.h"
#include "UObject/UnrealType.h"

#include <cstdio>

namespace
{
	bool SaveText(const FString& Folder, const TCHAR* Name, const FString& Text)
	{
		const FString Path = Folder + TEXT("/") + Name;
		if (!FFileHelper::SaveStringToFile(Text, *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM))
		{
			std::fprintf(stderr, "varo-fuzz-seeds: cannot write %s\n", *Path);
			return false;
		}
		return true;
	}

	bool WriteLevelSeeds(const FString& CorpusFolder)
	{
		for (const VaroFuzz::ESampleLevel Level : VaroFuzz::AllSampleLevels)
		{
			const TUniquePtr<FLevelDocument> Document = VaroFuzz::MakeSampleLevel(Level);
			const FString Text = FLevelTextWriter::Write(*Document);
			for (const TCHAR* Target : {TEXT("LevelReaderFuzzer"), TEXT("RoundTripFuzzer")})
			{
				if (!SaveText(CorpusFolder + TEXT("/") + Target, VaroFuzz::GetSampleFileName(Level), Text))
				{
					return false;
				}
			}
		}
		return true;
	}

	// A spawner whose every fuzzed property holds something other than its default, made as the
	// value fuzzer makes its own (same world, same previews).
	ABaseSpawn* MakeValueSource()
	{
		UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false, FName(TEXT("ValueFuzzWorld")));
		ABaseSpawn* Spawner = World->SpawnActor<ABaseSpawn>(ABaseSpawn::StaticClass(), FTransform::Identity);
		Spawner->PreviewStaticMesh = CreateInMemoryAsset<UStaticMesh>(TEXT("/Game/Previews/SM_PreviewCube"));
		Spawner->SpawnPreviewActor(FTransform(FVector(100.f, 0.f, 0.f)));
		Spawner->SpawnPreviewActor(FTransform(FVector(200.f, 0.f, 0.f)));
		Spawner->PreviewType = EPreviewType::E_Preview_SkeletalMesh;
		Spawner->PreviewActorClass = AStaticMeshActor::StaticClass();
		Spawner->PreviewTransform = FTransform(FRotator(10.f, 20.f, 30.f), FVector(1.f, 2.f, 3.f), FVector(2.f, 2.f, 2.f));
		Spawner->PreviewIsBeginPlaySpawn = true;
		Spawner->SpawnContainer.AddTag(FGameplayTag::RequestGameplayTag(FName(TEXT("Spawn.Type.Square"))));
		Spawner->SpawnContainer.AddTag(FGameplayTag::RequestGameplayTag(FName(TEXT("Spawn.Type.Circle"))));
		Spawner->Square.SquareX = 4;
		Spawner->Square.SquareXInterval = 150.f;
		Spawner->Square.SquareY = 2;
		Spawner->Square.SquareYInterval = 75.25f;
		Spawner->RuntimeTransforms = { FTransform(FVector(5.f, 6.f, 7.f)), FTransform(FRotator(0.f, 90.f, 0.f), FVector::ZeroVector) };
		Spawner->RoleAttribute.RoleStateCpp = ERoleStateCpp::E_Role_Hit;
		Spawner->RoleAttribute.EvetnID = { 1, 2, 3 };
		Spawner->RoleAttribute.Hp = 10;
		Spawner->RoleAnimData.IsRandomRun = true;
		Spawner->RoleAnimData.MaxRunSpeed = 2.5f;
		Spawner->RoleEventCpp = ERoleEventCpp::E_RoleEvent_SplineMove;
		Spawner->SplineMoveData.SplineMoveSpeed = 12.5f;
		return Spawner;
	}

	bool WriteValueSeeds(const FString& CorpusFolder)
	{
		ABaseSpawn* Spawner = MakeValueSource();
		FBuildDataCpp BuildData;
		BuildData.BuildType = EBuildType::E_Build_Diffusion;
		BuildData.Diffusion = EBuildDiffusion::E_Build_Outside;
		BuildData.BuildNormaData.Delay = 0.5f;
		BuildData.BuildNormaData.IsRandom = true;
		BuildData.BuildNormaData.MaxTransform = FTransform(FVector(10.f, 0.f, 0.f));

		const std::vector<VaroFuzz::FValueTarget>& Targets = VaroFuzz::GetValueTargets();
		for (size_t Index = 0; Index < Targets.size(); ++Index)
		{
			const FProperty* Property = Targets[Index].Property;
			const void* Value = Targets[Index].bOnSpawner ? Property->ContainerPtrToValuePtr<void>(Spawner) : static_cast<const void*>(&BuildData);
			FString Text;
			Property->ExportTextItem(Text, Value, nullptr, Spawner, VaroFuzz::LevelLinePortFlags);

			TArray<uint8> Bytes;
			Bytes.Add(uint8(Index) | VaroFuzz::LevelLineBit);
			Bytes.Append(reinterpret_cast<const uint8*>(*Text), Text.Len());
			const FString Path = CorpusFolder + TEXT("/ValueImportFuzzer/") + Targets[Index].Label + TEXT(".txt");
			if (!FFileHelper::SaveArrayToFile(Bytes, *Path))
			{
				std::fprintf(stderr, "varo-fuzz-seeds: cannot write %s\n", *Path);
				return false;
			}
		}
		return true;
	}
} // namespace

int main(int ArgC, char** ArgV)
{
	if (ArgC != 2)
	{
		std::fprintf(stderr, "usage: varo-fuzz-seeds <corpus-folder>\n");
		return 2;
	}
	VaroFuzz::InitializeObjectSystem();
	const FString CorpusFolder(ArgV[1]);
	// The values first: their spawner's world and previews then get the names the value fuzzer's
	// own set-up gives them, so the saved references resolve there.
	return WriteValueSeeds(CorpusFolder) && WriteLevelSeeds(CorpusFolder) ? 0 : 1;
}
