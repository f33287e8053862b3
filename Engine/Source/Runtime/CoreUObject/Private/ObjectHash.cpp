#include "ObjectHash.h"
#include <new>

namespace
{
	constexpr uint32 MinCapacity = 64;

	// Bit 7 of every byte of Word that is zero, exactly: no borrow runs from one byte into the next.
	FORCEINLINE uint64 ZeroBytes(uint64 Word)
	{
		constexpr uint64 Lows = 0x7F7F7F7F7F7F7F7Full;
		return ~(((Word & Lows) + Lows) | Word | Lows);
	}

}

namespace
{
	FORCEINLINE uint64 LoadWord(const char* Text)
	{
		uint64 Word;
		__builtin_memcpy(&Word, Text, 8);
		return Word;
	}

	// The word as paths hash it: every ':' made a '.', so that both separators
	// hash alike, and bit 5 of every byte set, so that each letter hashes as its
	// other case does (the other characters it merges merely collide).
	FORCEINLINE uint64 Folded(uint64 Word)
	{
		constexpr uint64 Ones = 0x0101010101010101ull;
		return (Word ^ ((ZeroBytes(Word ^ (Ones * ':')) >> 7) * (':' ^ '.'))) | (Ones * 0x20);
	}

	// Both halves of the 128-bit product.
	FORCEINLINE uint64 MultiplyFold(uint64 A, uint64 B)
	{
		const unsigned __int128 Product = static_cast<unsigned __int128>(A) * B;
		return uint64(Product) ^ uint64(Product >> 64);
	}

	// One step of sixteen bytes. The second constant has a byte with bit 5 clear,
	// so that no folded word cancels it and the product is never zero.
	FORCEINLINE uint64 Step(uint64 State, uint64 First, uint64 Second)
	{
		return MultiplyFold(State ^ Folded(First) ^ 0xA0761D6478BD642Full, Folded(Second) ^ 0xE7037ED1A0B428DBull);
	}

	FORCEINLINE uint32 Finish(uint64 State, uint64 First, uint64 Second, uint64 Length)
	{
		return uint32(MultiplyFold(Step(State, First, Second) ^ Length, 0x589965CC75374CC3ull));
	}
}

uint32 FObjectHash::FPathHash::Key() const
{
	return Finish(State, Pending[0], Pending[1], Length);
}

FObjectHash::FPathHash FObjectHash::FPathHash::Inner(std::string_view Name) const
{
	return Length ? Append(".").Append(Name) : Append(Name);
}

FObjectHash::FPathHash FObjectHash::FPathHash::Append(std::string_view Text) const
{
	FPathHash Hash = *this;
	size_t Offset = 0;
	// Byte by byte until the pending step is whole, then sixteen bytes at a time.
	for (; Offset < Text.size() && (Hash.Length % 16 || Offset + 16 > Text.size()); ++Offset)
	{
		const uint32 At = Hash.Length % 16;
		Hash.Pending[At / 8] |= uint64(uint8(Text[Offset])) << (8 * (At % 8));
		if (++Hash.Length % 16 == 0)
		{
			Hash.State = Step(Hash.State, Hash.Pending[0], Hash.Pending[1]);
			Hash.Pending[0] = Hash.Pending[1] = 0;
		}
	}
	for (; Offset + 16 <= Text.size(); Offset += 16, Hash.Length += 16)
	{
		Hash.State = Step(Hash.State, LoadWord(Text.data() + Offset), LoadWord(Text.data() + Offset + 8));
	}
	for (; Offset < Text.size(); ++Offset, ++Hash.Length)
	{
		const uint32 At = Hash.Length % 16;
		Hash.Pending[At / 8] |= uint64(uint8(Text[Offset])) << (8 * (At % 8));
	}
	return Hash;
}

uint32 FObjectHash::KeyOfPath(std::string_view Path)
{
	const char* const Text = Path.data();
	const size_t Size = Path.size();
	uint64 State = Seed;
	size_t Offset = 0;
	for (; Offset + 16 <= Size; Offset += 16) State = Step(State, LoadWord(Text + Offset), LoadWord(Text + Offset + 8));
	// The last bytes: loads that end where the path ends, else one by one.
	const size_t Left = Size - Offset;
	uint64 First = 0, Second = 0;
	if (Left > 8)
	{
		First = LoadWord(Text + Offset);
		Second = LoadWord(Text + Size - 8) >> (8 * (16 - Left));
	}
	else if (Left > 0 && Size >= 8) First = LoadWord(Text + Size - 8) >> (8 * (8 - Left));
	else for (size_t Index = 0; Index < Left; ++Index) First |= uint64(uint8(Text[Offset + Index])) << (8 * Index);
	return Finish(State, First, Second, Size);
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
	return new (Memory) FTable{nullptr, Capacity - 1};
}

