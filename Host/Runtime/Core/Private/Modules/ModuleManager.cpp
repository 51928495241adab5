#include "Modules/ModuleManager.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

DEFINE_LOG_CATEGORY(LogModuleManager);

namespace
{
	using FInitializeModuleFunctionPtr = IModuleInterface* (*)();

	std::string LibraryFileName(const FName& ModuleName)
	{
		return std::string("lib") + *ModuleName.ToString() + ".so";
	}

	std::string DlErrorText()
	{
		const char* const Error = dlerror();
		return Error ? Error : "unknown error";
	}

	// The folder of the running program (readlink of /proc/self/exe).
	std::string ExecutableDirectory()
	{
		std::string Path(4096, '\0');
		const ssize_t Length = readlink("/proc/self/exe", Path.data(), Path.size());
		if (Length <= 0 || static_cast<size_t>(Length) >= Path.size())
		{
			return std::string();
		}
		Path.resize(static_cast<size_t>(Length));
		const size_t Slash = Path.find_last_of('/');
		return Slash == std::string::npos ? std::string() : Path.substr(0, Slash);
	}

	// The library's own InitializeModule. dlsym also searches the libraries a library depends on, so
	// a library without an entry point of its own could otherwise answer with another module's.
	FInitializeModuleFunctionPtr FindInitializeModule(void* Handle, std::string& OutError)
	{
		dlerror();
		void* const Symbol = dlsym(Handle, "InitializeModule");
		if (Symbol == nullptr)
		{
			OutError = DlErrorText();
			return nullptr;
		}

		link_map* LibraryMap = nullptr;
		link_map* SymbolMap = nullptr;
		Dl_info SymbolInfo;
		if (dlinfo(Handle, RTLD_DI_LINKMAP, &LibraryMap) != 0
			|| dladdr1(Symbol, &SymbolInfo, reinterpret_cast<void**>(&SymbolMap), RTLD_DL_LINKMAP) == 0)
		{
			OutError = DlErrorText();
			return nullptr;
		}
		if (LibraryMap != SymbolMap)
		{
			OutError = std::string("the library does not define InitializeModule itself (the symbol found is in ")
				+ (SymbolInfo.dli_fname ? SymbolInfo.dli_fname : "another library") + ")";
			return nullptr;
		}
		return reinterpret_cast<FInitializeModuleFunctionPtr>(Symbol);
	}
}

struct FModuleManager::FPrivate
{
	struct FModuleInfo
	{
		FName Name;
		// Full path of the module's library (empty for a statically linked module).
		std::string FileName;
		// Kept open for the life of the process (see the header).
		void* Handle = nullptr;
		std::unique_ptr<IModuleInterface> Module;
		// True once StartupModule has returned, until the module is unloaded.
		bool bIsReady = false;
		int32 LoadOrder = 0;
	};

	struct FStaticModule
	{
		FName Name;
		FInitializeStaticallyLinkedModule Initializer;
	};

	FModuleInfo* FindModule(const FName& Name) const
	{
		for (const std::unique_ptr<FModuleInfo>& Info : Modules)
		{
			if (Info->Name == Name)
			{
				return Info.get();
			}
		}
		return nullptr;
	}

	FModuleInfo& FindOrAddModule(const FName& Name)
	{
		if (FModuleInfo* const Existing = FindModule(Name))
		{
			return *Existing;
		}
		Modules.push_back(std::make_unique<FModuleInfo>());
		Modules.back()->Name = Name;
		return *Modules.back();
	}

	const FStaticModule* FindStaticModule(const FName& Name) const
	{
		for (const FStaticModule& Static : StaticModules)
		{
			if (Static.Name == Name)
			{
				return &Static;
			}
		}
		return nullptr;
	}

	std::vector<std::string> SearchDirectories() const
	{
		std::vector<std::string> Directories;
		const std::string ProgramDirectory = ExecutableDirectory();
		if (!ProgramDirectory.empty())
		{
			Directories.push_back(ProgramDirectory);
		}
		for (const std::string& Directory : BinariesDirectories)
		{
			if (std::find(Directories.begin(), Directories.end(), Directory) == Directories.end())
			{
				Directories.push_back(Directory);
			}
		}
		return Directories;
	}

