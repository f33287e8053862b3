#include "UObjectRegistry.h"
#include "UObject/NameHash.h"
#include <strings.h>

FUObjectRegistry& FUObjectRegistry::Get()
{
	// Never destroyed: objects live until the process ends.
	static FUObjectRegistry& Registry = *new FUObjectRegistry();
	return Registry;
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
	Items[Index].Object = Object;
	// Serial numbers start at 1 so that a zero weak reference never matches.
	++Items[Index].SerialNumber;
	Object->InternalIndex = Index;

	const UObject* Outer = Object->GetOuter();
	const FName Name = Object->GetFName();
	const uint32 Key = FObjectHash::KeyOf(Outer, Name.View());
	checkf(!ByPath.Find(Key, [Outer, Name](UObjectBase* Candidate) { return Candidate->GetOuter() == Outer && Candidate->GetFName() == Name; }),
		"An object named '%s' already exists in '%s'", Name.GetChars(), Outer ? *Outer->GetPathName() : "(no outer)");
	Items[Index].PathKey = Key;
	ByPath.Add(Object, Key);
	// The pointer is only stored here; it is read once the object is whole.
	Children.FindOrAdd(Object->GetOuter()).Add(reinterpret_cast<UObject*>(Object));
}

void FUObjectRegistry::Remove(UObjectBase* Object)
{
	const int32 Index = Object->InternalIndex;
	if (Index < 0 || Items[Index].Object != Object) return;
	ByPath.Remove(Object, Items[Index].PathKey);
	Items[Index].Object = nullptr;
	FreeSlots.Add(Index);
	if (TArray<UObject*>* Siblings = Children.Find(Object->GetOuter())) Siblings->Remove(reinterpret_cast<UObject*>(Object));
	Children.Remove(reinterpret_cast<UObject*>(Object));
	Object->InternalIndex = -1;
}

void FUObjectRegistry::Reserve(int32 Count)
{
	// Geometric, as adding is: each module's registration reserves its own objects.
	const int32 Wanted = Items.Num() + Count;
	if (Wanted > Items.Max()) Items.Reserve(Wanted > Items.Max() + Items.Max() / 2 ? Wanted : Items.Max() + Items.Max() / 2);
	ByPath.Reserve(Count);
}

void FUObjectRegistry::ReserveChildren(const UObject* Outer, int32 Count)
{
	TArray<UObject*>& Siblings = Children.FindOrAdd(Outer);
	Siblings.Reserve(Siblings.Num() + Count);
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
	return static_cast<UObject*>(ByPath.Find(FObjectHash::KeyOf(Outer, Name.View()), [Outer, Name](UObjectBase* Candidate) {
		return Candidate->GetOuter() == Outer && Candidate->GetFName() == Name;
	}));
}

UObject* FUObjectRegistry::Find(const UObject* Outer, std::string_view Name) const
{
	return static_cast<UObject*>(ByPath.Find(FObjectHash::KeyOf(Outer, Name), [Outer, Name](UObjectBase* Candidate) {
		return Candidate->GetOuter() == Outer && SameText(Candidate->GetFName().View(), Name);
	}));
}

UObject* FUObjectRegistry::FindByPath(const UObject* Outer, std::string_view Path) const
{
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
	if (Index < 0 || Index >= Items.Num() || SerialNumber == 0) return nullptr;
	const FItem& Item = Items[Index];
	return Item.SerialNumber == SerialNumber ? static_cast<UObject*>(Item.Object) : nullptr;
}
