// A module's own code (its start-up, its shut-down, a default object's
// constructor) may start a worker and wait for it while the worker uses the
// object system and the module manager as a first use: nothing the worker asks
// for waits for the load it is part of. A throw out of that code fails the
// load and leaves nothing of it. Each case runs in a fresh process, on a
// watchdog: a hang is a named failure.

#include "FreshProcessRounds.h"
#include <cstdlib>

namespace
{
	constexpr const char* WorkerClassPath = "/Script/CoreUObjectWorkerFixtures.FixtureWorkerObject";

	// Runs Case in a process of its own, told what the worker fixture does.
	void InAFreshProcess(const char* Asked, const std::function<std::string()>& Case)
	{
		SCOPED_TRACE(Asked);
		InAProcessOfItsOwn(Asked, [Asked, &Case] {
			setenv("VELMORA_WORKER_FIXTURE", Asked, 1);
			return Case();
		});
	}
}

// Every shape in which a module's code waits for a worker that makes a
// package, asks whether a module is loaded, loads another module, makes a
// class and its default object, or asks for the transient package.
TEST(WorkerModule, AModulesCodeMayWaitForAWorkerThatUsesTheObjectSystem)
{
	for (const char* Asked : {"startup:package", "startup:loaded", "startup:load", "startup:default", "startup:transient",
			 "constructor:package", "constructor:loaded", "constructor:load", "constructor:default", "constructor:transient",
			 "shutdown:package", "shutdown:load", "shutdown:default"})
	{
		InAFreshProcess(Asked, [Asked] {
			std::string Fault = Load(WorkerModule);
			if (!FindObject<UClass>(nullptr, WorkerClassPath)) Fault += "the module's class is not found\n";
			const std::string_view Shape(Asked);
			if (Shape.ends_with(":load") && !Shape.starts_with("shutdown") && !FModuleManager::Get().IsModuleLoaded("CoreUObjectFixtures"))
				Fault += "the module that the worker loaded is not loaded\n";
			if (Shape.starts_with("shutdown"))
			{
				FModuleManager::Get().UnloadModules();
				// What a shut-down loaded is shut down too.
				if (FModuleManager::Get().IsModuleLoaded("CoreUObjectFixtures")) Fault += "a module is left loaded\n";
			}
			return Fault;
		});
	}
}

// A default object's constructor that throws, or a start-up that throws,
// fails the load with the exception's message: nothing of the load is left,
// and a later load (that does not throw) loads the module whole.
TEST(WorkerModule, AThrowInALoadLeavesNothingOfIt)
{
	for (const char* Asked : {"constructor:throw", "startup:throw"})
	{
		InAFreshProcess(Asked, [Asked] {
			std::string Fault;
			FString Reason;
			if (FModuleManager::Get().LoadModuleWithFailureReason(WorkerModule, Reason)) Fault += "the load did not fail\n";
			if (!std::string_view(*Reason).ends_with("threw: the worker fixture was told to throw"))
				Fault += "the reason is not the exception's: " + std::string(*Reason) + "\n";
			if (FModuleManager::Get().IsModuleLoaded(WorkerModule)) Fault += "the module is listed as loaded\n";
			const bool bRegistered = FindObject<UClass>(nullptr, WorkerClassPath) != nullptr;
			if (std::string_view(Asked).starts_with("constructor") && (bRegistered || FindPackage("/Script/CoreUObjectWorkerFixtures")))
				Fault += "the failed registration left its types\n";
			// A class made outside any registration on this thread afterwards.
			if (!UProbeObject::StaticClass() || !UProbeObject::StaticClass()->GetDefaultObject(true))
				Fault += "no class is made after it\n";
			unsetenv("VELMORA_WORKER_FIXTURE");
			Fault += Load(WorkerModule);
			UClass* Class = FindObject<UClass>(nullptr, WorkerClassPath);
			if (!Class || !Class->GetDefaultObject(false)) Fault += "the loaded module's class has no default object\n";
			if (!FModuleManager::Get().IsModuleLoaded(WorkerModule)) Fault += "the module is not loaded\n";
			return Fault;
		});
	}
}