	// Opens lib<Name>.so: already loaded in the process, else from the search folders. On failure
	// returns null with the reason and the loader's message.
	void* OpenLibrary(const FName& Name, std::string& OutFileName, EModuleLoadResult& OutResult, std::string& OutError) const
	{
		const std::string FileName = LibraryFileName(Name);

		dlerror();
		if (void* const Loaded = dlopen(FileName.c_str(), RTLD_NOW | RTLD_NOLOAD))
		{
			OutFileName = FileName;
			return Loaded;
		}

		std::string FirstError;
		std::string Searched;
		for (const std::string& Directory : SearchDirectories())
		{
			const std::string Path = Directory + "/" + FileName;
			Searched += (Searched.empty() ? "" : ", ") + Directory;
			dlerror();
			if (void* const Handle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL))
			{
				OutFileName = Path;
				return Handle;
			}
			const std::string Error = DlErrorText();
			if (access(Path.c_str(), F_OK) == 0)
			{
				// The file is there but the loader refused it: that is the answer.
				OutResult = EModuleLoadResult::CouldNotBeLoadedByOS;
				OutError = "'" + Path + "' could not be loaded: " + Error;
				return nullptr;
			}
			if (FirstError.empty())
			{
				FirstError = Error;
			}
		}
		OutResult = EModuleLoadResult::FileNotFound;
		OutError = "'" + FileName + "' was not found (searched: " + (Searched.empty() ? std::string("nothing") : Searched)
			+ ")" + (FirstError.empty() ? std::string() : ": " + FirstError);
		return nullptr;
	}

	std::vector<std::unique_ptr<FModuleInfo>> Modules;
	std::vector<FStaticModule> StaticModules;
	std::vector<std::string> BinariesDirectories;
	int32 NextLoadOrder = 1;
};

FModuleManager& FModuleManager::Get()
{
	// Never destroyed: module objects live in libraries whose static objects may already be gone
	// when the process exits, so they are only deleted by an explicit unload.
	static FModuleManager* const Singleton = new FModuleManager();
	return *Singleton;
}

FModuleManager::FModuleManager()
	: Private(new FPrivate())
{
}

FModuleManager::~FModuleManager()
{
	delete Private;
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	EModuleLoadResult FailureReason;
	return LoadModuleWithFailureReason(InModuleName, FailureReason);
}

