#include "ObjectHash.h"
#include "UObject/NameHash.h"
#include <new>

namespace
{
	constexpr uint32 MinCapacity = 64;
}

uint32 FObjectHash::KeyOf(uint32 OuterKey, uint32 NameHash)
{
	// Both halves mixed into every bit: table slots take the low bits.
	uint64 State = uint64(OuterKey) << 32 | NameHash;
	State = (State ^ (State >> 33)) * 0xFF51AFD7ED558CCDull;
	State = (State ^ (State >> 33)) * 0xC4CEB9FE1A85EC53ull;
	return uint32(State ^ (State >> 33));
}

bool FObjectHash::KeyOfPath(uint32 OuterKey, std::string_view Path, uint32& OutKey)
{
	uint32 Key = OuterKey;
	for (size_t Start = 0;;)
	{
		size_t End = Path.find_first_of(".:", Start);
		if (End == std::string_view::npos) End = Path.size();
		if (End == Start) return false;
		Key = KeyOf(Key, NameHash::Hash(Path.substr(Start, End - Start)));
		if (End == Path.size()) break;
		Start = End + 1;
	}
	OutKey = Key;
	return true;
}

FObjectHash::~FObjectHash()
{
	for (FTable* Table = Current.load(std::memory_order_relaxed); Table;)
	{
		FTable* Previous = Table->Previous;
		FMemory::Free(Table);
		Table = Previous;
	}
}

FObjectHash::FTable* FObjectHash::NewTable(uint32 Capacity)
{
	static_assert(Empty == 0, "A zero-filled table is empty");
	void* Memory = FMemory::MallocZeroed(sizeof(FTable) + SIZE_T(Capacity) * sizeof(std::atomic<uint64>), alignof(FTable));
	return new (Memory) FTable{nullptr, Capacity - 1, reinterpret_cast<std::atomic<uint64>*>(static_cast<FTable*>(Memory) + 1)};
}

void FObjectHash::Insert(FTable& Table, uint64 Entry)
{
	uint32 Slot = uint32(Entry >> 32) & Table.Mask;
	uint64 Here;
	while ((Here = Table.Slots[Slot].load(std::memory_order_relaxed)) != Empty && Here != Removed) Slot = (Slot + 1) & Table.Mask;
	if (Here == Empty) ++NumUsed;
	// Released: a lookup that reads the entry sees the record it names as the registry wrote it.
	Table.Slots[Slot].store(Entry, std::memory_order_release);
}

void FObjectHash::Grow(uint32 MinEntries)
{
	uint32 Capacity = MinCapacity;
	while (Capacity < 2 * MinEntries) Capacity *= 2;
	FTable* Old = Current.load(std::memory_order_relaxed);
	FTable* Table = NewTable(Capacity);
	Table->Previous = Old;
	NumUsed = 0;
	for (uint32 Slot = 0; Old && Slot <= Old->Mask; ++Slot)
	{
		const uint64 Entry = Old->Slots[Slot].load(std::memory_order_relaxed);
		if (Entry != Empty && Entry != Removed) Insert(*Table, Entry);
	}
	Current.store(Table, std::memory_order_release);
}

void FObjectHash::Rebuild()
{
	FTable& Table = *Current.load(std::memory_order_relaxed);
	// Gathered first: entries put back in place would meet others not yet moved.
	TArray<uint64> Entries;
	Entries.Reserve(int32(NumEntries));
	for (uint32 Slot = 0; Slot <= Table.Mask; ++Slot)
	{
		const uint64 Entry = Table.Slots[Slot].load(std::memory_order_relaxed);
		if (Entry != Empty && Entry != Removed) Entries.Add(Entry);
	}
	const uint32 Rebuilds = Relocations.load(std::memory_order_relaxed);
	Relocations.store(Rebuilds + 1, std::memory_order_relaxed);
	std::atomic_thread_fence(std::memory_order_release);
	for (uint32 Slot = 0; Slot <= Table.Mask; ++Slot) Table.Slots[Slot].store(Empty, std::memory_order_relaxed);
	NumUsed = 0;
	for (const uint64 Entry : Entries) Insert(Table, Entry);
	Relocations.store(Rebuilds + 2, std::memory_order_release);
}

void FObjectHash::Reserve(int32 Count)
{
	const uint32 Wanted = NumEntries + uint32(Count);
	const FTable* Table = Current.load(std::memory_order_relaxed);
	if (!Table || 2 * Wanted > Table->Mask + 1) Grow(Wanted);
}

void FObjectHash::Add(uint32 Key, int32 Index)
{
	const FTable* Table = Current.load(std::memory_order_relaxed);
	// At most half used, so that probes stay short; removal markers count as used.
	if (!Table || 2 * (NumUsed + 1) > Table->Mask + 1)
	{
		// Mostly markers: dropping them makes the room. Else a larger table, a quarter full.
		if (Table && 4 * (NumEntries + 1) <= Table->Mask + 1) Rebuild();
		else Grow(2 * (NumEntries + 1));
	}
	Insert(*Current.load(std::memory_order_relaxed), EntryOf(Key, Index));
	++NumEntries;
}

void FObjectHash::Remove(uint32 Key, int32 Index)
{
	FTable* Table = Current.load(std::memory_order_relaxed);
	if (!Table) return;
	const uint64 Wanted = EntryOf(Key, Index);
	for (uint32 Slot = Key & Table->Mask;; Slot = (Slot + 1) & Table->Mask)
	{
		const uint64 Entry = Table->Slots[Slot].load(std::memory_order_relaxed);
		if (Entry == Empty) return;
		if (Entry == Wanted)
		{
			Table->Slots[Slot].store(Removed, std::memory_order_relaxed);
			--NumEntries;
			return;
		}
	}
}
