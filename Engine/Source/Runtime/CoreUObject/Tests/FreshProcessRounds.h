#pragma once

// Rounds of a test of the process's first use, each in a process of its own
// (forked from a test's child process, whose object system is yet unused),
// and the fixture modules' generated getters, reached once their libraries
// are open.

#include "FirstUseHolds.h"
#include "Modules/ModuleManager.h"
#include <dlfcn.h>
#include <sys/wait.h>

namespace
{
	// Whether a sanitizer reported an error in this process: a round ends with
	// _Exit, which skips the sanitizer's own exit code.
	std::atomic<bool> bSanitizerReported = false;
}

// Called by every sanitizer as it ends a report.
extern "C" void __sanitizer_report_error_summary(const char* Summary)
{
	bSanitizerReported = true;
	std::fprintf(stderr, "%s\n", Summary);
}

#if defined(__SANITIZE_THREAD__)
// The loader's list of libraries is read (dl_iterate_phdr) under the loader's
// own lock, which ThreadSanitizer does not see: a library that another thread
// opens meanwhile, as two modules load at once, is no race.
extern "C" const char* __tsan_default_suppressions()
{
	return "race:FLoadedLibraries\n";
}
#endif

namespace
{
	constexpr int32 Rounds = 40;
	constexpr int32 Threads = 4;

	std::string NotFresh()
	{
		return FindPackage("/Script/CoreUObject") ? "the object system was used before the round" : "";
	}

	// Runs Round in a forked process Rounds times, each a process whose object
	// system is yet unused; each round writes what went wrong to standard error
	// and exits with 1, or exits with 0. Exits the child process with 0 when
	// every round was right, else with 1 at the first wrong round: a round held
	// to its interleaving goes wrong as every later one would.
	[[noreturn]] void RunRounds(const std::function<std::string()>& Round)
	{
		WatchChildProcess("the rounds");
		for (int32 Index = 0; Index < Rounds; ++Index)
		{
			const pid_t Child = fork();
			if (Child == 0)
			{
				// A round whose threads wait for one another ends on the threads' watchdog.
				std::string Fault = NotFresh();
				if (Fault.empty()) Fault = Round();
				if (bSanitizerReported) Fault += "; a sanitizer reported an error";
				if (!Fault.empty()) std::fprintf(stderr, "round %d: %s\n", Index, Fault.c_str());
				std::fflush(stderr);
				std::_Exit(Fault.empty() ? 0 : 1);
			}
			int Status = 0;
			waitpid(Child, &Status, 0);
			if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
			{
				if (WIFSIGNALED(Status)) std::fprintf(stderr, "round %d: ended by signal %d\n", Index, WTERMSIG(Status));
				else if (WEXITSTATUS(Status) == FWatchedThreads::WatchdogExitCode) std::fprintf(stderr, "round %d: ended by its threads' watchdog\n", Index);
				std::fprintf(stderr, "round %d of %d wrong\n", Index + 1, Rounds);
				std::exit(1);
			}
		}
		std::exit(0);
	}

	// Runs each of Work on a watched thread, all starting at once.
	void RunAtOnce(const char* What, const std::vector<std::function<void()>>& Work)
	{
		FMeetingPoint Start("the start", int32(Work.size()));
		FWatchedThreads Watched(What);
		for (const std::function<void()>& Each : Work)
		{
			Watched.Start([&Start, &Each] {
				Start.Arrive();
				Each();
			});
		}
		Watched.Join();
	}

	constexpr const char* WorkerModule = "CoreUObjectWorkerFixtures";
	constexpr const char* PeerModule = "CoreUObjectPeerFixture";

	// Loads Module: why it failed (a line), or empty.
	std::string Load(const char* Module)
	{
		FString Reason;
		return FModuleManager::Get().LoadModuleWithFailureReason(Module, Reason) ? std::string() : std::string(*Reason) + "\n";
	}

	// A test of the first use of the object system runs in a process of its own.
	void InAFreshProcess()
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
	}

	// Runs Case in a process of its own, What naming it should it hang: a fault
	// that ends the process (a watchdog, a crash) ends this test alone. Passes
	// when Case gives no fault; what it gives is written to standard error.
	void InAProcessOfItsOwn(const char* What, const std::function<std::string()>& Case)
	{
		InAFreshProcess();
		EXPECT_EXIT(
			{
				WatchChildProcess(What);
				const std::string Fault = Case();
				std::fprintf(stderr, "%s", Fault.c_str());
				std::exit(Fault.empty() ? 0 : 1);
			},
			testing::ExitedWithCode(0), "");
	}

	// Runs Body, which its expectations judge, in a process of its own, as
	// InAProcessOfItsOwn does: for a test whose fault may be a crash.
	void ExpectInAProcessOfItsOwn(const char* What, const std::function<void()>& Body)
	{
		InAProcessOfItsOwn(What, [&Body] {
			Body();
			return std::string(testing::Test::HasFailure() ? "failed as written above\n" : "");
		});
	}

	// A generated getter of a fixture module, by its mangled name, once its library is open; null before.
	template <typename T>
	auto FixtureGetter(const char* Mangled, const char* Module = "CoreUObjectFixtures")
	{
		void* Library = dlopen(*FModuleManager::GetLibraryFileName(Module), RTLD_NOW | RTLD_NOLOAD);
		if (!Library) return static_cast<T* (*)()>(nullptr);
		const auto Getter = reinterpret_cast<T* (*)()>(dlsym(Library, Mangled));
		dlclose(Library);
		return Getter;
	}

	template <typename T>
	T* CallFixtureGetter(const char* Mangled)
	{
		const auto Getter = FixtureGetter<T>(Mangled);
		return Getter ? Getter() : nullptr;
	}

	// Opens a module's library by hand, not through the module manager, as the
	// program opens those it starts with or as code that opens a plug-in does:
	// its handle, or null.
	void* OpenLibraryByHand(const char* Module)
	{
		for (const FString& Folder : FModuleManager::Get().GetModuleSearchPaths())
		{
			const FString Path = Folder + "/" + FModuleManager::GetLibraryFileName(Module);
			if (void* Handle = dlopen(*Path, RTLD_NOW | RTLD_LOCAL)) return Handle;
		}
		return nullptr;
	}

	// A fixture's order to call Function at When ("constructor", "static"), as
	// VELMORA_WORKER_FIXTURE and VELMORA_PEER_FIXTURE take it.
	std::string CallAt(const char* When, void (*Function)())
	{
		return std::string(When) + ":call:" + std::to_string(reinterpret_cast<UPTRINT>(Function));
	}

	// A class of a fixture module through its generated StaticClass, once its library is open; null before.
	UClass* FixtureStaticClass(std::string_view Class, const char* Module)
	{
		const std::string Function = "Z_Construct_UClass_" + std::string(Class) + "_NoRegister";
		const auto Getter = FixtureGetter<UClass>(("_Z" + std::to_string(Function.size()) + Function + "v").c_str(), Module);
		return Getter ? Getter() : nullptr;
	}
}
