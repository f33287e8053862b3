#include "UObjectRegistry.h"
#include "Subobjects.h"
#include "UObject/Class.h"
#include "UObject/NameHash.h"
#include "Misc/PrintableText.h"
#include "Misc/TestPoints.h"
#include <algorithm>
#include <bit>
#include <thread>

DEFINE_LOG_CATEGORY_STATIC(LogObjectRegistry, Log, All)

namespace
{
	// Bit 7 of every byte of Word that equals Byte.
	FORCEINLINE uint64 BytesEqual(uint64 Word, uint8 Byte)
	{
		return PathText::ZeroBytes(Word ^ (0x0101010101010101ull * Byte));
	}

	// The first '.', ':' or NUL in Text, else 'A'. Every new object's name is
	// checked: a short name a word at a time, a longer one sixteen bytes a
	// step, each loaded whole (a vector put together from two words would wait
	// for both to be stored); the last step ends where the text ends.
	char FirstSeparator(std::string_view Text)
	{
		const size_t Size = Text.size();
		if (Size < 8)
		{
			for (const char Character : Text)
			{
				if (Character == '.' || Character == ':' || Character == '\0') return Character;
			}
			return 'A';
		}
		if (Size < 16)
		{
			for (const size_t Offset : {size_t(0), Size - 8})
			{
				const uint64 Word = NameHash::LoadWord(Text.data() + Offset);
				if (const uint64 Found = BytesEqual(Word, '.') | BytesEqual(Word, ':') | BytesEqual(Word, 0))
					return Text[Offset + size_t(__builtin_ctzll(Found)) / 8];
			}
			return 'A';
		}
		for (size_t Offset = 0;; Offset += 16)
		{
			const bool bLast = Offset + 16 >= Size;
			if (bLast) Offset = Size - 16;
			PathText::FSixteenBytes Bytes;
			__builtin_memcpy(&Bytes, Text.data() + Offset, 16);
			const PathText::FSixteenBytes Found = (Bytes == '.') | (Bytes == ':') | (Bytes == 0);
			uint64 Low, High;
			__builtin_memcpy(&Low, &Found, 8);
			__builtin_memcpy(&High, reinterpret_cast<const char*>(&Found) + 8, 8);
			if (Low) return Text[Offset + size_t(__builtin_ctzll(Low)) / 8];
			if (High) return Text[Offset + 8 + size_t(__builtin_ctzll(High)) / 8];
			if (bLast) return 'A';
		}
	}

	FORCEINLINE char FoldCase(char Character)
	{
		return Character >= 'A' && Character <= 'Z' ? char(Character | 0x20) : Character;
	}

	// Without regard to case, and whole: a NUL ends nothing. Names are short:
	// compared a word at a time in place first, the last word ending at the end
	// (overlapping the one before), not by a call.
	FORCEINLINE bool SameText(const char* A, const char* B, size_t Size)
	{
		bool bSame = true;
		if (Size >= 8)
		{
			for (size_t Offset = 0; bSame && Offset + 8 < Size; Offset += 8)
				bSame = NameHash::LoadWord(A + Offset) == NameHash::LoadWord(B + Offset);
			bSame = bSame && NameHash::LoadWord(A + Size - 8) == NameHash::LoadWord(B + Size - 8);
		}
		else
		{
			for (size_t Offset = 0; bSame && Offset < Size; ++Offset) bSame = A[Offset] == B[Offset];
		}
		for (size_t Offset = 0; !bSame && Offset < Size; ++Offset)
		{
			if (FoldCase(A[Offset]) != FoldCase(B[Offset])) return false;
		}
		return true;
	}
}

namespace
{
	UE_REGISTRATION_THREAD_LOCAL FUObjectRegistry::EKept KeptNext = FUObjectRegistry::EKept::No;
	UE_REGISTRATION_THREAD_LOCAL const char* LastRefusalHere = nullptr;
	// The batch whose objects this thread makes private.
	UE_REGISTRATION_THREAD_LOCAL FUObjectRegistry::FBatchObjects* BatchHere = nullptr;
	// What names this thread in the records it builds or keeps private: a number from 1, given on first use.
	UE_REGISTRATION_THREAD_LOCAL uint32 ThreadNumberHere = 0;
	std::atomic<uint32> ThreadsNumbered = 0;

	uint32 ThisThread()
	{
		if (!ThreadNumberHere) ThreadNumberHere = ThreadsNumbered.fetch_add(1, std::memory_order_relaxed) + 1;
		return ThreadNumberHere;
	}
}

constinit std::atomic<FUObjectRegistry::FItem*> FUObjectRegistry::ItemChunks[FUObjectRegistry::MaxItemChunks] = {};
constinit std::atomic<uint8> FUObjectRegistry::NumBuiltInSet[FUObjectRegistry::MaxObjects / FUObjectRegistry::ItemsSetAsideAtOnce] = {};

FUObjectRegistry& FUObjectRegistry::Get()
{
	// Never destroyed: objects live until the process ends.
	static FUObjectRegistry& Registry = *new FUObjectRegistry();
	return Registry;
}

FUObjectRegistry::FUObjectRegistry() : ByPath(&KeyOfItem) {}

// Both read for every object made, released or looked up: inlined.
FORCEINLINE FUObjectRegistry::FItem& FUObjectRegistry::ItemAt(int32 Index)
{
	return ItemChunks[Index >> ItemChunkBits].load(std::memory_order_acquire)[Index & (ItemsPerChunk - 1)];
}

FORCEINLINE FUObjectRegistry::FItem* FUObjectRegistry::ItemOf(const UObjectBase* Object)
{
	// Atomic: another thread may be removing the object meanwhile.
	const int32 Index = std::atomic_ref<int32>(const_cast<UObjectBase*>(Object)->InternalIndex).load(std::memory_order_acquire);
	return Index >= 0 ? &ItemAt(Index) : nullptr;
}

class FUObjectRegistry::FWriteLock
{
public:
	// Partition is one partition, WholeRegistry or TopLevelList.
	FWriteLock(const FUObjectRegistry& InRegistry, int32 InPartition)
		: Registry(InRegistry), Partition(InPartition == TopLevelList ? NoPartition : InPartition), bTopLevel(InPartition == TopLevelList)
	{
		lock();
	}
	~FWriteLock()
	{
		if (bLocked) unlock();
	}
	FWriteLock(const FWriteLock&) = delete;
	FWriteLock& operator=(const FWriteLock&) = delete;

	FORCEINLINE void lock()
	{
		if (bTopLevel) [[unlikely]]
			LockTopLevel(Registry, Partition);
		else if (Partition != WholeRegistry) Registry.Partitions[Partition].Lock.lock();
		else LockWhole(Registry);
		bLocked = true;
	}
	FORCEINLINE void unlock()
	{
		if (bTopLevel) [[unlikely]]
			UnlockTopLevel(Registry, Partition);
		else if (Partition != WholeRegistry) Registry.Partitions[Partition].Lock.unlock();
		else UnlockWhole(Registry);
		bLocked = false;
	}
	// The partitions of Set (a bit each), in the same order on every thread: no
	// two threads wait for each other. Seldom taken: out of the way of the
	// code that takes one partition's lock, which each object made runs.
	[[gnu::cold]] static void LockEach(const FUObjectRegistry& Registry, uint32 Set)
	{
		for (uint32 Left = Set; Left; Left &= Left - 1) Registry.Partitions[std::countr_zero(Left)].Lock.lock();
	}
	[[gnu::cold]] static void UnlockEach(const FUObjectRegistry& Registry, uint32 Set)
	{
		for (uint32 Left = Set; Left; Left &= Left - 1) Registry.Partitions[std::countr_zero(Left)].Lock.unlock();
	}
	// Under the top-level list's lock alone: takes the partition of the new tree too.
	void AddTreePartition(int32 InPartition)
	{
		if (Partition != NoPartition) return;
		Registry.Partitions[InPartition].Lock.lock();
		Partition = InPartition;
	}
	// Holds the whole registry from now on: what was seen under the partition's lock alone is to be checked again.
	void Widen()
	{
		if (Partition == WholeRegistry) return;
		unlock();
		Partition = WholeRegistry;
		bTopLevel = false;
		lock();
	}
	bool IsWhole() const { return Partition == WholeRegistry; }
	bool Covers(const FItem& Item) const { return Partition == WholeRegistry || Partition == PartitionOf(Item); }

private:
	// No partition held yet, under the top-level list's lock.
	static constexpr int32 NoPartition = -3;

	[[gnu::cold]] static void LockWhole(const FUObjectRegistry& Registry)
	{
		Registry.TopLevelLock.lock();
		LockEach(Registry, AllPartitions);
		ReachTestPoint(ETestPoint::WholeRegistryLocked);
	}
	[[gnu::cold]] static void UnlockWhole(const FUObjectRegistry& Registry)
	{
		UnlockEach(Registry, AllPartitions);
		Registry.TopLevelLock.unlock();
	}
	[[gnu::cold]] static void LockTopLevel(const FUObjectRegistry& Registry, int32 Partition)
	{
		Registry.TopLevelLock.lock();
		if (Partition != NoPartition) Registry.Partitions[Partition].Lock.lock();
	}
	[[gnu::cold]] static void UnlockTopLevel(const FUObjectRegistry& Registry, int32 Partition)
	{
		if (Partition != NoPartition) Registry.Partitions[Partition].Lock.unlock();
		Registry.TopLevelLock.unlock();
	}

	const FUObjectRegistry& Registry;
	int32 Partition;
	bool bTopLevel;
	bool bLocked = false;
};

