#pragma once

#include "UObject/Object.h"

// Objects by path: an open-addressed table keyed by the hash of the object's
// path ("/Script/Package.Outer.Name"), so that the text of a path finds its
// object in one probe, hashed as plainly as any text.
//
// Lookups write nothing, so that any number may run at once; adding and
// removing wait until none runs (the registry's lock sees to both). A slot is
// one word, the object's address with the top bits of its key; a removed
// object leaves a marker that lookups step over; a table that fills up is
// replaced by a larger copy.
class FObjectHash
{
public:
	// Slots keep only part of a key: StoredKey gives the whole key of an object
	// in the table, kept by the owner, for copying the table when it grows.
	explicit FObjectHash(uint32 (*InStoredKey)(const UObjectBase* Object)) : StoredKey(InStoredKey) {}
	~FObjectHash() { FMemory::Free(Current); }
	FObjectHash(const FObjectHash&) = delete;
	FObjectHash& operator=(const FObjectHash&) = delete;

	// Key is the object's KeyOf.
	void Add(UObjectBase* Object, uint32 Key);
	void Remove(UObjectBase* Object, uint32 Key);
	// Makes room for Count more objects, so that adding them never copies the table.
	void Reserve(int32 Count);

	// The key of a path: the hash of its text without regard to case, a ':'
	// between names read as '.'.
	static uint32 KeyOfPath(std::string_view Path);
	// The key of Name inside Outer (null: of a top-level object named Name).
	static uint32 KeyOf(const UObjectBase* Outer, std::string_view Name);

	// The object with key Key for which Matches(object) holds; null when there is none.
	template <typename MatchesType>
	UObjectBase* Find(uint32 Key, MatchesType&& Matches) const
	{
		const FTable* Table = Current;
		if (!Table) return nullptr;
		const uint64 Tag = TagOf(Key);
		for (uint32 Index = Key & Table->Mask;; Index = (Index + 1) & Table->Mask)
		{
			const uint64 Slot = Table->Slots[Index];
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
		uint64* Slots; // Mask + 1 of them, right after the table
		uint32 Mask;
	};

	// A slot holds the object's address in its low 48 bits and the top 16 bits of its key above them.
	static constexpr uint64 AddressBits = (uint64(1) << 48) - 1;
	static constexpr uint64 Empty = 0;
	static constexpr uint64 Removed = 1;
	static uint64 TagOf(uint32 Key) { return uint64(Key >> 16) << 48; }

	static FTable* NewTable(uint32 Capacity);
	// Moves the live objects into a new table with room for MinObjects.
	void Rehash(uint32 MinObjects);
	void Insert(FTable& Table, uint32 Key, UObjectBase* Object);

	uint32 (*StoredKey)(const UObjectBase* Object);
	FTable* Current = nullptr;
	uint32 NumObjects = 0;
	// Live objects and removal markers: what makes probes long.
	uint32 NumUsed = 0;
};
