#include "ObjectHash.h"
#include "UObject/NameHash.h"
#include <cstring>
#include <new>

namespace
{
	constexpr uint32 MinCapacity = 64;

	// Bit 7 of every byte of Word that is zero, exactly: no borrow runs from one byte into the next.
	uint64 ZeroBytes(uint64 Word)
	{
		constexpr uint64 Lows = 0x7F7F7F7F7F7F7F7Full;
		return ~(((Word & Lows) + Lows) | Word | Lows);
	}

	// Word with every ':' made a '.', so that both separators hash alike.
	uint64 WithDotsForColons(uint64 Word)
	{
		constexpr uint64 Ones = 0x0101010101010101ull;
		return Word ^ ((ZeroBytes(Word ^ (Ones * ':')) >> 7) * (':' ^ '.'));
	}

	// The path of Outer, a '.' and Name, written into Text.
	class FPathText
	{
	public:
		FPathText(const UObjectBase* Outer, std::string_view Name)
		{
			size_t Size = Name.size();
			for (const UObjectBase* Current = Outer; Current; Current = Current->GetOuter()) Size += Current->GetFName().View().size() + 1;
			Text = Size <= sizeof(Inline) ? Inline : static_cast<char*>(FMemory::Malloc(Size));
			Length = Size;
			// From the end: the name, then each outer before the one inside it.
			Size -= Name.size();
			std::memcpy(Text + Size, Name.data(), Name.size());
			for (const UObjectBase* Current = Outer; Current; Current = Current->GetOuter())
			{
				const std::string_view OuterName = Current->GetFName().View();
				Text[--Size] = '.';
				Size -= OuterName.size();
				std::memcpy(Text + Size, OuterName.data(), OuterName.size());
			}
		}
		~FPathText()
		{
			if (Text != Inline) FMemory::Free(Text);
		}
		FPathText(const FPathText&) = delete;
		FPathText& operator=(const FPathText&) = delete;

		std::string_view View() const { return std::string_view(Text, Length); }

	private:
		char Inline[256];
		char* Text;
		size_t Length;
	};
}

uint32 FObjectHash::KeyOfPath(std::string_view Path)
{
	// As names hash (NameHash), eight bytes a step.
	uint64 State = NameHash::Seed;
	size_t Offset = 0;
	for (; Offset + 8 <= Path.size(); Offset += 8) State = NameHash::Mix(State, WithDotsForColons(NameHash::LoadWord(Path.data() + Offset)));
	uint64 Tail = 0;
	const size_t Left = Path.size() - Offset;
	if (Left > 0 && Path.size() >= 8)
	{
		// One load that ends where the path ends.
		Tail = NameHash::LoadWord(Path.data() + Path.size() - 8) >> (8 * (8 - Left));
	}
	else
	{
		for (size_t Index = 0; Index < Left; ++Index) Tail |= uint64(uint8(Path[Offset + Index])) << (8 * Index);
	}
	return NameHash::Finish(State, WithDotsForColons(Tail), Path.size());
}

uint32 FObjectHash::KeyOf(const UObjectBase* Outer, std::string_view Name)
{
	return Outer ? KeyOfPath(FPathText(Outer, Name).View()) : KeyOfPath(Name);
}

FObjectHash::FTable* FObjectHash::NewTable(uint32 Capacity)
{
	void* Memory = FMemory::MallocZeroed(sizeof(FTable) + SIZE_T(Capacity) * sizeof(uint64), alignof(FTable));
	static_assert(Empty == 0, "A zero-filled table is empty");
	return new (Memory) FTable{reinterpret_cast<uint64*>(static_cast<FTable*>(Memory) + 1), Capacity - 1};
}

void FObjectHash::Insert(FTable& Table, uint32 Key, UObjectBase* Object)
{
	const uint64 Address = uint64(UPTRINT(Object));
	checkf((Address & ~AddressBits) == 0 && Address != Removed, "An object lies at an address that the object hash cannot hold");
	uint32 Index = Key & Table.Mask;
	while (Table.Slots[Index] != Empty && Table.Slots[Index] != Removed) Index = (Index + 1) & Table.Mask;
	if (Table.Slots[Index] == Empty) ++NumUsed;
	Table.Slots[Index] = TagOf(Key) | Address;
}

void FObjectHash::Rehash(uint32 MinObjects)
{
	uint32 Capacity = MinCapacity;
	// At most half full, so that probes stay short.
	while (Capacity < 2 * MinObjects) Capacity *= 2;
	FTable* Old = Current;
	FTable* Table = NewTable(Capacity);
	NumUsed = 0;
	for (uint32 Index = 0; Old && Index <= Old->Mask; ++Index)
	{
		const uint64 Slot = Old->Slots[Index];
		if (Slot == Empty || Slot == Removed) continue;
		UObjectBase* Object = reinterpret_cast<UObjectBase*>(Slot & AddressBits);
		Insert(*Table, StoredKey(Object), Object);
	}
	Current = Table;
	FMemory::Free(Old);
}

void FObjectHash::Reserve(int32 Count)
{
	const uint32 Wanted = NumObjects + uint32(Count);
	if (!Current || 2 * Wanted > Current->Mask + 1) Rehash(Wanted);
}

void FObjectHash::Add(UObjectBase* Object, uint32 Key)
{
	// Removal markers count as used: a table full of them must be rebuilt too.
	if (!Current || 2 * (NumUsed + 1) > Current->Mask + 1) Rehash(NumObjects + 1);
	Insert(*Current, Key, Object);
	++NumObjects;
}

void FObjectHash::Remove(UObjectBase* Object, uint32 Key)
{
	if (!Current) return;
	const uint64 Stored = TagOf(Key) | uint64(UPTRINT(Object));
	for (uint32 Index = Key & Current->Mask;; Index = (Index + 1) & Current->Mask)
	{
		uint64& Slot = Current->Slots[Index];
		if (Slot == Empty) return;
		if (Slot == Stored)
		{
			Slot = Removed;
			--NumObjects;
			return;
		}
	}
}
