#include "UObjectRegistry.h"
#include "UObject/Class.h"
#include "UObject/NameHash.h"
#include <strings.h>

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

FUObjectRegistry::FUObjectRegistry() : ByPath(&PathKeyOf)
{
}

uint32 FUObjectRegistry::PathKeyOf(const UObjectBase* Object)
{
	return Get().Items[Object->InternalIndex].PathKey;
}

void FUObjectRegistry::Add(UObjectBase* Object)
{
	std::unique_lock Guard(Lock);
	int32 Index;
	if (FreeSlots.Num() > 0)
	{
		Index = FreeSlots.Last();
		FreeSlots.RemoveAt(FreeSlots.Num() - 1);
	}
	else
	{
		Index = Items.AddDefaulted();
	}
	FItem& Item = Items[Index];
	Item.Object = Object;
	// Serial numbers start at 1 so that a zero weak reference never matches.
	++Item.SerialNumber;
	Object->InternalIndex = Index;

	const UObject* Outer = Object->GetOuter();
	Item.NamedAfter = FName();
	if (Object->NamePrivate.IsNone())
	{
		checkf(Object->GetClass(), "An object made without a name needs a class to be named after");
		Item.NamedAfter = Object->GetClass()->GetFName();
		Object->NamePrivate = TakeGeneratedName(Outer, Item.NamedAfter);
	}
	const FName Name = Object->GetFName();
	const uint32 Key = FObjectHash::KeyOf(Outer, Name.View());
	checkf(!FindLocked(Outer, Name), "An object named '%s' already exists in '%s'", Name.GetChars(), Outer ? *Outer->GetPathName() : "(no outer)");
	Item.PathKey = Key;
	ByPath.Add(Object, Key);
	// The pointer is only stored here; it is read once the object is whole.
	Children.FindOrAdd(Outer).Add(reinterpret_cast<UObject*>(Object));
}

void FUObjectRegistry::Remove(UObjectBase* Object)
{
	std::unique_lock Guard(Lock);
	const int32 Index = Object->InternalIndex;
	if (Index < 0 || Items[Index].Object != Object) return;
	FItem& Item = Items[Index];
	ByPath.Remove(Object, Item.PathKey);
	if (!Item.NamedAfter.IsNone()) GeneratedNames.FindChecked(Item.NamedAfter).Free.Add(Object->GetFName());
	Item.Object = nullptr;
	FreeSlots.Add(Index);
	if (TArray<UObject*>* Siblings = Children.Find(Object->GetOuter())) Siblings->Remove(reinterpret_cast<UObject*>(Object));
	Children.Remove(reinterpret_cast<UObject*>(Object));
	Object->InternalIndex = -1;
}

void FUObjectRegistry::Reserve(int32 Count)
{
	std::unique_lock Guard(Lock);
	// Geometric, as adding is: each module's registration reserves its own objects.
	const int32 Wanted = Items.Num() + Count;
	if (Wanted > Items.Max()) Items.Reserve(Wanted > Items.Max() + Items.Max() / 2 ? Wanted : Items.Max() + Items.Max() / 2);
	ByPath.Reserve(Count);
}

void FUObjectRegistry::ReserveChildren(const UObject* Outer, int32 Count)
{
	std::unique_lock Guard(Lock);
	TArray<UObject*>& Siblings = Children.FindOrAdd(Outer);
	Siblings.Reserve(Siblings.Num() + Count);
}

void FUObjectRegistry::SetClass(UObjectBase* Object, UClass* Class)
{
	// Under the lock: lookups of objects by class read it.
	std::unique_lock Guard(Get().Lock);
	Object->ClassPrivate = Class;
}

FName FUObjectRegistry::MakeUniqueName(const UObject* Outer, const UClass* Class)
{
	std::unique_lock Guard(Lock);
	return MakeUniqueNameLocked(Outer, Class->GetFName());
}

FName FUObjectRegistry::MakeUniqueNameLocked(const UObject* Outer, FName ClassName)
{
	FGeneratedNames& Names = GeneratedNames.FindOrAdd(ClassName);
	for (;;)
	{
		const FName Candidate(FString::Printf("%s_%d", ClassName.GetChars(), Names.NextNumber++));
		if (!FindLocked(Outer, Candidate)) return Candidate;
	}
}

