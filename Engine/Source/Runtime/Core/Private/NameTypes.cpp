#include "UObject/NameTypes.h"
#include "UObject/NameHash.h"
#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
#include <cctype>

namespace
{
	// Whole texts: a NUL inside a name ends nothing.
	bool SameIgnoringCase(std::string_view A, std::string_view B)
	{
		if (A.size() != B.size()) return false;
		for (size_t Index = 0; Index < A.size(); ++Index)
		{
			if (std::tolower(uint8(A[Index])) != std::tolower(uint8(B[Index]))) return false;
		}
		return true;
	}
}

// Every spelling ever made, never freed: names stay valid for the life of the
// process. The table is constant-initialised, so that reading a name checks no
// guard, and "None" takes the first entry when the first name is added.
//
// Looking a name up takes no lock: spellings are found through an
// open-addressed table of entry indices keyed by the hash of their text
// without regard to case. Adding takes the lock; a new entry is written
// before the slot that publishes it, and a table that fills up is replaced by
// a larger copy while the old one stays readable (all are kept; together they
// are smaller than the last).
class FNameTable
{
public:
	constexpr FNameTable() = default;

	// Returns the comparison and display indices of Text (whose hash is Hash), adding it when asked.
	uint32 Num() const { return NumEntries.load(std::memory_order_relaxed); }

	bool Lookup(std::string_view Text, uint32 Hash, bool bAdd, uint32& OutComparison, uint32& OutDisplay)
	{
		const uint32 EntriesSeen = NumEntries.load(std::memory_order_acquire);
		FFound Found = Find(Text, Hash);
		if (!Found.bExact && bAdd)
		{
			FLockGuard Lock(AddLock);
			if (NumEntries.load(std::memory_order_relaxed) == 0) Add(NoneText, NameHash::Hash(NoneText), NoIndex);
			// Another thread may have added it since the look above.
			if (NumEntries.load(std::memory_order_relaxed) != EntriesSeen) Found = Find(Text, Hash);
			if (!Found.bExact)
			{
				const uint32 Index = Add(Text, Hash, Found.Comparison);
				Found = FFound{true, Index, Found.Comparison == NoIndex ? Index : Found.Comparison};
			}
		}
		if (Found.bExact)
		{
			OutDisplay = Found.Display;
			OutComparison = Found.Comparison;
			return true;
		}
		if (Found.Comparison == NoIndex) return false;
		OutComparison = OutDisplay = Found.Comparison;
		return true;
	}

private:
	using FEntry = FNameEntry;
	// A slot holds the text hash (high half) and the entry index plus one (low half); zero is empty.
	struct FSlots
	{
		std::atomic<uint64>* Slots; // Mask + 1 of them, right after this
		uint32 Mask;
		FSlots* Previous; // the table this one replaced
	};
	struct FFound
	{
		bool bExact = false;
		// The entry of the exact spelling, and the comparison index of any spelling of the name.
		uint32 Display = NoIndex;
		uint32 Comparison = NoIndex;
	};
	static constexpr uint32 NoIndex = ~0u;
	static constexpr uint32 ChunkSize = 1u << FName::EntryChunkBits;
	static constexpr uint32 MaxChunks = FName::MaxEntryChunks;
	static constexpr uint32 MinCapacity = 1024;
	static constexpr std::string_view NoneText = "None";

	static const FEntry& Entry(uint32 Index) { return FName::Entry(Index); }

	FFound Find(std::string_view Text, uint32 Hash) const
	{
		FFound Found;
		const FSlots* Table = Current.load(std::memory_order_acquire);
		if (!Table) return Found;
		for (uint32 Slot = Hash & Table->Mask;; Slot = (Slot + 1) & Table->Mask)
		{
			const uint64 Value = Table->Slots[Slot].load(std::memory_order_acquire);
			if (Value == 0) return Found;
			if (uint32(Value >> 32) != Hash) continue;
			const uint32 Index = uint32(Value) - 1;
			const FEntry& Candidate = Entry(Index);
			if (Candidate.Text == Text) return FFound{true, Index, Candidate.ComparisonIndex};
			if (Found.Comparison == NoIndex && SameIgnoringCase(Candidate.Text, Text)) Found.Comparison = Candidate.ComparisonIndex;
		}
	}

	static FSlots* NewSlots(uint32 Capacity)
	{
		void* Memory = FMemory::Malloc(sizeof(FSlots) + SIZE_T(Capacity) * sizeof(std::atomic<uint64>), alignof(FSlots));
		FSlots* Table =
			new (Memory) FSlots{reinterpret_cast<std::atomic<uint64>*>(static_cast<FSlots*>(Memory) + 1), Capacity - 1, nullptr};
		for (uint32 Slot = 0; Slot < Capacity; ++Slot) new (&Table->Slots[Slot]) std::atomic<uint64>(0);
		return Table;
	}

	static void Insert(FSlots& Table, uint64 Value)
	{
		uint32 Slot = uint32(Value >> 32) & Table.Mask;
		while (Table.Slots[Slot].load(std::memory_order_relaxed) != 0) Slot = (Slot + 1) & Table.Mask;
		Table.Slots[Slot].store(Value, std::memory_order_release);
	}

