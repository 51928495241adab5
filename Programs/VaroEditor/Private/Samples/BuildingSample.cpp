/*
 * Builds the sample building class on first request and afterwards returns the one already
 * registered under BuildingSamplePackagePath.
 */
#include "Samples/BuildingSample.h"

#include "Data/BuildData.h"
#include "Host/ScriptClassBuilder.h"
#include "GameFramework/Actor.h"

const TCHAR* const BuildingSamplePackagePath = TEXT("/Game/Blueprints/BP_Building");

UBlueprintGeneratedClass* GetBuildingSampleClass()
{
	// The lookup comes first so that repeated calls share one class instead of building a second
	// under the same path.
	if (UBlueprintGeneratedClass* Existing = FScriptClassBuilder::FindScriptClass(BuildingSamplePackagePath))
	{
		return Existing;
	}
	return FScriptClassBuilder(BuildingSamplePackagePath, AActor::StaticClass()).AddVariable<FBuildDataCpp>(TEXT("BuildData")).Build();
}
