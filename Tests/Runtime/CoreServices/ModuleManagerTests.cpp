/*
 * Drives the module manager through loading, unloading, failed loads and shutdown, and checks the
 * order of its calls by reading the log. Test modules and the fixture's hook write lines under
 * LogTemp; the capture collects them, and TakeEvents returns and clears them, so a comparison
 * covers only what happened since the last call. Some modules are linked into the program and
 * others come from shared libraries. The manager is shared by the whole process, so the fixture
 * unloads the modules a test recorded, though an unloaded library stays mapped.
 */
#include "Modules/ModuleManager.h"

#include "CoreGlobals.h"
#include "HAL/PlatformMisc.h"
#include "Host/OutputDeviceCapture.h"
#include "TestModules/CoreServicesTestModuleInterface.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace
{
	// Modules linked into this program, registered by name as a program's own modules are. Each
	// logs its calls the way the library test modules do.
	class FStaticTestModule : public IModuleInterface
	{
	public:
		explicit FStaticTestModule(const TCHAR* InName)
			: Name(InName)
		{
		}

		// IModuleInterface
		virtual void StartupModule() override
		{
			UE_LOG(LogTemp, Display, TEXT("%s: StartupModule"), Name);
		}
		virtual void PreUnloadCallback() override
		{
			UE_LOG(LogTemp, Display, TEXT("%s: PreUnloadCallback"), Name);
		}
		virtual void ShutdownModule() override
		{
			UE_LOG(LogTemp, Display, TEXT("%s: ShutdownModule"), Name);
		}

	private:
		// Only the pointer is kept, so the text must outlive the module; the derived classes pass
		// literals.
		const TCHAR* Name;
	};

	class FStaticFirstModule : public FStaticTestModule
	{
	public:
		// Takes no arguments because the registrant below is given just the type and the
		// registered name. The name passed here is used only for the log lines.
		FStaticFirstModule()
			: FStaticTestModule(TEXT("CoreServicesStaticFirst"))
		{
		}
	};

	class FStaticSecondModule : public FStaticTestModule
	{
	public:
		FStaticSecondModule()
			: FStaticTestModule(TEXT("CoreServicesStaticSecond"))
		{
		}
	};

	// Stays loaded at shutdown.
	class FStaticManualModule : public FStaticTestModule
	{
	public:
		FStaticManualModule()
			: FStaticTestModule(TEXT("CoreServicesStaticManual"))
		{
		}
		virtual bool SupportsAutomaticShutdown() override
		{
			// Shutdown then skips ShutdownModule for this module, although it still calls
			// PreUnloadCallback.
			return false;
		}
	};

	// Loads another module from its StartupModule, as an editor module loads "PropertyEditor".
	class FStaticOuterModule : public IModuleInterface
	{
	public:
		virtual void StartupModule() override
		{
			UE_LOG(LogTemp, Display, TEXT("CoreServicesStaticOuter: StartupModule begins"));
			// Loads while the manager is still inside this module's own load, so the manager must
			// allow nested calls. The inner module's log lines have to land between "begins" and
			// "ends".
			FStaticFirstModule& Inner = FModuleManager::LoadModuleChecked<FStaticFirstModule>(TEXT("CoreServicesStaticFirst"));
			(void)Inner;
			UE_LOG(LogTemp, Display, TEXT("CoreServicesStaticOuter: StartupModule ends"));
		}
	};

	// These objects are built before main runs, so the names are known to each test. Registering
	// does not load a module; that happens when it is first asked for.
	FStaticallyLinkedModuleRegistrant<FStaticFirstModule> GStaticFirstRegistrant(TEXT("CoreServicesStaticFirst"));
	FStaticallyLinkedModuleRegistrant<FStaticSecondModule> GStaticSecondRegistrant(TEXT("CoreServicesStaticSecond"));
	FStaticallyLinkedModuleRegistrant<FStaticManualModule> GStaticManualRegistrant(TEXT("CoreServicesStaticManual"));
	FStaticallyLinkedModuleRegistrant<FStaticOuterModule> GStaticOuterRegistrant(TEXT("CoreServicesStaticOuter"));

	std::string ProgramDirectory()
	{
		char Path[4096] = {};
		// readlink adds no terminator and returns -1 on failure. The returned length bounds the
		// string, and a failure gives an empty one.
		const ssize_t Length = readlink("/proc/self/exe", Path, sizeof(Path) - 1);
		std::string Result(Path, Length > 0 ? static_cast<size_t>(Length) : 0);
		// Cuts at the last slash, so "/a/b/program" becomes "/a/b". Without a slash the whole
		// string is returned.
		return Result.substr(0, Result.find_last_of('/'));
	}

	// Logs the object system's hook, and unloads whatever a test loaded.
	class ModuleManagerTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The handle is kept so that TearDown can remove the hook. Left in place, it would log
			// a second line for each load in the next test and break the exact event lists.
			CallbackHandle = FModuleManager::Get().OnProcessLoadedObjectsCallback().AddLambda([](FName ModuleName, bool bCanProcess) {
				UE_LOG(LogTemp, Display, TEXT("ProcessLoadedObjects: %s %s"), ModuleName.GetPlainNameCStr(), bCanProcess ? "true" : "false");
			});
		}

		void TearDown() override
		{
			FModuleManager::Get().OnProcessLoadedObjectsCallback().Remove(CallbackHandle);
			// Goes from the newest to the oldest, so a module is unloaded before those recorded
			// ahead of it. A name may appear twice or be unloaded already; UnloadModule then just
			// returns false.
			for (auto It = Touched.rbegin(); It != Touched.rend(); ++It)
			{
				FModuleManager::Get().UnloadModule(*It);
			}
		}

		IModuleInterface* Load(const TCHAR* ModuleName)
		{
			// Recorded before loading, so the name is cleaned up even if the test stops at a
			// failed assertion.
			Touched.push_back(FName(ModuleName));
			return FModuleManager::Get().LoadModule(FName(ModuleName));
		}

		// The LogTemp messages since the last call, in order (the test modules' calls and the hook).
		std::vector<std::string> TakeEvents()
		{
			std::vector<std::string> Events;
			const FName LogTempName(TEXT("LogTemp"));
			for (const FOutputDeviceCapture::FLine& Line : Capture.GetLines())
			{
				// Warnings from the manager have their own category and are left out here; tests
				// check those on the capture directly.
				if (Line.Category == LogTempName)
				{
					Events.push_back(*Line.Message);
				}
			}
			// Drops the lines of all categories, so a test that looks at warnings must do so
			// before calling TakeEvents.
			Capture.Clear();
			return Events;
		}

		FOutputDeviceCapture Capture;
		FDelegateHandle CallbackHandle;
		// Names in the order they were recorded. A test that loads a module without calling Load
		// has to add the name itself.
		std::vector<FName> Touched;
	};

	using FEvents = std::vector<std::string>;
}

