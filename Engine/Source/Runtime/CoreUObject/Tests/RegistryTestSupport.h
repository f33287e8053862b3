#pragma once

#include "CapturedErrors.h"
#include "ProbeObject.h"
#include "UObject/UObjectGlobals.h"
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// What the registry's tests share: threads watched for hangs, a place where
// threads meet, and a record of the probes' destructors.

// Threads that must all finish: no thread may wait inside the registry for
// another, and a test whose threads wait for one another in a circle would
// hang the run. When they have not finished within a few seconds, the test
// program fails, naming what hung, and ends.
class FWatchedThreads
{
public:
	static constexpr int32 WatchdogSeconds = 10;

	explicit FWatchedThreads(const char* InWhat) : What(InWhat) {}
	FWatchedThreads(const FWatchedThreads&) = delete;
	FWatchedThreads& operator=(const FWatchedThreads&) = delete;
	~FWatchedThreads() { Join(); }

	void Start(std::function<void()> Work)
	{
		++Running;
		Threads.emplace_back([this, Work = std::move(Work)] {
			Work();
			--Running;
		});
	}

	void Join()
	{
		const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(WatchdogSeconds);
		while (Running.load() > 0)
		{
			if (std::chrono::steady_clock::now() > Deadline)
			{
				FCapturedErrors::PrintIfCapturing();
				ADD_FAILURE() << What << ": not finished after " << WatchdogSeconds << " seconds, its threads wait for one another";
				std::fflush(stdout);
				std::_Exit(1);
			}
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
		for (std::thread& Thread : Threads) Thread.join();
		Threads.clear();
	}

private:
	const char* What;
	std::vector<std::thread> Threads;
	std::atomic<int32> Running = 0;
};

// Runs Work on a watched thread: work on one thread that could wait for itself
// (a destruction waiting for its own thread's hold) fails the program instead
// of hanging it.
inline void RunWatched(const char* What, std::function<void()> Work)
{
	FWatchedThreads Watched(What);
	Watched.Start(std::move(Work));
	Watched.Join();
}

// Ends the child process of a death test that has not finished within a
// minute, naming What: it fails then instead of holding the run until the
// test's time limit (a destruction made to wait for its own hold, say).
inline void WatchChildProcess(const char* What)
{
	static const char* Watched = nullptr;
	Watched = What;
	std::signal(SIGALRM, [](int) {
		FCapturedErrors::PrintIfCapturing();
		const char Prefix[] = "not finished after 60 seconds: ";
		if (write(STDERR_FILENO, Prefix, sizeof(Prefix) - 1) < 0 || write(STDERR_FILENO, Watched, std::strlen(Watched)) < 0) {}
		std::_Exit(124);
	});
	alarm(60);
}

// Destroys Object on a thread of its own, which the caller waits for (never
// long: a destruction waits for nothing), and gives that thread's id. What
// names the destruction if it hangs.
inline std::thread::id DestroyOnAnotherThread(UObject* Object, const char* What)
{
	std::thread::id Destroying;
	FWatchedThreads Destroyer(What);
	Destroyer.Start([&] {
		Destroying = std::this_thread::get_id();
		Object->ConditionalBeginDestroy();
	});
	Destroyer.Join();
	return Destroying;
}

// Where threads wait until all of them have come, so that each is in the
// middle of what it does before any goes on.
class FMeetingPoint
{
public:
	explicit FMeetingPoint(int32 Count) : Missing(Count) {}
	void Arrive()
	{
		for (--Missing; Missing.load() > 0;) std::this_thread::yield();
	}

private:
	std::atomic<int32> Missing;
};

// Which thread ran each probe's destructor, and how many times: set as the
// probe's destroy hook for the length of a test.
class FProbeDestructions
{
public:
	FProbeDestructions()
	{
		UProbeObject::OnDestroy = [this](UProbeObject* Dying) {
			std::lock_guard Guard(Mutex);
			FSeen& Seen = ByObject[Dying];
			++Seen.Count;
			Seen.Thread = std::this_thread::get_id();
		};
	}
	~FProbeDestructions() { UProbeObject::OnDestroy = nullptr; }
	FProbeDestructions(const FProbeDestructions&) = delete;
	FProbeDestructions& operator=(const FProbeDestructions&) = delete;

	int32 Count(const UObject* Object) const
	{
		std::lock_guard Guard(Mutex);
		const auto Found = ByObject.find(Object);
		return Found == ByObject.end() ? 0 : Found->second.Count;
	}
	std::thread::id Thread(const UObject* Object) const
	{
		std::lock_guard Guard(Mutex);
		const auto Found = ByObject.find(Object);
		return Found == ByObject.end() ? std::thread::id() : Found->second.Thread;
	}

private:
	struct FSeen
	{
		int32 Count = 0;
		std::thread::id Thread;
	};
	mutable std::mutex Mutex;
	std::map<const UObject*, FSeen> ByObject;
};

// Destroys the packages a test made (with what is inside them) as the test
// ends, however it ends: a repeated run finds their names free.
class FTestPackages
{
public:
	FTestPackages(std::initializer_list<std::string> InPaths) : Paths(InPaths) {}
	FTestPackages(const FTestPackages&) = delete;
	FTestPackages& operator=(const FTestPackages&) = delete;
	~FTestPackages()
	{
		for (const std::string& Path : Paths)
		{
			if (UPackage* Package = FindPackage(Path)) Package->ConditionalBeginDestroy();
		}
	}
	void Add(std::string Path) { Paths.push_back(std::move(Path)); }

private:
	std::vector<std::string> Paths;
};

inline int32 CountInside(const UObject* Outer)
{
	int32 Count = 0;
	ForEachObjectWithOuter(Outer, [&Count](UObject*) { ++Count; });
	return Count;
}
