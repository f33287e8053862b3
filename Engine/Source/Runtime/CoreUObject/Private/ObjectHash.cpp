#include "ObjectHash.h"
#include <new>

namespace
{
	constexpr uint32 MinCapacity = 64;
}

FObjectHash::FTable* FObjectHash::NewTable(uint32 Capacity)
{
	void* Memory = FMemory::Malloc(sizeof(FTable) + SIZE_T(Capacity) * sizeof(std::atomic<uint64>), alignof(FTable));
	FTable* Table = new (Memory) FTable{reinterpret_cast<std::atomic<uint64>*>(static_cast<FTable*>(Memory) + 1), Capacity - 1, nullptr};
	for (uint32 Index = 0; Index < Capacity; ++Index) new (&Table->Slots[Index]) std::atomic<uint64>(Empty);
	return Table;
}

void FObjectHash::Insert(FTable& Table, uint32 Key, UObjectBase* Object)
{
	const uint64 Address = uint64(UPTRINT(Object));
	checkf((Address & ~AddressBits) == 0 && Address != Removed, "An object lies at an address that the object hash cannot hold");
	uint32 Index = Key & Table.Mask;
	for (;; Index = (Index + 1) & Table.Mask)
	{
		const uint64 Slot = Table.Slots[Index].load(std::memory_order_relaxed);
		if (Slot == Empty || Slot == Removed) break;
	}
	std::atomic<uint64>& Slot = Table.Slots[Index];
	if (Slot.load(std::memory_order_relaxed) == Empty) ++NumUsed;
	Slot.store(TagOf(Key) | Address, std::memory_order_release);
}

void FObjectHash::Rehash(uint32 MinObjects)
{
	uint32 Capacity = MinCapacity;
	// At most half full, so that probes stay short.
	while (Capacity < 2 * MinObjects) Capacity *= 2;
	FTable* Old = Current.load(std::memory_order_relaxed);
	FTable* Table = NewTable(Capacity);
	Table->Previous = Old;
	NumUsed = 0;
	for (uint32 Index = 0; Old && Index <= Old->Mask; ++Index)
	{
		const uint64 Slot = Old->Slots[Index].load(std::memory_order_relaxed);
		if (Slot == Empty || Slot == Removed) continue;
		// Slots keep only part of the key: take it again from the object's path.
		UObjectBase* Object = reinterpret_cast<UObjectBase*>(Slot & AddressBits);
		Insert(*Table, KeyOf(Object), Object);
	}
	Current.store(Table, std::memory_order_release);
}

void FObjectHash::Reserve(int32 Count)
{
	const uint32 Wanted = NumObjects + uint32(Count);
	const FTable* Table = Current.load(std::memory_order_relaxed);
	if (!Table || 2 * Wanted > Table->Mask + 1) Rehash(Wanted);
}

void FObjectHash::Add(UObjectBase* Object, uint32 Key)
{
	// Removal markers count as used: a table full of them must be rebuilt too.
	const FTable* Table = Current.load(std::memory_order_relaxed);
	if (!Table || 2 * (NumUsed + 1) > Table->Mask + 1) Rehash(NumObjects + 1);
	Insert(*Current.load(std::memory_order_relaxed), Key, Object);
	++NumObjects;
}

void FObjectHash::Remove(UObjectBase* Object)
{
	FTable* Table = Current.load(std::memory_order_relaxed);
	if (!Table) return;
	const uint32 Key = KeyOf(Object);
	const uint64 Stored = TagOf(Key) | uint64(UPTRINT(Object));
	for (uint32 Index = Key & Table->Mask;; Index = (Index + 1) & Table->Mask)
	{
		const uint64 Slot = Table->Slots[Index].load(std::memory_order_relaxed);
		if (Slot == Empty) return;
		if (Slot == Stored)
		{
			Table->Slots[Index].store(Removed, std::memory_order_release);
			--NumObjects;
			return;
		}
	}
}
