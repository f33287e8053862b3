/*
 * Keeps records findable by the hash of their path, with lookups that take no lock and writers
 * that lock by stripe. Add and Remove work in the one range that the key's top four bits choose;
 * when it is too full, Add either clears its markers with Rebuild or releases the lock and has
 * Grow replace the whole table. Replace and Rebuild move entries through Reinsert, which asks
 * KeyOfRecord for each full key, so a record must still yield its key while its entry is in the
 * table.
 */
#include "ObjectHash.h"
#include "Misc/TestPoints.h"
#include <algorithm>
#include <mutex>
#include <new>
#include <sched.h>

using namespace PathText;

namespace
{
	constexpr uint32 MinRangeBits = 6;

	// The two words of the sixteen bytes at Text, every ':' made a '.'.
	FORCEINLINE void LoadTwoWordsWithDotsForColons(const char* Text, uint64& OutFirst, uint64& OutSecond)
	{
		FSixteenBytes Bytes;
		__builtin_memcpy(&Bytes, Text, 16);
		// The comparison gives all ones in a byte that matches, so only colons are flipped: 0x3A ^
		// 0x14 = 0x2E.
		Bytes ^= (Bytes == ':') & char(':' ^ '.');
		__builtin_memcpy(&OutFirst, &Bytes, 8);
		__builtin_memcpy(&OutSecond, reinterpret_cast<const char*>(&Bytes) + 8, 8);
	}

	// The two lanes as one state for the last step; the odd lane turned, so that
	// the two never line up bit for bit.
	FORCEINLINE uint64 JoinLanes(uint64 State, uint64 OddState)
	{
		return State ^ (OddState << 29 | OddState >> 35);
	}
}

// Gives the same key as KeyOfPath for the same text, however it was split between calls. The
// pending bytes may still hold a ':', hence the cleaning here.
uint32 FObjectHash::FPathHash::Key() const
{
	// Finish takes the length's low byte, which the tail's top byte holds.
	return NameHash::Finish(JoinLanes(State, OddState), WithDotsForColons(Tail & TailBytes), Tail >> 56);
}

FObjectHash::FPathHash FObjectHash::FPathHash::Inner(std::string_view Path) const
{
	FPathHash Hash = *this;
	// The separator is hashed as part of the text; a path from the top has none before it.
	if (!IsEmpty()) Hash.Push('.', 1);
	return Hash.Append<true>(Path);
}

uint32 FObjectHash::KeyOfPath(std::string_view Path)
{
	uint64 State = NameHash::Seed;
	uint64 OddState = FPathHash::OddSeed;
	size_t Offset = 0;
	// A path of 29 bytes takes one step of 16 here and one of 8 below, and leaves 5 bytes for
	// Finish.
	for (; Offset + 16 <= Path.size(); Offset += 16)
	{
		uint64 Even, Odd;
		LoadTwoWordsWithDotsForColons(Path.data() + Offset, Even, Odd);
		State = NameHash::Mix(State, Even);
		OddState = NameHash::Mix(OddState, Odd);
	}
	// Whole pairs came before, so a single word left over is an even one, as Push would number it.
	if (Offset + 8 <= Path.size())
	{
		State = NameHash::Mix(State, WithDotsForColons(NameHash::LoadWord(Path.data() + Offset)));
		Offset += 8;
	}
	return NameHash::Finish(JoinLanes(State, OddState), WithDotsForColons(NameHash::LastBytes(Path, Offset)), Path.size());
}

void FObjectHash::FWriterLock::LockContended()
{
	// Reads before it exchanges, so that waiting threads share the cache line instead of pulling
	// it from the holder.
	do sched_yield();
	while (bHeld.load(std::memory_order_relaxed) || bHeld.exchange(true, std::memory_order_acquire));
}

FObjectHash::~FObjectHash()
{
	const uintptr_t Last = Current.load(std::memory_order_relaxed);
	for (FTable* Table = Last ? TableOf(Last) : nullptr; Table;)
	{
		// Read before the table that holds it is freed.
		FTable* Previous = Table->Previous;
		FMemory::Free(Table);
		Table = Previous;
	}
}

FObjectHash::FEveryStripe::FEveryStripe(FObjectHash& InHash) : Hash(InHash)
{
	// One fixed order: two threads that each want every stripe cannot hold some and wait for the
	// other's.
	for (FStripe& Stripe : Hash.Stripes) Stripe.Writer.lock();
}

