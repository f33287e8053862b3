#include "RegistryLock.h"
#include "Misc/TestPoints.h"
#include <climits>
#include <linux/futex.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
	// A millisecond or so of tries: far longer than a section that makes or destroys an object.
	constexpr int32 TriesBeforeSleep = 1000;
}

void FRegistryLock::LockContended()
{
	for (int32 Tries = 0;; ++Tries)
	{
		uint32 Seen = State.load(std::memory_order_relaxed);
		if (!(Seen & (Writing | Readers)))
		{
			// Free: another writer still waiting says so again.
			if (State.compare_exchange_weak(Seen, Writing, std::memory_order_acquire)) return;
		}
		else if (!(Seen & WriterWaits)) State.fetch_or(WriterWaits, std::memory_order_relaxed);
		else Wait(Seen, Tries);
	}
}

void FRegistryLock::LockSharedContended()
{
	for (int32 Tries = 0;; ++Tries)
	{
		uint32 Seen = State.load(std::memory_order_relaxed);
		if (!(Seen & (Writing | WriterWaits)))
		{
			if (State.compare_exchange_weak(Seen, Seen + 1, std::memory_order_acquire)) return;
		}
		// Free, but the writer that waits has not taken it for long (stopped,
		// or off its processor): rather than sleep until it runs, this reader goes in.
		else if (Seen == WriterWaits && Tries >= TriesBeforeSleep)
		{
			if (State.compare_exchange_weak(Seen, 1, std::memory_order_acquire)) return;
		}
		else Wait(Seen, Tries);
	}
}

void FRegistryLock::Wait(uint32 Seen, int32 Tries)
{
	if (Tries < TriesBeforeSleep)
	{
		sched_yield();
		return;
	}
	// Counted before the word is read again: an unlock after that read sees the sleeper and wakes it.
	Sleepers.fetch_add(1, std::memory_order_seq_cst);
	if (State.load(std::memory_order_seq_cst) == Seen)
	{
		ReachTestPoint(ETestPoint::RegistryLockSleeps);
		syscall(SYS_futex, reinterpret_cast<uint32*>(&State), FUTEX_WAIT_PRIVATE, Seen, nullptr, nullptr, 0);
	}
	Sleepers.fetch_sub(1, std::memory_order_relaxed);
}

void FRegistryLock::WakeSleepers()
{
	syscall(SYS_futex, reinterpret_cast<uint32*>(&State), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}
