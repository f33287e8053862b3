#include "UObjectRegistry.h"
#include "UObject/Class.h"
#include "UObject/NameHash.h"
#include <thread>

DEFINE_LOG_CATEGORY_STATIC(LogObjectRegistry, Log, All)

namespace
{
	// The objects that this thread's duplications read: their destruction waits
	// for other threads' duplications only, never for the thread's own.
	thread_local TArray<const UObject*> PinnedByThisThread;

	FORCEINLINE char FoldCase(char Character)
	{
		return Character >= 'A' && Character <= 'Z' ? char(Character | 0x20) : Character;
	}

	// Without regard to case, and whole: a NUL ends nothing. Names are short:
	// compared a word at a time in place first, the last word ending at the end
	// (overlapping the one before), not by a call.
	FORCEINLINE bool SameText(std::string_view A, std::string_view B)
	{
		const size_t Size = A.size();
		if (Size != B.size()) return false;
		bool bSame = true;
		if (Size >= 8)
		{
			for (size_t Offset = 0; bSame && Offset + 8 < Size; Offset += 8)
			{
				bSame = NameHash::LoadWord(A.data() + Offset) == NameHash::LoadWord(B.data() + Offset);
			}
			bSame = bSame && NameHash::LoadWord(A.data() + Size - 8) == NameHash::LoadWord(B.data() + Size - 8);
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

int32 FUObjectRegistry::IndexOf(const UObjectBase* Object)
{
	// Atomic: another thread may be removing the object meanwhile.
	return std::atomic_ref<int32>(const_cast<UObjectBase*>(Object)->InternalIndex).load(std::memory_order_acquire);
}

bool FUObjectRegistry::Read(const FItem& Item, FSnapshot& Out)
{
	const uint32 Before = Item.Version.load(std::memory_order_acquire);
	if (Before & 1) return false;
	Out.State = Item.State.load(std::memory_order_relaxed);
	Out.SerialNumber = Item.SerialNumber.load(std::memory_order_relaxed);
	Out.Object = Item.Object.load(std::memory_order_relaxed);
	Out.Name = Item.Name.load(std::memory_order_relaxed);
	Out.OuterIndex = Item.OuterIndex.load(std::memory_order_relaxed);
	std::atomic_thread_fence(std::memory_order_acquire);
	return Item.Version.load(std::memory_order_relaxed) == Before;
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

bool FUObjectRegistry::OuterKeyOf(const UObject* Outer, int32& OutIndex, uint32& OutKey)
{
	OutIndex = Outer ? IndexOf(Outer) : NoIndex;
	if (Outer && OutIndex < 0) return false;
	OutKey = Outer ? ItemAt(OutIndex).PathKey.load(std::memory_order_relaxed) : FObjectHash::RootKey;
	return true;
}

int32 FUObjectRegistry::AllocateItem()
{
	if (FreeItems.Num() > 0)
	{
		const int32 Index = FreeItems.Last();
		FreeItems.RemoveAt(FreeItems.Num() - 1);
		return Index;
	}
	const int32 Index = NumItems.load(std::memory_order_relaxed);
	checkf(Index < ItemsPerChunk * MaxItemChunks, "The object registry is full");
	std::atomic<FItem*>& Chunk = ItemChunks[Index >> ItemChunkBits];
	// Left unwritten until used: the pages of a chunk become resident as objects fill them.
	if (!Chunk.load(std::memory_order_relaxed)) Chunk.store(static_cast<FItem*>(FMemory::Malloc(ItemsPerChunk * sizeof(FItem), alignof(FItem))), std::memory_order_release);
	new (&ItemAt(Index)) FItem();
	NumItems.store(Index + 1, std::memory_order_release);
	return Index;
}

void FUObjectRegistry::Link(int32 Index, int32 Outer)
{
	FItem& Item = ItemAt(Index);
	Item.ListedIn = Outer;
	Item.PreviousSibling = LastInnerOf(Outer);
	Item.NextSibling = NoIndex;
	if (Item.PreviousSibling != NoIndex) ItemAt(Item.PreviousSibling).NextSibling = Index;
	else FirstInnerOf(Outer) = Index;
	LastInnerOf(Outer) = Index;
}

void FUObjectRegistry::Unlink(int32 Index)
{
	FItem& Item = ItemAt(Index);
	if (Item.PreviousSibling != NoIndex) ItemAt(Item.PreviousSibling).NextSibling = Item.NextSibling;
	else FirstInnerOf(Item.ListedIn) = Item.NextSibling;
	if (Item.NextSibling != NoIndex) ItemAt(Item.NextSibling).PreviousSibling = Item.PreviousSibling;
	else LastInnerOf(Item.ListedIn) = Item.PreviousSibling;
}

const char* FUObjectRegistry::RefusalLocked(const UClass* Class, const UObject* Outer, FName Name, int32& OutOuterIndex, uint32& OutOuterKey) const
{
	if (!OuterKeyOf(Outer, OutOuterIndex, OutOuterKey)) return "its outer is gone";
	if (Outer && ItemAt(OutOuterIndex).State.load(std::memory_order_relaxed) == EState::Destroying) return "its outer is being destroyed";
	if (Name.IsNone()) return Class ? nullptr : "an object made without a name needs a class to be named after";
	// Paths set names apart with these: a name holding one would give two objects one path.
	for (const char Character : Name.View())
	{
		if (Character == '.') return "a name may not hold '.'";
		if (Character == ':') return "a name may not hold ':'";
		if (Character == '\0') return "a name may not hold a NUL";
	}
	if (FindLocked(OutOuterIndex, Name) == NoIndex) return nullptr;
	return Outer ? "the outer already holds an object of that name" : "a top-level object of that name exists already";
}

int32 FUObjectRegistry::Add(UObjectBase* Object, const UClass* Class, const UObject* Outer, FName& InOutName)
{
	const FName AskedName = InOutName;
	const char* Refusal = nullptr;
	int32 Index = NoIndex;
	{
		std::unique_lock Guard(Lock);
		int32 OuterIndex;
		uint32 OuterKey;
		Refusal = RefusalLocked(Class, Outer, InOutName, OuterIndex, OuterKey);
		if (!Refusal)
		{
			Index = AllocateItem();
			FItem& Item = ItemAt(Index);
			Item.NamedAfter = InOutName.IsNone() ? Class->GetFName() : FName();
			if (InOutName.IsNone()) InOutName = TakeGeneratedName(OuterIndex, Item.NamedAfter);
			// The path hashed once: from the outer's key and the name's hash, which the name keeps.
			const uint32 Key = FObjectHash::KeyOf(OuterKey, InOutName.GetTextHash());
			BeginChange(Item);
			Item.State.store(EState::Constructing, std::memory_order_relaxed);
			Item.SerialNumber.store(Item.SerialNumber.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
			Item.Object.store(Object, std::memory_order_relaxed);
			Item.Name.store(InOutName, std::memory_order_relaxed);
			Item.OuterIndex.store(OuterIndex, std::memory_order_relaxed);
			Item.PathKey.store(Key, std::memory_order_relaxed);
			EndChange(Item);
			ByPath.Add(Key, Index);
			Link(Index, OuterIndex);
		}
	}
	if (Refusal)
	{
		const std::string_view Name = AskedName.IsNone() ? std::string_view() : AskedName.View();
		// An outer that is gone is not read.
		const FString Inside = Outer && IndexOf(Outer) >= 0 ? " inside " + Outer->GetPathName() : FString();
		UE_LOG(LogObjectRegistry, Error, "Cannot create %s '%.*s'%s: %s", Class ? *Class->GetName() : "an object", int(Name.size()), Name.data(),
			*Inside, Refusal);
	}
	return Index;
}

void FUObjectRegistry::Publish(const UObjectBase* Object)
{
	std::unique_lock Guard(Lock);
	FItem& Item = ItemAt(IndexOf(Object));
	if (Item.State.load(std::memory_order_relaxed) != EState::Constructing) return;
	BeginChange(Item);
	Item.State.store(EState::Live, std::memory_order_relaxed);
	EndChange(Item);
}

TArray<UObject*> FUObjectRegistry::BeginDestroy(UObject* Object)
{
	TArray<UObject*> Doomed;
	{
		std::unique_lock Guard(Lock);
		const int32 Index = IndexOf(Object);
		if (Index < 0 || ItemAt(Index).Object.load(std::memory_order_relaxed) != Object) return Doomed;
		if (ItemAt(Index).State.load(std::memory_order_relaxed) == EState::Destroying) return Doomed;
		// Breadth first, outers before their inners. An inner that another thread
		// destroys already is left to it.
		TArray<int32> Indices;
		Indices.Add(Index);
		for (int32 At = 0; At < Indices.Num(); ++At)
		{
			FItem& Item = ItemAt(Indices[At]);
			BeginChange(Item);
			Item.State.store(EState::Destroying, std::memory_order_relaxed);
			EndChange(Item);
			// Its constructor may not have run: the pointer is only handed on.
			Doomed.Add(reinterpret_cast<UObject*>(Item.Object.load(std::memory_order_relaxed)));
			for (int32 Inner = Item.FirstInner; Inner != NoIndex; Inner = ItemAt(Inner).NextSibling)
			{
				if (ItemAt(Inner).State.load(std::memory_order_relaxed) != EState::Destroying) Indices.Add(Inner);
			}
		}
	}
	for (const UObject* Each : Doomed) WaitUntilUnpinned(Each);
	return Doomed;
}

void FUObjectRegistry::Remove(UObjectBase* Object)
{
	std::unique_lock Guard(Lock);
	const int32 Index = IndexOf(Object);
	if (Index < 0 || ItemAt(Index).Object.load(std::memory_order_relaxed) != Object) return;
	FItem& Item = ItemAt(Index);
	if (Item.ListedIn != Detached)
	{
		ByPath.Remove(Item.PathKey.load(std::memory_order_relaxed), Index);
		Unlink(Index);
	}
	// Inners that another thread still destroys keep no link to this record, which the next object takes.
	for (int32 Inner = Item.FirstInner; Inner != NoIndex;)
	{
		FItem& Orphan = ItemAt(Inner);
		ByPath.Remove(Orphan.PathKey.load(std::memory_order_relaxed), Inner);
		Orphan.ListedIn = Detached;
		Inner = Orphan.NextSibling;
	}
	Item.FirstInner = Item.LastInner = NoIndex;
	if (!Item.NamedAfter.IsNone()) GeneratedNames.FindChecked(Item.NamedAfter).Free.Add(Item.Name.load(std::memory_order_relaxed));
	BeginChange(Item);
	Item.State.store(EState::Free, std::memory_order_relaxed);
	Item.Object.store(nullptr, std::memory_order_relaxed);
	EndChange(Item);
	FreeItems.Add(Index);
	std::atomic_ref<int32>(Object->InternalIndex).store(NoIndex, std::memory_order_release);
}

bool FUObjectRegistry::Pin(const UObject* Object)
{
	// Shared: BeginDestroy marks objects under the writer lock, so a pin either
	// comes before the mark, and is waited for, or sees it.
	std::shared_lock Guard(Lock);
	const int32 Index = IndexOf(Object);
	if (Index < 0) return false;
	FItem& Item = ItemAt(Index);
	const EState State = Item.State.load(std::memory_order_relaxed);
	if (Item.Object.load(std::memory_order_relaxed) != Object || (State != EState::Constructing && State != EState::Live)) return false;
	Item.Pins.fetch_add(1, std::memory_order_relaxed);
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
	ItemAt(IndexOf(Object)).Pins.fetch_sub(1, std::memory_order_release);
}

void FUObjectRegistry::WaitUntilUnpinned(const UObjectBase* Object)
{
	int32 Own = 0;
	for (const UObject* Pinned : PinnedByThisThread) Own += Pinned == Object;
	const FItem& Item = ItemAt(IndexOf(Object));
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
	return MakeUniqueNameLocked(Outer ? IndexOf(Outer) : NoIndex, Class->GetFName());
}

FName FUObjectRegistry::MakeUniqueNameLocked(int32 OuterIndex, FName ClassName)
{
	FGeneratedNames& Names = GeneratedNames.FindOrAdd(ClassName);
	for (;;)
	{
		const FName Candidate(FString::Printf("%s_%d", ClassName.GetChars(), Names.NextNumber++));
		if (FindLocked(OuterIndex, Candidate) == NoIndex) return Candidate;
	}
}

FName FUObjectRegistry::TakeGeneratedName(int32 OuterIndex, FName ClassName)
{
	// The most recently freed name that the outer does not hold (an object may have been given it by hand).
	TArray<FName>& Free = GeneratedNames.FindOrAdd(ClassName).Free;
	for (int32 Index = Free.Num() - 1; Index >= 0; --Index)
	{
		const FName Name = Free[Index];
		if (FindLocked(OuterIndex, Name) != NoIndex) continue;
		Free.RemoveAt(Index);
		return Name;
	}
	return MakeUniqueNameLocked(OuterIndex, ClassName);
}

int32 FUObjectRegistry::FindLocked(int32 OuterIndex, FName Name) const
{
	const uint32 OuterKey = OuterIndex == NoIndex ? FObjectHash::RootKey : ItemAt(OuterIndex).PathKey.load(std::memory_order_relaxed);
	// Objects still being made hold their names too.
	return ByPath.Find(FObjectHash::KeyOf(OuterKey, Name.GetTextHash()), [OuterIndex, Name](int32 Index) {
		const FItem& Item = ItemAt(Index);
		return Item.OuterIndex.load(std::memory_order_relaxed) == OuterIndex && Item.Name.load(std::memory_order_relaxed) == Name;
	});
}

UObject* FUObjectRegistry::Find(const UObject* Outer, FName Name) const
{
	int32 OuterIndex;
	uint32 OuterKey;
	if (!OuterKeyOf(Outer, OuterIndex, OuterKey)) return nullptr;
	UObjectBase* Found = nullptr;
	ByPath.Find(FObjectHash::KeyOf(OuterKey, Name.GetTextHash()), [&](int32 Index) {
		FSnapshot Item;
		if (!Read(ItemAt(Index), Item) || Item.State != EState::Live || Item.OuterIndex != OuterIndex || Item.Name != Name) return false;
		Found = Item.Object;
		return true;
	});
	return static_cast<UObject*>(Found);
}

UObject* FUObjectRegistry::Find(const UObject* Outer, std::string_view Name) const
{
	int32 OuterIndex;
	uint32 OuterKey;
	if (Name.empty() || !OuterKeyOf(Outer, OuterIndex, OuterKey)) return nullptr;
	UObjectBase* Found = nullptr;
	ByPath.Find(FObjectHash::KeyOf(OuterKey, NameHash::Hash(Name)), [&](int32 Index) {
		FSnapshot Item;
		if (!Read(ItemAt(Index), Item) || Item.State != EState::Live || Item.OuterIndex != OuterIndex || !SameText(Item.Name.View(), Name)) return false;
		Found = Item.Object;
		return true;
	});
	return static_cast<UObject*>(Found);
}

UObject* FUObjectRegistry::FindByPath(const UObject* Outer, std::string_view Path) const
{
	int32 OuterIndex;
	uint32 OuterKey, Key;
	if (!OuterKeyOf(Outer, OuterIndex, OuterKey) || !FObjectHash::KeyOfPath(OuterKey, Path, Key)) return nullptr;
	UObjectBase* Found = nullptr;
	// One probe; the names of the candidate and its outers are then checked against the path from its end.
	ByPath.Find(Key, [&](int32 Index) {
		std::string_view Rest = Path;
		FSnapshot Item;
		for (int32 At = Index;; At = Item.OuterIndex)
		{
			if (!Read(ItemAt(At), Item) || Item.State != EState::Live) return false;
			if (At == Index) Found = Item.Object;
			const std::string_view Name = Item.Name.View();
			if (Rest.size() < Name.size() || !SameText(Rest.substr(Rest.size() - Name.size()), Name)) return false;
			Rest.remove_suffix(Name.size());
			if (Item.OuterIndex == OuterIndex) return Rest.empty();
			if (Item.OuterIndex == NoIndex || Rest.empty() || (Rest.back() != '.' && Rest.back() != ':')) return false;
			Rest.remove_suffix(1);
		}
	});
	return static_cast<UObject*>(Found);
}

bool FUObjectRegistry::GetWeakHandle(const UObject* Object, int32& OutIndex, int32& OutSerialNumber) const
{
	const int32 Index = IndexOf(Object);
	FSnapshot Item;
	if (Index < 0 || !Read(ItemAt(Index), Item) || Item.Object != Object) return false;
	if (Item.State != EState::Constructing && Item.State != EState::Live) return false;
	OutIndex = Index;
	OutSerialNumber = Item.SerialNumber;
	return true;
}

UObject* FUObjectRegistry::GetObject(int32 Index, int32 SerialNumber) const
{
	FSnapshot Item;
	if (Index < 0 || Index >= NumItems.load(std::memory_order_acquire) || SerialNumber == 0 || !Read(ItemAt(Index), Item)) return nullptr;
	if (Item.SerialNumber != SerialNumber || (Item.State != EState::Constructing && Item.State != EState::Live)) return nullptr;
	// A weak reference made in a constructor may be read before the object is whole.
	return reinterpret_cast<UObject*>(Item.Object);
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
	const int32 OuterIndex = Outer ? IndexOf(Outer) : NoIndex;
	if (Outer && OuterIndex < 0) return Children;
	for (int32 Index = OuterIndex == NoIndex ? FirstTopLevel : ItemAt(OuterIndex).FirstInner; Index != NoIndex; Index = ItemAt(Index).NextSibling)
	{
		const FItem& Item = ItemAt(Index);
		if (Item.State.load(std::memory_order_relaxed) == EState::Live) Children.Add(static_cast<UObject*>(Item.Object.load(std::memory_order_relaxed)));
	}
	return Children;
}