// A shut-down that throws, as the process ends, is reported naming its module,
// and the modules loaded before it are still shut down.
TEST(WorkerModule, AShutDownThatThrowsIsReportedAndTheOthersStillShutDown)
{
	InAFreshProcess("shutdown:throw", [] {
		std::string Fault = Load("CoreUObjectFixtures");
		Fault += Load(WorkerModule);
		FCapturedErrors Captured;
		try
		{
			FModuleManager::Get().UnloadModules();
		}
		catch (const std::exception& Thrown)
		{
			Fault += std::string("UnloadModules threw: ") + Thrown.what() + "\n";
		}
		const std::string Errors = Captured.End();
		if (Errors.find("Module 'CoreUObjectWorkerFixtures' did not shut down: its module threw: the worker fixture was told to throw") ==
			std::string::npos)
			Fault += "no error names the module: " + Errors + "\n";
		if (FModuleManager::Get().IsModuleLoaded("CoreUObjectFixtures")) Fault += "a module loaded before it is left loaded\n";
		return Fault;
	});
}

// A module asked for by its own load on the same thread (here by a default
// object's constructor) is refused at once, saying so, never waited for.
TEST(WorkerModule, AModuleAskedForByItsOwnLoadIsRefusedAtOnce)
{
	InAFreshProcess("constructor:loadself", [] {
		FCapturedErrors Captured;
		std::string Fault = Load(WorkerModule);
		const std::string Errors = Captured.End();
		if (Errors.find("Module 'CoreUObjectWorkerFixtures' is asked for by its own load on the same thread") == std::string::npos)
			Fault += "no error says so: " + Errors + "\n";
		return Fault;
	});
}

namespace
{
	// What the worker of a module's registration shares with its test (a process of its own).
	struct FPackageResolving
	{
		FFirstUseHold Held{std::nullopt, "the package /Script/CoreUObjectWorkerFixtures", 1};
		FWatchedThreads Worker{"a worker resolving the package of a module that registers"};
		UPackage* Resolved = nullptr;
	};
	FPackageResolving* PackageResolving = nullptr;
}

// A worker that resolves a module's script package while the module's
// registration runs (started by a default object's constructor, which goes on
// once the worker has asked) gets the one package that the registration
// makes, once the registration is whole: never refused, never a second one.
TEST(WorkerModule, AScriptPackageAskedForWhileItsModuleRegistersIsWaitedFor)
{
	const std::string Asked = CallAt("constructor", [] {
		FPackageResolving& Shared = *PackageResolving;
		Shared.Worker.Start(Shared.Held.Asking([&Shared] {
			constexpr const char* Path = "/Script/CoreUObjectWorkerFixtures";
			UPackage* Package = FindPackage(Path);
			Shared.Resolved = Package ? Package : CreatePackage(Path);
		}));
		Shared.Held.HoldHere();
	});
	InAFreshProcess(Asked.c_str(), [] {
		FPackageResolving Shared;
		PackageResolving = &Shared;
		FCapturedErrors Captured;
		std::string Fault;
		RunWatched("a module whose registration a worker asks for its package", [&Fault] { Fault = Load(WorkerModule); });
		Shared.Worker.Join();
		const std::string Errors = Captured.End();
		if (!Shared.Resolved || Shared.Resolved != FindPackage("/Script/CoreUObjectWorkerFixtures"))
			Fault += "the worker got no package, or another one: " + Errors + "\n";
		return Fault;
	});
}

// A library whose registration throws every time (a default object's
// constructor that reads a missing resource) is charged with it: its own loads
// fail with its message, every time; other modules load; a getter of its class
// gets nothing and logs why. Whether its module's load opened it or the
// program did, before any load (its first StaticClass registers it).
TEST(WorkerModule, AThrowIsChargedToTheLibraryThatThrew)
{
	for (const bool bOpenedFirst : {false, true})
	{
		SCOPED_TRACE(bOpenedFirst ? "opened before any load" : "opened by its module's load");
		InAFreshProcess("constructor:throw", [bOpenedFirst] {
			std::string Fault;
			FCapturedErrors Captured;
			if (bOpenedFirst && !OpenLibraryByHand(WorkerModule)) Fault += "the library did not open\n";
			if (bOpenedFirst && FixtureStaticClass("UFixtureWorkerObject", WorkerModule)) Fault += "its class was given\n";
			const std::string ItsMessage = "threw: the worker fixture was told to throw\n";
			if (!bOpenedFirst && !Load(WorkerModule).ends_with(ItsMessage)) Fault += "its load did not fail with its message\n";
			Fault += Load("CoreUObjectFixtures");
			const std::string Again = Load(WorkerModule);
			if (!Again.ends_with(ItsMessage)) Fault += "its load again did not fail with its message: " + Again;
			if (FixtureStaticClass("UFixtureWorkerObject", WorkerModule)) Fault += "its class was given\n";
			const std::string Errors = Captured.End();
			if (Errors.find("Cannot make the class /Script/CoreUObjectWorkerFixtures.FixtureWorkerObject: "
							"libUnrealEditor-CoreUObjectWorkerFixtures.so threw: the worker fixture was told to throw") == std::string::npos)
				Fault += "no error says why its class is not given: " + Errors;
			return Fault;
		});
	}
}