IModuleInterface* FModuleManager::LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason)
{
	OutFailureReason = EModuleLoadResult::Success;

	FPrivate::FModuleInfo* const Existing = Private->FindModule(InModuleName);
	if (Existing && Existing->Module)
	{
		// Loaded, or starting up (a module that loads itself again from StartupModule gets itself).
		return Existing->Module.get();
	}

	std::unique_ptr<IModuleInterface> NewModule;
	std::string FileName;
	void* Handle = Existing ? Existing->Handle : nullptr;

	if (const FPrivate::FStaticModule* const Static = Private->FindStaticModule(InModuleName))
	{
		NewModule.reset(Static->Initializer.IsBound() ? Static->Initializer.Execute() : nullptr);
	}
	else
	{
		std::string Error;
		if (Handle == nullptr)
		{
			Handle = Private->OpenLibrary(InModuleName, FileName, OutFailureReason, Error);
			if (Handle == nullptr)
			{
				UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Unable to load module '%s': %s"), *InModuleName.ToString(),
					Error.c_str());
				return nullptr;
			}
			// Remember the library even if it turns out to be no module: it stays mapped.
			FPrivate::FModuleInfo& Info = Private->FindOrAddModule(InModuleName);
			Info.Handle = Handle;
			Info.FileName = FileName;
		}
		else
		{
			FileName = Existing->FileName;
		}

		const FInitializeModuleFunctionPtr InitializeModule = FindInitializeModule(Handle, Error);
		if (InitializeModule == nullptr)
		{
			OutFailureReason = EModuleLoadResult::FileIncompatible;
			UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Unable to load module '%s': '%s' has no InitializeModule entry point: %s"),
				*InModuleName.ToString(), FileName.c_str(), Error.c_str());
			return nullptr;
		}
		NewModule.reset(InitializeModule());
	}

	if (!NewModule)
	{
		OutFailureReason = EModuleLoadResult::FailedToInitialize;
		UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Unable to load module '%s': its initializer returned no module object"),
			*InModuleName.ToString());
		return nullptr;
	}

	FPrivate::FModuleInfo& Info = Private->FindOrAddModule(InModuleName);
	Info.Module = std::move(NewModule);
	Info.bIsReady = false;
	Info.LoadOrder = Private->NextLoadOrder++;
	IModuleInterface* const Module = Info.Module.get();

	// Types the library queued while it loaded are registered before the module starts.
	ProcessLoadedObjectsCallback.Broadcast(InModuleName, true);

	Module->StartupModule();

	// Entries are never moved (StartupModule may have added others), so Info is still valid.
	Info.bIsReady = true;
	return Module;
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* const Module = LoadModule(InModuleName);
	if (Module == nullptr)
	{
		UE_LOG(LogModuleManager, Fatal, TEXT("ModuleManager: Unable to load module '%s' (see the warning above)"),
			*InModuleName.ToString());
	}
	return *Module;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName)
{
	FPrivate::FModuleInfo* const Info = Private->FindModule(InModuleName);
	return Info ? Info->Module.get() : nullptr;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	const FPrivate::FModuleInfo* const Info = Private->FindModule(InModuleName);
	return Info && Info->Module && Info->bIsReady;
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool bIsShutdown)
{
	(void)bIsShutdown; // libraries are never unmapped, at shutdown or otherwise
	FPrivate::FModuleInfo* const Info = Private->FindModule(InModuleName);
	if (Info == nullptr || !Info->Module)
	{
		return false;
	}

	Info->bIsReady = false;
	Info->Module->ShutdownModule();
	Info->Module.reset();
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	struct FLoaded
	{
		FName Name;
		int32 LoadOrder;
	};
	std::vector<FLoaded> Loaded;
	for (const std::unique_ptr<FPrivate::FModuleInfo>& Info : Private->Modules)
	{
		if (Info->Module)
		{
			Loaded.push_back({Info->Name, Info->LoadOrder});
		}
	}
	std::sort(Loaded.begin(), Loaded.end(), [](const FLoaded& A, const FLoaded& B) { return A.LoadOrder > B.LoadOrder; });

	for (const FLoaded& Entry : Loaded)
	{
		if (IModuleInterface* const Module = GetModule(Entry.Name))
		{
			Module->PreUnloadCallback();
		}
	}
	for (const FLoaded& Entry : Loaded)
	{
		IModuleInterface* const Module = GetModule(Entry.Name);
		if (Module && Module->SupportsAutomaticShutdown())
		{
			UnloadModule(Entry.Name, true);
		}
	}
}

void FModuleManager::AddBinariesDirectory(const TCHAR* InDirectory, bool bIsGameDirectory)
{
	(void)bIsGameDirectory; // game and engine folders are searched alike
	if (InDirectory == nullptr || *InDirectory == 0)
	{
		return;
	}
	std::string Directory(InDirectory);
	while (Directory.size() > 1 && Directory.back() == '/')
	{
		Directory.pop_back();
	}
	std::vector<std::string>& Directories = Private->BinariesDirectories;
	if (std::find(Directories.begin(), Directories.end(), Directory) == Directories.end())
	{
		Directories.push_back(Directory);
	}
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate)
{
	for (FPrivate::FStaticModule& Static : Private->StaticModules)
	{
		if (Static.Name == InModuleName)
		{
			Static.Initializer = InInitializerDelegate;
			return;
		}
	}
	Private->StaticModules.push_back({InModuleName, InInitializerDelegate});
}
