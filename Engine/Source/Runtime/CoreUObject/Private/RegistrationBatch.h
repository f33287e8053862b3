#pragma once

#include "UObject/CodeGen.h"
#include "Misc/FirstUse.h"
#include <atomic>

// What the batch of modules that a thread registers keeps while it runs: the
// types it made, private to that thread until the batch is whole
// (RegistrationQueue.h).

// A library's code and data: where a registration record or a type's static
// lies tells its library.
struct FLibraryRange
{
	UPTRINT Begin = 0;
	UPTRINT End = 0;
	bool Holds(const void* Address) const { return UPTRINT(Address) >= Begin && UPTRINT(Address) < End; }
};

// The type objects a batch made, by the generated static that holds each
// once the batch is whole: asked for on every use of a type while the batch
// runs, so open-addressed by the static's address, with room for the batch's
// counts from the start.
class FMadeTypes
{
public:
	void Reserve(int32 Count)
	{
		if (Count * 2 > Slots.Num()) Rehash(Count * 2);
	}
	void* Find(const void* Static) const
	{
		if (Slots.IsEmpty()) return nullptr;
		for (uint32 Index = SlotOf(Static);; ++Index)
		{
			const TPair<const void*, void*>& Slot = Slots[int32(Index & Mask)];
			if (Slot.Key == Static || !Slot.Key) return Slot.Value;
		}
	}
	void Add(const void* Static, void* Made)
	{
		if ((Num + 1) * 2 > Slots.Num()) Rehash((Num + 1) * 2);
		uint32 Index = SlotOf(Static);
		while (Slots[int32(Index & Mask)].Key) ++Index;
		Slots[int32(Index & Mask)] = TPair<const void*, void*>{Static, Made};
		++Num;
	}
	// Sets every static to what was made for it, for every thread at once.
	void Publish() const
	{
		for (const TPair<const void*, void*>& Slot : Slots)
		{
			if (Slot.Key) std::atomic_ref<void*>(*static_cast<void**>(const_cast<void*>(Slot.Key))).store(Slot.Value, std::memory_order_release);
		}
	}

private:
	static uint32 SlotOf(const void* Static) { return uint32((UPTRINT(Static) >> 3) * 0x9E3779B97F4A7C15ull >> 32); }
	void Rehash(int32 AtLeast)
	{
		int32 Size = 16;
		while (Size < AtLeast) Size *= 2;
		TArray<TPair<const void*, void*>> Old = std::move(Slots);
		Slots.AddZeroed(Size);
		Mask = uint32(Size - 1);
		Num = 0;
		for (const TPair<const void*, void*>& Slot : Old)
		{
			if (Slot.Key) Add(Slot.Key, Slot.Value);
		}
	}

	TArray<TPair<const void*, void*>> Slots;
	uint32 Mask = 0;
	int32 Num = 0;
};

// What the batch of modules that this thread registers keeps track of.
struct FRegistrationBatch
{
	// Its packages: the classes of a batch live in one of them, which is then found without a lookup by path.
	TArray<UPackage*> Packages;
	// What the registry refused, by the library whose record it was.
	TArray<FLibraryRefusal> Refusals;
	// The type objects it made, by the generated static that holds each once
	// the batch is whole; until then this thread alone finds them, here.
	FMadeTypes Made;
	// The libraries whose types it registers: no other thread makes one of
	// them meanwhile (it waits for the batch), so making one claims nothing.
	TArray<FLibraryRange> Libraries;
	// What it claimed of other libraries' types, ended with the batch.
	TArray<FFirstUseKey> Claims;
	// The packages' statics that registration set, emptied when the batch is undone.
	TArray<void**> Slots;
	// The registration record whose types are being made, or whose class's
	// default object: what a throw is charged to.
	const void* Running = nullptr;
	// The batch this one is registered inside (a default object's constructor may load a module).
	FRegistrationBatch* Enclosing = nullptr;

	void* FindMade(const void* Slot) const
	{
		for (const FRegistrationBatch* Batch = this; Batch; Batch = Batch->Enclosing)
		{
			if (void* Found = Batch->Made.Find(Slot)) return Found;
		}
		return nullptr;
	}
	bool HoldsLibraryOf(const void* Slot) const
	{
		for (const FLibraryRange& Library : Libraries)
		{
			if (Library.Holds(Slot)) return true;
		}
		return false;
	}
};
