#include "Modules/ModuleManager.h"
#include "Logging/LogMacros.h"
#include "Misc/FirstUse.h"
#include "Misc/ThrownMessage.h"
#include "LibrarySearch.h"
#include "Misc/PrintableText.h"
#include "ModuleLibraryFile.h"
#include <algorithm>
#include <dirent.h>
#include <dlfcn.h>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <strings.h>
#include <utility>
#include <sys/stat.h>

struct FModuleManager::FModuleInfo
{
	FName Name;
	void* Handle = nullptr;
	IModuleInterface* Module = nullptr;
};

// An open-addressed table of the started modules by name. A load adds its
// module in place while the table has room: a reader sees the entry whole (its
// name is set last) or not at all. Otherwise, and for an unload, a new table is
// published.
struct FModuleManager::FModuleTable
{
	struct FEntry
	{
		uint32 Name = 0;
		IModuleInterface* Module = nullptr;
	};
	uint32 Mask = 0;
	int32 Num = 0;
	TArray<FEntry> Entries;

	static uint32 SlotOf(uint32 Name) { return Name * 0x9E3779B1u; }
	IModuleInterface* Find(FName ModuleName) const
	{
		// Unchecked: a slot is always masked into the table, which always has a free entry.
		FEntry* const Slots = const_cast<FEntry*>(Entries.GetData());
		const uint32 Name = ModuleName.GetComparisonIndex();
		for (uint32 Slot = SlotOf(Name);; ++Slot)
		{
			FEntry& Entry = Slots[Slot & Mask];
			const uint32 EntryName = std::atomic_ref(Entry.Name).load(std::memory_order_acquire);
			if (EntryName == Name || EntryName == 0) return EntryName ? Entry.Module : nullptr;
		}
	}
	// With room for as many modules again before a new table is needed.
	static FModuleTable* Make(const TArray<FModuleInfo*>& Modules)
	{
		FModuleTable* Table = new FModuleTable();
		uint32 Size = 16;
		while (Size < uint32(Modules.Num()) * 4 + 2) Size *= 2;
		Table->Mask = Size - 1;
		Table->Entries.AddZeroed(int32(Size));
		for (const FModuleInfo* Info : Modules) Table->TryAdd(*Info);
		return Table;
	}
	// Whether there was room for Info.
	bool TryAdd(const FModuleInfo& Info)
	{
		if (uint32(Num + 1) * 2 + 2 > Mask + 1) return false;
		const uint32 Name = Info.Name.GetComparisonIndex();
		uint32 Slot = SlotOf(Name);
		while (Entries[int32(Slot & Mask)].Name) ++Slot;
		FEntry& Entry = Entries[int32(Slot & Mask)];
		Entry.Module = Info.Module;
		std::atomic_ref(Entry.Name).store(Name, std::memory_order_release);
		++Num;
		return true;
	}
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

	// Guards the module manager's lists while they are read or changed, never
	// while a library opens or a module's code runs.
	std::mutex& ModuleListsLock()
	{
		static std::mutex& Lock = *new std::mutex();
		return Lock;
	}

	// Whether this thread is inside the dlopen of a module's library.
	thread_local bool bOpeningLibraryHere = false;

	// What a reader may still hold, kept for the process rather than freed: the
	// tables of started modules that newer ones replaced, and the modules that
	// were shut down (GetModule's pointers live as long as the process). Under
	// ModuleListsLock.
	TArray<const void*>& KeptForReaders()
	{
		static TArray<const void*>& Kept = *new TArray<const void*>();
		return Kept;
	}

	// The modules whose start-up runs on this thread: found by it before they
	// are published, as a function's static is by its own initialiser.
	thread_local TArray<TPair<FName, IModuleInterface*>> StartingHere;

