#include "UObject/NameTypes.h"
#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
#include <strings.h>

namespace
{
	// Eight bytes at a time. Setting bit 5 of every byte makes each letter hash
	// as its other case does; the other characters it merges merely collide.
	uint32 HashIgnoreCase(std::string_view Text)
	{
		uint64 Hash = 0x9E3779B97F4A7C15ull ^ Text.size();
		const auto Mix = [&Hash](uint64 Word) {
			Hash = (Hash ^ (Word | 0x2020202020202020ull)) * 0xFF51AFD7ED558CCDull;
			Hash ^= Hash >> 32;
		};
		size_t Offset = 0;
		for (; Offset + 8 <= Text.size(); Offset += 8)
		{
			uint64 Word;
			std::memcpy(&Word, Text.data() + Offset, 8);
			Mix(Word);
		}
		// The last bytes by shifts: a short copy into a word stalls the load that follows.
		uint64 Tail = 0;
		for (size_t Index = Offset; Index < Text.size(); ++Index) Tail |= uint64(uint8(Text[Index])) << (8 * (Index - Offset));
		Mix(Tail);
		return uint32(Hash);
	}

	bool SameIgnoringCase(std::string_view A, std::string_view B)
	{
		return A.size() == B.size() && strncasecmp(A.data(), B.data(), A.size()) == 0;
	}

	// Every spelling ever made, never freed: names stay valid for the life of the
	// process.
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
		static FNameTable& Get()
		{
			static FNameTable Table;
			return Table;
		}

		// Returns the comparison and display indices of Text, adding it when asked.
		bool Lookup(std::string_view Text, bool bAdd, uint32& OutComparison, uint32& OutDisplay)
		{
			const uint32 Hash = HashIgnoreCase(Text);
			FFound Found = Find(Text, Hash);
			if (!Found.bExact && bAdd)
			{
				std::lock_guard Lock(Mutex);
				// Another thread may have added it since.
				Found = Find(Text, Hash);
				if (!Found.bExact) Found = FFound{true, Add(Text, Hash, Found.Comparison)};
			}
			if (Found.bExact)
			{
				OutDisplay = Found.Display;
				OutComparison = Entry(OutDisplay).ComparisonIndex;
				return true;
			}
			if (Found.Comparison == NoIndex) return false;
			OutComparison = OutDisplay = Found.Comparison;
			return true;
		}

		std::string_view Text(uint32 Index) const { return Entry(Index).Text; }
		uint32 Hash(uint32 Index) const { return Entry(Index).Hash; }

	private:
		struct FEntry
		{
			std::string_view Text;
			uint32 ComparisonIndex;
			uint32 Hash;
		};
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
		static constexpr uint32 ChunkBits = 14;
		static constexpr uint32 ChunkSize = 1u << ChunkBits;
		static constexpr uint32 MaxChunks = 4096;
		static constexpr uint32 MinCapacity = 1024;

		FNameTable() : Current(NewSlots(MinCapacity))
		{
			Add("None", HashIgnoreCase("None"), NoIndex);
		}

		const FEntry& Entry(uint32 Index) const { return Chunks[Index >> ChunkBits][Index & (ChunkSize - 1)]; }

		FFound Find(std::string_view Text, uint32 Hash) const
		{
			FFound Found;
			const FSlots* Table = Current.load(std::memory_order_acquire);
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
			FSlots* Table = new (Memory) FSlots{reinterpret_cast<std::atomic<uint64>*>(static_cast<FSlots*>(Memory) + 1), Capacity - 1, nullptr};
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
			const uint32 Index = NumEntries;
			checkf(Index < ChunkSize * MaxChunks, "The name table is full");
			FEntry*& Chunk = Chunks[Index >> ChunkBits];
			if (!Chunk) Chunk = new FEntry[ChunkSize];
			Chunk[Index & (ChunkSize - 1)] = FEntry{Store(Text), Comparison == NoIndex ? Index : Comparison, Hash};
			NumEntries = Index + 1;

			FSlots* Table = Current.load(std::memory_order_relaxed);
			// At most half full, so that probes stay short.
			if (2 * NumEntries > Table->Mask + 1)
			{
				FSlots* Larger = NewSlots(2 * (Table->Mask + 1));
				Larger->Previous = Table;
				for (uint32 Slot = 0; Slot <= Table->Mask; ++Slot)
				{
					if (const uint64 Value = Table->Slots[Slot].load(std::memory_order_relaxed)) Insert(*Larger, Value);
				}
				Current.store(Larger, std::memory_order_release);
				Table = Larger;
			}
			Insert(*Table, uint64(Hash) << 32 | (Index + 1));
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

		std::mutex Mutex;
		FEntry* Chunks[MaxChunks] = {};
		uint32 NumEntries = 0;
		char* BlockCursor = nullptr;
		size_t BlockRemaining = 0;
		std::atomic<FSlots*> Current;
	};
}

FName::FName(std::string_view Text)
{
	if (!Text.empty()) FNameTable::Get().Lookup(Text, true, ComparisonIndex, DisplayIndex);
}

FName FName::Find(std::string_view Text)
{
	FName Result;
	if (!Text.empty() && !FNameTable::Get().Lookup(Text, false, Result.ComparisonIndex, Result.DisplayIndex))
	{
		Result = FName();
	}
	return Result;
}

uint32 FName::GetTextHash() const
{
	return FNameTable::Get().Hash(ComparisonIndex);
}

uint32 FName::HashText(std::string_view Text)
{
	return HashIgnoreCase(Text);
}

std::string_view FName::View() const
{
	return FNameTable::Get().Text(DisplayIndex);
}

bool FName::LexicalLess(FName Other) const
{
	const std::string_view A = FNameTable::Get().Text(ComparisonIndex), B = FNameTable::Get().Text(Other.ComparisonIndex);
	const int Order = strncasecmp(A.data(), B.data(), A.size() < B.size() ? A.size() : B.size());
	return Order != 0 ? Order < 0 : A.size() < B.size();
}