class FUObjectRegistry::FReadLock
{
public:
	FReadLock(const FUObjectRegistry& InRegistry, int32 InPartition) : Registry(InRegistry), Partition(InPartition) { lock(); }
	~FReadLock() { unlock(); }
	FReadLock(const FReadLock&) = delete;
	FReadLock& operator=(const FReadLock&) = delete;
	// Holds another partition's lock instead: what was seen under this one is to be checked again.
	void Switch(int32 InPartition)
	{
		unlock();
		Partition = InPartition;
		lock();
	}
	bool Covers(const FItem& Item) const { return Partition == WholeRegistry || Partition == PartitionOf(Item); }

private:
	FORCEINLINE void lock()
	{
		if (Partition != WholeRegistry) Registry.Partitions[Partition].Lock.lock_shared();
		else
		{
			Registry.TopLevelLock.lock_shared();
			for (const FPartition& Each : Registry.Partitions) Each.Lock.lock_shared();
		}
	}
	FORCEINLINE void unlock()
	{
		if (Partition != WholeRegistry) Registry.Partitions[Partition].Lock.unlock_shared();
		else
		{
			for (int32 Index = NumPartitions - 1; Index >= 0; --Index) Registry.Partitions[Index].Lock.unlock_shared();
			Registry.TopLevelLock.unlock_shared();
		}
	}

	const FUObjectRegistry& Registry;
	int32 Partition;
};

uint32 FUObjectRegistry::KeyOfItem(const void* Item)
{
	return PathHashOf(static_cast<const FItem*>(Item)).Key();
}

FORCEINLINE FObjectHash::FPathHash FUObjectRegistry::PathHashOf(const FItem* Item)
{
	FObjectHash::FPathHash Hash;
	if (!Item) return Hash;
	Hash.State = Item->PathState.load(std::memory_order_relaxed);
	Hash.OddState = Item->PathOddState.load(std::memory_order_relaxed);
	Hash.Tail = Item->PathTail.load(std::memory_order_relaxed);
	return Hash;
}

