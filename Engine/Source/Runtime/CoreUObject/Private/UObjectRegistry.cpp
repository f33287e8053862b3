#include "UObjectRegistry.h"
#include "UObject/Class.h"
#include "UObject/NameHash.h"
#include <algorithm>
#include <thread>

DEFINE_LOG_CATEGORY_STATIC(LogObjectRegistry, Log, All)

namespace
{
	// The objects that this thread's duplications read: their destruction waits
	// for other threads' duplications only, never for the thread's own.
	thread_local TArray<const UObject*> PinnedByThisThread;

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
	checkf(Index < ItemsPerChunk * MaxItemChunks, "The object registry is full");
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
			if (InOutName.IsNone()) InOutName = TakeGeneratedName(OuterItem, Class->GetFName(), Hash);
			BeginChange(Item);
			Item.State.store(EState::Constructing, std::memory_order_relaxed);
			Item.SerialNumber.store(Item.SerialNumber.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
			Item.Object.store(Object, std::memory_order_relaxed);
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
		const std::string_view Name = AskedName.IsNone() ? std::string_view() : AskedName.View();
		// An outer that is gone is not read.
		const FString Inside = Outer && ItemOf(Outer) ? " inside " + Outer->GetPathName() : FString();
		UE_LOG(LogObjectRegistry, Error, "Cannot create %s '%.*s'%s: %s", Class ? *Class->GetName() : "an object", int(Name.size()),
			Name.data(), *Inside, Refusal);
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
	TArray<FItem*> Items;
	{
		std::unique_lock Guard(Lock);
		FItem* Item = ItemOf(Object);
		if (!Item || Item->Object.load(std::memory_order_relaxed) != Object ||
			Item->State.load(std::memory_order_relaxed) == EState::Destroying)
		{
			return Doomed;
		}
		// Breadth first, outers before their inners. An inner that another thread
		// destroys already is left to it.
		Items.Add(Item);
		for (int32 At = 0; At < Items.Num(); ++At)
		{
			FItem& Each = *Items[At];
			BeginChange(Each);
			Each.State.store(EState::Destroying, std::memory_order_relaxed);
			EndChange(Each);
			// Its constructor may not have run: the pointer is only handed on.
			Doomed.Add(FDoomed{reinterpret_cast<UObject*>(Each.Object.load(std::memory_order_relaxed)), Each.bHeapMemory});
			for (int32 Inner = Each.FirstInner; Inner != NoIndex; Inner = ItemAt(Inner).NextSibling)
			{
				if (ItemAt(Inner).State.load(std::memory_order_relaxed) != EState::Destroying) Items.Add(&ItemAt(Inner));
			}
		}
	}
	for (const FItem* Each : Items) WaitUntilUnpinned(*Each);
	return Doomed;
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
	// The object's class named it; the object is still whole enough to tell which.
	if (Item.bNamedAfterClass)
		GeneratedNames.FindChecked(Object->GetClass()->GetFName()).Free.Add(Item.Name.load(std::memory_order_relaxed));
	BeginChange(Item);
	Item.State.store(EState::Free, std::memory_order_relaxed);
	Item.Object.store(nullptr, std::memory_order_relaxed);
	EndChange(Item);
	FreeItems.Add(Item.Index);
	std::atomic_ref<int32>(Object->InternalIndex).store(-1, std::memory_order_release);
}

bool FUObjectRegistry::Pin(const UObject* Object)
{
	// Shared: BeginDestroy marks objects under the writer lock, so a pin either
	// comes before the mark, and is waited for, or sees it.
	std::shared_lock Guard(Lock);
	FItem* Item = ItemOf(Object);
	if (!Item || Item->Object.load(std::memory_order_relaxed) != Object) return false;
	const EState State = Item->State.load(std::memory_order_relaxed);
	if (State != EState::Constructing && State != EState::Live) return false;
	Item->Pins.fetch_add(1, std::memory_order_relaxed);
	PinnedByThisThread.Add(Object);
	return true;
}

void FUObjectRegistry::Unpin(const UObject* Object)
{
	for (int32 Index = PinnedByThisThread.Num() - 1; Index >= 0; --Index)
	{
		if (PinnedByThisThread[Index] != Object) continue;
		PinnedByThisThread.RemoveAt(Index);
		break;
	}
	ItemOf(Object)->Pins.fetch_sub(1, std::memory_order_release);
}

void FUObjectRegistry::WaitUntilUnpinned(const FItem& Item)
{
	int32 Own = 0;
	const UObjectBase* Object = Item.Object.load(std::memory_order_relaxed);
	for (const UObject* Pinned : PinnedByThisThread) Own += Pinned == Object;
	// Duplications are short and destroying what one reads is rare: no need to sleep.
	while (Item.Pins.load(std::memory_order_acquire) > Own) std::this_thread::yield();
}

void FUObjectRegistry::Reserve(int32 Count)
{
	std::unique_lock Guard(Lock);
	ByPath.Reserve(Count);
}

void FUObjectRegistry::SetClass(UObjectBase* Object, UClass* Class)
{
	// Under the lock: listing objects by class reads it.
	std::unique_lock Guard(Get().Lock);
	Object->ClassPrivate = Class;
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

UObject* FUObjectRegistry::Find(const UObject* Outer, FName Name) const
{
	const FItem* OuterItem = Outer ? ItemOf(Outer) : nullptr;
	if (Outer && !OuterItem) return nullptr;
	UObjectBase* Found = nullptr;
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
		});
		return bWhole && State == EState::Live && ItsOuter == OuterItem && ItsName == Name;
	});
	return bMatched ? static_cast<UObject*>(Found) : nullptr;
}

