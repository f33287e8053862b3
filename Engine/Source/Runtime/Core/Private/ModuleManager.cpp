#include "Modules/ModuleManager.h"
#include "Logging/LogMacros.h"
#include "ModuleLibraryFile.h"
#include <algorithm>
#include <dirent.h>
#include <dlfcn.h>
#include <memory>
#include <string>
#include <sys/stat.h>

struct FModuleManager::FModuleInfo
{
	void* Handle = nullptr;
	std::unique_ptr<IModuleInterface> Module;
};

namespace
{
	FModuleInitializerEntry*& FirstInitializer()
	{
		static FModuleInitializerEntry* First = nullptr;
		return First;
	}

	FString FolderOfThisLibrary()
	{
		Dl_info Info{};
		if (dladdr(reinterpret_cast<void*>(&FolderOfThisLibrary), &Info) && Info.dli_fname)
		{
			const std::string_view Path(Info.dli_fname);
			const size_t Slash = Path.rfind('/');
			return Slash == std::string_view::npos ? FString(".") : FString(Path.substr(0, Slash));
		}
		return FString(".");
	}

	bool FileExists(const FString& Path)
	{
		struct stat Status;
		return stat(*Path, &Status) == 0 && S_ISREG(Status.st_mode);
	}

	bool IsLibraryLoaded(const FString& Name)
	{
		void* Handle = dlopen(*Name, RTLD_NOLOAD | RTLD_LAZY);
		if (Handle) dlclose(Handle);
		return Handle != nullptr;
	}

	// Checks the library at Path, then each library it needs that is not loaded
	// yet and lies in its folder, where its run path finds them: the loader maps
	// those as trustingly. Fills OutProblem with what follows the library's name
	// in the report ("is damaged: ...", "needs '...', which ...").
	bool CheckLibraryBeforeLoading(const FString& Path, TArray<FString>& Checked, FString& OutProblem)
	{
		Checked.Add(Path);
		FModuleLibraryFile Library;
		FString Problem;
		if (!Library.Read(Path, Problem))
		{
			OutProblem = "is damaged: " + Problem;
			return false;
		}
		const FString Folder = FString(Path.View().substr(0, Path.View().rfind('/')));
		for (const FString& Needed : Library.NeededLibraries)
		{
			// A name with a slash is a path the loader does not look up in the run path.
			if (Needed.Contains("/")) continue;
			const FString NeededPath = Folder + "/" + Needed;
			// Paths compare with case: two files may differ by it alone.
			const bool bChecked = Checked.FindByPredicate([&](const FString& Done) { return Done.Equals(NeededPath); }) != nullptr;
			if (bChecked || !FileExists(NeededPath) || IsLibraryLoaded(Needed)) continue;
			if (!CheckLibraryBeforeLoading(NeededPath, Checked, Problem))
			{
				OutProblem = FString::Printf("needs '%s', which %s", *NeededPath, *Problem);
				return false;
			}
		}
		return true;
	}

	constexpr std::string_view LibraryPrefix = "libUnrealEditor-";
	constexpr std::string_view LibrarySuffix = ".so";
}

FModuleInitializerEntry::FModuleInitializerEntry(const TCHAR* InModuleName, FInitializeModuleFunctionPtr InInitializer)
	: ModuleName(InModuleName), Initializer(InInitializer), Next(FirstInitializer())
{
	FirstInitializer() = this;
}

FModuleInitializerEntry::~FModuleInitializerEntry()
{
	for (FModuleInitializerEntry** Link = &FirstInitializer(); *Link; Link = &(*Link)->Next)
	{
		if (*Link == this)
		{
			*Link = Next;
			break;
		}
	}
}

FInitializeModuleFunctionPtr FModuleInitializerEntry::Find(const TCHAR* Name)
{
	for (FModuleInitializerEntry* Entry = FirstInitializer(); Entry; Entry = Entry->Next)
	{
		if (FName(Entry->ModuleName) == FName(Name)) return Entry->Initializer;
	}
	return nullptr;
}

FModuleManager::FModuleManager()
{
	SearchPaths.Add(FolderOfThisLibrary());
}