void FUObjectRegistry::BeginChange(FItem& Item)
{
	Item.Version.store(Item.Version.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
	std::atomic_thread_fence(std::memory_order_release);
}

void FUObjectRegistry::EndChange(FItem& Item)
{
	Item.Version.store(Item.Version.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

void FUObjectRegistry::SetState(FItem& Item, EState State)
{
	BeginChange(Item);
	Item.State.store(State, std::memory_order_relaxed);
	EndChange(Item);
}

namespace
{
	// Free records are taken from another partition at least this many at a time.
	constexpr int32 RecordsMovedAtOnce = 32;
}

// Out of line: inlined into Add, it cost Add's other work more (in the
// registers that work needs) than the call costs.
[[gnu::noinline]] FUObjectRegistry::FItem& FUObjectRegistry::AllocateItem(FWriteLock& Guard, int32 Partition)
{
	FPartition& Own = Partitions[Partition];
	// A partition out of records goes on elsewhere, so that handing one out here keeps no register across a call.
	if (Own.FreeItems.IsEmpty() && Own.NextMade == Own.EndMade) [[unlikely]]
		return AllocateAfterTaking(Guard, Partition);
	if (!Own.FreeItems.IsEmpty())
	{
		FItem& Item = ItemAt(Own.FreeItems.Last());
		Own.FreeItems.RemoveAt(Own.FreeItems.Num() - 1);
		FreeItemsChanged(Own);
		return Item;
	}
	// Set aside a while ago, handed out in order: the next one is fetched into
	// the cache now, while this one's object is made, rather than read from
	// memory when it is built.
	FItem& Item = *new (Own.NextMade++) FItem();
	Item.Index = Own.NextMadeIndex++;
	Item.Partition.store(uint8(Partition), std::memory_order_relaxed);
	NumBuiltInSet[Item.Index / ItemsSetAsideAtOnce].store(uint8(Item.Index % ItemsSetAsideAtOnce + 1), std::memory_order_release);
	Own.NumFree.store(Own.NumFree.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
	if (Own.NextMade != Own.EndMade)
	{
		__builtin_prefetch(Own.NextMade, 1);
		__builtin_prefetch(reinterpret_cast<const char*>(Own.NextMade) + 64, 1);
	}
	return Item;
}

[[gnu::noinline]] FUObjectRegistry::FItem& FUObjectRegistry::AllocateAfterTaking(FWriteLock& Guard, int32 Partition)
{
	TakeFreeItems(Guard, Partition);
	return AllocateItem(Guard, Partition);
}

void FUObjectRegistry::TakeFreeItems(FWriteLock& Guard, int32 Partition)
{
	FPartition& Own = Partitions[Partition];
	// Half the free records of another partition that has more than a few:
	// taken under its lock too, without waiting for it, so that each record
	// moves once, where it is wanted. Its count, read without its lock, says
	// which to try.
	for (int32 Step = 1; Step < NumPartitions; ++Step)
	{
		FPartition& Other = Partitions[(Partition + Step) % NumPartitions];
		if (Other.NumFree.load(std::memory_order_relaxed) <= RecordsMovedAtOnce) continue;
		if (!Guard.IsWhole() && !Other.Lock.try_lock()) continue;
		const int32 Taken = Other.FreeItems.Num() > RecordsMovedAtOnce ? Other.FreeItems.Num() / 2 : 0;
		if (Taken > 0)
		{
			const int32* First = Other.FreeItems.GetData() + Other.FreeItems.Num() - Taken;
			for (int32 Index = 0; Index < Taken; ++Index) ItemAt(First[Index]).Partition.store(uint8(Partition), std::memory_order_relaxed);
			const int32 To = Own.FreeItems.AddZeroed(Taken);
			FMemory::Memcpy(Own.FreeItems.GetData() + To, First, SIZE_T(Taken) * sizeof(int32));
			Other.FreeItems.RemoveAt(Other.FreeItems.Num() - Taken, Taken);
			FreeItemsChanged(Other);
			FreeItemsChanged(Own);
		}
		if (!Guard.IsWhole()) Other.Lock.unlock();
		if (Taken > 0) return;
	}
	std::lock_guard MakingGuard(MakingItems);
	const int32 First = NumItems.load(std::memory_order_relaxed);
	checkf(First < MaxObjects, "The object registry is full");
	// A set lies in one chunk: sets are set aside only here, whole.
	std::atomic<FItem*>& Chunk = ItemChunks[First >> ItemChunkBits];
	// Left unwritten until used: the pages of a chunk become resident as objects fill them.
	if (!Chunk.load(std::memory_order_relaxed))
		Chunk.store(static_cast<FItem*>(FMemory::Malloc(ItemsPerChunk * sizeof(FItem), 64)), std::memory_order_release);
	NumItems.store(First + ItemsSetAsideAtOnce, std::memory_order_release);
	Own.NextMade = &ItemAt(First);
	Own.EndMade = Own.NextMade + ItemsSetAsideAtOnce;
	Own.NextMadeIndex = First;
	FreeItemsChanged(Own);
}

void FUObjectRegistry::SetFirstInner(FItem* Outer, int32 Index)
{
	if (Outer) Outer->FirstInner.store(Index, std::memory_order_release);
	else FirstTopLevel = Index;
}

void FUObjectRegistry::Link(FItem& Item, FItem* Outer)
{
	const int32 First = FirstInnerOf(Outer);
	Item.PreviousSibling = NoIndex;
	// Released: a walk that reads this link in a record given to another
	// object sees that object's serial number too, and starts again.
	Item.NextSibling.store(First, std::memory_order_release);
	if (First != NoIndex) ItemAt(First).PreviousSibling = Item.Index;
	SetFirstInner(Outer, Item.Index);
}

void FUObjectRegistry::Unlink(FItem& Item)
{
	const int32 Next = Item.NextSibling.load(std::memory_order_relaxed);
	if (Item.PreviousSibling != NoIndex) ItemAt(Item.PreviousSibling).NextSibling.store(Next, std::memory_order_release);
	else SetFirstInner(Item.Outer.load(std::memory_order_relaxed), Next);
	if (Next != NoIndex) ItemAt(Next).PreviousSibling = Item.PreviousSibling;
}

const char* FUObjectRegistry::RefusalLocked(const UClass* Class, const UObject* Outer, FName Name, FItem*& OutOuter, FItem*& OutClass,
	FObjectHash::FPathHash& OutHash, uint32& OutKey) const
{
	OutOuter = Outer ? ItemOf(Outer) : nullptr;
	if (Outer && !OutOuter) return "its outer is gone";
	// A constructor on this thread may still go on making what its object holds.
	if (OutOuter && OutOuter->State.load(std::memory_order_relaxed) == EState::Destroyed && !IsBuiltHereLocked(OutOuter))
		return "its outer is being destroyed";
	OutClass = Class ? ItemOf(Class) : nullptr;
	if (OutClass && OutClass->Object.load(std::memory_order_relaxed) != Class) OutClass = nullptr;
	// No object outlives its class: a class destroyed while a reader holds it makes no more.
	if (OutClass && OutClass->State.load(std::memory_order_relaxed) == EState::Destroyed) return "its class is being destroyed";
	if (Name.IsNone()) return Class ? nullptr : "an object made without a name needs a class to be named after";
	// Paths set names apart with these: a name holding one would give two objects one path.
	switch (FirstSeparator(Name.View()))
	{
	case '.': return "a name may not hold '.'";
	case ':': return "a name may not hold ':'";
	case '\0': return "a name may not hold a NUL";
	default: break;
	}
	OutHash = PathHashOf(OutOuter).InnerName(Name.View());
	OutKey = OutHash.Key();
	if (!FindLocked(OutOuter, Name, OutKey)) return nullptr;
	return Outer ? "the outer already holds an object of that name" : "a top-level object of that name exists already";
}

int32 FUObjectRegistry::PartitionForNewTreeLocked()
{
	int32 Fewest = 0;
	for (int32 Index = 1; Index < NumPartitions; ++Index)
	{
		if (NumTrees[Index] < NumTrees[Fewest]) Fewest = Index;
	}
	++NumTrees[Fewest];
	return Fewest;
}

bool FUObjectRegistry::CountsObjectsLocked(const FItem& Class)
{
	return Class.Kept != EKept::Type || Class.PrivateTo.load(std::memory_order_relaxed) != 0;
}

int32 FUObjectRegistry::Add(UObjectBase* Object, const UClass* Class, const UObject* Outer, FName& InOutName)
{
	const FName AskedName = InOutName;
	const EKept Kept = std::exchange(KeptNext, EKept::No);
	const char* Refusal = nullptr;
	int32 Index = -1;
	// In its outer's partition. A top-level object is linked among all the others,
	// under their list's lock, and begins a tree in the partition chosen for it.
	const FItem* const SeenOuter = Outer ? ItemOf(Outer) : nullptr;
	FWriteLock Guard(*this, SeenOuter ? PartitionToLock(*SeenOuter) : TopLevelList);
	for (;;)
	{
		FItem* OuterItem = Outer ? ItemOf(Outer) : nullptr;
		if (OuterItem && !Guard.Covers(*OuterItem))
		{
			Guard.Widen();
			continue;
		}
		FItem* ClassItem;
		// The path hashed once, going on from the outer's.
		FObjectHash::FPathHash Hash;
		uint32 Key = 0;
		Refusal = RefusalLocked(Class, Outer, InOutName, OuterItem, ClassItem, Hash, Key);
		if (Refusal) break;
		// What the destruction of its class reads is counted for the first
		// time, or a default object is made outside its class's tree.
		const bool bCounted = ClassItem && CountsObjectsLocked(*ClassItem);
		if (!Guard.IsWhole() &&
			((bCounted && IsFirstCountAcrossTreesLocked(*ClassItem)) || (Kept == EKept::DefaultObject && ClassItem && !Guard.Covers(*ClassItem))))
		{
			Guard.Widen();
			continue;
		}
		const int32 Partition = OuterItem ? PartitionOf(*OuterItem) : PartitionForNewTreeLocked();
		if (!OuterItem) Guard.AddTreePartition(Partition);
		FItem& Item = AllocateItem(Guard, Partition);
		Item.Kept = Kept;
		Item.bNamedAfterClass = InOutName.IsNone();
		Item.bHeapMemory = true;
		Item.bWhole = true;
		Item.bCounted = bCounted;
		Item.Builder = ThisThread();
		if (InOutName.IsNone()) InOutName = TakeGeneratedName(Partitions[Partition], OuterItem, Class->GetFName(), Hash, Key);
		// Its class lives while it does: counted from now on, however its making ends.
		if (bCounted)
		{
			if (!ClassItem->bDependedOn.load(std::memory_order_relaxed)) ClassItem->bDependedOn.store(true, std::memory_order_relaxed);
			ClassItem->Dependents.fetch_add(1, std::memory_order_relaxed);
		}
		if (ClassItem && Kept == EKept::DefaultObject) ClassItem->DefaultObject = Item.Index;
		BeginChange(Item);
		Item.State.store(EState::Constructing, std::memory_order_relaxed);
		Item.SerialNumber.store(Item.SerialNumber.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
		Item.Object.store(Object, std::memory_order_relaxed);
		Item.Class.store(Class, std::memory_order_relaxed);
		Item.Name.store(InOutName, std::memory_order_relaxed);
		Item.NameText.store(InOutName.View().data(), std::memory_order_relaxed);
		Item.NameSize.store(uint32(InOutName.View().size()), std::memory_order_relaxed);
		Item.Outer.store(OuterItem, std::memory_order_relaxed);
		// The record's entry in the path table serves again when it had this path.
		const bool bSamePath = Item.bInPathTable && Item.PathState.load(std::memory_order_relaxed) == Hash.State &&
			Item.PathOddState.load(std::memory_order_relaxed) == Hash.OddState && Item.PathTail.load(std::memory_order_relaxed) == Hash.Tail;
		if (Item.bInPathTable && !bSamePath) ByPath.Remove(KeyOfItem(&Item), &Item);
		// What registration keeps, and what is made inside a private object, is its batch's until published.
		uint32 PrivateTo = OuterItem ? OuterItem->PrivateTo.load(std::memory_order_relaxed) : 0;
		if (!PrivateTo && BatchHere && Kept != EKept::No) PrivateTo = ThisThread();
		Item.PrivateTo.store(PrivateTo, std::memory_order_relaxed);
		if (PrivateTo && BatchHere)
		{
			BatchHere->Made.Add(FWatched{&Item, Item.SerialNumber.load(std::memory_order_relaxed)});
			BatchHere->Partitions |= 1u << Partition;
		}
		Item.PathState.store(Hash.State, std::memory_order_relaxed);
		Item.PathOddState.store(Hash.OddState, std::memory_order_relaxed);
		Item.PathTail.store(Hash.Tail, std::memory_order_relaxed);
		EndChange(Item);
		if (!bSamePath) ByPath.Add(Key, &Item);
		Item.bInPathTable = true;
		Link(Item, OuterItem);
		// Made inside a destroyed outer: never found, and released with it.
		if (OuterItem && OuterItem->State.load(std::memory_order_relaxed) == EState::Destroyed) HideLocked(Item);
		Index = Item.Index;
		// Before any constructor: a constructor that throws before the object's first one has run is still found by it.
		std::atomic_ref<int32>(Object->InternalIndex).store(Index, std::memory_order_release);
		break;
	}
	Guard.unlock();
	LastRefusalHere = Refusal;
	if (Refusal)
	{
		const std::string Name =
			PrintableText::Printable(AskedName.IsNone() ? std::string_view() : AskedName.View(), PrintableText::EBackslash::Keep);
		// An outer that is gone is not read.
		const FString Inside = Outer && ItemOf(Outer) ? " inside " + Outer->GetPathName() : FString();
		UE_LOG(LogObjectRegistry, Error, "Cannot create %s '%s'%s: %s", Class ? *Class->GetName() : "an object", Name.c_str(), *Inside,
			Refusal);
	}
	return Index;
}

bool FUObjectRegistry::Built(const UObjectBase* Object, bool bHeapMemory)
{
	// Held by its constructors until now: its record stays in its partition.
	FItem& Item = *ItemOf(Object);
	FWriteLock Guard(*this, PartitionToLock(Item));
	Item.bHeapMemory = bHeapMemory;
	Item.Builder = 0;
	if (Item.State.load(std::memory_order_relaxed) == EState::Constructing) SetState(Item, EState::Live);
	const bool bGoesOn =
		Item.State.load(std::memory_order_relaxed) == EState::Live || IsBuiltHereLocked(Item.Outer.load(std::memory_order_relaxed));
	if (HoldsBackRelease(Item)) ReleaseUnheldAroundLocked(Guard, Item);
	return bGoesOn;
}

void FUObjectRegistry::Abandon(const UObjectBase* Object, bool bWhole, bool bHeapMemory)
{
	FItem& Item = *ItemOf(Object);
	FWriteLock Guard(*this, PartitionToLock(Item));
	if (NeedsWholeRegistryLocked(Item)) Guard.Widen();
	Item.bHeapMemory = bHeapMemory;
	Item.bWhole = bWhole;
	Item.Builder = 0;
	if (Item.State.load(std::memory_order_relaxed) != EState::Destroyed) HideLocked(Item);
	ReleaseUnheldAroundLocked(Guard, Item);
}

FUObjectRegistry::FItem* FUObjectRegistry::UndestroyedItemLocked(FWriteLock& Guard, const UObject* Object)
{
	FItem* Item = ItemOf(Object);
	// Its record may lie in another partition than it did when the lock was chosen.
	if (Item && !Guard.Covers(*Item))
	{
		Guard.Widen();
		Item = ItemOf(Object);
	}
	if (!Item || Item->Object.load(std::memory_order_relaxed) != Object || Item->State.load(std::memory_order_relaxed) == EState::Destroyed)
		return nullptr;
	return Item;
}

void FUObjectRegistry::Destroy(UObject* Object)
{
	const FItem* const Seen = ItemOf(Object);
	if (!Seen) return;
	FWriteLock Guard(*this, PartitionToLock(*Seen));
	for (;;)
	{
		FItem* Item = UndestroyedItemLocked(Guard, Object);
		if (!Item) return;
		if (!Guard.IsWhole() && NeedsWholeRegistryLocked(*Item))
		{
			Guard.Widen();
			continue;
		}
		HideLocked(*Item);
		ReleaseUnheldAroundLocked(Guard, *Item);
		return;
	}
}

FUObjectRegistry::FKeepNext::FKeepNext(EKept Kept)
{
	KeptNext = Kept;
}

FUObjectRegistry::FKeepNext::~FKeepNext()
{
	KeptNext = EKept::No;
}

void FUObjectRegistry::Keep(const UObject* Object, EKept Kept)
{
	const FWriteLock Guard(*this, WholeRegistry);
	if (FItem* Item = ItemOf(Object)) Item->Kept = Kept;
}

FString FUObjectRegistry::Derive(UStruct* Struct, UStruct* Super)
{
	const FWriteLock Guard(*this, WholeRegistry);
	FItem* Item = ItemOf(Struct);
	FItem* SuperItem = Super ? ItemOf(Super) : nullptr;
	if (!Item || Item->Object.load(std::memory_order_relaxed) != Struct || !IsLive(*Item)) return "it is being destroyed";
	if (!SuperItem || SuperItem->Object.load(std::memory_order_relaxed) != Super ||
		SuperItem->State.load(std::memory_order_relaxed) == EState::Destroyed)
	{
		return "what it derives from is being destroyed";
	}
	if (Item->Super != NoIndex) ItemAt(Item->Super).Dependents.fetch_sub(1, std::memory_order_relaxed);
	Item->Super = SuperItem->Index;
	SuperItem->bDependedOn.store(true, std::memory_order_relaxed);
	SuperItem->Dependents.fetch_add(1, std::memory_order_relaxed);
	Struct->SetSuperStruct(Super);
	return FString();
}

const char* FUObjectRegistry::LastRefusal()
{
	return LastRefusalHere;
}

FString FUObjectRegistry::DestroyUnlessKept(UObject* Object)
{
	EKept Kept = EKept::No;
	// Names from the records: the class of a type, or the default object that Object is inside.
	FName Named;
	{
		const FItem* const Seen = ItemOf(Object);
		if (!Seen) return FString();
		FWriteLock Guard(*this, PartitionToLock(*Seen));
		for (;;)
		{
			FItem* Item = UndestroyedItemLocked(Guard, Object);
			if (!Item) return FString();
			Kept = Item->Kept;
			// A class's record has no class until its own class is made.
			const UClass* Class = Item->Class.load(std::memory_order_relaxed);
			if (Kept == EKept::Type) Named = Class ? Class->GetFName() : FName("Class");
			for (const FItem* Outer = Item->Outer.load(std::memory_order_relaxed); Outer && Kept == EKept::No;
				 Outer = Outer->Outer.load(std::memory_order_relaxed))
			{
				if (Outer->Kept != EKept::DefaultObject) continue;
				Kept = EKept::DefaultObject;
				Named = Outer->Name.load(std::memory_order_relaxed);
			}
			if (Kept != EKept::No) break;
			if (!Guard.IsWhole() && NeedsWholeRegistryLocked(*Item))
			{
				Guard.Widen();
				continue;
			}
			// Only what holds a type has what depends on it to look for.
			const bool bMayHoldTypes = Item->Dependents.load(std::memory_order_relaxed) > 0 ||
				Item->FirstInner.load(std::memory_order_relaxed) != NoIndex;
			if (FString Living = bMayHoldTypes ? LivingDependentsInsideLocked(*Item) : FString(); !Living.IsEmpty()) return Living;
			HideLocked(*Item);
			ReleaseUnheldAroundLocked(Guard, *Item);
			return FString();
		}
	}
	switch (Kept)
	{
	case EKept::ScriptPackage: return "a module's script package lives as long as the process";
	case EKept::Type: return FString::Printf("a registered %s lives as long as the process", Named.GetChars());
	default:
		return Named.IsNone() ? FString("a class's default object lives as long as its class")
							  : FString::Printf("it is inside %s, a class's default object, which lives as long as its class", Named.GetChars());
	}
}

namespace
{
	// How a message names a type made at run time: a class or a function.
	const char* KindOfType(const UClass* ItsClass)
	{
		static const FName ClassName("Class");
		return ItsClass && ItsClass->GetFName() == ClassName ? "class" : "function";
	}
}

bool FUObjectRegistry::DependsOnLocked(const FItem& Each, const FItem& Type)
{
	const UClass* Class = Each.Class.load(std::memory_order_relaxed);
	return (Class && ItemOf(Class) == &Type) || (Each.Super != NoIndex && &ItemAt(Each.Super) == &Type);
}

FString FUObjectRegistry::LivingDependentsInsideLocked(FItem& Root)
{
	// Types have what depends on them counted: a search of every record only
	// when one inside Root has any.
	TArray<FItem*> Types;
	WalkLocked(Root, [&Types](FItem& Each) {
		if (Each.Dependents > 0) Types.Add(&Each);
		return EWalk::Inside;
	});
	if (Types.IsEmpty()) return FString();
	const int32 Count = NumItems.load(std::memory_order_relaxed);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// Made or being made, outside Root; its default object goes with a class.
		if (!IsBuilt(Index)) continue;
		const FItem& Each = ItemAt(Index);
		const EState State = Each.State.load(std::memory_order_relaxed);
		if ((State != EState::Constructing && State != EState::Live) || Each.Kept == EKept::DefaultObject) continue;
		const UClass* Class = Each.Class.load(std::memory_order_relaxed);
		const bool bDerived = Each.Super != NoIndex && Types.Contains(&ItemAt(Each.Super));
		if ((!bDerived && !(Class && Types.Contains(ItemOf(Class)))) || IsInsideLocked(Each, Root)) continue;
		// Named as the message names it: "it", or "its class X".
		const FItem& Type = bDerived ? ItemAt(Each.Super) : *ItemOf(Class);
		const FString Whose = &Type == &Root ? FString("it")
											 : FString::Printf("its %s %s", KindOfType(Type.Class.load(std::memory_order_relaxed)),
												   Type.Name.load(std::memory_order_relaxed).GetChars());
		if (bDerived)
			return FString::Printf("a %s derived from %s lives: %s", KindOfType(Class), *Whose, *PathNameLocked(Each));
		int32 NumLiving = 0;
		for (int32 Other = Index; Other < Count; ++Other)
		{
			if (!IsBuilt(Other)) continue;
			const FItem& Counted = ItemAt(Other);
			const EState CountedState = Counted.State.load(std::memory_order_relaxed);
			NumLiving += (CountedState == EState::Constructing || CountedState == EState::Live) && Counted.Kept != EKept::DefaultObject &&
				Counted.Class.load(std::memory_order_relaxed) == Class && !IsInsideLocked(Counted, Root);
		}
		if (NumLiving == 1) return FString::Printf("an object of %s lives: %s", *Whose, *PathNameLocked(Each));
		return FString::Printf("%d objects of %s live, %s among them", NumLiving, *Whose, *PathNameLocked(Each));
	}
	return FString();
}

bool FUObjectRegistry::IsInsideLocked(const FItem& Item, const FItem& Outer)
{
	for (const FItem* Each = &Item; Each; Each = Each->Outer.load(std::memory_order_relaxed))
	{
		if (Each == &Outer) return true;
	}
	return false;
}

FString FUObjectRegistry::PathNameLocked(const FItem& Item)
{
	TArray<const FItem*> Chain;
	for (const FItem* Each = &Item; Each; Each = Each->Outer.load(std::memory_order_relaxed)) Chain.Add(Each);
	FString Path(Chain.Last()->Name.load(std::memory_order_relaxed).View());
	for (int32 Index = Chain.Num() - 2; Index >= 0; --Index)
	{
		// As UObject::GetPathName: members of a package's top-level objects are set apart with ':'.
		Path += Index == Chain.Num() - 3 ? ":" : ".";
		Path += FString(Chain[Index]->Name.load(std::memory_order_relaxed).View());
	}
	return Path;
}

template <typename VisitType>
bool FUObjectRegistry::WalkLocked(FItem& Root, VisitType&& Visit)
{
	// From a record to its first inner, else to the next sibling of it or of
	// its nearest outer that has one.
	for (FItem* Each = &Root; Each;)
	{
		const EWalk Next = Visit(*Each);
		if (Next == EWalk::Stop) return true;
		const int32 FirstInner = Each->FirstInner.load(std::memory_order_relaxed);
		if (Next == EWalk::Inside && FirstInner != NoIndex)
		{
			Each = &ItemAt(FirstInner);
			continue;
		}
		while (Each != &Root && Each->NextSibling.load(std::memory_order_relaxed) == NoIndex) Each = Each->Outer.load(std::memory_order_relaxed);
		Each = Each != &Root ? &ItemAt(Each->NextSibling.load(std::memory_order_relaxed)) : nullptr;
	}
	return false;
}

bool FUObjectRegistry::IsBuiltHereLocked(const FItem* Item)
{
	for (; Item; Item = Item->Outer.load(std::memory_order_relaxed))
	{
		if (ThreadNumberHere && Item->Builder == ThreadNumberHere) return true;
	}
	return false;
}

void FUObjectRegistry::HideLocked(FItem& Root)
{
	TArray<FItem*> Defaults;
	HideInsideLocked(Root, Defaults);
	// Unless its outer is destroyed too (an object made inside one), which takes it along.
	const FItem* Outer = Root.Outer.load(std::memory_order_relaxed);
	if (!Outer || Outer->State.load(std::memory_order_relaxed) != EState::Destroyed) SetDoomedRootLocked(Root, true);
	// A class's default object goes with it, wherever it lives, made or being
	// made: hidden now, and released with the class rather than on its own, so
	// that it lives as long as a reader holds the class.
	for (int32 Index = 0; Index < Defaults.Num(); ++Index)
	{
		FItem& Default = *Defaults[Index];
		if (Default.State.load(std::memory_order_relaxed) == EState::Destroyed) continue;
		HideInsideLocked(Default, Defaults);
		Default.bGoesWithClass = true;
	}
}

void FUObjectRegistry::HideInsideLocked(FItem& Root, TArray<FItem*>& OutDefaults)
{
	WalkLocked(Root, [this, &OutDefaults](FItem& Each) {
		// A release under way inside is left to finish; Root's waits for it.
		if (Each.bReleasing) return EWalk::Past;
		if (Each.State.load(std::memory_order_relaxed) == EState::Destroyed)
		{
			// Another destruction hid it: it now goes with Root.
			if (Each.bDoomedRoot) SetDoomedRootLocked(Each, false);
			return EWalk::Inside;
		}
		// Its entry in the path table stays, passed over, until its record serves an object of another path.
		SetState(Each, EState::Destroyed);
		if (Each.bNamedAfterClass)
		{
			// Its class lives while it does.
			GeneratedNamesOfLocked(Partitions[PartitionOf(Each)], Each.Class.load(std::memory_order_relaxed)->GetFName())
				.Free.Add(Each.Name.load(std::memory_order_relaxed));
			Each.bNamedAfterClass = false;
		}
		if (Each.DefaultObject != NoIndex)
		{
			OutDefaults.Add(&ItemAt(Each.DefaultObject));
			// Asked for again, it is refused: its class is destroyed.
			UClass* Class = static_cast<UClass*>(AsObject(Each.Object.load(std::memory_order_relaxed)));
			std::atomic_ref<UObject*>(Class->ClassDefaultObject).store(nullptr, std::memory_order_release);
		}
		return EWalk::Inside;
	});
}

void FUObjectRegistry::SetDoomedRootLocked(FItem& Root, bool bDoomed)
{
	Root.bDoomedRoot = bDoomed;
	for (FItem* Each = &Root; Each; Each = Each->Outer.load(std::memory_order_relaxed))
		Each->DoomedInside.store(Each->DoomedInside.load(std::memory_order_relaxed) + (bDoomed ? 1 : -1), std::memory_order_relaxed);
}

bool FUObjectRegistry::HoldsBackRelease(const FItem& Item)
{
	// What is inside a doomed root is destroyed too.
	return Item.DoomedInside.load(std::memory_order_seq_cst) > 0 || Item.State.load(std::memory_order_seq_cst) == EState::Destroyed;
}

bool FUObjectRegistry::IsHeldLocked(FItem& Root)
{
	for (const FItem* Outer = Root.Outer.load(std::memory_order_relaxed); Outer; Outer = Outer->Outer.load(std::memory_order_relaxed))
	{
		if (Outer->Holds.load(std::memory_order_acquire) > 0 || Outer->Builder) return true;
	}
	const auto HeldInside = [&Root](const FItem& Each) {
		const bool bHeld = Each.Holds.load(std::memory_order_acquire) > 0 || Each.Builder || (&Each != &Root && Each.bReleasing);
		return bHeld ? EWalk::Stop : EWalk::Inside;
	};
	// The types inside Root that what lies outside it may depend on: usually none.
	struct FTypeInside
	{
		FItem* Type;
		int32 Inside = 0;
	};
	TArray<FTypeInside> Types;
	const bool bHeld = WalkLocked(Root, [&HeldInside, &Types](FItem& Each) {
		if (Each.Dependents > 0) Types.Add(FTypeInside{&Each});
		return HeldInside(Each);
	});
	if (bHeld || Types.IsEmpty()) return bHeld;
	// A type goes once everything that depends on it is released, but what
	// goes with it: what is inside Root and a class's default object, held as it is.
	const auto CountInside = [&Types](FItem& Each) {
		for (FTypeInside& Counted : Types) Counted.Inside += DependsOnLocked(Each, *Counted.Type);
		return EWalk::Inside;
	};
	WalkLocked(Root, CountInside);
	for (int32 Index = 0; Index < Types.Num(); ++Index)
	{
		FItem* Type = Types[Index].Type;
		if (Type->DefaultObject == NoIndex || !ItemAt(Type->DefaultObject).bGoesWithClass) continue;
		if (WalkLocked(ItemAt(Type->DefaultObject), HeldInside)) return true;
		WalkLocked(ItemAt(Type->DefaultObject), CountInside);
	}
	return Types.FindByPredicate([](const FTypeInside& Each) { return Each.Inside < Each.Type->Dependents; }) != nullptr;
}

void FUObjectRegistry::LetGo(FItem& Item)
{
	// Counted down, then checked (see TryPin): a destruction either sees this
	// hold gone, or leaves the release to this let-go, which sees what it hid.
	// Another hold on it, or no destroyed object near it: no wait ends here.
	if (Item.Holds.fetch_sub(1, std::memory_order_seq_cst) == 1 && HoldsBackRelease(Item)) [[unlikely]]
		ReleaseLetGo(Item);
}

void FUObjectRegistry::ReleaseLetGo(FItem& Item)
{
	// The record's object now, whichever it is: the hold let go of may have
	// been counted on a record that went to another object.
	FWriteLock Guard(*this, PartitionToLock(Item));
	// Released meanwhile by another thread's let-go, which released what this one would.
	if (!Guard.Covers(Item) || Item.State.load(std::memory_order_relaxed) == EState::Free) return;
	ReleaseUnheldAroundLocked(Guard, Item);
}

FUObjectRegistry::FPin::~FPin()
{
	if (Item) Get().LetGo(*Item);
}

namespace
{
	// A list whose first few entries live in place: most releases are of one
	// object with nothing inside it, which then allocates nothing.
	template <typename T, int32 InPlace = 4>
	class TInPlaceList
	{
	public:
		void Add(const T& Entry)
		{
			if (NumInPlace < InPlace) Local[NumInPlace++] = Entry;
			else More.Add(Entry);
		}
		int32 Num() const { return NumInPlace + More.Num(); }
		T& operator[](int32 Index) { return Index < InPlace ? Local[Index] : More[Index - InPlace]; }

	private:
		T Local[InPlace];
		int32 NumInPlace = 0;
		TArray<T> More;
	};
}

void FUObjectRegistry::ReleaseUnheldAroundLocked(FWriteLock& Guard, FItem& Item)
{
	// Holds are read after this: one counted before it is seen, and a pin
	// counted after it sees what was hidden before it (TryPin).
	std::atomic_thread_fence(std::memory_order_seq_cst);
	if (!Guard.IsWhole())
	{
		// A default object that goes with its class leads to the class's tree, which may lie in another partition.
		bool bGoesWithClass = false;
		for (const FItem* Each = &Item; Each && !bGoesWithClass; Each = Each->Outer.load(std::memory_order_relaxed))
			bGoesWithClass = Each->bGoesWithClass;
		if (bGoesWithClass)
		{
			const FWatched Watched = Watch(&Item);
			Guard.Widen();
			if (Item.SerialNumber.load(std::memory_order_relaxed) != Watched.SerialNumber ||
				Item.State.load(std::memory_order_relaxed) == EState::Free)
			{
				return;
			}
		}
	}
	TInPlaceList<FWatched> Roots;
	const auto AddRootsAround = [&Roots](FItem* From) {
		for (FItem* Each = From; Each; Each = Each->Outer.load(std::memory_order_relaxed))
		{
			if (Each->bDoomedRoot) Roots.Add(Watch(Each));
			// A default object goes with its class: the class's release waited for what held it.
			if (!Each->bGoesWithClass) continue;
			for (FItem* Around = ItemOf(Each->Class.load(std::memory_order_relaxed)); Around; Around = Around->Outer.load(std::memory_order_relaxed))
				if (Around->bDoomedRoot) Roots.Add(Watch(Around));
		}
	};
	AddRootsAround(&Item);
	// Down only where DoomedInside says a root is: the objects around them are not walked.
	if (Item.DoomedInside > (Item.bDoomedRoot ? 1 : 0))
	{
		WalkLocked(Item, [&Roots, &Item](FItem& Each) {
			if (Each.DoomedInside == 0) return EWalk::Past;
			if (&Each == &Item || !Each.bDoomedRoot) return EWalk::Inside;
			Roots.Add(Watch(&Each));
			return EWalk::Past;
		});
	}
	for (int32 Index = 0; Index < Roots.Num(); ++Index)
	{
		// The lock is let go while destructors run: another thread may have
		// released a listed root meanwhile, and its record gone to another
		// object, in another partition perhaps.
		FItem& Root = *Roots[Index].Item;
		if (!Guard.Covers(Root) || Root.SerialNumber.load(std::memory_order_relaxed) != Roots[Index].SerialNumber || !Root.bDoomedRoot ||
			Root.bReleasing)
		{
			continue;
		}
		if (!Guard.IsWhole() && NeedsWholeRegistryLocked(Root))
		{
			// Looked at again under the whole registry.
			Guard.Widen();
			--Index;
			continue;
		}
		if (IsHeldLocked(Root)) continue;
		FItem* Outer = Root.Outer.load(std::memory_order_relaxed);
		TArray<FWatched> TypesLetGo;
		ReleaseLocked(Guard, Root, TypesLetGo);
		// A root around it, or around a type that what it released depended on, waited for this release.
		AddRootsAround(Outer);
		if (!TypesLetGo.IsEmpty()) Guard.Widen();
		for (const FWatched& Type : TypesLetGo)
		{
			if (Type.Item->SerialNumber.load(std::memory_order_relaxed) == Type.SerialNumber &&
				Type.Item->State.load(std::memory_order_relaxed) == EState::Destroyed)
			{
				AddRootsAround(Type.Item);
			}
		}
	}
}

void FUObjectRegistry::ReleaseLocked(FWriteLock& Guard, FItem& Root, TArray<FWatched>& OutTypesLetGo)
{
	struct FReleased
	{
		FItem* Item;
		UObject* Object;
		// The records of the class that counts it, of the class whose default
		// object it is and of the type it derives from, read while they are sure to live.
		FItem* CountedIn;
		FItem* DefaultOf;
		FItem* SuperItem;
		bool bWhole;
		bool bHeapMemory;
		// Whether what depends on it goes in this release too: it goes after that.
		bool bDependedOn;
	};
	TInPlaceList<FReleased> Released;
	bool bTypes = false;
	const auto Collect = [&Released, &bTypes](FItem& Each) {
		const UClass* Class = Each.Class.load(std::memory_order_relaxed);
		const bool bDependedOn = Each.Dependents.load(std::memory_order_relaxed) > 0;
		FItem* const ClassItem = Class ? ItemOf(Class) : nullptr;
		Released.Add(FReleased{&Each, AsObject(Each.Object.load(std::memory_order_relaxed)), Each.bCounted ? ClassItem : nullptr,
			Each.Kept == EKept::DefaultObject ? ClassItem : nullptr, Each.Super != NoIndex ? &ItemAt(Each.Super) : nullptr, Each.bWhole,
			Each.bHeapMemory, bDependedOn});
		bTypes = bTypes || bDependedOn;
		return EWalk::Inside;
	};
	WalkLocked(Root, Collect);
	// The default objects that go with the classes released.
	TArray<FItem*> Defaults;
	for (int32 Index = 0; bTypes && Index < Released.Num(); ++Index)
	{
		const FItem& Each = *Released[Index].Item;
		if (Each.DefaultObject == NoIndex || !ItemAt(Each.DefaultObject).bGoesWithClass) continue;
		Defaults.Add(&ItemAt(Each.DefaultObject));
		Defaults.Last()->bReleasing = true;
		WalkLocked(*Defaults.Last(), Collect);
	}
	Root.bReleasing = true;
	Guard.unlock();
	{
		// A let-go inside a copy may run destructors, which are not part of it.
		const FOutsideCopyRun Outside;
		// Inners first: a destructor may read the objects its object is inside,
		// unless a constructor of one of them threw (see Abandon). Types after
		// what depends on them, which a destructor may read too.
		for (const bool bDependedOnPass : {false, true})
		{
			for (int32 Index = Released.Num() - 1; Index >= 0 && (bTypes || !bDependedOnPass); --Index)
			{
				const FReleased& Each = Released[Index];
				if (Each.bDependedOn != bDependedOnPass) continue;
				if (Each.bWhole) Each.Object->~UObject();
				if (Each.bHeapMemory) FMemory::Free(Each.Object);
				// Registration's memory stays: a pointer kept to it finds no record.
				else std::atomic_ref<int32>(Each.Object->InternalIndex).store(-1, std::memory_order_release);
			}
		}
	}
	Guard.lock();
	Unlink(Root);
	SetDoomedRootLocked(Root, false);
	for (FItem* Default : Defaults) Unlink(*Default);
	// What they depended on counts them until they are all gone, then may go
	// itself. Its state is changed under the whole registry alone.
	const auto LetGoOf = [&OutTypesLetGo](FItem* Type) {
		Type->Dependents.fetch_sub(1, std::memory_order_relaxed);
		if (Type->State.load(std::memory_order_relaxed) != EState::Destroyed) return;
		if (!OutTypesLetGo.FindByPredicate([Type](const FWatched& Each) { return Each.Item == Type; })) OutTypesLetGo.Add(Watch(Type));
	};
	for (int32 Index = 0; Index < Released.Num(); ++Index)
	{
		const FReleased& Each = Released[Index];
		// Under the whole registry: registration keeps a default object.
		if (Each.DefaultOf && Each.DefaultOf->DefaultObject == Each.Item->Index) Each.DefaultOf->DefaultObject = NoIndex;
		if (Each.CountedIn) LetGoOf(Each.CountedIn);
		if (Each.SuperItem) LetGoOf(Each.SuperItem);
	}
	// But not those released here.
	for (int32 Index = OutTypesLetGo.Num() - 1; Index >= 0; --Index)
	{
		for (int32 Each = 0; Each < Released.Num(); ++Each)
		{
			if (Released[Each].Item != OutTypesLetGo[Index].Item) continue;
			OutTypesLetGo.RemoveAt(Index);
			break;
		}
	}
	for (int32 Index = 0; Index < Released.Num(); ++Index) FreeLocked(*Released[Index].Item);
}

void FUObjectRegistry::FreeLocked(FItem& Item)
{
	BeginChange(Item);
	Item.State.store(EState::Free, std::memory_order_relaxed);
	Item.Object.store(nullptr, std::memory_order_relaxed);
	Item.Class.store(nullptr, std::memory_order_relaxed);
	EndChange(Item);
	Item.bReleasing = false;
	Item.bGoesWithClass = false;
	Item.bCounted = false;
	Item.bDependedOn.store(false, std::memory_order_relaxed);
	Item.Kept = EKept::No;
	Item.FirstInner.store(NoIndex, std::memory_order_relaxed);
	Item.Super = NoIndex;
	const int32 ItsPartition = PartitionOf(Item);
	FPartition& Partition = Partitions[ItsPartition];
	if (!Item.Outer.load(std::memory_order_relaxed)) --NumTrees[ItsPartition];
	Partition.FreeItems.Add(Item.Index);
	FreeItemsChanged(Partition);
}

FUObjectRegistry::FPin FUObjectRegistry::Pin(const UObject* Object, FString& OutRefusal)
{
	FItem* Item = ItemOf(Object);
	if (!Item)
	{
		OutRefusal = "an object that is being destroyed";
		return FPin();
	}
	// Shared: Destroy hides objects under the writer lock, so a pin either
	// comes before, and holds back their release, or finds them hidden.
	const FReadLock Guard(*this, PartitionToLock(*Item));
	const EState State = Guard.Covers(*Item) && Item->Object.load(std::memory_order_relaxed) == Object
		? Item->State.load(std::memory_order_relaxed)
		: EState::Free;
	if (State != EState::Constructing && State != EState::Live)
	{
		// Not named: another thread may be freeing it.
		OutRefusal = "an object that is being destroyed";
		return FPin();
	}
	// What was inside it is read too, and a destructor under way cannot be
	// held back: one runs only inside a doomed root.
	const FItem* Going = nullptr;
	WalkLocked(*Item, [&Going](FItem& Each) {
		if (Each.DoomedInside == 0) return EWalk::Past;
		if (!Each.bReleasing) return EWalk::Inside;
		Going = &Each;
		return EWalk::Stop;
	});
	if (Going)
	{
		// The object is whole while the lock is held; the inner is named from its record.
		OutRefusal = FString::Printf(
			"%s: %s inside it is being destroyed", *Object->GetPathName(), Going->Name.load(std::memory_order_relaxed).GetChars());
		return FPin();
	}
	// Under the lock, which destructions take to hide what they destroy.
	Item->Holds.fetch_add(1, std::memory_order_relaxed);
	return FPin(*Item);
}

bool FUObjectRegistry::Reserve(int64 Count)
{
	// The path table's stripes lock themselves; the room is what Room sees.
	return Count >= 0 && Count <= Room() && ByPath.Reserve(uint32(Count));
}

int64 FUObjectRegistry::Room() const
{
	int64 Free = 0;
	for (const FPartition& Each : Partitions) Free += Each.NumFree.load(std::memory_order_relaxed);
	return MaxObjects - (NumItems.load(std::memory_order_relaxed) - Free);
}

void FUObjectRegistry::SetClass(UObjectBase* Object, UClass* Class)
{
	// Under the lock: what counts the class's objects reads it. Its
	// partition's alone, unless the class counts an object for the first time.
	FItem& Item = *ItemOf(Object);
	FItem& ClassItem = *ItemOf(Class);
	FWriteLock Guard(Get(), PartitionToLock(Item));
	if (!Guard.Covers(Item) || (CountsObjectsLocked(ClassItem) && IsFirstCountAcrossTreesLocked(ClassItem))) Guard.Widen();
	BeginChange(Item);
	const UClass* Before = Item.Class.load(std::memory_order_relaxed);
	Item.Class.store(Class, std::memory_order_relaxed);
	EndChange(Item);
	if (Before && Item.bCounted) ItemOf(Before)->Dependents.fetch_sub(1, std::memory_order_relaxed);
	Item.bCounted = CountsObjectsLocked(ClassItem);
	if (!Item.bCounted) return;
	ClassItem.bDependedOn.store(true, std::memory_order_relaxed);
	ClassItem.Dependents.fetch_add(1, std::memory_order_relaxed);
}

void FUObjectRegistry::PublishDefaultObject(UClass* Class, UObject* Default)
{
	// Under the lock: a destruction of the class forgets it as it hides the class.
	const FWriteLock Guard(*this, WholeRegistry);
	const FItem* Item = Default ? ItemOf(Default) : nullptr;
	const bool bGone = !Item || Item->State.load(std::memory_order_relaxed) == EState::Destroyed;
	std::atomic_ref<UObject*>(Class->ClassDefaultObject).store(bGone ? nullptr : Default, std::memory_order_release);
}

FName FUObjectRegistry::MakeUniqueName(const UObject* Outer, const UClass* Class)
{
	FItem* const OuterItem = Outer ? ItemOf(Outer) : nullptr;
	FWriteLock Guard(*this, OuterItem ? PartitionToLock(*OuterItem) : WholeRegistry);
	if (OuterItem && !Guard.Covers(*OuterItem)) Guard.Widen();
	// The names of a top-level object come from the first partition's.
	const int32 Partition = OuterItem ? PartitionOf(*OuterItem) : 0;
	return MakeUniqueNameLocked(Partitions[Partition], OuterItem, Class->GetFName());
}

FName FUObjectRegistry::MakeUniqueNameLocked(FPartition& Partition, FItem* Outer, FName ClassName)
{
	FGeneratedNames& Names = GeneratedNamesOfLocked(Partition, ClassName);
	for (;;)
	{
		const FName Candidate(FString::Printf("%s_%d", ClassName.GetChars(), Names.NextNumber++));
		if (!FindLocked(Outer, Candidate, PathHashOf(Outer).InnerName(Candidate.View()).Key())) return Candidate;
	}
}

FUObjectRegistry::FGeneratedNames& FUObjectRegistry::GeneratedNamesOfLocked(FPartition& Partition, FName ClassName)
{
	if (Partition.LastNamed && Partition.LastNamedClass == ClassName) return *Partition.LastNamed;
	FGeneratedNames*& Names = Partition.GeneratedNames.FindOrAdd(ClassName);
	if (!Names) Names = new FGeneratedNames();
	Partition.LastNamedClass = ClassName;
	Partition.LastNamed = Names;
	return *Names;
}

FName FUObjectRegistry::TakeGeneratedName(
	FPartition& Partition, FItem* Outer, FName ClassName, FObjectHash::FPathHash& OutHash, uint32& OutKey)
{
	// The most recently freed name that the outer does not hold (an object may have been given it by hand).
	const FObjectHash::FPathHash OuterHash = PathHashOf(Outer);
	TArray<FName>& Free = GeneratedNamesOfLocked(Partition, ClassName).Free;
	for (int32 Index = Free.Num() - 1; Index >= 0; --Index)
	{
		const FName Name = Free[Index];
		OutHash = OuterHash.InnerName(Name.View());
		OutKey = OutHash.Key();
		if (FindLocked(Outer, Name, OutKey)) continue;
		Free.RemoveAt(Index);
		return Name;
	}
	const FName Name = MakeUniqueNameLocked(Partition, Outer, ClassName);
	OutHash = OuterHash.InnerName(Name.View());
	OutKey = OutHash.Key();
	return Name;
}

namespace
{
	// Reads the fields that Visit takes from a record, as the writer last left them: true when they are a whole snapshot.
	template <typename ItemType, typename VisitType>
	FORCEINLINE bool ReadItem(const ItemType& Item, VisitType&& Visit)
	{
		const uint32 Before = Item.Version.load(std::memory_order_acquire);
		Visit(Item);
		std::atomic_thread_fence(std::memory_order_acquire);
		return !(Before & 1) && Item.Version.load(std::memory_order_relaxed) == Before;
	}
}

FORCEINLINE FUObjectRegistry::FItem* FUObjectRegistry::FindLocked(FItem* Outer, FName Name, uint32 Key) const
{
	// Objects still being made hold their names too; destroyed ones no longer.
	// A destroyed object's entry may name a record that another partition is
	// giving to a new object: read as a snapshot, it is that object or the old one.
	const void* Found = ByPath.Find(Key, [Outer, Name](const void* Candidate) {
		EState State = EState::Free;
		const FItem* ItsOuter = nullptr;
		FName ItsName;
		const bool bWhole = ReadItem(*static_cast<const FItem*>(Candidate), [&](const FItem& Item) {
			State = Item.State.load(std::memory_order_relaxed);
			ItsOuter = Item.Outer.load(std::memory_order_relaxed);
			ItsName = Item.Name.load(std::memory_order_relaxed);
		});
		return bWhole && (State == EState::Constructing || State == EState::Live) && ItsOuter == Outer && ItsName == Name;
	});
	return static_cast<FItem*>(const_cast<void*>(Found));
}

bool FUObjectRegistry::IsOfClass(const UClass* ItsClass, const UClass* Class)
{
	// Every object is of the root class. A record has no class only while its object is built before its class.
	return !Class || !Class->GetSuperStruct() || (ItsClass && ItsClass->IsChildOf(Class));
}

FORCEINLINE UObject* FUObjectRegistry::FoundOfClass(
	const FItem* Item, int32 SerialNumber, UObjectBase* Found, const UClass* ItsClass, const UClass* Class) const
{
	// Every object is of the root class, and of its own; else its class is read, held by the record.
	if (!Class || !Class->GetSuperStruct() || ItsClass == Class) return AsObject(Found);
	return FoundOfSubclass(Item, SerialNumber, Found, ItsClass, Class);
}

UObject* FUObjectRegistry::FoundOfSubclass(
	const FItem* Item, int32 SerialNumber, UObjectBase* Found, const UClass* ItsClass, const UClass* Class) const
{
	// Pinned, the object keeps its class: a class is released after its objects.
	const FPin Pinned = TryPin(FWatched{const_cast<FItem*>(Item), SerialNumber}, &IsLive);
	return Pinned && IsOfClass(ItsClass, Class) ? AsObject(Found) : nullptr;
}

UObject* FUObjectRegistry::Find(const UObject* Outer, FName Name, const UClass* Class) const
{
	const FItem* OuterItem = Outer ? ItemOf(Outer) : nullptr;
	if (Outer && !OuterItem) return nullptr;
	UObjectBase* Found = nullptr;
	const UClass* FoundClass = nullptr;
	int32 FoundSerialNumber = 0;
	// Found is what the last candidate held: the answer only when it matched.
	// A name holding ':' is hashed as it stands: no object's name holds one.
	const void* Matched = ByPath.Find(PathHashOf(OuterItem).InnerName(Name.View()).Key(), [&](const void* Candidate) {
		EState State = EState::Free;
		const FItem* ItsOuter = nullptr;
		FName ItsName;
		uint32 PrivateTo = 0;
		const bool bWhole = ReadItem(*static_cast<const FItem*>(Candidate), [&](const FItem& Item) {
			State = Item.State.load(std::memory_order_relaxed);
			PrivateTo = Item.PrivateTo.load(std::memory_order_relaxed);
			ItsOuter = Item.Outer.load(std::memory_order_relaxed);
			ItsName = Item.Name.load(std::memory_order_relaxed);
			Found = Item.Object.load(std::memory_order_relaxed);
			FoundClass = Item.Class.load(std::memory_order_relaxed);
			FoundSerialNumber = Item.SerialNumber.load(std::memory_order_relaxed);
		});
		return bWhole && State == EState::Live && ItsOuter == OuterItem && ItsName == Name && IsSeenHere(PrivateTo);
	});
	return Matched ? FoundOfClass(static_cast<const FItem*>(Matched), FoundSerialNumber, Found, FoundClass, Class) : nullptr;
}

UObject* FUObjectRegistry::FindText(const UObject* Outer, std::string_view Path, bool bWholePath, const UClass* Class) const
{
	const FItem* OuterItem = Outer ? ItemOf(Outer) : nullptr;
	if (Outer && !OuterItem) return nullptr;
	const uint32 Key = OuterItem || !bWholePath ? PathHashOf(OuterItem).Inner(Path).Key() : FObjectHash::KeyOfPath(Path);
	UObjectBase* Found = nullptr;
	const UClass* FoundClass = nullptr;
	int32 FoundSerialNumber = 0;
	// What a record says of its name and place, as a snapshot.
	struct FNamed
	{
		EState State;
		uint32 PrivateTo;
		const char* NameText;
		uint32 NameSize;
		const FItem* Outer;

		void Read(const FItem& Item)
		{
			State = Item.State.load(std::memory_order_relaxed);
			PrivateTo = Item.PrivateTo.load(std::memory_order_relaxed);
			NameText = Item.NameText.load(std::memory_order_relaxed);
			NameSize = Item.NameSize.load(std::memory_order_relaxed);
			Outer = Item.Outer.load(std::memory_order_relaxed);
		}
	};
	// One probe; the names of the candidate and its outers are then checked
	// against the path from its end. Found is what the last candidate held.
	const void* Matched = ByPath.Find(Key, [&](const void* Candidate) {
		FNamed Named;
		if (!ReadItem(*static_cast<const FItem*>(Candidate), [&](const FItem& Item) {
				Named.Read(Item);
				Found = Item.Object.load(std::memory_order_relaxed);
				FoundClass = Item.Class.load(std::memory_order_relaxed);
				FoundSerialNumber = Item.SerialNumber.load(std::memory_order_relaxed);
			}))
		{
			return false;
		}
		for (size_t Rest = Path.size();;)
		{
			if (Named.State != EState::Live || !IsSeenHere(Named.PrivateTo)) return false;
			if (Rest < Named.NameSize || !SameText(Path.data() + Rest - Named.NameSize, Named.NameText, Named.NameSize)) return false;
			Rest -= Named.NameSize;
			if (Named.Outer == OuterItem) return Rest == 0;
			// A path names one object: the name of an object inside another follows a separator.
			if (!Named.Outer || Rest == 0 || !bWholePath || (Path[Rest - 1] != '.' && Path[Rest - 1] != ':')) return false;
			--Rest;
			if (!ReadItem(*Named.Outer, [&Named](const FItem& Item) { Named.Read(Item); })) return false;
		}
	});
	return Matched ? FoundOfClass(static_cast<const FItem*>(Matched), FoundSerialNumber, Found, FoundClass, Class) : nullptr;
}

bool FUObjectRegistry::GetWeakHandle(const UObject* Object, int32& OutIndex, int32& OutSerialNumber) const
{
	const FItem* Found = ItemOf(Object);
	if (!Found) return false;
	EState State = EState::Free;
	const UObjectBase* Named = nullptr;
	int32 SerialNumber = 0;
	const bool bWhole = ReadItem(*Found, [&](const FItem& Item) {
		State = Item.State.load(std::memory_order_relaxed);
		Named = Item.Object.load(std::memory_order_relaxed);
		SerialNumber = Item.SerialNumber.load(std::memory_order_relaxed);
	});
	if (!bWhole || Named != Object || (State != EState::Constructing && State != EState::Live)) return false;
	OutIndex = Found->Index;
	OutSerialNumber = SerialNumber;
	return true;
}

UObject* FUObjectRegistry::GetObject(int32 Index, int32 SerialNumber) const
{
	if (!IsBuilt(Index) || SerialNumber == 0) return nullptr;
	EState State = EState::Free;
	UObjectBase* Object = nullptr;
	int32 ItsSerialNumber = 0;
	const bool bWhole = ReadItem(ItemAt(Index), [&](const FItem& Item) {
		State = Item.State.load(std::memory_order_relaxed);
		Object = Item.Object.load(std::memory_order_relaxed);
		ItsSerialNumber = Item.SerialNumber.load(std::memory_order_relaxed);
	});
	if (!bWhole || ItsSerialNumber != SerialNumber || (State != EState::Constructing && State != EState::Live)) return nullptr;
	// A weak reference made in a constructor may be read before the object is whole.
	return AsObject(Object);
}

bool FUObjectRegistry::IsWhole(const FItem& Item)
{
	for (const FItem* Each = &Item; Each; Each = Each->Outer.load(std::memory_order_relaxed))
	{
		if (!IsLive(*Each)) return false;
	}
	return true;
}

void FUObjectRegistry::ForEachObjectOfClass(const UClass* Class, TFunctionRef<void(UObject*)> Visit)
{
	if (!Class) return;
	TArray<FWatched> Listed;
	{
		// One partition's lock at a time, each record's, taken as they change:
		// an object's outers lie in its partition, its class is released under
		// the whole registry alone, and a record changes partition only while
		// free, under the locks of both.
		FReadLock Guard(*this, 0);
		const int32 Count = NumItems.load(std::memory_order_acquire);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (!IsBuilt(Index)) continue;
			FItem& Item = ItemAt(Index);
			while (!Guard.Covers(Item)) Guard.Switch(PartitionOf(Item));
			// As a lookup by path finds them: not while an outer is still being
			// built. The class of a live object lives, unlike that of one whose
			// release may be under way.
			if (IsLive(Item) && IsOfClass(Item.Class.load(std::memory_order_relaxed), Class) && IsWhole(Item)) Listed.Add(Watch(&Item));
		}
	}
	VisitPinned(Listed, &IsWhole, Visit);
}

void FUObjectRegistry::ForEachChild(const UObject* Outer, TFunctionRef<void(UObject*)> Visit)
{
	TArray<FWatched> Listed;
	if (!Outer)
	{
		// The top-level objects are linked under the whole registry.
		const FReadLock Guard(*this, WholeRegistry);
		ListInsideLocked(nullptr, Listed);
	}
	else if (const FItem* const OuterItem = ItemOf(Outer))
	{
		// An object with nothing inside it, as one just made: nothing to list.
		if (OuterItem->FirstInner.load(std::memory_order_acquire) == NoIndex) return;
		if (!ListInsideUnlocked(*OuterItem, Listed))
		{
			// Listed under the lock taken as writers take it, so that this waits
			// its turn among them, not behind every one.
			ReachTestPoint(ETestPoint::WalkGaveUp);
			Listed.Reset();
			const FWriteLock Guard(*this, PartitionToLock(*OuterItem));
			// Gone, its record given to another object.
			if (!Guard.Covers(*OuterItem)) return;
			ListInsideLocked(OuterItem, Listed);
		}
	}
	// Listed newest first, and visited oldest first.
	std::reverse(Listed.begin(), Listed.end());
	VisitPinned(Listed, &IsLive, Visit);
}

bool FUObjectRegistry::ListInsideUnlocked(const FItem& Outer, TArray<FWatched>& OutListed)
{
	// Each record is read as one snapshot, and then what led to it is
	// checked: the record the walk came from is still the same object, not
	// freed, and still names this one next. So the walk goes from each object
	// to an older one inside Outer, never back to one made meanwhile in a
	// freed record's place, and passes over no object that stays. When the
	// check fails, the walk reads what follows now; when the record it came
	// from was freed, it begins again. Writers that change the list faster
	// than it can be read end the walk.
	constexpr int32 MaxRereads = 32;
	struct FRead
	{
		EState State;
		uint32 PrivateTo;
		const FItem* Outer;
		int32 SerialNumber;
		int32 Next;
	};
	const FItem* From = nullptr;
	int32 FromSerialNumber = 0;
	int32 Index = Outer.FirstInner.load(std::memory_order_acquire);
	for (int32 Rereads = 0; Index != NoIndex;)
	{
		FItem& Item = ItemAt(Index);
		FRead Read;
		const bool bWhole = ReadItem(Item, [&Read](const FItem& Each) {
			Read = FRead{Each.State.load(std::memory_order_relaxed), Each.PrivateTo.load(std::memory_order_relaxed),
				Each.Outer.load(std::memory_order_relaxed), Each.SerialNumber.load(std::memory_order_relaxed),
				Each.NextSibling.load(std::memory_order_relaxed)};
		});
		const int32 Follows = (From ? From->NextSibling : Outer.FirstInner).load(std::memory_order_acquire);
		const bool bFromStays =
			!From || (From->SerialNumber.load(std::memory_order_relaxed) == FromSerialNumber && From->State.load(std::memory_order_relaxed) != EState::Free);
		if (!bWhole || !bFromStays || Follows != Index || Read.Outer != &Outer)
		{
			if (++Rereads > MaxRereads) return false;
			if (!bFromStays)
			{
				OutListed.Reset();
				From = nullptr;
				Index = Outer.FirstInner.load(std::memory_order_acquire);
			}
			else Index = Follows;
			continue;
		}
		From = &Item;
		FromSerialNumber = Read.SerialNumber;
		Index = Read.Next;
		if (Read.State == EState::Live && IsSeenHere(Read.PrivateTo)) OutListed.Add(FWatched{&Item, Read.SerialNumber});
		else ReachTestPoint(ETestPoint::WalkPassedUnlisted);
	}
	return true;
}

void FUObjectRegistry::ListInsideLocked(const FItem* Outer, TArray<FWatched>& OutListed) const
{
	for (int32 Index = FirstInnerOf(Outer); Index != NoIndex; Index = ItemAt(Index).NextSibling.load(std::memory_order_relaxed))
	{
		if (IsLive(ItemAt(Index))) OutListed.Add(Watch(&ItemAt(Index)));
	}
}

bool FUObjectRegistry::IsLive(const FItem& Item)
{
	return Item.State.load(std::memory_order_seq_cst) == EState::Live && IsSeenHere(Item.PrivateTo.load(std::memory_order_relaxed));
}

bool FUObjectRegistry::IsSeenHere(uint32 PrivateTo)
{
	return !PrivateTo || PrivateTo == ThreadNumberHere;
}

FUObjectRegistry::FBatchObjects::FBatchObjects() : Enclosing(BatchHere)
{
	BatchHere = this;
}

void FUObjectRegistry::FBatchObjects::Publish()
{
	// Under the locks of the partitions that its objects were made in, held
	// together: under any of them, the whole batch is seen published or none of it.
	FUObjectRegistry& Registry = Get();
	FWriteLock::LockEach(Registry, Partitions);
	for (const FWatched& Each : Made)
	{
		FItem& Item = *Each.Item;
		// A record out of these partitions was freed and moved meanwhile: its
		// next object, if any, is another thread's to write.
		if (!(Partitions & (1u << PartitionOf(Item))) || Item.SerialNumber.load(std::memory_order_relaxed) != Each.SerialNumber) continue;
		BeginChange(Item);
		Item.PrivateTo.store(0, std::memory_order_relaxed);
		EndChange(Item);
	}
	FWriteLock::UnlockEach(Registry, Partitions);
	bPublished = true;
	EndClaims();
}

FUObjectRegistry::FBatchObjects* FUObjectRegistry::FBatchObjects::Current()
{
	return BatchHere;
}

void FUObjectRegistry::FBatchObjects::EndClaims()
{
	for (const FFirstUseKey& Claim : Claims) FFirstUseClaim::End(Claim);
	Claims.Empty();
}

FUObjectRegistry::FBatchObjects::~FBatchObjects()
{
	BatchHere = Enclosing;
	if (bPublished) return;
	// Undone: each object goes, with what is inside it; one that went with its outer is left.
	FUObjectRegistry& Registry = Get();
	for (const FWatched& Each : Made)
	{
		FWriteLock Guard(Registry, WholeRegistry);
		FItem& Item = *Each.Item;
		if (Item.SerialNumber.load(std::memory_order_relaxed) != Each.SerialNumber ||
			Item.State.load(std::memory_order_relaxed) == EState::Destroyed || Item.State.load(std::memory_order_relaxed) == EState::Free)
		{
			continue;
		}
		Registry.HideLocked(Item);
		Registry.ReleaseUnheldAroundLocked(Guard, Item);
	}
	EndClaims();
}

void FUObjectRegistry::VisitPinned(const TArray<FWatched>& Listed, bool (*Listable)(const FItem&), TFunctionRef<void(UObject*)> Visit)
{
	for (const FWatched& Each : Listed)
	{
		// Let go of as its visit ends, however it ends: before the next is pinned.
		const FPin Pinned = TryPin(Each, Listable);
		if (Pinned) Visit(AsObject(Pinned.Item->Object.load(std::memory_order_relaxed)));
	}
}

FUObjectRegistry::FPin FUObjectRegistry::TryPin(const FWatched& Listed, bool (*Listable)(const FItem&))
{
	// Counted first, then checked: a destruction hides what it destroys before
	// it reads their holds, so either it sees this one, and leaves their
	// release to its let-go, or this sees the object hidden. The record may
	// have gone to another object meanwhile, which this hold holds back until
	// it is let go of. Its state is read before its serial number: a state
	// that a new object in the record was given comes with that object's
	// number, while a number read first may be the listed object's still.
	FItem& Item = *Listed.Item;
	Item.Holds.fetch_add(1, std::memory_order_seq_cst);
	FPin Pinned(Item);
	if (!Listable(Item) || Item.SerialNumber.load(std::memory_order_seq_cst) != Listed.SerialNumber) return FPin();
	return Pinned;
}