	// What a module's load claims: the module of that name.
	constexpr FFirstUseDomain ModuleLoadDomain{
		[](const FFirstUseKey& Key, void*) { return FString::Printf("module '%s'", Key.Name.GetChars()); }};
	FFirstUseKey ModuleLoadKey(FName ModuleName)
	{
		return FFirstUseKey{&ModuleLoadDomain, ModuleName.GetComparisonIndex(), ModuleName};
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
	std::lock_guard Guard(ModuleListsLock());
	SearchPaths.AddUnique(Folder);
}

IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
	if (const FModuleTable* Table = std::atomic_ref(const_cast<const FModuleTable*&>(Started)).load(std::memory_order_acquire))
	{
		if (IModuleInterface* Module = Table->Find(ModuleName)) return Module;
	}
	for (const TPair<FName, IModuleInterface*>& Starting : StartingHere)
	{
		if (Starting.Key == ModuleName) return Starting.Value;
	}
	return nullptr;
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
	// Either would make the library's file name another file's, and a NUL would cut the name short in messages.
	if (ModuleName.View().find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
	{
		OutFailureReason = FString::Printf("Module '%s': a module name may not hold '/' or a NUL",
			PrintableText::Printable(ModuleName.View(), PrintableText::EBackslash::Keep).c_str());
		return nullptr;
	}
	// A thread that asks meanwhile waits for this module alone, then gets it or its failure.
	FFirstUseClaim Claim(ModuleLoadKey(ModuleName));
	if (Claim.IsMadeHere())
	{
		OutFailureReason = FString::Printf(
			"Module '%s' is asked for by its own load on the same thread, before its module object exists", ModuleName.GetChars());
		return nullptr;
	}
	// As on one thread: the module as made so far, once its object exists.
	if (Claim.IsInCircle())
	{
		if (Claim.MadeSoFar()) return static_cast<IModuleInterface*>(Claim.MadeSoFar());
		OutFailureReason = FString::Printf("Module '%s' cannot be loaded before its module object exists: %s", ModuleName.GetChars(),
			*Claim.GetCircle());
		return nullptr;
	}
	if (IModuleInterface* Loaded = GetModule(ModuleName)) return Loaded;
	TArray<FString> Folders;
	{
		std::lock_guard Guard(ModuleListsLock());
		if (const FString* Refused = RefusedModules.Find(ModuleName))
		{
			OutFailureReason = *Refused;
			return nullptr;
		}
		Folders = SearchPaths;
	}

	const FString FileName = GetLibraryFileName(ModuleName);
	const auto Fail = [&](const FString& Path, const FString& Problem) {
		OutFailureReason = FString::Printf("Module '%s': library '%s' %s", ModuleName.GetChars(), *Path, *Problem);
		return nullptr;
	};
	// The first folder that has something of that name decides, library or not.
	FString Path, Problem;
	for (const FString& Folder : Folders)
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
		FString Listed;
		for (const FString& Folder : Folders) Listed += (Listed.IsEmpty() ? "'" : ", '") + Folder + "'";
		return Fail(FileName, FString::Printf("was not found in the module folder%s %s", Folders.Num() == 1 ? "" : "s", *Listed));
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
	void* Handle = nullptr;
	{
		// Its static initialisers run under the loader's lock, which a thread
		// that registers, or makes what they ask for, may need: they never wait.
		const FFirstUseNoWait NoWait(FString::Printf("this thread is opening %s: a static initialiser never waits for "
													 "another thread, which may need the loader's lock that it holds",
			*FileName));
		const bool bOpening = std::exchange(bOpeningLibraryHere, true);
		Handle = dlopen(*Path, RTLD_NOW | RTLD_LOCAL);
		bOpeningLibraryHere = bOpening;
	}
	if (!Handle) return Fail(Path, FString("could not be loaded: ") + dlerror());

	FInitializeModuleFunctionPtr Initializer = FModuleInitializerEntry::Find(*ModuleName.ToString());
	if (!Initializer) return Fail(Path, "does not register a module of that name");
	// The library's static initialisers have queued its types (and those of the
	// libraries it brought in); register them before the module object exists,
	// as the engine does. A refusal is the refused library's, which fails its
	// module's load, now and when asked again.
	TArray<FLibraryRefusal> Refusals;
	try
	{
		if (ProcessLoadedObjectsCallback) Refusals = ProcessLoadedObjectsCallback(dlsym(Handle, *ModuleSymbol));
	}
	catch (...)
	{
		// The registration undid what it made and queued the library's types again.
		return Fail(Path, "failed to register its types: " + ThrownMessage());
	}
	FString OwnRefusal;
	{
		std::lock_guard Guard(ModuleListsLock());
		for (const FLibraryRefusal& Refusal : Refusals)
		{
			// A library that is no module's is charged to the load that brought it in.
			const std::string_view Library = Refusal.Library.View();
			const bool bModuleLibrary = Library.size() > LibraryPrefix.size() + LibrarySuffix.size() &&
				Library.starts_with(LibraryPrefix) && Library.ends_with(LibrarySuffix);
			const FName Refused = bModuleLibrary
				? FName(Library.substr(LibraryPrefix.size(), Library.size() - LibraryPrefix.size() - LibrarySuffix.size()))
				: ModuleName;
			FString& Reason = RefusedModules.FindOrAdd(Refused);
			Reason = (Reason.IsEmpty() ? FString::Printf("Module '%s': ", Refused.GetChars()) : Reason + "; ") + Refusal.Reason;
		}
		if (const FString* Refused = RefusedModules.Find(ModuleName)) OwnRefusal = *Refused;
	}
	if (!OwnRefusal.IsEmpty())
	{
		OutFailureReason = OwnRefusal;
		return nullptr;
	}

	FModuleInfo* Info = new FModuleInfo();
	Info->Name = ModuleName;
	Info->Handle = Handle;
	try
	{
		Info->Module = Initializer();
		Claim.SetMadeSoFar(Info->Module);
		StartingHere.Add(TPair<FName, IModuleInterface*>(ModuleName, Info->Module));
		Info->Module->StartupModule();
		StartingHere.RemoveAt(StartingHere.Num() - 1);
	}
	catch (...)
	{
		// Not loaded: a later load makes the module object again and starts it.
		// This one is kept, as every module object is: its start-up, and a
		// thread whose wait for the load would have closed a circle, handed it out.
		if (Info->Module)
		{
			StartingHere.RemoveAt(StartingHere.Num() - 1);
			Claim.SetMadeSoFar(nullptr);
			std::lock_guard Guard(ModuleListsLock());
			KeptForReaders().Add(Info->Module);
		}
		delete Info;
		return Fail(Path, "did not start: its module " + ThrownMessage());
	}
	{
		std::lock_guard Guard(ModuleListsLock());
		StartOrder.Add(Info);
		if (!Started || !const_cast<FModuleTable*>(Started)->TryAdd(*Info))
		{
			KeptForReaders().Add(Started);
			std::atomic_ref(Started).store(FModuleTable::Make(StartOrder), std::memory_order_release);
		}
	}
	return Info->Module;
}

bool FModuleManager::IsOpeningLibraryHere()
{
	return bOpeningLibraryHere;
}

void FModuleManager::UnloadModules()
{
	// One at a time, taken from the list afresh: a shut-down may load modules,
	// which are then shut down too.
	for (;;)
	{
		FModuleInfo* Info = nullptr;
		{
			std::lock_guard Guard(ModuleListsLock());
			if (StartOrder.IsEmpty()) return;
			Info = StartOrder.Last();
			StartOrder.RemoveAt(StartOrder.Num() - 1);
			KeptForReaders().Add(Started);
			KeptForReaders().Add(Info);
			std::atomic_ref(Started).store(FModuleTable::Make(StartOrder), std::memory_order_release);
		}
		// The process is ending: a shut-down that throws is reported, and the others still run.
		try
		{
			Info->Module->ShutdownModule();
		}
		catch (...)
		{
			UE_LOG(LogModuleManager, Error, "Module '%s' did not shut down: its module %s", Info->Name.GetChars(), *ThrownMessage());
		}
	}
}

TArray<FString> FModuleManager::FindModuleNames() const
{
	TArray<FString> Folders;
	{
		std::lock_guard Guard(ModuleListsLock());
		Folders = SearchPaths;
	}
	TArray<FString> Names;
	for (const FString& Folder : Folders)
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
