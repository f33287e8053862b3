#pragma once

#include "UObject/Object.h"
#include <atomic>

// Objects by path: an open-addressed table keyed by a hash of the object's
// path, made from the text hashes of its name and its outers' names. A path's
// text thus finds its object in one probe, without the name table, and an outer
// and a name find theirs from the outer's key and the name's hash.
//
// Lookups take no lock and write nothing: any number of threads may look up at
// once, also while one thread adds or removes objects. A slot is one word, the
// object's address with the top bits of its key, published by one store; a
// removed object leaves a marker that lookups step over; a table that fills up
// is replaced by a larger copy, and the old one stays readable for lookups
// still in it (all are kept until the process ends; together they are smaller
// than the last).
class FObjectHash
{
public:
	FObjectHash() = default;
	FObjectHash(const FObjectHash&) = delete;
	FObjectHash& operator=(const FObjectHash&) = delete;

	// Adding and removing: one thread at a time. Key is KeyOf(Object).
	void Add(UObjectBase* Object, uint32 Key);
	void Remove(UObjectBase* Object);
	// Makes room for Count more objects, so that adding them never copies the table.
	void Reserve(int32 Count);

	// The key of the objects inside Outer (null: of top-level objects) named with the text hash NameHash.
	static uint32 KeyOf(uint32 OuterKey, uint32 NameHash)
	{
		const uint64 Mixed = ((uint64(OuterKey) << 32) | NameHash) * 0x9E3779B97F4A7C15ull;
		return uint32((Mixed ^ (Mixed >> 29)) >> 32);
	}
	static uint32 KeyOf(const UObjectBase* Object)
	{
		return Object ? KeyOf(KeyOf(Object->GetOuter()), Object->GetFName().GetTextHash()) : RootKey;
	}
	static constexpr uint32 RootKey = 0x6A09E667u;

	// The object with key Key for which Matches(object) holds; null when there is none.
	template <typename MatchesType>
	UObjectBase* Find(uint32 Key, MatchesType&& Matches) const
	{
		const FTable* Table = Current.load(std::memory_order_acquire);
		if (!Table) return nullptr;
		const uint64 Tag = TagOf(Key);
		for (uint32 Index = Key & Table->Mask;; Index = (Index + 1) & Table->Mask)
		{
			const uint64 Slot = Table->Slots[Index].load(std::memory_order_acquire);
			if (Slot == Empty) return nullptr;
			if ((Slot & ~AddressBits) == Tag && Slot != Removed)
			{
				UObjectBase* Object = reinterpret_cast<UObjectBase*>(Slot & AddressBits);
				if (Matches(Object)) return Object;
			}
		}
	}

private:
	struct FTable
	{
		std::atomic<uint64>* Slots; // Mask + 1 of them, right after the table
		uint32 Mask;
		FTable* Previous; // the table this one replaced
	};

	// A slot holds the object's address in its low 48 bits and the top 16 bits of its key above them.
	static constexpr uint64 AddressBits = (uint64(1) << 48) - 1;
	static constexpr uint64 Empty = 0;
	static constexpr uint64 Removed = 1;
	static uint64 TagOf(uint32 Key) { return uint64(Key >> 16) << 48; }

	static FTable* NewTable(uint32 Capacity);
	// Copies the live objects into a table with room for MinObjects and publishes it.
	void Rehash(uint32 MinObjects);
	void Insert(FTable& Table, uint32 Key, UObjectBase* Object);

	std::atomic<FTable*> Current = nullptr;
	uint32 NumObjects = 0;
	// Live objects and removal markers: what makes probes long.
	uint32 NumUsed = 0;
};