	// Adds a spelling under the lock: a new name when Comparison is NoIndex.
	uint32 Add(std::string_view Text, uint32 Hash, uint32 Comparison)
	{
		const uint32 Index = NumEntries.load(std::memory_order_relaxed);
		checkf(Index < ChunkSize * MaxChunks, "The name table is full");
		FEntry*& Chunk = FName::EntryChunks[Index >> FName::EntryChunkBits];
		// Left uninitialised: an entry is written before the slot that publishes it, and the
		// pages of a chunk become resident as names fill them.
		if (!Chunk) Chunk = static_cast<FEntry*>(FMemory::Malloc(ChunkSize * sizeof(FEntry), alignof(FEntry)));
		new (&Chunk[Index & (ChunkSize - 1)]) FEntry{Store(Text), Comparison == NoIndex ? Index : Comparison, Hash};

		FSlots* Table = Current.load(std::memory_order_relaxed);
		// At most three quarters full: a probe compares the hashes of eight slots
		// per cache line, and a denser table has fewer pages to fault in.
		if (!Table || 4 * (Index + 1) > 3 * (Table->Mask + 1))
		{
			FSlots* Larger = NewSlots(Table ? 2 * (Table->Mask + 1) : MinCapacity);
			Larger->Previous = Table;
			for (uint32 Slot = 0; Table && Slot <= Table->Mask; ++Slot)
			{
				if (const uint64 Value = Table->Slots[Slot].load(std::memory_order_relaxed)) Insert(*Larger, Value);
			}
			Current.store(Larger, std::memory_order_release);
			Table = Larger;
		}
		Insert(*Table, uint64(Hash) << 32 | (Index + 1));
		// Counted once findable: a lookup that saw this count has seen the slot.
		NumEntries.store(Index + 1, std::memory_order_release);
		return Index;
	}

	std::string_view Store(std::string_view Text)
	{
		const size_t Needed = Text.size() + 1;
		if (Needed > BlockRemaining)
		{
			BlockRemaining = Needed > 65536 ? Needed : 65536;
			BlockCursor = new char[BlockRemaining];
		}
		char* Copy = BlockCursor;
		std::memcpy(Copy, Text.data(), Text.size());
		Copy[Text.size()] = 0;
		BlockCursor += Needed;
		BlockRemaining -= Needed;
		return std::string_view(Copy, Text.size());
	}

	// Adding is short and rarely contended: taken with one exchange when free;
	// a waiter blocks rather than spins, as a holder may be preempted (or grow
	// the table). 0 free, 1 held, 2 held and waited for.
	struct FAddLock
	{
		std::atomic<uint32> State = 0;
		void lock()
		{
			uint32 Free = 0;
			if (State.compare_exchange_strong(Free, 1, std::memory_order_acquire)) return;
			while (State.exchange(2, std::memory_order_acquire) != 0) State.wait(2, std::memory_order_relaxed);
		}
		void unlock()
		{
			if (State.exchange(0, std::memory_order_release) == 2) State.notify_one();
		}
	};
	using FLockGuard = std::lock_guard<FAddLock>;

	FAddLock AddLock;
	std::atomic<uint32> NumEntries = 0;
	char* BlockCursor = nullptr;
	size_t BlockRemaining = 0;
	std::atomic<FSlots*> Current = nullptr;
};

namespace
{
	constinit FNameTable NameTable;
}

constinit FNameEntry* FName::EntryChunks[FName::MaxEntryChunks] = {};

FName::FName(std::string_view Text)
{
	if (!Text.empty()) NameTable.Lookup(Text, NameHash::Hash(Text), true, ComparisonIndex, DisplayIndex);
}

FName::FName(std::string_view Text, uint32 TextHash)
{
#ifndef NDEBUG
	checkf(TextHash == NameHash::Hash(Text), "The name '%.*s' came with the hash 0x%08x, not its own", int(Text.size()), Text.data(),
		TextHash);
#endif
	if (!Text.empty()) NameTable.Lookup(Text, TextHash, true, ComparisonIndex, DisplayIndex);
}

FName FName::Find(std::string_view Text)
{
	FName Result;
	if (!Text.empty() && !NameTable.Lookup(Text, NameHash::Hash(Text), false, Result.ComparisonIndex, Result.DisplayIndex))
	{
		Result = FName();
	}
	return Result;
}

uint32 FName::GetNumEntries()
{
	return NameTable.Num();
}

uint32 FName::HashText(std::string_view Text)
{
	return NameHash::Hash(Text);
}

bool FName::LexicalLess(FName Other) const
{
	const std::string_view A = TextOf(ComparisonIndex), B = TextOf(Other.ComparisonIndex);
	// Past a NUL too, as names compare.
	for (size_t Index = 0; Index < A.size() && Index < B.size(); ++Index)
	{
		const int Left = std::tolower(uint8(A[Index])), Right = std::tolower(uint8(B[Index]));
		if (Left != Right) return Left < Right;
	}
	return A.size() < B.size();
}
