#pragma once

#include "CapturedErrors.h"
#include "ProbeObject.h"
#include "UObject/UObjectGlobals.h"
#include "Misc/TestPoints.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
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

// Where threads wait, blocked, until all of them have come, so that each is in
// the middle of what it does before any goes on. Blocked, not spinning: a
// spinning thread can keep one that is yet to start off a busy processor for
// seconds. What names the point in a watchdog's message, which tells how many
// came.
class FMeetingPoint
{
public:
	FMeetingPoint(const char* InWhat, int32 InCount) : What(InWhat), Count(InCount)
	{
		std::lock_guard Guard(LiveMutex);
		Live().push_back(this);
	}
	~FMeetingPoint()
	{
		std::lock_guard Guard(LiveMutex);
		std::erase(Live(), this);
	}
	FMeetingPoint(const FMeetingPoint&) = delete;
	FMeetingPoint& operator=(const FMeetingPoint&) = delete;

	void Arrive()
	{
		Pass();
		AwaitAll();
	}
	// Comes and goes on at once: for a thread that may not wait where it comes.
	void Pass()
	{
		std::lock_guard Lock(Mutex);
		if (++Arrived >= Count) AllCame.notify_all();
	}
	// Waits until all have come, without coming: for the thread they come to.
	void AwaitAll()
	{
		std::unique_lock Lock(Mutex);
		AllCame.wait(Lock, [this] { return Arrived >= Count; });
	}

	// The points where not every thread has come yet, and how many have.
	static std::string Unmet()
	{
		std::string Text;
		std::lock_guard Guard(LiveMutex);
		for (FMeetingPoint* Point : Live())
		{
			std::lock_guard PointGuard(Point->Mutex);
			if (Point->Arrived >= Point->Count) continue;
			Text += "; " + std::to_string(Point->Arrived) + " of " + std::to_string(Point->Count) + " threads came to " + Point->What;
		}
		return Text;
	}

private:
	const char* What;
	const int32 Count;
	int32 Arrived = 0;
	std::mutex Mutex;
	std::condition_variable AllCame;

	static inline std::mutex LiveMutex;
	static std::vector<FMeetingPoint*>& Live()
	{
		static std::vector<FMeetingPoint*> Points;
		return Points;
	}
};

// Threads that must all finish: no thread may wait inside the registry for
// another, and a test whose threads wait for one another in a circle would
// hang the run. When they have not finished within a few seconds, the test
// program fails, naming what hung, how many of its threads started and
// finished and how many came to each meeting point, and ends.
class FWatchedThreads
{
public:
	static constexpr int32 WatchdogSeconds = 10;
	// How the program exits when the watchdog ends it.
	static constexpr int32 WatchdogExitCode = 3;

	explicit FWatchedThreads(const char* InWhat) : What(InWhat) {}
	FWatchedThreads(const FWatchedThreads&) = delete;
	FWatchedThreads& operator=(const FWatchedThreads&) = delete;
	~FWatchedThreads() { Join(); }

	void Start(std::function<void()> Work)
	{
		{
			std::lock_guard Guard(Mutex);
			++Count;
		}
		Threads.emplace_back([this, Work = std::move(Work)] {
			Tally(Started);
			Work();
			Tally(Finished);
		});
	}

	void Join()
	{
		std::unique_lock Lock(Mutex);
		if (!Changed.wait_for(Lock, std::chrono::seconds(WatchdogSeconds), [this] { return Finished == Count; }))
		{
			const std::string Message = std::string(What) + ": not finished after " + std::to_string(WatchdogSeconds) + " seconds: of its " +
				std::to_string(Count) + " threads, " + std::to_string(Started) + " started and " + std::to_string(Finished) + " finished" +
				FMeetingPoint::Unmet();
			// Standard error reaches the output of a forked round and of a death test, where a test's failure does not.
			FCapturedErrors::PrintIfCapturing();
			std::fprintf(stderr, "%s\n", Message.c_str());
			std::fflush(stderr);
			ADD_FAILURE() << Message;
			std::fflush(stdout);
			std::_Exit(WatchdogExitCode);
		}
		Lock.unlock();
		for (std::thread& Thread : Threads) Thread.join();
		Threads.clear();
	}

private:
	const char* What;
	std::vector<std::thread> Threads;
	std::mutex Mutex;
	std::condition_variable Changed;
	int32 Count = 0;
	int32 Started = 0;
	int32 Finished = 0;

	void Tally(int32& Counter)
	{
		std::lock_guard Guard(Mutex);
		++Counter;
		Changed.notify_all();
	}
};

// Asks Ask until it gives something, and gives that: for a thread waiting for
// what another is making. It sleeps between asks rather than spin, so that
// the maker gets the processor.
template <typename FAsk>
auto AskUntilGiven(FAsk&& Ask)
{
	for (;;)
	{
		if (auto Given = Ask()) return Given;
		std::this_thread::sleep_for(std::chrono::microseconds(20));
	}
}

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
		const char Prefix[] = "\nnot finished after 60 seconds: ";
		if (write(STDERR_FILENO, Prefix, sizeof(Prefix) - 1) < 0 || write(STDERR_FILENO, Watched, std::strlen(Watched)) < 0 ||
			write(STDERR_FILENO, "\n", 1) < 0) {}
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

// Runs At on the thread that reaches each test point while in scope
// (Misc/TestPoints.h): there a test holds that thread while others do what
// the test is about. Made before the test's threads start, gone after they end.
class FTestPointScope
{
public:
	explicit FTestPointScope(std::function<void(ETestPoint)> InAt)
		: FTestPointScope([At = std::move(InAt)](ETestPoint Point, const void*) { At(Point); })
	{
	}
	// At is told what the point is about, where the point says so.
	explicit FTestPointScope(std::function<void(ETestPoint, const void* What)> InAt)
	{
		At() = std::move(InAt);
		GTestPointHook.store(&Reach);
	}
	~FTestPointScope()
	{
		GTestPointHook.store(nullptr);
		At() = nullptr;
	}
	FTestPointScope(const FTestPointScope&) = delete;
	FTestPointScope& operator=(const FTestPointScope&) = delete;

private:
	static std::function<void(ETestPoint, const void*)>& At()
	{
		static std::function<void(ETestPoint, const void*)> Current;
		return Current;
	}
	static void Reach(ETestPoint Point, const void* What) { At()(Point, What); }
};

inline int32 CountInside(const UObject* Outer)
{
	int32 Count = 0;
	ForEachObjectWithOuter(Outer, [&Count](UObject*) { ++Count; });
	return Count;
}
