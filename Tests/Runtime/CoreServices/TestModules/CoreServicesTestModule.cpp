// A module that logs each call the module manager makes (LogTemp, "<Module>: <Call>"), so a test can
// read the order of events from a log capture.
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"
#include "TestModules/CoreServicesTestModuleInterface.h"

class FCoreServicesTestModule : public ICoreServicesTestModule
{
public:
	FCoreServicesTestModule()
	{
		UE_LOG(LogTemp, Display, TEXT("CoreServicesTestModule: Construct"));
	}

	virtual ~FCoreServicesTestModule() override
	{
		UE_LOG(LogTemp, Display, TEXT("CoreServicesTestModule: Destruct"));
	}

	// IModuleInterface
	virtual void StartupModule() override
	{
		UE_LOG(LogTemp, Display, TEXT("CoreServicesTestModule: StartupModule"));
	}

	virtual void ShutdownModule() override
	{
		UE_LOG(LogTemp, Display, TEXT("CoreServicesTestModule: ShutdownModule"));
	}

	// ICoreServicesTestModule
	virtual const TCHAR* GetLibraryText() const override
	{
		return TEXT("text inside libCoreServicesTestModule");
	}
};

IMPLEMENT_MODULE(FCoreServicesTestModule, CoreServicesTestModule)

// Something for CoreServicesNotAModule to link against.
extern "C" DLLEXPORT int CoreServicesTestModuleMarker()
{
	return 42;
}