TEST_F(ModuleManagerTest, LoadsALibraryByNameAndProcessesItsObjectsBeforeStartup)
{
	IModuleInterface* const Module = Load(TEXT("CoreServicesTestModule"));
	ASSERT_NE(Module, nullptr) << *Capture.ToString();
	// The object hook runs after construction and before StartupModule, so startup code can rely
	// on the module's objects having been processed.
	EXPECT_EQ(TakeEvents(), (FEvents{"CoreServicesTestModule: Construct", "ProcessLoadedObjects: CoreServicesTestModule true",
								"CoreServicesTestModule: StartupModule"}));
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("CoreServicesTestModule")));
	EXPECT_EQ(FModuleManager::Get().GetModule(TEXT("CoreServicesTestModule")), Module);
	EXPECT_EQ(FModuleManager::Get().LoadModule(TEXT("CoreServicesTestModule")), Module) << "a loaded module is not loaded again";
	EXPECT_FALSE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	// The second LoadModule call must log nothing: no new object, no hook and no second startup.
	EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ModuleManagerTest, UnloadShutsDownAndDeletesTheModuleButKeepsTheLibraryMapped)
{
	// The cast is unchecked, so it relies on this library's module really implementing the
	// interface.
	auto* const Module = static_cast<ICoreServicesTestModule*>(Load(TEXT("CoreServicesTestModule")));
	ASSERT_NE(Module, nullptr);
	// Taken while the module is alive and read again after the unload, to show that the library's
	// memory is still there.
	const TCHAR* const LibraryText = Module->GetLibraryText();
	// Discards the load events so that the next comparison holds only those of the unload.
	TakeEvents();

	EXPECT_TRUE(FModuleManager::Get().UnloadModule(TEXT("CoreServicesTestModule")));
	EXPECT_EQ(TakeEvents(), (FEvents{"CoreServicesTestModule: ShutdownModule", "CoreServicesTestModule: Destruct"}));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("CoreServicesTestModule")));
	EXPECT_EQ(FModuleManager::Get().GetModule(TEXT("CoreServicesTestModule")), nullptr);
	// A second unload finds nothing to do and reports false.
	EXPECT_FALSE(FModuleManager::Get().UnloadModule(TEXT("CoreServicesTestModule")));
	// Data that lives in the library is still readable.
	EXPECT_STREQ(LibraryText, "text inside libCoreServicesTestModule");

	// Loading again makes a new module object from the same library.
	ASSERT_NE(Load(TEXT("CoreServicesTestModule")), nullptr);
	EXPECT_EQ(TakeEvents(), (FEvents{"CoreServicesTestModule: Construct", "ProcessLoadedObjects: CoreServicesTestModule true",
								"CoreServicesTestModule: StartupModule"}));
}