void FObjectHash::Insert(FTable& Table, uint32 Key, uint64 Entry)
{
	uint32 Slot = Key & Table.Mask;
	uint64 Here;
	while ((Here = Table.Slots()[Slot].load(std::memory_order_relaxed)) != Empty && Here != Removed) Slot = (Slot + 1) & Table.Mask;
	if (Here == Empty) ++NumUsed;
	// Released: a lookup that reads the entry sees the record it names as the registry wrote it.
	Table.Slots()[Slot].store(Entry, std::memory_order_release);
}

void FObjectHash::Reinsert(FTable& To, const uint64* From, uint32 Count)
{
	for (uint32 Index = 0; Index < Count; ++Index)
	{
		const uint64 Entry = From[Index];
		if (Entry != Empty && Entry != Removed) Insert(To, KeyOfRecord(reinterpret_cast<const void*>(Entry & AddressBits)), Entry);
	}
}

void FObjectHash::Grow(uint32 MinEntries)
{
	uint32 Capacity = MinCapacity;
	while (Capacity < 2 * MinEntries) Capacity *= 2;
	FTable* Old = Current.load(std::memory_order_relaxed);
	FTable* Table = NewTable(Capacity);
	Table->Previous = Old;
	NumUsed = 0;
	// Read plainly: only the writer changes a table.
	if (Old) Reinsert(*Table, reinterpret_cast<const uint64*>(Old->Slots()), Old->Mask + 1);
	Current.store(Table, std::memory_order_release);
}

void FObjectHash::Rebuild()
{
	FTable& Table = *Current.load(std::memory_order_relaxed);
	// Copied first: entries put back in place would meet others not yet moved.
	TArray<uint64> Entries;
	Entries.SetNum(int32(Table.Mask + 1));
	for (uint32 Slot = 0; Slot <= Table.Mask; ++Slot) Entries[int32(Slot)] = Table.Slots()[Slot].load(std::memory_order_relaxed);
	const uint32 Rebuilds = Relocations.load(std::memory_order_relaxed);
	Relocations.store(Rebuilds + 1, std::memory_order_relaxed);
	std::atomic_thread_fence(std::memory_order_release);
	for (uint32 Slot = 0; Slot <= Table.Mask; ++Slot) Table.Slots()[Slot].store(Empty, std::memory_order_relaxed);
	NumUsed = 0;
	Reinsert(Table, Entries.GetData(), uint32(Entries.Num()));
	Relocations.store(Rebuilds + 2, std::memory_order_release);
}

void FObjectHash::Reserve(int32 Count)
{
	const uint32 Wanted = NumEntries + uint32(Count);
	const FTable* Table = Current.load(std::memory_order_relaxed);
	if (!Table || 2 * Wanted > Table->Mask + 1) Grow(Wanted);
}

void FObjectHash::Add(uint32 Key, const void* Record)
{
	const uint64 Address = uint64(UPTRINT(Record));
	checkf((Address & ~AddressBits) == 0 && Address != Removed, "A record lies at an address that the object hash cannot hold");
	const FTable* Table = Current.load(std::memory_order_relaxed);
	// At most half used, so that probes stay short; removal markers count as used.
	if (!Table || 2 * (NumUsed + 1) > Table->Mask + 1)
	{
		// Mostly markers: dropping them makes the room. Else a larger table, a quarter full.
		if (Table && 4 * (NumEntries + 1) <= Table->Mask + 1) Rebuild();
		else Grow(2 * (NumEntries + 1));
	}
	Insert(*Current.load(std::memory_order_relaxed), Key, TagOf(Key) | Address);
	++NumEntries;
}

void FObjectHash::Remove(uint32 Key, const void* Record)
{
	FTable* Table = Current.load(std::memory_order_relaxed);
	if (!Table) return;
	const uint64 Wanted = TagOf(Key) | uint64(UPTRINT(Record));
	for (uint32 Slot = Key & Table->Mask;; Slot = (Slot + 1) & Table->Mask)
	{
		const uint64 Entry = Table->Slots()[Slot].load(std::memory_order_relaxed);
		if (Entry == Empty) return;
		if (Entry == Wanted)
		{
			Table->Slots()[Slot].store(Removed, std::memory_order_relaxed);
			--NumEntries;
			return;
		}
	}
}
