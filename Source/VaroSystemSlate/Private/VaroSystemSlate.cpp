#include "VaroSystemSlate.h"

#include "Modules/ModuleManager.h"
#include "PropertyEditorModule.h"

#include "Queue/BaseSpawn.h"
#include "CustomSlate/BaseQueueSlate.h"
#if !VAROSYSTEMSLATE_REDUCED
#include "Data/BuildData.h"
#include "Data/RoleData.h"
#include "Queue/SquareSpawn.h"
#include "CustomSlate/BuildDataSlate.h"
#include "CustomSlate/RoleAnimSlate.h"
#include "CustomSlate/SquareSpawnSlate.h"
#endif

DEFINE_LOG_CATEGORY(VaroSystemSlate);

IMPLEMENT_MODULE(FVaroSystemSlate, VaroSystemSlate)

void FVaroSystemSlate::StartupModule()
{
	FPropertyEditorModule& PropertyEditor = FModuleManager::LoadModuleChecked<FPropertyEditorModule>("PropertyEditor");

#if !VAROSYSTEMSLATE_REDUCED
	PropertyEditor.RegisterCustomPropertyTypeLayout(FBuildDataCpp::StaticStruct()->GetFName(), FOnGetPropertyTypeCustomizationInstance::CreateStatic(&FBuildDataSlate::MakeInstance));
	PropertyEditor.RegisterCustomPropertyTypeLayout(FRoleAnimData::StaticStruct()->GetFName(), FOnGetPropertyTypeCustomizationInstance::CreateStatic(&FRoleAnimSlate::MakeInstance));
#endif
	PropertyEditor.RegisterCustomClassLayout(ABaseSpawn::StaticClass()->GetFName(), FOnGetDetailCustomizationInstance::CreateStatic(&FBaseQueueCppSlate::MakeInstance));
#if !VAROSYSTEMSLATE_REDUCED
	PropertyEditor.RegisterCustomClassLayout(ASquareSpawn::StaticClass()->GetFName(), FOnGetDetailCustomizationInstance::CreateStatic(&FSquareSpawnSlate::MakeInstance));
#endif

	PropertyEditor.NotifyCustomizationModuleChanged();
}

void FVaroSystemSlate::ShutdownModule()
{
	// The property editor may already be gone when the editor shuts down; then there is nothing to
	// withdraw from.
	if (!FModuleManager::Get().IsModuleLoaded("PropertyEditor"))
	{
		return;
	}
	FPropertyEditorModule& PropertyEditor = FModuleManager::GetModuleChecked<FPropertyEditorModule>("PropertyEditor");

	// Every layout registered at start-up is withdrawn: a layout left behind would call a factory
	// in this module's unloaded code the next time a panel opens.
#if !VAROSYSTEMSLATE_REDUCED
	PropertyEditor.UnregisterCustomPropertyTypeLayout(FBuildDataCpp::StaticStruct()->GetFName());
	PropertyEditor.UnregisterCustomPropertyTypeLayout(FRoleAnimData::StaticStruct()->GetFName());
#endif
	PropertyEditor.UnregisterCustomClassLayout(ABaseSpawn::StaticClass()->GetFName());
#if !VAROSYSTEMSLATE_REDUCED
	PropertyEditor.UnregisterCustomClassLayout(ASquareSpawn::StaticClass()->GetFName());
#endif

	PropertyEditor.NotifyCustomizationModuleChanged();
}