TEST_F(ModuleManagerTest, PrimaryGameModuleIsAGameModuleAndRegistersTheTargetName)
{
	// RTLD_NOLOAD only asks whether the library is already mapped and does not load it. Libraries
	// stay mapped after unloading, so when the test is repeated in one process the target name is
	// already set and the check for an empty name must be skipped.
	const bool bWasMapped = dlopen("libCoreServicesTestGameModule.so", RTLD_NOW | RTLD_NOLOAD) != nullptr;
	if (!bWasMapped)
	{
		EXPECT_STREQ(FPlatformMisc::GetUBTTargetName(), "") << "nothing but the game module registers a target name";
	}
	IModuleInterface* const Module = Load(TEXT("CoreServicesTestGameModule"));
	ASSERT_NE(Module, nullptr) << *Capture.ToString();
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	EXPECT_STREQ(FPlatformMisc::GetUBTTargetName(), "VaroSystemEditor");
	// This module logs nothing of its own, so the hook's line is the only event.
	EXPECT_EQ(TakeEvents(), (FEvents{"ProcessLoadedObjects: CoreServicesTestGameModule true"}));
}

TEST_F(ModuleManagerTest, MissingModuleGivesNullAndOneWarningWithTheReason)
{
	// Starts as Success so that the check below proves the call has set it.
	EModuleLoadResult Result = EModuleLoadResult::Success;
	Touched.push_back(FName(TEXT("CoreServicesNoSuchModule")));
	EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(TEXT("CoreServicesNoSuchModule"), Result), nullptr);
	EXPECT_EQ(Result, EModuleLoadResult::FileNotFound);
	// One warning over all categories and one from LogModuleManager together mean that nothing
	// else warned.
	EXPECT_EQ(Capture.Count(ELogVerbosity::Warning), 1) << *Capture.ToString();
	EXPECT_EQ(Capture.Count(TEXT("LogModuleManager"), ELogVerbosity::Warning), 1);
	EXPECT_TRUE(Capture.Contains(TEXT("'CoreServicesNoSuchModule'"))) << *Capture.ToString();
	// The text after the file name is the dynamic linker's own reason, which the warning must pass
	// on.
	EXPECT_TRUE(Capture.Contains(TEXT("libCoreServicesNoSuchModule.so: cannot open shared object file: No such file or directory")))
		<< *Capture.ToString();
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("CoreServicesNoSuchModule")));
	EXPECT_TRUE(TakeEvents().empty()) << "the processed-objects callback runs only for loaded modules";
	EXPECT_EQ(FModuleManager::GetModulePtr<IModuleInterface>(TEXT("CoreServicesNoSuchModule")), nullptr);
	// The Ptr forms return null for a missing module, where the Checked forms end the process.
	EXPECT_EQ(FModuleManager::LoadModulePtr<IModuleInterface>(TEXT("CoreServicesNoSuchModule")), nullptr);
}

TEST_F(ModuleManagerTest, LibraryWithoutItsOwnEntryPointIsRefused)
{
	EModuleLoadResult Result = EModuleLoadResult::Success;
	Touched.push_back(FName(TEXT("CoreServicesNotAModule")));
	EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(TEXT("CoreServicesNotAModule"), Result), nullptr);
	// Differs from FileNotFound: the library exists and opens, but cannot serve as a module.
	EXPECT_EQ(Result, EModuleLoadResult::FileIncompatible);
	EXPECT_EQ(Capture.Count(TEXT("LogModuleManager"), ELogVerbosity::Warning), 1) << *Capture.ToString();
	EXPECT_TRUE(Capture.Contains(TEXT("'CoreServicesNotAModule'")));
	// A symbol lookup through a library handle also searches the libraries it depends on. A plain
	// lookup would therefore find the dependency's InitializeModule and start the wrong module.
	EXPECT_TRUE(Capture.Contains(TEXT("has no InitializeModule entry point"))) << *Capture.ToString();
	// The library it links against has an InitializeModule, which must not have been used.
	EXPECT_TRUE(TakeEvents().empty());
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("CoreServicesNotAModule")));
}

