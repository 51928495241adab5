// FModuleManager loads modules by name, starts them and shuts them down, and the IMPLEMENT_*_MODULE
// macros give a module library its entry point.
//
// Finding a module named Name, in this order:
//  1. a module registered in-process with RegisterStaticallyLinkedModule (FStaticallyLinkedModuleRegistrant);
//  2. the library lib<Name>.so if it is already loaded in the process (for instance linked into the
//     program);
//  3. lib<Name>.so in the folder of the running program, then in each folder given to
//     AddBinariesDirectory, in the order they were added.
// A library is entered through its exported extern "C" InitializeModule (looked up in that library
// itself, not in the libraries it depends on). Then the "processed loaded objects" callback runs,
// which lets the object system register the types the library queued while it loaded, and only then
// StartupModule.
//
// Unloading shuts a module down and deletes its object but never unmaps its library: type objects
// and other data created from the library's code stay valid, and loading the module again creates a
// new module object from the same library.
//
// The module manager is not thread-safe: use it from the main thread, as the engine requires.
#pragma once

#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "HAL/PlatformMisc.h"
#include "Logging/LogMacros.h"
#include "Misc/AssertionMacros.h"
#include "Modules/Boilerplate/ModuleBoilerplate.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogModuleManager, Log, All);

// Why LoadModuleWithFailureReason returned null.
enum class EModuleLoadResult
{
	Success,
	// No library lib<Name>.so in any searched folder.
	FileNotFound,
	// The library has no InitializeModule entry point.
	FileIncompatible,
	// The library exists but the dynamic loader refused it (missing symbol, wrong format, ...).
	CouldNotBeLoadedByOS,
	// InitializeModule returned no module object.
	FailedToInitialize
};

// A module that does nothing when it starts or stops.
class FDefaultModuleImpl : public IModuleInterface
{
};

// The same for a game module.
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	virtual bool IsGameModule() const override
	{
		return true;
	}
};

class CORE_API FModuleManager
{
public:
	// Creates the module object of a statically registered module.
	DECLARE_DELEGATE_RetVal(IModuleInterface*, FInitializeStaticallyLinkedModule);

	// Runs after a module's library is loaded and before its StartupModule (module name, whether
	// newly loaded objects may be processed now; always true on the host).
	DECLARE_EVENT_TwoParams(FModuleManager, ProcessLoadedObjectsEvent, FName, bool);

	static FModuleManager& Get();

	// Loads and starts the module if needed; null (with one warning) if it cannot be loaded.
	IModuleInterface* LoadModule(const FName InModuleName);

	IModuleInterface* LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason);

	// Loads the module; a module that cannot be loaded is a fatal error.
	IModuleInterface& LoadModuleChecked(const FName InModuleName);

	// The module object if the module is loaded, else null (never loads).
	IModuleInterface* GetModule(const FName InModuleName);

	bool IsModuleLoaded(const FName InModuleName) const;

	// Shuts the module down and deletes its object (the library stays mapped). False if the module
	// was not loaded.
	bool UnloadModule(const FName InModuleName, bool bIsShutdown = false);

	// Calls PreUnloadCallback on every loaded module, then unloads, newest first, every module that
	// supports automatic shutdown.
	void UnloadModulesAtShutdown();

	// Adds a folder to search for module libraries (after the program's own folder).
	void AddBinariesDirectory(const TCHAR* InDirectory, bool bIsGameDirectory);

	// Makes a module that is linked into the program loadable by name.
	void RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate);

	ProcessLoadedObjectsEvent& OnProcessLoadedObjectsCallback()
	{
		return ProcessLoadedObjectsCallback;
	}

	template <typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName InModuleName)
	{
		IModuleInterface& ModuleInterface = FModuleManager::Get().LoadModuleChecked(InModuleName);
		return static_cast<TModuleInterface&>(ModuleInterface);
	}

	template <typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(FModuleManager::Get().LoadModule(InModuleName));
	}

	template <typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName ModuleName)
	{
		FModuleManager& ModuleManager = FModuleManager::Get();
		checkf(ModuleManager.IsModuleLoaded(ModuleName), TEXT("Tried to get module interface for unloaded module: '%s'"),
			*ModuleName.ToString());
		return static_cast<TModuleInterface&>(*ModuleManager.GetModule(ModuleName));
	}

	template <typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName ModuleName)
	{
		FModuleManager& ModuleManager = FModuleManager::Get();
		if (!ModuleManager.IsModuleLoaded(ModuleName))
		{
			return nullptr;
		}
		return static_cast<TModuleInterface*>(ModuleManager.GetModule(ModuleName));
	}

	FModuleManager(const FModuleManager&) = delete;
	FModuleManager& operator=(const FModuleManager&) = delete;

private:
	struct FPrivate;

	FModuleManager();
	~FModuleManager();

	FPrivate* Private;
	ProcessLoadedObjectsEvent ProcessLoadedObjectsCallback;
};

// Registers a module linked into the program (rather than loaded from its own library) under a name,
// while the program's static objects are constructed:
//   static FStaticallyLinkedModuleRegistrant<FMyModule> MyModuleRegistrant(TEXT("MyModule"));
template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const TCHAR* InModuleName)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(
			FName(InModuleName), FModuleManager::FInitializeStaticallyLinkedModule::CreateStatic(&InitializeModule));
	}

private:
	static IModuleInterface* InitializeModule()
	{
		return new ModuleClass();
	}
};

#ifndef UE_TARGET_NAME
#error "UE_TARGET_NAME must name the build target (Core's build defines it)"
#endif

// The module library's entry point, and a symbol that names the module.
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)        \
	extern "C" DLLEXPORT IModuleInterface* InitializeModule() \
	{                                                        \
		return new ModuleImplClass();                        \
	}                                                        \
	extern "C" DLLEXPORT void IMPLEMENT_MODULE_##ModuleName() \
	{                                                        \
	}                                                        \
	PER_MODULE_BOILERPLATE

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// Records the build target's name (UE_TARGET_NAME) when the library is loaded.
#define IMPLEMENT_TARGET_NAME_REGISTRATION()                                                           \
	namespace                                                                                          \
	{                                                                                                  \
		struct FTargetNameRegistration                                                                 \
		{                                                                                              \
			FTargetNameRegistration()                                                                  \
			{                                                                                          \
				FPlatformMisc::SetUBTTargetName(TEXT(PREPROCESSOR_TO_STRING(UE_TARGET_NAME)));         \
			}                                                                                          \
		};                                                                                             \
		FTargetNameRegistration GTargetNameRegistration;                                               \
	}

// The project's primary game module. GameName is only used by monolithic builds.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	IMPLEMENT_TARGET_NAME_REGISTRATION()                                     \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName)