FModuleManager& FModuleManager::Get()
{
	// Never destroyed: modules stay loaded until the process ends.
	static FModuleManager& Manager = *new FModuleManager();
	return Manager;
}

FString FModuleManager::GetLibraryFileName(FName ModuleName)
{
	return FString(LibraryPrefix) + ModuleName.ToString() + LibrarySuffix;
}

void FModuleManager::AddModuleSearchPath(const FString& Folder)
{
	SearchPaths.AddUnique(Folder);
}

IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
	FModuleInfo* const* Info = Modules.Find(ModuleName);
	return Info ? (*Info)->Module.get() : nullptr;
}

IModuleInterface* FModuleManager::LoadModule(FName ModuleName)
{
	FString Reason;
	IModuleInterface* Module = LoadModuleWithFailureReason(ModuleName, Reason);
	if (!Module) UE_LOG(LogModuleManager, Error, "%s", *Reason);
	return Module;
}

IModuleInterface* FModuleManager::LoadModuleWithFailureReason(FName ModuleName, FString& OutFailureReason)
{
	if (IModuleInterface* Loaded = GetModule(ModuleName)) return Loaded;

	const FString FileName = GetLibraryFileName(ModuleName);
	FString Path;
	for (const FString& Folder : SearchPaths)
	{
		if (FileExists(Folder + "/" + FileName))
		{
			Path = Folder + "/" + FileName;
			break;
		}
	}
	if (Path.IsEmpty())
	{
		OutFailureReason = FString::Printf("Module '%s': library '%s' was not found in the module folders", ModuleName.GetChars(), *FileName);
		return nullptr;
	}

	TArray<FString> Checked;
	FString Problem;
	if (!CheckLibraryBeforeLoading(Path, Checked, Problem))
	{
		OutFailureReason = FString::Printf("Module '%s': library '%s' %s", ModuleName.GetChars(), *Path, *Problem);
		return nullptr;
	}
	void* Handle = dlopen(*Path, RTLD_NOW | RTLD_GLOBAL);
	if (!Handle)
	{
		OutFailureReason = FString::Printf("Module '%s': library '%s' could not be loaded: %s", ModuleName.GetChars(), *Path, dlerror());
		return nullptr;
	}
	if (!dlsym(Handle, "ThisIsAnUnrealEngineModule"))
	{
		dlclose(Handle);
		OutFailureReason = FString::Printf("Module '%s': library '%s' is not an engine module", ModuleName.GetChars(), *Path);
		return nullptr;
	}

	// The library's static initialisers have queued its types; register them
	// before the module object exists, as the engine does.
	if (ProcessLoadedObjectsCallback) ProcessLoadedObjectsCallback();

	FInitializeModuleFunctionPtr Initializer = FModuleInitializerEntry::Find(*ModuleName.ToString());
	if (!Initializer)
	{
		OutFailureReason = FString::Printf("Module '%s': library '%s' does not register a module of that name", ModuleName.GetChars(), *Path);
		return nullptr;
	}
	FModuleInfo* Info = new FModuleInfo();
	Info->Handle = Handle;
	Info->Module.reset(Initializer());
	Modules.Add(ModuleName, Info);
	Info->Module->StartupModule();
	return Info->Module.get();
}

void FModuleManager::UnloadModules()
{
	for (auto& Pair : Modules)
	{
		Pair.Value->Module->ShutdownModule();
		delete Pair.Value;
	}
	Modules.Empty();
}

TArray<FString> FModuleManager::FindModuleNames() const
{
	TArray<FString> Names;
	for (const FString& Folder : SearchPaths)
	{
		DIR* Directory = opendir(*Folder);
		if (!Directory) continue;
		while (dirent* Entry = readdir(Directory))
		{
			const std::string_view File(Entry->d_name);
			if (File.size() > LibraryPrefix.size() + LibrarySuffix.size() && File.starts_with(LibraryPrefix) && File.ends_with(LibrarySuffix))
			{
				Names.AddUnique(FString(File.substr(LibraryPrefix.size(), File.size() - LibraryPrefix.size() - LibrarySuffix.size())));
			}
		}
		closedir(Directory);
	}
	std::sort(Names.begin(), Names.end());
	return Names;
}
