#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

DECLARE_LOG_CATEGORY_EXTERN(VaroSystemSlate, All, All);

// The editor module: registers the Details-panel customizations of the spawners and of the role
// animation and building data with the property editor, and withdraws them again at shutdown.
class FVaroSystemSlate : public IModuleInterface
{
public:
	// IModuleInterface interface
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;
	// End of IModuleInterface interface
};
