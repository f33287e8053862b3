#include "ObjectHash.h"
#include <mutex>
#include <new>
#include <sched.h>

using namespace PathText;

namespace
{
	constexpr uint32 MinMaskBits = 6;

	// The two words of the sixteen bytes at Text, every ':' made a '.'.
	FORCEINLINE void LoadTwoWordsWithDotsForColons(const char* Text, uint64& OutFirst, uint64& OutSecond)
	{
		FSixteenBytes Bytes;
		__builtin_memcpy(&Bytes, Text, 16);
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

uint32 FObjectHash::FPathHash::Key() const
{
	// Finish takes the length's low byte, which the tail's top byte holds.
	return NameHash::Finish(JoinLanes(State, OddState), WithDotsForColons(Tail & TailBytes), Tail >> 56);
}

FObjectHash::FPathHash FObjectHash::FPathHash::Inner(std::string_view Path) const
{
	FPathHash Hash = *this;
	if (!IsEmpty()) Hash.Push('.', 1);
	return Hash.Append<true>(Path);
}

uint32 FObjectHash::KeyOfPath(std::string_view Path)
{
	uint64 State = NameHash::Seed;
	uint64 OddState = FPathHash::OddSeed;
	size_t Offset = 0;
	for (; Offset + 16 <= Path.size(); Offset += 16)
	{
		uint64 Even, Odd;
		LoadTwoWordsWithDotsForColons(Path.data() + Offset, Even, Odd);
		State = NameHash::Mix(State, Even);
		OddState = NameHash::Mix(OddState, Odd);
	}
	if (Offset + 8 <= Path.size())
	{
		State = NameHash::Mix(State, WithDotsForColons(NameHash::LoadWord(Path.data() + Offset)));
		Offset += 8;
	}
	return NameHash::Finish(JoinLanes(State, OddState), WithDotsForColons(NameHash::LastBytes(Path, Offset)), Path.size());
}

void FObjectHash::FWriterLock::LockContended()
{
	do sched_yield();
	while (bHeld.load(std::memory_order_relaxed) || bHeld.exchange(true, std::memory_order_acquire));
}

FObjectHash::~FObjectHash()
{
	for (FStripe& Stripe : Stripes)
	{
		const uintptr_t Current = Stripe.Current.load(std::memory_order_relaxed);
		for (FTable* Table = Current ? TableOf(Current) : nullptr; Table;)
		{
			FTable* Previous = Table->Previous;
			FMemory::Free(Table);
			Table = Previous;
		}
	}
}

uintptr_t FObjectHash::NewTable(uint32 MaskBits)
{
	static_assert(Empty == 0, "A zero-filled table is empty");
	static_assert(sizeof(FTable) % (MaskBitsField + 1) == 0, "The slots begin where the low bits of their address are free");
	void* Memory = FMemory::MallocZeroed(sizeof(FTable) + (SIZE_T(1) << MaskBits) * sizeof(std::atomic<uint64>), alignof(FTable));
	FTable* Table = new (Memory) FTable{nullptr};
	return uintptr_t(Table->Slots()) | MaskBits;
}

void FObjectHash::Insert(FStripe& Stripe, FView Table, uint32 Key, uint64 Entry)
{
	uint32 Slot = Key & Table.Mask;
	uint64 Here;
	while ((Here = Table.Slots[Slot].load(std::memory_order_relaxed)) != Empty && Here != Removed) Slot = (Slot + 1) & Table.Mask;
	if (Here == Empty) ++Stripe.NumUsed;
	// Released: a lookup that reads the entry sees the record it names as the registry wrote it.
	Table.Slots[Slot].store(Entry, std::memory_order_release);
}

void FObjectHash::Reinsert(FStripe& Stripe, FView To, const uint64* From, uint32 Count)
{
	for (uint32 Index = 0; Index < Count; ++Index)
	{
		const uint64 Entry = From[Index];
		if (Entry != Empty && Entry != Removed) Insert(Stripe, To, KeyOfRecord(reinterpret_cast<const void*>(Entry & AddressBits)), Entry);
	}
}

void FObjectHash::Grow(FStripe& Stripe, uint32 MinEntries)
{
	checkf(MinEntries <= MaxEntries, "The object hash cannot hold %u entries", MinEntries);
	uint32 MaskBits = MinMaskBits;
	while ((uint64(1) << MaskBits) < 2 * uint64(MinEntries)) ++MaskBits;
	const uintptr_t Old = Stripe.Current.load(std::memory_order_relaxed);
	const uintptr_t Current = NewTable(MaskBits);
	Stripe.NumUsed = 0;
	if (Old)
	{
		TableOf(Current)->Previous = TableOf(Old);
		// Read plainly: only the writer changes a table.
		const FView From = ViewOf(Old);
		Reinsert(Stripe, ViewOf(Current), reinterpret_cast<const uint64*>(From.Slots), From.Mask + 1);
	}
	Stripe.Current.store(Current, std::memory_order_release);
}

void FObjectHash::Rebuild(FStripe& Stripe)
{
	const FView Table = ViewOf(Stripe.Current.load(std::memory_order_relaxed));
	// Copied first: entries put back in place would meet others not yet moved.
	TArray<uint64> Entries;
	Entries.SetNum(int32(Table.Mask + 1));
	for (uint32 Slot = 0; Slot <= Table.Mask; ++Slot) Entries[int32(Slot)] = Table.Slots[Slot].load(std::memory_order_relaxed);
	const uint32 Rebuilds = Stripe.Relocations.load(std::memory_order_relaxed);
	Stripe.Relocations.store(Rebuilds + 1, std::memory_order_relaxed);
	std::atomic_thread_fence(std::memory_order_release);
	for (uint32 Slot = 0; Slot <= Table.Mask; ++Slot) Table.Slots[Slot].store(Empty, std::memory_order_relaxed);
	Stripe.NumUsed = 0;
	Reinsert(Stripe, Table, Entries.GetData(), uint32(Entries.Num()));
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
	const uint32 Share = Count / NumStripes + Count / (4 * NumStripes) + 16;
	for (FStripe& Stripe : Stripes)
	{
		std::lock_guard Guard(Stripe.Writer);
		if (Share > MaxEntries - Stripe.NumEntries) return false;
		const uint32 Wanted = Stripe.NumEntries + Share;
		const uintptr_t Current = Stripe.Current.load(std::memory_order_relaxed);
		if (!Current || 2 * uint64(Wanted) > uint64(ViewOf(Current).Mask) + 1) Grow(Stripe, Wanted);
	}
	return true;
}

void FObjectHash::Add(uint32 Key, const void* Record)
{
	const uint64 Address = uint64(UPTRINT(Record));
	checkf((Address & ~AddressBits) == 0 && Address != Removed, "A record lies at an address that the object hash cannot hold");
	FStripe& Stripe = StripeOf(Key);
	std::lock_guard Guard(Stripe.Writer);
	const FView Table = ViewOf(Stripe.Current.load(std::memory_order_relaxed));
	// At most half used, so that probes stay short; removal markers count as used.
	// (No table yet reads as a full one of one slot.)
	if (2 * uint64(Stripe.NumUsed + 1) > uint64(Table.Mask) + 1)
	{
		// Mostly markers: dropping them makes the room. Else a larger table, a quarter full.
		if (Table.Slots && 4 * uint64(Stripe.NumEntries + 1) <= uint64(Table.Mask) + 1) Rebuild(Stripe);
		else Grow(Stripe, 2 * (Stripe.NumEntries + 1));
	}
	Insert(Stripe, ViewOf(Stripe.Current.load(std::memory_order_relaxed)), Key, TagOf(Key) | Address);
	++Stripe.NumEntries;
}

void FObjectHash::Remove(uint32 Key, const void* Record)
{
	FStripe& Stripe = StripeOf(Key);
	std::lock_guard Guard(Stripe.Writer);
	const FView Table = ViewOf(Stripe.Current.load(std::memory_order_relaxed));
	if (!Table.Slots) return;
	const uint64 Wanted = TagOf(Key) | uint64(UPTRINT(Record));
	for (uint32 Slot = Key & Table.Mask;; Slot = (Slot + 1) & Table.Mask)
	{
		const uint64 Entry = Table.Slots[Slot].load(std::memory_order_relaxed);
		if (Entry == Empty) return;
		if (Entry == Wanted)
		{
			Table.Slots[Slot].store(Removed, std::memory_order_relaxed);
			--Stripe.NumEntries;
			return;
		}
	}
}