FName FUObjectRegistry::TakeGeneratedName(const UObject* Outer, FName ClassName)
{
	// The most recently freed name that Outer does not hold (an object may have been given it by hand).
	TArray<FName>& Free = GeneratedNames.FindOrAdd(ClassName).Free;
	for (int32 Index = Free.Num() - 1; Index >= 0; --Index)
	{
		const FName Name = Free[Index];
		if (FindLocked(Outer, Name)) continue;
		Free.RemoveAt(Index);
		return Name;
	}
	return MakeUniqueNameLocked(Outer, ClassName);
}

namespace
{
	// Names are short: compared a word at a time in place, the last word ending
	// at the end (overlapping the one before), not by a call.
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
		return bSame || strncasecmp(A.data(), B.data(), Size) == 0;
	}
}

UObject* FUObjectRegistry::Find(const UObject* Outer, FName Name) const
{
	std::shared_lock Guard(Lock);
	return FindLocked(Outer, Name);
}

UObject* FUObjectRegistry::FindLocked(const UObject* Outer, FName Name) const
{
	return static_cast<UObject*>(ByPath.Find(FObjectHash::KeyOf(Outer, Name.View()), [Outer, Name](UObjectBase* Candidate) {
		return Candidate->GetOuter() == Outer && Candidate->GetFName() == Name;
	}));
}

UObject* FUObjectRegistry::Find(const UObject* Outer, std::string_view Name) const
{
	std::shared_lock Guard(Lock);
	return static_cast<UObject*>(ByPath.Find(FObjectHash::KeyOf(Outer, Name), [Outer, Name](UObjectBase* Candidate) {
		return Candidate->GetOuter() == Outer && SameText(Candidate->GetFName().View(), Name);
	}));
}

UObject* FUObjectRegistry::FindByPath(const UObject* Outer, std::string_view Path) const
{
	std::shared_lock Guard(Lock);
	// One probe; the names of the candidate and its outers are then checked against the path from its end.
	const uint32 Key = Outer ? FObjectHash::KeyOf(Outer, Path) : FObjectHash::KeyOfPath(Path);
	return static_cast<UObject*>(ByPath.Find(Key, [Path, Outer](UObjectBase* Candidate) {
		std::string_view Rest = Path;
		for (const UObjectBase* Current = Candidate;;)
		{
			const std::string_view Name = Current->GetFName().View();
			if (Rest.size() < Name.size() || !SameText(Rest.substr(Rest.size() - Name.size()), Name)) return false;
			Rest.remove_suffix(Name.size());
			const UObject* Next = Current->GetOuter();
			if (Next == Outer) return Rest.empty();
			if (!Next || Rest.empty() || (Rest.back() != '.' && Rest.back() != ':')) return false;
			Rest.remove_suffix(1);
			Current = Next;
		}
	}));
}

UObject* FUObjectRegistry::GetObject(int32 Index, int32 SerialNumber) const
{
	std::shared_lock Guard(Lock);
	if (Index < 0 || Index >= Items.Num() || SerialNumber == 0) return nullptr;
	const FItem& Item = Items[Index];
	return Item.SerialNumber == SerialNumber ? static_cast<UObject*>(Item.Object) : nullptr;
}

int32 FUObjectRegistry::GetSerialNumber(int32 Index) const
{
	std::shared_lock Guard(Lock);
	return Items[Index].SerialNumber;
}

TArray<UObject*> FUObjectRegistry::GetObjectsOfClass(const UClass* Class) const
{
	std::shared_lock Guard(Lock);
	TArray<UObject*> Objects;
	for (const FItem& Item : Items)
	{
		UObject* Object = static_cast<UObject*>(Item.Object);
		if (Object && Object->IsA(Class)) Objects.Add(Object);
	}
	return Objects;
}

TArray<UObject*> FUObjectRegistry::GetChildren(const UObject* Outer) const
{
	std::shared_lock Guard(Lock);
	const TArray<UObject*>* Found = Children.Find(Outer);
	return Found ? *Found : TArray<UObject*>();
}