FObjectHash::FEveryStripe::~FEveryStripe()
{
	for (FStripe& Stripe : Hash.Stripes) Stripe.Writer.unlock();
}

uintptr_t FObjectHash::NewTable(uint32 RangeBits)
{
	static_assert(Empty == 0, "A zero-filled table is empty");
	static_assert(sizeof(FTable) % (RangeBitsField + 1) == 0, "The slots begin where the low bits of their address are free");
	// With RangeBits 6 that is 16 << 6 = 1024 slots, and the word returned carries the 6 in its
	// low bits.
	const SIZE_T NumSlots = SIZE_T(NumStripes) << RangeBits;
	void* Memory = FMemory::MallocZeroed(sizeof(FTable) + NumSlots * sizeof(std::atomic<uint64>), alignof(FTable));
	FTable* Table = new (Memory) FTable{nullptr};
	return uintptr_t(Table->Slots()) | RangeBits;
}

// Needs the stripe's lock and a free slot in the range, or the probe would not end. It does not
// look for duplicates, and leaves NumEntries to the caller since moved entries are counted
// already.
void FObjectHash::Insert(FStripe& Stripe, FView Table, uint32 Key, uint64 Entry)
{
	std::atomic<uint64>* Range = Table.RangeOf(Key);
	uint32 Slot = Key & Table.Mask;
	uint64 Here;
	while ((Here = Range[Slot].load(std::memory_order_relaxed)) != Empty && Here != Removed) Slot = (Slot + 1) & Table.Mask;
	// A marker taken over was counted when its slot was first used.
	if (Here == Empty) ++Stripe.NumUsed;
	// Released: a lookup that reads the entry sees the record it names as the registry wrote it.
	Range[Slot].store(Entry, std::memory_order_release);
}

void FObjectHash::Reinsert(FView To, const uint64* From, uint32 Count)
{
	for (uint32 Index = 0; Index < Count; ++Index)
	{
		const uint64 Entry = From[Index];
		if (Entry == Empty || Entry == Removed) continue;
		// The entry holds the key's top 16 bits only, while the slot comes from its low bits.
		const uint32 Key = KeyOfRecord(reinterpret_cast<const void*>(Entry & AddressBits));
		Insert(StripeOf(Key), To, Key, Entry);
	}
}

void FObjectHash::Grow(uint32 RangeEntries)
{
	const FEveryStripe Guard(*this);
	// Another writer may have grown it meanwhile.
	const uintptr_t Last = Current.load(std::memory_order_relaxed);
	if (!Last || 2 * uint64(RangeEntries) > uint64(ViewOf(Last).Mask) + 1) Replace(RangeEntries);
}

void FObjectHash::Replace(uint32 RangeEntries)
{
	checkf(RangeEntries <= MaxEntries, "The object hash cannot hold %u entries in one stripe", RangeEntries);
	uint32 RangeBits = MinRangeBits;
	while ((uint64(1) << RangeBits) < 2 * uint64(RangeEntries)) ++RangeBits;
	const uintptr_t Old = Current.load(std::memory_order_relaxed);
	const uintptr_t New = NewTable(RangeBits);
	// Insert counts the moved entries afresh, and markers are left behind.
	for (FStripe& Stripe : Stripes) Stripe.NumUsed = 0;
	if (Old)
	{
		TableOf(New)->Previous = TableOf(Old);
		// Read plainly: only a writer changes a table, and every writer waits.
		const FView From = ViewOf(Old);
		Reinsert(ViewOf(New), reinterpret_cast<const uint64*>(From.Slots), NumStripes * (From.Mask + 1));
		ReachTestPoint(ETestPoint::PathTableCopied);
	}
	// Published last, so that a lookup sees either the old table or the new one with its entries
	// in place.
	Current.store(New, std::memory_order_release);
}

