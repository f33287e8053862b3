#pragma once

#include "CoreTypes.h"
#include <atomic>

// The object registry's lock: any number of readers, or one writer.
//
// Its sections are short, a few hundred nanoseconds, and a sleep with its
// wake-up costs far more (most of all on a virtual machine, whose idle
// processor the wake-up must rouse): a thread that finds the lock taken does
// not sleep at once. It yields its processor and tries again, so that a
// thread sharing the processor runs meanwhile (the holder, or another that
// may not have to wait), and on a processor of its own it tries again at
// once. Only a long wait, for a section that reads every object, say, ends
// in a sleep. A waiting writer goes before new readers: threads that list
// objects all the time would otherwise keep one that makes objects waiting
// for ever. A writer that waits but does not take the lock once it is free
// (stopped, or off its processor for long) keeps readers out only until
// they would sleep: then they go in. Not re-entrant.
class FRegistryLock
{
public:
	void lock()
	{
		uint32 Free = 0;
		if (!State.compare_exchange_strong(Free, Writing, std::memory_order_acquire)) LockContended();
	}
	// Takes the lock to write if it is free; never waits.
	bool try_lock()
	{
		uint32 Free = 0;
		return State.compare_exchange_strong(Free, Writing, std::memory_order_acquire);
	}
	void unlock()
	{
		State.fetch_sub(Writing, std::memory_order_seq_cst);
		if (Sleepers.load(std::memory_order_seq_cst)) WakeSleepers();
	}
	void lock_shared()
	{
		uint32 Seen = State.load(std::memory_order_relaxed);
		if ((Seen & (Writing | WriterWaits)) || !State.compare_exchange_weak(Seen, Seen + 1, std::memory_order_acquire))
			LockSharedContended();
	}
	void unlock_shared()
	{
		// The last reader out wakes a writer that sleeps.
		if ((State.fetch_sub(1, std::memory_order_seq_cst) & Readers) == 1 && Sleepers.load(std::memory_order_seq_cst)) WakeSleepers();
	}

private:
	// The lock word: the readers in its low bits, and these.
	static constexpr uint32 Writing = 1u << 31;
	// A writer waits: new readers hold off.
	static constexpr uint32 WriterWaits = 1u << 30;
	static constexpr uint32 Readers = WriterWaits - 1;

	void LockContended();
	void LockSharedContended();
	// Yields, or after Tries tries sleeps while the lock word is Seen.
	void Wait(uint32 Seen, int32 Tries);
	void WakeSleepers();

	std::atomic<uint32> State = 0;
	// Threads asleep until the lock word changes.
	std::atomic<uint32> Sleepers = 0;
};