UObject* FUObjectRegistry::Find(const UObject* Outer, std::string_view Name) const
{
	return Name.empty() ? nullptr : FindText(Outer, Name, false);
}

UObject* FUObjectRegistry::FindByPath(const UObject* Outer, std::string_view Path) const
{
	return FindText(Outer, Path, true);
}

UObject* FUObjectRegistry::FindText(const UObject* Outer, std::string_view Path, bool bWholePath) const
{
	const FItem* OuterItem = Outer ? ItemOf(Outer) : nullptr;
	if (Outer && !OuterItem) return nullptr;
	const uint32 Key = OuterItem || !bWholePath ? PathHashOf(OuterItem).Inner(Path).Key() : FObjectHash::KeyOfPath(Path);
	UObjectBase* Found = nullptr;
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
				if (Item == Candidate) Found = Each.Object.load(std::memory_order_relaxed);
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
	return bMatched ? static_cast<UObject*>(Found) : nullptr;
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
	return reinterpret_cast<UObject*>(Object);
}

TArray<UObject*> FUObjectRegistry::GetObjectsOfClass(const UClass* Class) const
{
	std::shared_lock Guard(Lock);
	TArray<UObject*> Objects;
	const int32 Count = NumItems.load(std::memory_order_relaxed);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FItem& Item = ItemAt(Index);
		if (Item.State.load(std::memory_order_relaxed) != EState::Live) continue;
		UObject* Object = static_cast<UObject*>(Item.Object.load(std::memory_order_relaxed));
		if (Object->IsA(Class)) Objects.Add(Object);
	}
	return Objects;
}

TArray<UObject*> FUObjectRegistry::GetChildren(const UObject* Outer) const
{
	std::shared_lock Guard(Lock);
	TArray<UObject*> Children;
	const FItem* OuterItem = Outer ? ItemOf(Outer) : nullptr;
	if (Outer && !OuterItem) return Children;
	for (int32 Index = OuterItem ? OuterItem->FirstInner : FirstTopLevel; Index != NoIndex; Index = ItemAt(Index).NextSibling)
	{
		const FItem& Item = ItemAt(Index);
		if (Item.State.load(std::memory_order_relaxed) == EState::Live)
			Children.Add(static_cast<UObject*>(Item.Object.load(std::memory_order_relaxed)));
	}
	// Listed newest first.
	std::reverse(Children.begin(), Children.end());
	return Children;
}
