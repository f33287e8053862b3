#include "UObjectRegistry.h"
#include "UObject/Class.h"
#include "UObject/NameHash.h"
#include "Misc/PrintableText.h"
#include <algorithm>
#include <thread>

DEFINE_LOG_CATEGORY_STATIC(LogObjectRegistry, Log, All)

namespace
{
	// The objects that this thread's duplications and visits read: their
	// destruction waits for other threads' pins only, never for the thread's own.
	thread_local TArray<const UObject*> PinnedByThisThread;

	void ForgetOwnPin(const UObject* Object)
	{
		for (int32 Index = PinnedByThisThread.Num() - 1; Index >= 0; --Index)
		{
			if (PinnedByThisThread[Index] != Object) continue;
			PinnedByThisThread.RemoveAt(Index);
			return;
		}
	}

	// Bit 7 of every byte of Word that equals Byte, exactly: no borrow runs from one byte into the next.
	FORCEINLINE uint64 BytesEqual(uint64 Word, uint8 Byte)
	{
		constexpr uint64 Lows = 0x7F7F7F7F7F7F7F7Full;
		Word ^= 0x0101010101010101ull * Byte;
		return ~(((Word & Lows) + Lows) | Word | Lows);
	}

	// The first '.', ':' or NUL in Text, else 'A'; eight bytes a step, as every new object's name is checked.
	char FirstSeparator(std::string_view Text)
	{
		const auto Check = [&Text](size_t Offset) {
			const uint64 Word = NameHash::LoadWord(Text.data() + Offset);
			const uint64 Found = BytesEqual(Word, '.') | BytesEqual(Word, ':') | BytesEqual(Word, 0);
			return Found ? Text[Offset + size_t(__builtin_ctzll(Found)) / 8] : 'A';
		};
		if (Text.size() < 8)
		{
			for (const char Character : Text)
			{
				if (Character == '.' || Character == ':' || Character == '\0') return Character;
			}
			return 'A';
		}
		for (size_t Offset = 0; Offset + 8 < Text.size(); Offset += 8)
		{
			if (const char Found = Check(Offset); Found != 'A') return Found;
		}
		// The last word ends where the text ends.
		return Check(Text.size() - 8);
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

constinit std::atomic<FUObjectRegistry::FItem*> FUObjectRegistry::ItemChunks[FUObjectRegistry::MaxItemChunks] = {};

FUObjectRegistry& FUObjectRegistry::Get()
{
	// Never destroyed: objects live until the process ends.
	static FUObjectRegistry& Registry = *new FUObjectRegistry();
	return Registry;
}

FUObjectRegistry::FUObjectRegistry() : ByPath(&KeyOfItem) {}

FUObjectRegistry::FLock::FLock()
{
	pthread_rwlockattr_t Attributes;
	pthread_rwlockattr_init(&Attributes);
	pthread_rwlockattr_setkind_np(&Attributes, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
	pthread_rwlock_init(&RwLock, &Attributes);
	pthread_rwlockattr_destroy(&Attributes);
}

FUObjectRegistry::FItem& FUObjectRegistry::ItemAt(int32 Index)
{
	return ItemChunks[Index >> ItemChunkBits].load(std::memory_order_acquire)[Index & (ItemsPerChunk - 1)];
}

FUObjectRegistry::FItem* FUObjectRegistry::ItemOf(const UObjectBase* Object)
{
	// Atomic: another thread may be removing the object meanwhile.
	const int32 Index = std::atomic_ref<int32>(const_cast<UObjectBase*>(Object)->InternalIndex).load(std::memory_order_acquire);
	return Index >= 0 ? &ItemAt(Index) : nullptr;
}

uint32 FUObjectRegistry::KeyOfItem(const void* Item)
{
	return PathHashOf(static_cast<const FItem*>(Item)).Key();
}

FObjectHash::FPathHash FUObjectRegistry::PathHashOf(const FItem* Item)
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

FUObjectRegistry::FItem& FUObjectRegistry::AllocateItem()
{
	if (FreeItems.Num() > 0)
	{
		FItem& Item = ItemAt(FreeItems.Last());
		FreeItems.RemoveAt(FreeItems.Num() - 1);
		return Item;
	}
	const int32 Index = NumItems.load(std::memory_order_relaxed);
	checkf(Index < MaxObjects, "The object registry is full");
	std::atomic<FItem*>& Chunk = ItemChunks[Index >> ItemChunkBits];
	// Left unwritten until used: the pages of a chunk become resident as objects fill them.
	if (!Chunk.load(std::memory_order_relaxed))
		Chunk.store(static_cast<FItem*>(FMemory::Malloc(ItemsPerChunk * sizeof(FItem), alignof(FItem))), std::memory_order_release);
	FItem& Item = *new (&ItemAt(Index)) FItem();
	Item.Index = Index;
	NumItems.store(Index + 1, std::memory_order_release);
	return Item;
}

void FUObjectRegistry::Link(FItem& Item, FItem* Outer)
{
	int32& First = FirstInnerOf(Outer);
	Item.bListed = true;
	Item.PreviousSibling = NoIndex;
	Item.NextSibling = First;
	if (First != NoIndex) ItemAt(First).PreviousSibling = Item.Index;
	First = Item.Index;
}

void FUObjectRegistry::Unlink(FItem& Item)
{
	if (Item.PreviousSibling != NoIndex) ItemAt(Item.PreviousSibling).NextSibling = Item.NextSibling;
	else FirstInnerOf(Item.Outer.load(std::memory_order_relaxed)) = Item.NextSibling;
	if (Item.NextSibling != NoIndex) ItemAt(Item.NextSibling).PreviousSibling = Item.PreviousSibling;
	Item.bListed = false;
}

const char* FUObjectRegistry::RefusalLocked(
	const UClass* Class, const UObject* Outer, FName Name, FItem*& OutOuter, FObjectHash::FPathHash& OutHash) const
{
	OutOuter = Outer ? ItemOf(Outer) : nullptr;
	if (Outer && !OutOuter) return "its outer is gone";
	if (OutOuter && OutOuter->State.load(std::memory_order_relaxed) == EState::Destroying) return "its outer is being destroyed";
	if (Name.IsNone()) return Class ? nullptr : "an object made without a name needs a class to be named after";
	// Paths set names apart with these: a name holding one would give two objects one path.
	switch (FirstSeparator(Name.View()))
	{
	case '.': return "a name may not hold '.'";
	case ':': return "a name may not hold ':'";
	case '\0': return "a name may not hold a NUL";
	default: break;
	}
	OutHash = PathHashOf(OutOuter).Inner(Name.View());
	if (!FindLocked(OutOuter, Name, OutHash.Key())) return nullptr;
	return Outer ? "the outer already holds an object of that name" : "a top-level object of that name exists already";
}

int32 FUObjectRegistry::Add(UObjectBase* Object, const UClass* Class, const UObject* Outer, FName& InOutName)
{
	const FName AskedName = InOutName;
	const char* Refusal = nullptr;
	int32 Index = -1;
	{
		std::unique_lock Guard(Lock);
		FItem* OuterItem;
		// The path hashed once, going on from the outer's.
		FObjectHash::FPathHash Hash;
		Refusal = RefusalLocked(Class, Outer, InOutName, OuterItem, Hash);
		if (!Refusal)
		{
			FItem& Item = AllocateItem();
			Item.bNamedAfterClass = InOutName.IsNone();
			Item.bHeapMemory = true;
			Item.Builder = std::this_thread::get_id();
			if (InOutName.IsNone()) InOutName = TakeGeneratedName(OuterItem, Class->GetFName(), Hash);
			BeginChange(Item);
			Item.State.store(EState::Constructing, std::memory_order_relaxed);
			Item.SerialNumber.store(Item.SerialNumber.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
			Item.Object.store(Object, std::memory_order_relaxed);
			Item.Class.store(Class, std::memory_order_relaxed);
			Item.Name.store(InOutName, std::memory_order_relaxed);
			Item.NameText.store(InOutName.View().data(), std::memory_order_relaxed);
			Item.NameSize.store(uint32(InOutName.View().size()), std::memory_order_relaxed);
			Item.Outer.store(OuterItem, std::memory_order_relaxed);
			Item.PathState.store(Hash.State, std::memory_order_relaxed);
			Item.PathOddState.store(Hash.OddState, std::memory_order_relaxed);
			Item.PathTail.store(Hash.Tail, std::memory_order_relaxed);
			EndChange(Item);
			ByPath.Add(Hash.Key(), &Item);
			Link(Item, OuterItem);
			Index = Item.Index;
		}
	}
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

void FUObjectRegistry::Publish(const UObjectBase* Object, bool bHeapMemory)
{
	std::unique_lock Guard(Lock);
	FItem& Item = *ItemOf(Object);
	if (Item.State.load(std::memory_order_relaxed) != EState::Constructing) return;
	Item.bHeapMemory = bHeapMemory;
	BeginChange(Item);
	Item.State.store(EState::Live, std::memory_order_relaxed);
	EndChange(Item);
}

TArray<FUObjectRegistry::FDoomed> FUObjectRegistry::BeginDestroy(UObject* Object)
{
	TArray<FDoomed> Doomed;
	TArray<FWatched> Read;
	UObject* BuiltHere = nullptr;
	{
		std::unique_lock Guard(Lock);
		FItem* Root = ItemOf(Object);
		if (!Root || Root->Object.load(std::memory_order_relaxed) != Object ||
			Root->State.load(std::memory_order_relaxed) == EState::Destroying)
		{
			return Doomed;
		}
		// Waiting for this thread's own constructors would never end.
		if (const FItem* Building = BuiltByThisThreadLocked(*Root)) BuiltHere = AsObject(Building->Object.load(std::memory_order_relaxed));
		else if (const TArray<FItem*> Marked = MarkOnceBuilt(Guard, *Root); !Marked.IsEmpty())
		{
			for (FItem* Each : Marked)
			{
				Doomed.Add(FDoomed{AsObject(Each->Object.load(std::memory_order_relaxed)), Each->bHeapMemory});
				Read.Add(Watch(Each));
			}
			// A duplication of an object that Object is inside reads Object too.
			for (FItem* Outer = Root->Outer.load(std::memory_order_relaxed); Outer; Outer = Outer->Outer.load(std::memory_order_relaxed))
				Read.Add(Watch(Outer));
		}
	}
	if (BuiltHere)
	{
		UE_LOG(LogObjectRegistry, Error, "Cannot destroy %s: %s is being built on this thread, and would be freed under its constructor",
			*Object->GetPathName(), *BuiltHere->GetPathName());
	}
	for (const FWatched& Each : Read) WaitUntilUnpinned(Each);
	return Doomed;
}

TArray<FUObjectRegistry::FItem*> FUObjectRegistry::MarkOnceBuilt(std::unique_lock<FLock>& Guard, FItem& Root)
{
	TArray<FItem*> Marked;
	for (TArray<FItem*> Roots = {&Root}; !Roots.IsEmpty();)
	{
		TArray<FWatched> Building;
		for (FItem* Each : Roots) MarkLocked(*Each, Marked, Building);
		Roots.Reset();
		if (Building.IsEmpty()) break;
		// Other threads finish them, which takes the lock.
		Guard.unlock();
		for (const FWatched& Each : Building) WaitUntilBuilt(Each);
		Guard.lock();
		// Unless another thread destroys one already.
		for (const FWatched& Each : Building)
		{
			if (Each.Item->SerialNumber.load(std::memory_order_relaxed) == Each.SerialNumber &&
				Each.Item->State.load(std::memory_order_relaxed) == EState::Live)
			{
				Roots.Add(Each.Item);
			}
		}
	}
	return Marked;
}

template <typename StopType>
const FUObjectRegistry::FItem* FUObjectRegistry::FindInsideLocked(const FItem& Root, StopType&& Stop)
{
	// Depth first, without a stack: from an object to its first inner, else to
	// the next sibling of it or of its nearest outer that has one.
	for (const FItem* Each = Root.FirstInner != NoIndex ? &ItemAt(Root.FirstInner) : nullptr; Each;)
	{
		if (Stop(*Each)) return Each;
		if (Each->FirstInner != NoIndex && Each->State.load(std::memory_order_relaxed) != EState::Destroying)
		{
			Each = &ItemAt(Each->FirstInner);
			continue;
		}
		while (Each != &Root && Each->NextSibling == NoIndex) Each = Each->Outer.load(std::memory_order_relaxed);
		Each = Each != &Root ? &ItemAt(Each->NextSibling) : nullptr;
	}
	return nullptr;
}

const FUObjectRegistry::FItem* FUObjectRegistry::BuiltByThisThreadLocked(const FItem& Root)
{
	const auto BuiltHere = [](const FItem& Item) {
		return Item.State.load(std::memory_order_relaxed) == EState::Constructing && Item.Builder == std::this_thread::get_id();
	};
	return BuiltHere(Root) ? &Root : FindInsideLocked(Root, BuiltHere);
}

void FUObjectRegistry::MarkLocked(FItem& Root, TArray<FItem*>& Marked, TArray<FWatched>& Building)
{
	if (Root.State.load(std::memory_order_relaxed) == EState::Constructing)
	{
		Building.Add(Watch(&Root));
		return;
	}
	// Breadth first. An inner that another thread destroys already is left to it.
	const int32 First = Marked.Num();
	Marked.Add(&Root);
	for (int32 At = First; At < Marked.Num(); ++At)
	{
		FItem& Each = *Marked[At];
		BeginChange(Each);
		Each.State.store(EState::Destroying, std::memory_order_relaxed);
		EndChange(Each);
		for (int32 Inner = Each.FirstInner; Inner != NoIndex; Inner = ItemAt(Inner).NextSibling)
		{
			FItem& InnerItem = ItemAt(Inner);
			const EState State = InnerItem.State.load(std::memory_order_relaxed);
			if (State == EState::Constructing) Building.Add(Watch(&InnerItem));
			else if (State != EState::Destroying) Marked.Add(&InnerItem);
		}
	}
}

void FUObjectRegistry::WaitUntilBuilt(const FWatched& Watched)
{
	// Constructions are short: no need to sleep.
	while (Watched.Item->State.load(std::memory_order_acquire) == EState::Constructing &&
		Watched.Item->SerialNumber.load(std::memory_order_relaxed) == Watched.SerialNumber)
	{
		std::this_thread::yield();
	}
}

void FUObjectRegistry::Remove(UObjectBase* Object)
{
	std::unique_lock Guard(Lock);
	FItem* Found = ItemOf(Object);
	if (!Found || Found->Object.load(std::memory_order_relaxed) != Object) return;
	FItem& Item = *Found;
	if (Item.bListed)
	{
		ByPath.Remove(KeyOfItem(&Item), &Item);
		Unlink(Item);
	}
	// Inners that another thread still destroys keep no link to this record, which the next object takes.
	for (int32 Inner = Item.FirstInner; Inner != NoIndex; Inner = ItemAt(Inner).NextSibling)
	{
		ByPath.Remove(KeyOfItem(&ItemAt(Inner)), &ItemAt(Inner));
		ItemAt(Inner).bListed = false;
	}
	Item.FirstInner = NoIndex;
	// The object's class named it.
	if (Item.bNamedAfterClass)
		GeneratedNames.FindChecked(Item.Class.load(std::memory_order_relaxed)->GetFName())
			.Free.Add(Item.Name.load(std::memory_order_relaxed));
	BeginChange(Item);
	Item.State.store(EState::Free, std::memory_order_relaxed);
	Item.Object.store(nullptr, std::memory_order_relaxed);
	Item.Class.store(nullptr, std::memory_order_relaxed);
	EndChange(Item);
	FreeItems.Add(Item.Index);
	std::atomic_ref<int32>(Object->InternalIndex).store(-1, std::memory_order_release);
}

bool FUObjectRegistry::Pin(const UObject* Object, FString& OutRefusal)
{
	// Shared: BeginDestroy marks objects under the writer lock, so a pin either
	// comes before the mark, and is waited for, or sees it.
	std::shared_lock Guard(Lock);
	FItem* Item = ItemOf(Object);
	const EState State =
		Item && Item->Object.load(std::memory_order_relaxed) == Object ? Item->State.load(std::memory_order_relaxed) : EState::Free;
	if (State != EState::Constructing && State != EState::Live)
	{
		// Not named: another thread may be freeing it.
		OutRefusal = "an object that is being destroyed";
		return false;
	}
	// What is inside it is read too, and one being destroyed may be freed at any moment.
	const auto IsGoing = [](const FItem& Inner) { return Inner.State.load(std::memory_order_relaxed) == EState::Destroying; };
	if (const FItem* Going = FindInsideLocked(*Item, IsGoing))
	{
		// The object is whole while the lock is held; the inner is named from its record.
		OutRefusal = FString::Printf(
			"%s: %s inside it is being destroyed", *Object->GetPathName(), Going->Name.load(std::memory_order_relaxed).GetChars());
		return false;
	}
	Item->Pins.fetch_add(1, std::memory_order_relaxed);
	PinnedByThisThread.Add(Object);
	return true;
}

void FUObjectRegistry::Unpin(const UObject* Object)
{
	ForgetOwnPin(Object);
	ItemOf(Object)->Pins.fetch_sub(1, std::memory_order_release);
}

void FUObjectRegistry::WaitUntilUnpinned(const FWatched& Watched)
{
	int32 Own = 0;
	const UObjectBase* Object = Watched.Item->Object.load(std::memory_order_relaxed);
	for (const UObject* Pinned : PinnedByThisThread) Own += Pinned == Object;
	// Duplications are short and destroying what one reads is rare: no need to sleep.
	while (Watched.Item->Pins.load(std::memory_order_acquire) > Own &&
		Watched.Item->SerialNumber.load(std::memory_order_relaxed) == Watched.SerialNumber)
	{
		std::this_thread::yield();
	}
}

bool FUObjectRegistry::Reserve(int64 Count)
{
	std::unique_lock Guard(Lock);
	return Count >= 0 && Count <= RoomLocked() && ByPath.Reserve(uint32(Count));
}

int64 FUObjectRegistry::Room() const
{
	std::shared_lock Guard(Lock);
	return RoomLocked();
}

int64 FUObjectRegistry::RoomLocked() const
{
	return MaxObjects - (NumItems.load(std::memory_order_relaxed) - FreeItems.Num());
}

void FUObjectRegistry::SetClass(UObjectBase* Object, UClass* Class)
{
	// Under the lock: listing objects by class reads it.
	std::unique_lock Guard(Get().Lock);
	Object->ClassPrivate = Class;
	FItem& Item = *ItemOf(Object);
	BeginChange(Item);
	Item.Class.store(Class, std::memory_order_relaxed);
	EndChange(Item);
}

FName FUObjectRegistry::MakeUniqueName(const UObject* Outer, const UClass* Class)
{
	std::unique_lock Guard(Lock);
	return MakeUniqueNameLocked(Outer ? ItemOf(Outer) : nullptr, Class->GetFName());
}

FName FUObjectRegistry::MakeUniqueNameLocked(FItem* Outer, FName ClassName)
{
	FGeneratedNames& Names = GeneratedNames.FindOrAdd(ClassName);
	for (;;)
	{
		const FName Candidate(FString::Printf("%s_%d", ClassName.GetChars(), Names.NextNumber++));
		if (!FindLocked(Outer, Candidate, PathHashOf(Outer).Inner(Candidate.View()).Key())) return Candidate;
	}
}

FName FUObjectRegistry::TakeGeneratedName(FItem* Outer, FName ClassName, FObjectHash::FPathHash& OutHash)
{
	// The most recently freed name that the outer does not hold (an object may have been given it by hand).
	const FObjectHash::FPathHash OuterHash = PathHashOf(Outer);
	TArray<FName>& Free = GeneratedNames.FindOrAdd(ClassName).Free;
	for (int32 Index = Free.Num() - 1; Index >= 0; --Index)
	{
		const FName Name = Free[Index];
		OutHash = OuterHash.Inner(Name.View());
		if (FindLocked(Outer, Name, OutHash.Key())) continue;
		Free.RemoveAt(Index);
		return Name;
	}
	const FName Name = MakeUniqueNameLocked(Outer, ClassName);
	OutHash = OuterHash.Inner(Name.View());
	return Name;
}

FUObjectRegistry::FItem* FUObjectRegistry::FindLocked(FItem* Outer, FName Name, uint32 Key) const
{
	// Objects still being made hold their names too.
	const void* Found = ByPath.Find(Key, [Outer, Name](const void* Candidate) {
		const FItem* Item = static_cast<const FItem*>(Candidate);
		return Item->Outer.load(std::memory_order_relaxed) == Outer && Item->Name.load(std::memory_order_relaxed) == Name;
	});
	return static_cast<FItem*>(const_cast<void*>(Found));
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

bool FUObjectRegistry::IsOfClass(const UClass* ItsClass, const UClass* Class)
{
	// Every object is of the root class, even one made before its class.
	return !Class || !Class->GetSuperStruct() || (ItsClass && ItsClass->IsChildOf(Class));
}

UObject* FUObjectRegistry::Find(const UObject* Outer, FName Name, const UClass* Class) const
{
	const FItem* OuterItem = Outer ? ItemOf(Outer) : nullptr;
	if (Outer && !OuterItem) return nullptr;
	UObjectBase* Found = nullptr;
	const UClass* FoundClass = nullptr;
	// Found is what the last candidate held: the answer only when it matched.
	const bool bMatched = ByPath.Find(PathHashOf(OuterItem).Inner(Name.View()).Key(), [&](const void* Candidate) {
		EState State = EState::Free;
		const FItem* ItsOuter = nullptr;
		FName ItsName;
		const bool bWhole = ReadItem(*static_cast<const FItem*>(Candidate), [&](const FItem& Item) {
			State = Item.State.load(std::memory_order_relaxed);
			ItsOuter = Item.Outer.load(std::memory_order_relaxed);
			ItsName = Item.Name.load(std::memory_order_relaxed);
			Found = Item.Object.load(std::memory_order_relaxed);
			FoundClass = Item.Class.load(std::memory_order_relaxed);
		});
		return bWhole && State == EState::Live && ItsOuter == OuterItem && ItsName == Name;
	});
	return bMatched && IsOfClass(FoundClass, Class) ? AsObject(Found) : nullptr;
}

UObject* FUObjectRegistry::Find(const UObject* Outer, std::string_view Name) const
{
	return Name.empty() ? nullptr : FindText(Outer, Name, false, nullptr);
}

UObject* FUObjectRegistry::FindByPath(const UObject* Outer, std::string_view Path, const UClass* Class) const
{
	return FindText(Outer, Path, true, Class);
}

UObject* FUObjectRegistry::FindText(const UObject* Outer, std::string_view Path, bool bWholePath, const UClass* Class) const
{
	const FItem* OuterItem = Outer ? ItemOf(Outer) : nullptr;
	if (Outer && !OuterItem) return nullptr;
	const uint32 Key = OuterItem || !bWholePath ? PathHashOf(OuterItem).Inner(Path).Key() : FObjectHash::KeyOfPath(Path);
	UObjectBase* Found = nullptr;
	const UClass* FoundClass = nullptr;
	// One probe; the names of the candidate and its outers are then checked
	// against the path from its end. Found is what the last candidate held.
	const bool bMatched = ByPath.Find(Key, [&](const void* Candidate) {
		size_t Rest = Path.size();
		for (const FItem* Item = static_cast<const FItem*>(Candidate);;)
		{
			EState State = EState::Free;
			const char* NameText = nullptr;
			uint32 NameSize = 0;
			const FItem* ItsOuter = nullptr;
			const bool bWhole = ReadItem(*Item, [&](const FItem& Each) {
				State = Each.State.load(std::memory_order_relaxed);
				NameText = Each.NameText.load(std::memory_order_relaxed);
				NameSize = Each.NameSize.load(std::memory_order_relaxed);
				ItsOuter = Each.Outer.load(std::memory_order_relaxed);
				if (Item != Candidate) return;
				Found = Each.Object.load(std::memory_order_relaxed);
				FoundClass = Each.Class.load(std::memory_order_relaxed);
			});
			if (!bWhole || State != EState::Live) return false;
			const std::string_view Text(NameText, NameSize);
			if (Rest < Text.size() || !SameText(Path.data() + Rest - Text.size(), Text.data(), Text.size())) return false;
			Rest -= Text.size();
			if (ItsOuter == OuterItem) return Rest == 0;
			// A path names one object: the name of an object inside another follows a separator.
			if (!ItsOuter || Rest == 0 || !bWholePath || (Path[Rest - 1] != '.' && Path[Rest - 1] != ':')) return false;
			--Rest;
			Item = ItsOuter;
		}
	});
	return bMatched && IsOfClass(FoundClass, Class) ? AsObject(Found) : nullptr;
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
	if (Index < 0 || Index >= NumItems.load(std::memory_order_acquire) || SerialNumber == 0) return nullptr;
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

bool FUObjectRegistry::IsWholeLocked(const FItem& Item)
{
	for (const FItem* Each = &Item; Each; Each = Each->Outer.load(std::memory_order_relaxed))
	{
		if (Each->State.load(std::memory_order_relaxed) != EState::Live) return false;
	}
	return true;
}

void FUObjectRegistry::ForEachObjectOfClass(const UClass* Class, TFunctionRef<void(UObject*)> Visit)
{
	if (!Class) return;
	TArray<FWatched> Listed;
	{
		std::shared_lock Guard(Lock);
		const int32 Count = NumItems.load(std::memory_order_relaxed);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			FItem& Item = ItemAt(Index);
			// As a lookup by path finds them: not while an outer is still being built.
			if (IsOfClass(Item.Class.load(std::memory_order_relaxed), Class) && IsWholeLocked(Item)) Listed.Add(Watch(&Item));
		}
	}
	VisitPinned(Listed, &IsWholeLocked, Visit);
}

void FUObjectRegistry::ForEachChild(const UObject* Outer, TFunctionRef<void(UObject*)> Visit)
{
	TArray<FWatched> Listed;
	{
		std::shared_lock Guard(Lock);
		FItem* OuterItem = Outer ? ItemOf(Outer) : nullptr;
		if (Outer && !OuterItem) return;
		for (int32 Index = OuterItem ? OuterItem->FirstInner : FirstTopLevel; Index != NoIndex; Index = ItemAt(Index).NextSibling)
		{
			if (IsLiveLocked(ItemAt(Index))) Listed.Add(Watch(&ItemAt(Index)));
		}
	}
	// Listed newest first.
	std::reverse(Listed.begin(), Listed.end());
	VisitPinned(Listed, &IsLiveLocked, Visit);
}

bool FUObjectRegistry::IsLiveLocked(const FItem& Item)
{
	return Item.State.load(std::memory_order_relaxed) == EState::Live;
}

void FUObjectRegistry::VisitPinned(const TArray<FWatched>& Listed, bool (*Listable)(const FItem&), TFunctionRef<void(UObject*)> Visit)
{
	for (const FWatched& Each : Listed)
	{
		UObject* Object = nullptr;
		{
			// Shared: BeginDestroy marks objects under the writer lock, so the pin
			// either comes first, and is waited for, or sees the mark.
			std::shared_lock Guard(Lock);
			if (Each.Item->SerialNumber.load(std::memory_order_relaxed) != Each.SerialNumber || !Listable(*Each.Item)) continue;
			Object = AsObject(Each.Item->Object.load(std::memory_order_relaxed));
			Each.Item->Pins.fetch_add(1, std::memory_order_relaxed);
			PinnedByThisThread.Add(Object);
		}
		Visit(Object);
		// Through the record, not the object: the visit may have destroyed it,
		// and the pin counts on the record whichever object holds it now.
		ForgetOwnPin(Object);
		Each.Item->Pins.fetch_sub(1, std::memory_order_release);
	}
}
