// A module's own code (its start-up, its shut-down, a default object's
// constructor) may start a worker and wait for it while the worker uses the
// object system and the module manager as a first use: nothing the worker asks
// for waits for the load it is part of. A throw out of that code fails the
// load and leaves nothing of it. Each case runs in a fresh process, on a
// watchdog: a hang is a named failure.

#include "RegistryTestSupport.h"
#include "Modules/ModuleManager.h"
#include <cstdlib>

namespace
{
	constexpr const char* WorkerModule = "CoreUObjectWorkerFixtures";
	constexpr const char* WorkerClassPath = "/Script/CoreUObjectWorkerFixtures.FixtureWorkerObject";

	// Runs Case in a process of its own, told what the worker fixture does; passes when it exits with 0.
	void InAFreshProcess(const char* Asked, const std::function<std::string()>& Case)
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		SCOPED_TRACE(Asked);
		EXPECT_EXIT(
			{
				WatchChildProcess(Asked);
				setenv("VELMORA_WORKER_FIXTURE", Asked, 1);
				const std::string Fault = Case();
				std::fprintf(stderr, "%s", Fault.c_str());
				std::exit(Fault.empty() ? 0 : 1);
			},
			testing::ExitedWithCode(0), "");
	}

	std::string Load(const char* Module)
	{
		FString Reason;
		return FModuleManager::Get().LoadModuleWithFailureReason(Module, Reason) ? std::string() : std::string(*Reason) + "\n";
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