// UnloadModules shuts every module down once, those that a shut-down loads
// included, however many were loaded before (the list of started modules
// grows past its room as a shut-down loads one more), and keeps every module
// object: a GetModule pointer stays valid for the process.
TEST(WorkerModule, UnloadModulesShutsEachModuleDownOnceAndKeepsItsObject)
{
	InAFreshProcess("shutdown:loadpeer", [] {
		FModuleManager::Get().AddModuleSearchPath(VELMORA_PEER_FIXTURES);
		std::string Fault;
		// As many as the list of started modules has room for (it grows by half), the shut-down's one more beyond.
		const char* const Loaded[] = {"Core", "CoreUObject", "ModelViewViewModel", "CoreUObjectFixtures", "CoreUObjectPeerFixtureB",
			"CoreUObjectPeerFixtureC", WorkerModule};
		for (const char* Module : Loaded) Fault += Load(Module);
		FModuleManager::Get().UnloadModules();
		void* Library = dlopen(*FModuleManager::GetLibraryFileName(PeerModule), RTLD_NOW | RTLD_NOLOAD);
		const auto Count = [Library](const char* Counter) { return Library ? reinterpret_cast<int (*)()>(dlsym(Library, Counter))() : -1; };
		if (Count("PeerFixtureShutdowns") != 1) Fault += "the module that a shut-down loaded was shut down " + std::to_string(Count("PeerFixtureShutdowns")) + " times\n";
		if (Count("PeerFixtureDestructions") != 0) Fault += "a module object was deleted: a GetModule pointer to it is left dangling\n";
		for (const char* Module : Loaded)
		{
			if (FModuleManager::Get().IsModuleLoaded(Module)) Fault += std::string(Module) + " is left loaded\n";
		}
		if (FModuleManager::Get().IsModuleLoaded(PeerModule)) Fault += "the module that a shut-down loaded is left loaded\n";
		return Fault;
	});
}

// A module loaded, shut down with the others and loaded again, as an editor
// reloads a module it has rebuilt: the load succeeds, and its types are the
// ones registered the first time, each found once. Each step runs watched: one
// that hangs fails the test within seconds, naming the step.
TEST(WorkerModule, AModuleLoadedAgainAfterUnloadingKeepsItsTypesOnce)
{
	InAFreshProcess("reload", [] {
		constexpr const char* ClassPath = "/Script/CoreUObjectFixtures.FixtureObject";
		std::string Fault;
		RunWatched("the first load of CoreUObjectFixtures", [&] { Fault += Load("CoreUObjectFixtures"); });
		UPackage* Package = FindPackage("/Script/CoreUObjectFixtures");
		UClass* Class = FindObject<UClass>(nullptr, ClassPath);
		const int32 Types = Package ? CountInside(Package) : 0;
		RunWatched("the shut-down of every module", [] { FModuleManager::Get().UnloadModules(); });
		RunWatched("the load of CoreUObjectFixtures after it was shut down", [&] { Fault += Load("CoreUObjectFixtures"); });
		if (!FModuleManager::Get().IsModuleLoaded("CoreUObjectFixtures")) Fault += "the module is not loaded again\n";
		if (!Package || FindPackage("/Script/CoreUObjectFixtures") != Package) Fault += "its package is not the one registered first\n";
		if (!Class || FindObject<UClass>(nullptr, ClassPath) != Class) Fault += "its class is not the one registered first\n";
		if (Package && CountInside(Package) != Types)
			Fault += "its package holds " + std::to_string(CountInside(Package)) + " types, " + std::to_string(Types) + " before\n";
		if (StaticFindFirstObject(UClass::StaticClass(), "FixtureObject") != Class) Fault += "its class is not found once by its name\n";
		return Fault;
	});
}
