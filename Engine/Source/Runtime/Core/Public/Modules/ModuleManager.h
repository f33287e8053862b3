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

// Finds module libraries by name ("libUnrealEditor-<Name>.so"), loads them, lets
// the object system register what they declare and creates their module objects.
// Any thread may load and look up modules: a module is loaded and started once,
// under the first-use lock (Misc/FirstUseLock.h), whichever threads ask for it
// at once; the others get the same module, or the same failure and reason,
// once its start-up is done. A start-up may load the modules it needs.
class CORE_API FModuleManager
{
public:
	static FModuleManager& Get();

	// The module, loading it first when needed; null with Reason filled when it
	// cannot be loaded.
	IModuleInterface* LoadModuleWithFailureReason(FName ModuleName, FString& OutFailureReason);
	IModuleInterface* LoadModule(FName ModuleName);
	IModuleInterface* GetModule(FName ModuleName) const;
	bool IsModuleLoaded(FName ModuleName) const { return GetModule(ModuleName) != nullptr; }
	void UnloadModules();

	// Folders searched for module libraries, the folder of this library first;
	// set up before other threads use the module manager.
	void AddModuleSearchPath(const FString& Folder);
	const TArray<FString>& GetModuleSearchPaths() const { return SearchPaths; }
	static FString GetLibraryFileName(FName ModuleName);
	// Names of every module library found in the search folders, sorted.
	TArray<FString> FindModuleNames() const;

	// Called after each library load so that newly compiled-in types get
	// registered; why a library's registration was refused, empty when none was.
	FString (*ProcessLoadedObjectsCallback)() = nullptr;

private:
	FModuleManager();
	struct FModuleInfo;
	TMap<FName, FModuleInfo*> Modules;
	// Modules whose libraries loaded but whose registration was refused, with the reason.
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
