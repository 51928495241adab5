/*
 * Builds each sample document by spawning at most one spawner into a fresh world and setting its
 * fields directly, with no level text involved. The warm-up then sends every sample through the
 * writer and back through the reader, drops both documents and collects. A fuzz target's start
 * runs these in a fixed order: object system, warm-up, baseline. A baseline taken earlier would
 * count objects that are kept from first use as leaks.
 */
#include "SampleLevels.h"

#include "FuzzSupport.h"

#include "Host/LevelText.h"

#include "Host/InMemoryAssets.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "GameplayTagContainer.h"
#include "Queue/BaseSpawn.h"
#include "Queue/SquareSpawn.h"
#include "UObject/UObjectGlobals.h"

namespace VaroFuzz
{
	namespace
	{
		FTransform SlotTransform(int32 Index)
		{
			// Slots fill rows of three, 100 units apart, each turned 15 degrees further than the
			// last. Index 4 gives yaw 60, X 100 * (4 % 3) = 100 and Y 100 * (4 / 3) = 100, as the
			// integer division yields the row.
			return FTransform(FRotator(0.f, 15.f * float(Index), 0.f), FVector(100.f * float(Index % 3), 100.f * float(Index / 3), 0.f));
		}

		void SpawnPreviews(ABaseSpawn* Spawner, int32 Count)
		{
			for (int32 Index = 0; Index < Count; ++Index)
			{
				Spawner->SpawnPreviewActor(SlotTransform(Index));
			}
		}
	} // namespace

	const TCHAR* GetSampleFileName(ESampleLevel Level)
	{
		// There is no default case, so a compiler that checks enum switches can point out a new
		// sample without a name. The return after the switch serves only values outside the enum.
		switch (Level)
		{
		case ESampleLevel::Empty:
			return TEXT("empty.t3d");
		case ESampleLevel::StaticMeshPreviews:
			return TEXT("static-mesh-previews.t3d");
		case ESampleLevel::SkeletalPreviews:
			return TEXT("skeletal-previews.t3d");
		case ESampleLevel::ActorClassPreviews:
			return TEXT("actor-class-previews.t3d");
		case ESampleLevel::RoleData:
			return TEXT("role-data.t3d");
		}
		return TEXT("unknown.t3d");
	}

	TUniquePtr<FLevelDocument> MakeSampleLevel(ESampleLevel Level)
	{
		TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty(FName(TEXT("FuzzSample")));
		// The document owns this world and destroys it with itself, so the pointer is good only
		// while Document lives.
		UWorld* World = Document->GetWorld();
		switch (Level)
		{
		case ESampleLevel::Empty:
			break;
		case ESampleLevel::StaticMeshPreviews:
		{
			ASquareSpawn* Spawner = World->SpawnActor<ASquareSpawn>(ASquareSpawn::StaticClass(), FTransform(FVector(0.f, 0.f, 50.f)));
			Spawner->PreviewType = EPreviewType::E_Preview_StaticMesh;
			Spawner->PreviewStaticMesh = CreateInMemoryAsset<UStaticMesh>(TEXT("/Game/Previews/SM_PreviewCube"));
			Spawner->SpawnContainer.AddTag(FGameplayTag::RequestGameplayTag(FName(TEXT("Spawn.Type.Square"))));
			// Three columns by one row match the three previews spawned below, whose slots 0 to 2
			// lie 100 units apart on X like SquareXInterval. The 120.5 puts a fraction into the
			// saved text.
			Spawner->Square.SquareX = 3;
			Spawner->Square.SquareXInterval = 100.f;
			Spawner->Square.SquareY = 1;
			Spawner->Square.SquareYInterval = 120.5f;
			SpawnPreviews(Spawner, 3);
			break;
		}
		case ESampleLevel::SkeletalPreviews:
		{
			ABaseSpawn* Spawner = World->SpawnActor<ABaseSpawn>(ABaseSpawn::StaticClass(), FTransform::Identity);
			Spawner->PreviewType = EPreviewType::E_Preview_SkeletalMesh;
			Spawner->PreviewSkeletalMesh = CreateInMemoryAsset<USkeletalMesh>(TEXT("/Game/Previews/SK_PreviewRole"));
			SpawnPreviews(Spawner, 2);
			break;
		}
		case ESampleLevel::ActorClassPreviews:
		{
			ABaseSpawn* Spawner = World->SpawnActor<ABaseSpawn>(ABaseSpawn::StaticClass(), FTransform(FVector(-200.f, 0.f, 0.f)));
			Spawner->PreviewType = EPreviewType::E_Preview_ActorClass;
			Spawner->PreviewActorClass = AStaticMeshActor::StaticClass();
			// Slots 4 and 5 differ from slots 0 and 1, which the previews take, so the stored
			// transforms cannot be mistaken for the previews' own.
			Spawner->RuntimeTransforms = { SlotTransform(4), SlotTransform(5) };
			SpawnPreviews(Spawner, 2);
			break;
		}
		case ESampleLevel::RoleData:
		{
			ABaseSpawn* Spawner = World->SpawnActor<ABaseSpawn>(ABaseSpawn::StaticClass(), FTransform::Identity);
			Spawner->RoleContainer.AddTag(FGameplayTag::RequestGameplayTag(FName(TEXT("Role.State.Idle"))));
			Spawner->RoleAttribute.RoleStateCpp = ERoleStateCpp::E_Role_Attack;
			Spawner->RoleAttribute.EvetnID = { 3, -1, 40 };
			Spawner->RoleAttribute.Hp = 75;
			Spawner->RoleAnimData.IsRandomWalk = true;
			Spawner->RoleAnimData.WalkSpeed = 1.25f;
			Spawner->RoleEventCpp = ERoleEventCpp::E_RoleEvent_Forward;
			Spawner->ForwardData.MoveDirection = 350.f;
			Spawner->PreviewIsBeginPlaySpawn = true;
			break;
		}
		}
		return Document;
	}

	void WarmUpLevelText()
	{
		for (const ESampleLevel Level : AllSampleLevels)
		{
			// Sample and Loaded both end with each pass of the loop, so no document is alive when
			// the collection below runs.
			const TUniquePtr<FLevelDocument> Sample = MakeSampleLevel(Level);
			TArray<FLevelTextMessage> Messages;
			const TUniquePtr<FLevelDocument> Loaded = FLevelTextReader::Read(FLevelTextWriter::Write(*Sample), GetSampleFileName(Level), Messages);
		}
		// Destroying a document only marks its objects; without this collection they would still
		// be counted in the baseline.
		CollectGarbage(RF_NoFlags);
	}

	void StartLevelFuzzing(FLiveObjects& LiveObjects)
	{
		InitializeObjectSystem();
		WarmUpLevelText();
		LiveObjects.Capture();
	}
} // namespace VaroFuzz
