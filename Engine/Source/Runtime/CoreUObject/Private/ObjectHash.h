#pragma once

#include "UObject/Object.h"
#include <atomic>

// Objects by outer and name: an open-addressed table keyed by the outer and the
// hash of the name's text, so that the text of a path finds its objects without
// the name table.
//
// Lookups take no lock and write nothing: any number of threads may look up at
// once, also while one thread adds or removes objects. A slot is published by
// the store of its object, after its hash; a removed object leaves a marker that
// lookups step over; a table that fills up is replaced by a larger copy, and the
// old one stays readable for lookups still in it (all are kept until the process
// ends; together they are smaller than the last).
class FObjectHash
{
public:
	FObjectHash();
	FObjectHash(const FObjectHash&) = delete;
	FObjectHash& operator=(const FObjectHash&) = delete;

	// Adding and removing: one thread at a time.
	void Add(UObjectBase* Object);
	void Remove(UObjectBase* Object);
	// Makes room for Count more objects, so that adding them never copies the table.
	void Reserve(int32 Count);

	// The object inside Outer whose name has the text hash NameHash and for
	// which MatchesName(its name) holds; null when there is none.
	template <typename MatchesNameType>
	UObjectBase* Find(const UObject* Outer, uint32 NameHash, MatchesNameType&& MatchesName) const
	{
		const FTable* Table = Current.load(std::memory_order_acquire);
		const uint32 Key = KeyOf(Outer, NameHash);
		for (uint32 Index = Key & Table->Mask;; Index = (Index + 1) & Table->Mask)
		{
			const FSlot& Slot = Table->Slots[Index];
			UObjectBase* Object = Slot.Object.load(std::memory_order_acquire);
			if (!Object) return nullptr;
			if (Object != Removed() && Slot.Key.load(std::memory_order_relaxed) == Key && Object->GetOuter() == Outer && MatchesName(Object->GetFName()))
			{
				return Object;
			}
		}
	}

private:
	struct FSlot
	{
		std::atomic<uint32> Key;
		std::atomic<UObjectBase*> Object;
	};
	struct FTable
	{
		FSlot* Slots; // Mask + 1 of them, right after the table
		uint32 Mask;
		FTable* Previous; // the table this one replaced
	};

	static uint32 KeyOf(const UObject* Outer, uint32 NameHash)
	{
		const uint64 Mixed = (uint64(UPTRINT(Outer)) ^ NameHash) * 0x9E3779B97F4A7C15ull;
		return uint32(Mixed >> 32);
	}
	static UObjectBase* Removed() { return reinterpret_cast<UObjectBase*>(const_cast<char*>(&RemovedMarker)); }
	static FTable* NewTable(uint32 Capacity);
	// Copies the live objects into a table with room for MinObjects and publishes it.
	void Rehash(uint32 MinObjects);
	void Insert(FTable& Table, uint32 Key, UObjectBase* Object);

	static const char RemovedMarker;
	std::atomic<FTable*> Current;
	uint32 NumObjects = 0;
	// Live objects and removal markers: what makes probes long.
	uint32 NumUsed = 0;
};
