/*
 * Defines one script class per formation kind on top of ASquareSpawn and keeps a count of the
 * previews each spawner was handed. GetSampleBlueprints holds the table of kinds and paths;
 * GetSampleBlueprintClass looks a class up there and has BuildSample make it if it is missing.
 * When a spawner runs PreviewSpawnRule, the override computes the transforms, stores them and
 * spawns a preview at each. PreviewSpawnLast raises SpawnedCount, which GetSpawnedCount reads
 * back.
 */
#include "Samples/SampleBlueprints.h"

#include "Samples/Formations.h"

#include "Host/ScriptClassBuilder.h"
#include "Queue/SquareSpawn.h"
#include "UObject/UnrealType.h"

namespace
{
	const TCHAR* const SpawnedCountName = TEXT("SpawnedCount");

	UBlueprintGeneratedClass* BuildSample(const FSampleBlueprint& Sample)
	{
		// The lambda below outlives this call, so it captures the kind by value instead of the
		// reference to Sample.
		const ESpawnType Kind = Sample.Kind;
		return FScriptClassBuilder(Sample.PackagePath, ASquareSpawn::StaticClass())
			.AddVariable<int32>(SpawnedCountName, 0)
			.Override(TEXT("PreviewSpawnRule"),
				[Kind](FScriptCall& Call) {
					ABaseSpawn* Spawner = Call.GetSelf<ABaseSpawn>();
					// The spawner's current transform is used on each run, so a moved spawner gets
					// new world transforms. The assignment replaces the previous ones.
					Spawner->RuntimeTransforms = ComputeFormationTransforms(
						Kind, Spawner->Square, Spawner->PreviewTransform, Spawner->GetActorTransform());
					// A copy: a layout rule may change the stored transforms while it spawns.
					const TArray<FTransform> Slots = Spawner->RuntimeTransforms;
					for (const FTransform& Slot : Slots)
					{
						Spawner->SpawnPreviewActor(Slot);
					}
				})
			.Override(TEXT("PreviewSpawnLast"),
				[](FScriptCall& Call) {
					UObject* Self = Call.GetSelf();
					// SpawnedCount exists only as a script variable, with no C++ member, so it is
					// found by name in the class and reached through its property. If it is not
					// found, nothing is counted.
					if (FIntProperty* Count = FindFProperty<FIntProperty>(Self->GetClass(), SpawnedCountName))
					{
						++*Count->ContainerPtrToValuePtr<int32>(Self);
					}
				})
			.Build();
	}
} // namespace

const TArray<FSampleBlueprint>& GetSampleBlueprints()
{
	// Initialised on the first call and kept for the rest of the run, so the returned reference
	// and the references to its entries stay valid.
	static const TArray<FSampleBlueprint> Samples = {
		{ESpawnType::E_Spawn_RandomSpawn, TEXT("/Game/Blueprints/BP_RandomFormation")},
		{ESpawnType::E_Spawn_Square, TEXT("/Game/Blueprints/BP_SquareFormation")},
		{ESpawnType::E_Spawm_Quadr, TEXT("/Game/Blueprints/BP_QuadFormation")},
		{ESpawnType::E_Spawn_Circular, TEXT("/Game/Blueprints/BP_CircleFormation")},
		{ESpawnType::E_Spawn_VSharp, TEXT("/Game/Blueprints/BP_VFormation")},
	};
	return Samples;
}

UBlueprintGeneratedClass* GetSampleBlueprintClass(ESpawnType Kind)
{
	for (const FSampleBlueprint& Sample : GetSampleBlueprints())
	{
		if (Sample.Kind == Kind)
		{
			// An existing class is reused, so repeated calls do not build another one under the
			// same path.
			if (UBlueprintGeneratedClass* Existing = FScriptClassBuilder::FindScriptClass(Sample.PackagePath))
			{
				return Existing;
			}
			return BuildSample(Sample);
		}
	}
	// The kind has no entry in the table.
	return nullptr;
}

void RegisterSampleBlueprints()
{
	for (const FSampleBlueprint& Sample : GetSampleBlueprints())
	{
		// The result is not needed; the call is made for its side effect of building a missing
		// class.
		GetSampleBlueprintClass(Sample.Kind);
	}
}

int32 GetSpawnedCount(const ABaseSpawn* Spawner)
{
	if (!Spawner)
	{
		return 0;
	}
	// The check is for the variable, not for a sample class: any spawner class with an int32
	// property of this name reports its value.
	const FIntProperty* Count = FindFProperty<FIntProperty>(Spawner->GetClass(), SpawnedCountName);
	return Count ? *Count->ContainerPtrToValuePtr<int32>(Spawner) : 0;
}
