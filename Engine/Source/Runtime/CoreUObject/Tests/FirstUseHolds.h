#pragma once

// Where a thread test of first use holds its threads (Misc/TestPoints.h), so
// that the interleaving it is about happens in every run: the maker of a
// thing held, once it has claimed the thing or at a later step of its making,
// until every other thread has asked for the thing meanwhile; and threads
// that each claim a thing meeting before any goes on.

#include "RegistryTestSupport.h"
#include "Misc/FirstUse.h"
#include <optional>
#include <set>
#include <string>

// What a thread claims at ETestPoint::FirstUseClaimed, as a circle names it:
// "the default object of /Game/A.B", "module 'Name'", "the object system's classes".
inline std::string ClaimedThing(const void* What)
{
	const FFirstUseKey& Key = *static_cast<const FFirstUseKey*>(What);
	return std::string(Key.Domain->Describe(Key, nullptr).View());
}

// Holds the maker of a thing until each of the other threads that ask for it
// has asked: it is asleep on a claim (so it sleeps before the thing is
// published and its claim ends), it has missed the thing while the maker was
// held, or it has ended. A second asker so meets the thing unpublished, every
// run. The threads' watchdog says how many came.
class FFirstUseHold
{
public:
	// Holds the thread that claims Thing (as ClaimedThing names it) until Askers threads have asked.
	FFirstUseHold(std::string InThing, int32 Askers) : FFirstUseHold(ETestPoint::FirstUseClaimed, std::move(InThing), Askers) {}
	// Holds the first thread that reaches Point as it makes Thing; none, with no
	// point: the maker's own code holds itself (HoldHere).
	FFirstUseHold(std::optional<ETestPoint> InPoint, std::string InThing, int32 Askers)
		: Point(InPoint), Thing(std::move(InThing)), What("the threads that ask for " + Thing + " while its maker is held"),
		  HeldWhat("the maker of " + Thing + " held"), Asked(What.c_str(), Askers), Held(HeldWhat.c_str(), 1),
		  Points([this](ETestPoint Reached, const void* About) { Reach(Reached, About); })
	{
	}
	FFirstUseHold(const FFirstUseHold&) = delete;
	FFirstUseHold& operator=(const FFirstUseHold&) = delete;

	// Work of a thread that asks for the thing (the maker may be one of them).
	std::function<void()> Asking(std::function<void()> Work)
	{
		return [this, Work = std::move(Work)] {
			AskingHere = this;
			Work();
			Come();
			AskingHere = nullptr;
		};
	}
	std::vector<std::function<void()>> Asking(const std::vector<std::function<void()>>& Work)
	{
		std::vector<std::function<void()>> Wrapped;
		for (const std::function<void()>& Each : Work) Wrapped.push_back(Asking(Each));
		return Wrapped;
	}
	// On an asking thread: asks Ask until it gives something, as AskUntilGiven
	// does, and gives that; each miss while the maker is held counts as an ask.
	template <typename FAsk>
	auto AskUntilGiven(FAsk&& Ask)
	{
		return ::AskUntilGiven([this, &Ask] {
			auto Given = Ask();
			if (!Given && bHolding) Come();
			return Given;
		});
	}
	// Holds this thread, whose own code makes the thing (a constructor, a start-up), until the askers have asked.
	void HoldHere()
	{
		{
			std::lock_guard Guard(Mutex);
			Holder = std::this_thread::get_id();
		}
		bHolding = true;
		Held.Pass();
		Asked.AwaitAll();
	}
	// Waits until the maker is held: for an asker that must ask only then.
	void AwaitHeld() { Held.AwaitAll(); }

private:
	void Reach(ETestPoint Reached, const void* About)
	{
		if (Reached == ETestPoint::FirstUseWaits && AskingHere == this) return Come();
		if (Reached != Point || bHeld) return;
		if (Point == ETestPoint::FirstUseClaimed && ClaimedThing(About) != Thing) return;
		if (!bHeld.exchange(true)) HoldHere();
	}
	// Once for each thread but the maker's.
	void Come()
	{
		std::lock_guard Guard(Mutex);
		if (std::this_thread::get_id() != Holder && Came.insert(std::this_thread::get_id()).second) Asked.Pass();
	}

	const std::optional<ETestPoint> Point;
	const std::string Thing;
	const std::string What;
	const std::string HeldWhat;
	FMeetingPoint Asked;
	FMeetingPoint Held;
	std::atomic<bool> bHeld = false;
	std::atomic<bool> bHolding = false;
	std::mutex Mutex;
	std::thread::id Holder;
	std::set<std::thread::id> Came;
	static inline thread_local const FFirstUseHold* AskingHere = nullptr;
	// Last: gone before what its hook reads.
	const FTestPointScope Points;
};

// Threads that each claim one of Things meet as they claim it, so that each
// holds its claim before any goes on: what they ask for next closes a circle
// of claims, every run.
class FClaimsMeet
{
public:
	explicit FClaimsMeet(std::set<std::string> InThings)
		: Things(std::move(InThings)), Met("the claims that meet", int32(Things.size())),
		  Points([this](ETestPoint Reached, const void* About) { Reach(Reached, About); })
	{
	}
	FClaimsMeet(const FClaimsMeet&) = delete;
	FClaimsMeet& operator=(const FClaimsMeet&) = delete;

private:
	void Reach(ETestPoint Reached, const void* About)
	{
		if (Reached != ETestPoint::FirstUseClaimed) return;
		// Named outside the lock: naming a library takes the loader's lock, which a thread opening one holds.
		const std::string Thing = ClaimedThing(About);
		{
			std::lock_guard Guard(Mutex);
			if (!Things.erase(Thing)) return;
		}
		Met.Arrive();
	}

	std::mutex Mutex;
	std::set<std::string> Things;
	FMeetingPoint Met;
	const FTestPointScope Points;
};