TEST_F(ModuleManagerTest, FindsModulesInAddedBinariesDirectories)
{
	// Built from the program's own location, so the test does not depend on the working directory.
	// The folder macro must be a string literal, since it is joined to the slashes around it.
	FModuleManager::Get().AddBinariesDirectory((ProgramDirectory() + "/" CORESERVICES_EXTRA_MODULE_FOLDER "/").c_str(), false);
	IModuleInterface* const Module = Load(TEXT("CoreServicesExtraModule"));
	ASSERT_NE(Module, nullptr) << *Capture.ToString();
	EXPECT_FALSE(Module->IsGameModule());
	// Looking in directories that lack the library must not warn when another one has it.
	EXPECT_EQ(Capture.Count(ELogVerbosity::Warning), 0);
}

TEST_F(ModuleManagerTest, FindsALibraryThatIsAlreadyLinkedIntoTheProgram)
{
	// This program links SlateCore, which declares itself with IMPLEMENT_MODULE.
	IModuleInterface* const Module = Load(TEXT("SlateCore"));
	ASSERT_NE(Module, nullptr) << *Capture.ToString();
	EXPECT_FALSE(Module->IsGameModule());
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("SlateCore")));
}

TEST_F(ModuleManagerTest, ModuleLoadedFromAnotherModulesStartupIsReadyFirst)
{
	ASSERT_NE(Load(TEXT("CoreServicesStaticOuter")), nullptr);
	// Loaded indirectly, so it is recorded by hand. Being added after the outer module, it is
	// unloaded before it.
	Touched.push_back(FName(TEXT("CoreServicesStaticFirst")));
	// The inner module goes through its hook and startup completely before the outer startup
	// continues, so the outer module can use it at once.
	EXPECT_EQ(TakeEvents(), (FEvents{"ProcessLoadedObjects: CoreServicesStaticOuter true", "CoreServicesStaticOuter: StartupModule begins",
								"ProcessLoadedObjects: CoreServicesStaticFirst true", "CoreServicesStaticFirst: StartupModule",
								"CoreServicesStaticOuter: StartupModule ends"}));
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("CoreServicesStaticOuter")));
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("CoreServicesStaticFirst")));
	EXPECT_EQ(&FModuleManager::GetModuleChecked<FStaticFirstModule>(TEXT("CoreServicesStaticFirst")),
		FModuleManager::Get().GetModule(TEXT("CoreServicesStaticFirst")));
}

TEST_F(ModuleManagerTest, ShutdownCallsPreUnloadOnAllThenUnloadsNewestFirst)
{
	ASSERT_NE(Load(TEXT("CoreServicesStaticFirst")), nullptr);
	ASSERT_NE(Load(TEXT("CoreServicesStaticSecond")), nullptr);
	ASSERT_NE(Load(TEXT("CoreServicesStaticManual")), nullptr);
	// Discards the load events, leaving the shutdown sequence to be compared alone.
	TakeEvents();

	FModuleManager::Get().UnloadModulesAtShutdown();
	// Shutdown makes two passes, each from the newest module to the oldest. The first calls
	// PreUnloadCallback on all three while they are still loaded; the second calls ShutdownModule
	// on those that support automatic shutdown. A module can thus still reach the others during
	// its PreUnloadCallback.
	EXPECT_EQ(TakeEvents(), (FEvents{"CoreServicesStaticManual: PreUnloadCallback", "CoreServicesStaticSecond: PreUnloadCallback",
								"CoreServicesStaticFirst: PreUnloadCallback", "CoreServicesStaticSecond: ShutdownModule",
								"CoreServicesStaticFirst: ShutdownModule"}));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("CoreServicesStaticFirst")));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("CoreServicesStaticSecond")));
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("CoreServicesStaticManual"))) << "it does not support automatic shutdown";
}

// No capture here: the fatal message must reach standard error for the death test to see it.
TEST(ModuleManagerDeathTest, CheckedAccessToAMissingModuleIsFatal)
{
	// In this style the child process runs the test program afresh instead of continuing from a
	// fork, which matters once other threads may exist.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(FModuleManager::LoadModuleChecked<IModuleInterface>(TEXT("CoreServicesNoSuchModule")),
		"Unable to load module 'CoreServicesNoSuchModule'");
	// This module is registered but has not been loaded. GetModuleChecked does not load on demand,
	// so the call is fatal with a message different from the one for a missing module.
	EXPECT_DEATH(FModuleManager::GetModuleChecked<IModuleInterface>(TEXT("CoreServicesStaticSecond")),
		"Tried to get module interface for unloaded module: 'CoreServicesStaticSecond'");
}