void FObjectHash::Rebuild(FStripe& Stripe, FView Table)
{
	// The stripe's number put back as a key's top bits: stripe 5 gives 0x50000000, which RangeOf
	// turns into its range.
	std::atomic<uint64>* Range = Table.RangeOf(uint32(&Stripe - Stripes) << (32 - StripeBits));
	// Copied first: entries put back in place would meet others not yet moved.
	TArray<uint64> Entries;
	Entries.SetNum(int32(Table.Mask + 1));
	for (uint32 Slot = 0; Slot <= Table.Mask; ++Slot) Entries[int32(Slot)] = Range[Slot].load(std::memory_order_relaxed);
	const uint32 Rebuilds = Stripe.Relocations.load(std::memory_order_relaxed);
	Stripe.Relocations.store(Rebuilds + 1, std::memory_order_relaxed);
	// Keeps the clearing below from being seen before the odd count; otherwise a lookup could miss
	// an entry and take that for an answer.
	std::atomic_thread_fence(std::memory_order_release);
	for (uint32 Slot = 0; Slot <= Table.Mask; ++Slot) Range[Slot].store(Empty, std::memory_order_relaxed);
	ReachTestPoint(ETestPoint::PathRangeCleared);
	Stripe.NumUsed = 0;
	Reinsert(Table, Entries.GetData(), uint32(Entries.Num()));
	Stripe.Relocations.store(Rebuilds + 2, std::memory_order_release);
	Stripe.Relocations.notify_all();
}

void FObjectHash::WaitForRebuild(const FStripe& Stripe, uint32 Rebuilds)
{
	Stripe.Relocations.wait(Rebuilds, std::memory_order_acquire);
}

bool FObjectHash::Reserve(uint32 Count)
{
	// Each stripe its share, and a margin for keys that fall unevenly.
	const uint32 Share = Count / NumStripes + Count / (4 * NumStripes) + 4;
	const FEveryStripe Guard(*this);
	const FView Table = ViewOf(Current.load(std::memory_order_relaxed));
	uint32 RangeEntries = 0;
	bool bRoom = true;
	for (const FStripe& Stripe : Stripes)
	{
		if (Share > MaxEntries - Stripe.NumEntries) return false;
		RangeEntries = std::max(RangeEntries, Stripe.NumEntries + Share);
		// Markers count against the room there is, but not in RangeEntries, since a new table
		// drops them.
		bRoom = bRoom && HasRoom(Table, Stripe.NumUsed + Share);
	}
	if (!bRoom) Replace(RangeEntries);
	return true;
}

void FObjectHash::Add(uint32 Key, const void* Record)
{
	const uint64 Address = uint64(UPTRINT(Record));
	checkf((Address & ~AddressBits) == 0 && Address != Removed, "A record lies at an address that the object hash cannot hold");
	FStripe& Stripe = StripeOf(Key);
	for (;;)
	{
		uint32 RangeEntries;
		{
			std::lock_guard Guard(Stripe.Writer);
			const FView Table = ViewOf(Current.load(std::memory_order_relaxed));
			// When most of the range's slots in use are removal markers, dropping them makes the room.
			const bool bMostlyMarkers = Table.Slots && 4 * uint64(Stripe.NumEntries + 1) <= uint64(Table.Mask) + 1;
			// With 64 slots a range takes 40 used. At 40 used, 15 entries or fewer lead to a
			// rebuild; 40 entries ask Grow for 82, which makes ranges of 256.
			if (!HasRoom(Table, Stripe.NumUsed + 1) && bMostlyMarkers) Rebuild(Stripe, Table);
			if (HasRoom(Table, Stripe.NumUsed + 1))
			{
				Insert(Stripe, Table, Key, TagOf(Key) | Address);
				++Stripe.NumEntries;
				return;
			}
			// Else a larger table, each range a quarter full.
			RangeEntries = 2 * (Stripe.NumEntries + 1);
		}
		// Called with the lock released, because Grow takes this stripe's lock too. Other writers
		// may fill the range meanwhile, so the loop checks again.
		Grow(RangeEntries);
	}
}

void FObjectHash::Remove(uint32 Key, const void* Record)
{
	FStripe& Stripe = StripeOf(Key);
	std::lock_guard Guard(Stripe.Writer);
	const FView Table = ViewOf(Current.load(std::memory_order_relaxed));
	if (!Table.Slots) return;
	std::atomic<uint64>* Range = Table.RangeOf(Key);
	const uint64 Wanted = TagOf(Key) | uint64(UPTRINT(Record));
	for (uint32 Slot = Key & Table.Mask;; Slot = (Slot + 1) & Table.Mask)
	{
		const uint64 Entry = Range[Slot].load(std::memory_order_relaxed);
		if (Entry == Empty) return;
		if (Entry == Wanted)
		{
			// An empty slot here would end the probes for entries placed further on. NumUsed
			// stays, as the marker still lengthens probes.
			Range[Slot].store(Removed, std::memory_order_relaxed);
			--Stripe.NumEntries;
			return;
		}
	}
}
