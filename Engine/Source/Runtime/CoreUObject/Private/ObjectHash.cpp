#include "ObjectHash.h"
#include <new>

const char FObjectHash::RemovedMarker = 0;

namespace
{
	constexpr uint32 MinCapacity = 64;
}

FObjectHash::FObjectHash() : Current(NewTable(MinCapacity))
{
}

FObjectHash::FTable* FObjectHash::NewTable(uint32 Capacity)
{
	void* Memory = FMemory::Malloc(sizeof(FTable) + SIZE_T(Capacity) * sizeof(FSlot), alignof(FTable));
	FTable* Table = new (Memory) FTable{reinterpret_cast<FSlot*>(static_cast<FTable*>(Memory) + 1), Capacity - 1, nullptr};
	for (uint32 Index = 0; Index < Capacity; ++Index) new (&Table->Slots[Index]) FSlot();
	return Table;
}

void FObjectHash::Insert(FTable& Table, uint32 Key, UObjectBase* Object)
{
	uint32 Index = Key & Table.Mask;
	for (;; Index = (Index + 1) & Table.Mask)
	{
		UObjectBase* Occupant = Table.Slots[Index].Object.load(std::memory_order_relaxed);
		if (!Occupant || Occupant == Removed()) break;
	}
	FSlot& Slot = Table.Slots[Index];
	if (!Slot.Object.load(std::memory_order_relaxed)) ++NumUsed;
	Slot.Key.store(Key, std::memory_order_relaxed);
	Slot.Object.store(Object, std::memory_order_release);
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
	for (uint32 Index = 0; Index <= Old->Mask; ++Index)
	{
		UObjectBase* Object = Old->Slots[Index].Object.load(std::memory_order_relaxed);
		if (Object && Object != Removed()) Insert(*Table, Old->Slots[Index].Key.load(std::memory_order_relaxed), Object);
	}
	Current.store(Table, std::memory_order_release);
}

void FObjectHash::Reserve(int32 Count)
{
	const uint32 Wanted = NumObjects + uint32(Count);
	if (2 * Wanted > Current.load(std::memory_order_relaxed)->Mask + 1) Rehash(Wanted);
}

void FObjectHash::Add(UObjectBase* Object)
{
	// Removal markers count as used: a table full of them must be rebuilt too.
	if (2 * (NumUsed + 1) > Current.load(std::memory_order_relaxed)->Mask + 1) Rehash(NumObjects + 1);
	Insert(*Current.load(std::memory_order_relaxed), KeyOf(Object->GetOuter(), Object->GetFName().GetTextHash()), Object);
	++NumObjects;
}

void FObjectHash::Remove(UObjectBase* Object)
{
	FTable& Table = *Current.load(std::memory_order_relaxed);
	const uint32 Key = KeyOf(Object->GetOuter(), Object->GetFName().GetTextHash());
	for (uint32 Index = Key & Table.Mask;; Index = (Index + 1) & Table.Mask)
	{
		UObjectBase* Occupant = Table.Slots[Index].Object.load(std::memory_order_relaxed);
		if (!Occupant) return;
		if (Occupant == Object)
		{
			Table.Slots[Index].Object.store(Removed(), std::memory_order_release);
			--NumObjects;
			return;
		}
	}
}
