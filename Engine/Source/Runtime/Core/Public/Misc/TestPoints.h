#pragma once

#include "CoreTypes.h"
#include <atomic>

// Steps inside the object system at which a thread test holds a thread, so
// that the interleaving the test is about happens in every run, not once in a
// while. Each lies on a path that is slow already (a sleep, a growth or a
// rebuild of the path table, a package made, every partition locked, an
// object another thread is making or destroying, a thing made on first use):
// reaching one costs a load of the hook when none is set.
enum class ETestPoint : uint8
{
	// A package has just become findable by other threads.
	PackageFindable,
	// The whole object registry is locked to write.
	WholeRegistryLocked,
	// A thread counted as a sleeper on a registry lock is about to sleep.
	RegistryLockSleeps,
	// A visit's walk of what is inside an object has passed one that it does
	// not list (one being made or destroyed), and has yet to read the next.
	WalkPassedUnlisted,
	// A visit's walk has given up on writers that changed the list under it
	// too often, and lists it under the lock.
	WalkGaveUp,
	// The path table has copied its entries into a larger table, not yet in use.
	PathTableCopied,
	// A range of the path table is cleared, its entries not yet put back.
	PathRangeCleared,
	// A thread has claimed a thing made on first use (Misc/FirstUse.h) and has
	// made nothing of it yet; What is the thing's FFirstUseKey.
	FirstUseClaimed,
	// A thread is about to sleep until another thread's claim of a thing made
	// on first use ends. Reached under the claims' lock, which that end takes:
	// the hook must not wait, and the thread is asleep before the claim ends.
	FirstUseWaits,
	// The object system's classes are made, not yet found by other threads.
	IntrinsicClassesMade,
};

// What a test sets, and clears before its threads end; null in every other
// run. What: what the point is about, where the point says so, else null.
CORE_API extern std::atomic<void (*)(ETestPoint, const void* What)> GTestPointHook;

FORCEINLINE void ReachTestPoint(ETestPoint Point, const void* What = nullptr)
{
	if (void (*Hook)(ETestPoint, const void*) = GTestPointHook.load(std::memory_order_acquire)) [[unlikely]]
		Hook(Point, What);
}
