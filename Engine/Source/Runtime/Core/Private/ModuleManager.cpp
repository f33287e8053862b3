#include "Modules/ModuleManager.h"
#include "Logging/LogMacros.h"
#include "Misc/FirstUseLock.h"
#include "LibrarySearch.h"
#include "Misc/PrintableText.h"
#include "ModuleLibraryFile.h"
#include <algorithm>
#include <dirent.h>
#include <dlfcn.h>
#include <memory>
#include <string>
#include <strings.h>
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

	// The list of initialisers changes as libraries open, on the loader's lock,
	// so never under the first-use lock: a lock of its own that guards nothing else.
	std::mutex& InitializersLock()
	{
		static std::mutex Lock;
		return Lock;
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

	// Checks the library at Path, then each library it needs that is not loaded
	// yet, in the file the loader will take it from: the loader maps those as
	// trustingly. Fills OutProblem with what follows the library's name in the
	// report ("is damaged: ...", "needs '...', which ..."). ModuleSymbol, when
	// given, is the symbol that the library of a module defines.
	bool CheckLibraryBeforeLoading(
		const FString& Path, const char* ModuleSymbol, const FLoadedLibraries& Loaded, TArray<FString>& Checked, FString& OutProblem)
	{
		Checked.Add(Path);
		FModuleLibraryFile Library;
		if (!Library.Read(Path, OutProblem)) return false;
		if (ModuleSymbol && !Library.Defines(ModuleSymbol, OutProblem))
		{
			// Nothing of it may run before this: a copy of another module's library would register that module's types again.
			if (OutProblem.IsEmpty())
				OutProblem = Library.Defines("ThisIsAnUnrealEngineModule", OutProblem) ? "does not register a module of that name"
																					   : "is not an engine module";
			return false;
		}
		for (const FString& Needed : Library.NeededLibraries)
		{
			if (Loaded.Find(Needed.View())) continue;
			FString NeededPath, Problem;
			const char* FolderOrigin = "";
			const bool bLocated = LocateNeededLibrary(Needed, Path, Library, NeededPath, FolderOrigin, Problem);
			// Paths compare with case: two files may differ by it alone.
			if (bLocated && (NeededPath.IsEmpty() || Checked.FindByPredicate([&](const FString& Done) { return Done.Equals(NeededPath); })))
				continue;
			if (!bLocated || !CheckLibraryBeforeLoading(NeededPath, nullptr, Loaded, Checked, Problem))
			{
				const bool bNamedByEnvironment = std::string_view(FolderOrigin) == "LD_LIBRARY_PATH";
				OutProblem = FString::Printf(
					"needs '%s'%s, which %s", *NeededPath, bNamedByEnvironment ? " (found through LD_LIBRARY_PATH)" : "", *Problem);
				return false;
			}
		}
		return true;
	}

	constexpr std::string_view LibraryPrefix = "libUnrealEditor-";
	constexpr std::string_view LibrarySuffix = ".so";
}

FModuleInitializerEntry::FModuleInitializerEntry(const TCHAR* InModuleName, FInitializeModuleFunctionPtr InInitializer)
	: ModuleName(InModuleName), Initializer(InInitializer)
{
	std::lock_guard Guard(InitializersLock());
	Next = FirstInitializer();
	FirstInitializer() = this;
}

FModuleInitializerEntry::~FModuleInitializerEntry()
{
	std::lock_guard Guard(InitializersLock());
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
	// Without regard to case, as module names compare; text against text, so
	// that finding one module interns no name for every other.
	std::lock_guard Guard(InitializersLock());
	for (FModuleInitializerEntry* Entry = FirstInitializer(); Entry; Entry = Entry->Next)
	{
		if (strcasecmp(Entry->ModuleName, Name) == 0) return Entry->Initializer;
	}
	return nullptr;
}

FModuleManager::FModuleManager()
{
	SearchPaths.Add(FolderOfThisLibrary());
}

std::recursive_mutex& FirstUseLock()
{
	// Never destroyed: a thread may still load a module as the process ends.
	static std::recursive_mutex& Lock = *new std::recursive_mutex();
	return Lock;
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
	std::lock_guard Guard(FirstUseLock());
	SearchPaths.AddUnique(Folder);
}

IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
	// A module loading on another thread is found once it has started.
	std::lock_guard Guard(FirstUseLock());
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
	// Held through the load and the start-up: a thread that asks meanwhile gets
	// the same module, or its failure, once they are done.
	std::lock_guard Guard(FirstUseLock());
	if (IModuleInterface* Loaded = GetModule(ModuleName)) return Loaded;
	if (const FString* Refused = RefusedModules.Find(ModuleName))
	{
		OutFailureReason = *Refused;
		return nullptr;
	}
	// Either would make the library's file name another file's, and a NUL would cut the name short in messages.
	if (ModuleName.View().find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
	{
		OutFailureReason = FString::Printf("Module '%s': a module name may not hold '/' or a NUL",
			PrintableText::Printable(ModuleName.View(), PrintableText::EBackslash::Keep).c_str());
		return nullptr;
	}

	const FString FileName = GetLibraryFileName(ModuleName);
	const auto Fail = [&](const FString& Path, const FString& Problem) {
		OutFailureReason = FString::Printf("Module '%s': library '%s' %s", ModuleName.GetChars(), *Path, *Problem);
		return nullptr;
	};
	// The first folder that has something of that name decides, library or not.
	FString Path, Problem;
	for (const FString& Folder : SearchPaths)
	{
		const FString Candidate = Folder + "/" + FileName;
		const ELibraryPathKind Kind = ExamineLibraryPath(Candidate, Problem);
		if (Kind == ELibraryPathKind::NotALibrary) return Fail(Candidate, Problem);
		if (Kind == ELibraryPathKind::File)
		{
			Path = Candidate;
			break;
		}
	}
	if (Path.IsEmpty())
	{
		FString Folders;
		for (const FString& Folder : SearchPaths) Folders += (Folders.IsEmpty() ? "'" : ", '") + Folder + "'";
		return Fail(FileName, FString::Printf("was not found in the module folder%s %s", SearchPaths.Num() == 1 ? "" : "s", *Folders));
	}

	// A library of that name loaded already (through LD_LIBRARY_PATH, another
	// build's) is the module's only when it is this file: a second copy would
	// register the module's types again.
	const FLoadedLibraries Loaded;
	const char* LoadedPath = Loaded.Find(FileName.View());
	if (LoadedPath && !IsSameFile(Path, LoadedPath))
	{
		return Fail(Path, FString::Printf("is not loaded: another library of that name is loaded already, '%s'", LoadedPath));
	}
	TArray<FString> Checked;
	const FString ModuleSymbol = "IMPLEMENT_MODULE_" + ModuleName.ToString();
	if (!CheckLibraryBeforeLoading(Path, *ModuleSymbol, Loaded, Checked, Problem)) return Fail(Path, Problem);
	// Local: a module library finds its symbols in the libraries it needs (it
	// links with no undefined symbol), so no later library needs it in the
	// process-wide scope, which the loader searches first for every symbol
	// of every library: that scope stays the program's own.
	void* Handle = dlopen(*Path, RTLD_NOW | RTLD_LOCAL);
	if (!Handle) return Fail(Path, FString("could not be loaded: ") + dlerror());

	FInitializeModuleFunctionPtr Initializer = FModuleInitializerEntry::Find(*ModuleName.ToString());
	if (!Initializer) return Fail(Path, "does not register a module of that name");
	// The library's static initialisers have queued its types; register them
	// before the module object exists, as the engine does. A damaged library
	// (its own, or one it needs) fails the load, now and when asked again.
	if (const FString Refused = ProcessLoadedObjectsCallback ? ProcessLoadedObjectsCallback() : FString(); !Refused.IsEmpty())
	{
		OutFailureReason = FString::Printf("Module '%s': %s", ModuleName.GetChars(), *Refused);
		RefusedModules.Add(ModuleName, OutFailureReason);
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
	std::lock_guard Guard(FirstUseLock());
	for (auto& Pair : Modules)
	{
		Pair.Value->Module->ShutdownModule();
		delete Pair.Value;
	}
	Modules.Empty();
}

TArray<FString> FModuleManager::FindModuleNames() const
{
	std::lock_guard Guard(FirstUseLock());
	TArray<FString> Names;
	for (const FString& Folder : SearchPaths)
	{
		DIR* Directory = opendir(*Folder);
		if (!Directory) continue;
		while (dirent* Entry = readdir(Directory))
		{
			const std::string_view File(Entry->d_name);
			if (File.size() > LibraryPrefix.size() + LibrarySuffix.size() && File.starts_with(LibraryPrefix) &&
				File.ends_with(LibrarySuffix))
			{
				Names.AddUnique(FString(File.substr(LibraryPrefix.size(), File.size() - LibraryPrefix.size() - LibrarySuffix.size())));
			}
		}
		closedir(Directory);
	}
	std::sort(Names.begin(), Names.end());
	return Names;
}
