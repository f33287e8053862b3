#pragma once

#include "CoreMinimal.h"
#include <atomic>
#include <string_view>
#include <thread>

// The registry's objects by path, as an open-addressed table of record indices.
// An object's key follows from its outer's key and the hash of its name
// (KeyOf), so that adding an object hashes its name alone and the text of a
// path ("/Script/Package.Outer.Name") finds its object in one probe.
//
// Lookups take no lock. A slot is one atomic word: the whole key and the
// record index; the caller checks each candidate against what it looks for, so
// a slot that names an outdated record is merely skipped. Adding and removing
// run one at a time (under the registry's writer lock). A removed entry leaves
// a marker that lookups step over. A table that fills up is replaced by a
// larger copy and kept, since a lookup may still be reading it (together the
// old tables are smaller than the last); one crowded with markers is rebuilt
// in place, and a lookup that found nothing while that happened looks again.
class FObjectHash
{
public:
	// The key that top-level objects' keys follow from.
	static constexpr uint32 RootKey = 0;
	static uint32 KeyOf(uint32 OuterKey, uint32 NameHash);
	// The key of Path below the object whose key is OuterKey: names set apart by
	// '.' or ':'. False when the path holds an empty name (no object has one).
	static bool KeyOfPath(uint32 OuterKey, std::string_view Path, uint32& OutKey);

	FObjectHash() = default;
	~FObjectHash();
	FObjectHash(const FObjectHash&) = delete;
	FObjectHash& operator=(const FObjectHash&) = delete;

	void Add(uint32 Key, int32 Index);
	void Remove(uint32 Key, int32 Index);
	// Makes room for Count more entries, so that adding them never copies the table.
	void Reserve(int32 Count);

	// The first index under Key for which Matches(index) holds; -1 when there is none.
	template <typename MatchesType>
	int32 Find(uint32 Key, MatchesType&& Matches) const
	{
		for (;;)
		{
			const uint32 Rebuilds = Relocations.load(std::memory_order_acquire);
			if (Rebuilds & 1)
			{
				std::this_thread::yield();
				continue;
			}
			const FTable* Table = Current.load(std::memory_order_acquire);
			if (!Table) return -1;
			for (uint32 Slot = Key & Table->Mask, Probes = 0; Probes <= Table->Mask; Slot = (Slot + 1) & Table->Mask, ++Probes)
			{
				const uint64 Entry = Table->Slots[Slot].load(std::memory_order_acquire);
				if (Entry == Empty) break;
				if (uint32(Entry >> 32) == Key && uint32(Entry) != 0 && Matches(int32(uint32(Entry) - 1))) return int32(uint32(Entry) - 1);
			}
			// Nothing found: an answer unless the table was rebuilt meanwhile.
			std::atomic_thread_fence(std::memory_order_acquire);
			if (Relocations.load(std::memory_order_relaxed) == Rebuilds) return -1;
		}
	}

private:
	struct FTable
	{
		FTable* Previous; // the table this one replaced
		uint32 Mask;
		std::atomic<uint64>* Slots; // Mask + 1 of them, right after the table
	};

	// A slot holds the key in its high half and the index plus one in its low half.
	static constexpr uint64 Empty = 0;
	static constexpr uint64 Removed = uint64(1) << 32;
	static uint64 EntryOf(uint32 Key, int32 Index) { return uint64(Key) << 32 | uint32(Index + 1); }

	static FTable* NewTable(uint32 Capacity);
	// Moves the entries into a new table at most half full with MinEntries, keeping the old one.
	void Grow(uint32 MinEntries);
	// Drops the removal markers, the table staying where it is.
	void Rebuild();
	void Insert(FTable& Table, uint64 Entry);

	std::atomic<FTable*> Current = nullptr;
	// Odd while the table is rebuilt in place.
	std::atomic<uint32> Relocations = 0;
	uint32 NumEntries = 0;
	// Entries and removal markers: what makes probes long.
	uint32 NumUsed = 0;
};
