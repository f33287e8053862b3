#pragma once

#include "Containers/Map.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

using FInitializeModuleFunctionPtr = IModuleInterface* (*)();

// Made by a static object in every module library: tells the module manager how
// to create the module's object once the library is loaded.
class CORE_API FModuleInitializerEntry
{
public:
	FModuleInitializerEntry(const TCHAR* ModuleName, FInitializeModuleFunctionPtr Initializer);
	~FModuleInitializerEntry();

	static FInitializeModuleFunctionPtr Find(const TCHAR* ModuleName);

private:
	const TCHAR* ModuleName;
	FInitializeModuleFunctionPtr Initializer;
	FModuleInitializerEntry* Next;
};

// What a module library's registration refused: the library at fault (its file
// name) and why. The refusal is that library's, whichever load brought it in.
struct FLibraryRefusal
{
	FString Library;
	FString Reason;
};

// Finds module libraries by name ("libUnrealEditor-<Name>.so"), loads them, lets
// the object system register what they declare and creates their module objects.
// Any thread may load and look up modules. A module is loaded and started once,
// made on first use as Misc/FirstUse.h says, whichever threads ask for it at
// once: the others wait for that module alone, and get it, or its failure and
// reason, once its start-up is done. No lock is held while the library opens,
// its types register or its module starts or shuts down, so a start-up may
// start threads that load other modules, make objects and wait for them. A
// start-up may load the modules it needs. A cycle is answered as on one
// thread: a load asked for by the module's own start-up (on its thread, or on
// a thread whose wait for it would close a circle of loads and makings) gets
// the module as made so far; asked for before its module object exists, it
// fails, saying what asks for what. A thread that loads a module whose
// start-up waits for that thread outside them (joins it) waits for ever, as a
// function's static would.
//
// A library's static initialisers run under the loader's lock, which a thread
// that registers types, or makes what they ask for, may need to open, close or
// name a library: static initialisation only queues, and never waits for
// another thread. While this thread opens a module's library, what its static
// initialisers ask for (a type, a default object, a module, a package) is
// given at once if it is whole, or made at once on this thread when nothing
// else makes it and no registration is needed; otherwise it is answered at
// once, as a circle is (FFirstUseNoWait): a type with nothing, and an error
// naming the rule and the type. The module manager knows only its own opens:
// a library opened by hand (dlopen) is the opener's to keep from such waits.
//
// A library is never unmapped while the object system knows its types: a
// library with reflected types (one the module manager opens, or one opened
// by hand) is kept mapped for the process from the moment its static
// initialisers queue them, as a library the loader never deletes, so closing
// it by hand (dlclose) leaves it loaded.
class CORE_API FModuleManager
{
public:
	static FModuleManager& Get();

	// The module, loading it first when needed; null with Reason filled when it
	// cannot be loaded. A throw out of its registration or its start-up fails
	// the load with the exception's message and leaves it unloaded: what its
	// registration made is undone, and a later load tries again.
	IModuleInterface* LoadModuleWithFailureReason(FName ModuleName, FString& OutFailureReason);
	IModuleInterface* LoadModule(FName ModuleName);
	// The module once it has started (to the thread that starts it, as soon as
	// it exists); never waits for a load. The pointer stays valid as long as the
	// process: UnloadModules shuts modules down without deleting them.
	IModuleInterface* GetModule(FName ModuleName) const;
	bool IsModuleLoaded(FName ModuleName) const { return GetModule(ModuleName) != nullptr; }
	// Shuts every loaded module down, the last loaded first, those that a
	// shut-down loads included. Called once, as the process ends, when no other
	// thread uses modules any more. A shut-down that throws is logged as an
	// error naming its module, and the others are still shut down.
	void UnloadModules();

	// Folders searched for module libraries, the folder of this library first;
	// set up before other threads use the module manager.
	void AddModuleSearchPath(const FString& Folder);
	const TArray<FString>& GetModuleSearchPaths() const { return SearchPaths; }
	static FString GetLibraryFileName(FName ModuleName);
	// Names of every module library found in the search folders, sorted.
	TArray<FString> FindModuleNames() const;

	// Whether this thread is opening a module's library: what static
	// initialisers queue meanwhile is that load's to register.
	static bool IsOpeningLibraryHere();

	// Called after each library load so that newly compiled-in types get
	// registered, with an address inside the module's library: what
	// registration refused, by library; empty when nothing was.
	TArray<FLibraryRefusal> (*ProcessLoadedObjectsCallback)(const void* Library) = nullptr;

private:
	FModuleManager();
	struct FModuleInfo;
	struct FModuleTable;
	// The started modules, read without a lock: replaced whole under TableLock.
	const FModuleTable* Started = nullptr;
	// Started modules in the order they started.
	TArray<FModuleInfo*> StartOrder;
	// Modules whose libraries' registration was refused, with the reason.
	TMap<FName, FString> RefusedModules;
	TArray<FString> SearchPaths;
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static IModuleInterface* InitializeModule_##ModuleName() \
	{ \
		return new ModuleImplClass(); \
	} \
	static FModuleInitializerEntry ModuleInitializer_##ModuleName(TEXT(#ModuleName), &InitializeModule_##ModuleName); \
	extern "C" DLLEXPORT void IMPLEMENT_MODULE_##ModuleName() {} \
	extern "C" DLLEXPORT void ThisIsAnUnrealEngineModule() {}

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)
