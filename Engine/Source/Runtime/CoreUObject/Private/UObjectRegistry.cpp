#include "UObjectRegistry.h"
#include <strings.h>

FUObjectRegistry& FUObjectRegistry::Get()
{
	// Never destroyed: objects live until the process ends.
	static FUObjectRegistry& Registry = *new FUObjectRegistry();
	return Registry;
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

	checkf(!Find(Object->GetOuter(), Object->GetFName()), "An object named '%s' already exists in '%s'", Object->GetFName().GetChars(),
		Object->GetOuter() ? *Object->GetOuter()->GetPathName() : "(no outer)");
	ByOuterAndName.Add(Object);
	// The pointer is only stored here; it is read once the object is whole.
	Children.FindOrAdd(Object->GetOuter()).Add(reinterpret_cast<UObject*>(Object));
}

void FUObjectRegistry::Remove(UObjectBase* Object)
{
	const int32 Index = Object->InternalIndex;
	if (Index < 0 || Items[Index].Object != Object) return;
	Items[Index].Object = nullptr;
	FreeSlots.Add(Index);
	ByOuterAndName.Remove(Object);
	if (TArray<UObject*>* Siblings = Children.Find(Object->GetOuter())) Siblings->Remove(reinterpret_cast<UObject*>(Object));
	Children.Remove(reinterpret_cast<UObject*>(Object));
	Object->InternalIndex = -1;
}

void FUObjectRegistry::Reserve(int32 Count)
{
	Items.Reserve(Items.Num() + Count);
	ByOuterAndName.Reserve(Count);
}

UObject* FUObjectRegistry::Find(const UObject* Outer, FName Name) const
{
	UObjectBase* Found = ByOuterAndName.Find(Outer, Name.GetTextHash(), [Name](FName Candidate) { return Candidate == Name; });
	return static_cast<UObject*>(Found);
}

UObject* FUObjectRegistry::Find(const UObject* Outer, std::string_view Name) const
{
	UObjectBase* Found = ByOuterAndName.Find(Outer, FName::HashText(Name), [Name](FName Candidate) {
		const std::string_view Text = Candidate.View();
		return Text.size() == Name.size() && (Text == Name || strncasecmp(Text.data(), Name.data(), Name.size()) == 0);
	});
	return static_cast<UObject*>(Found);
}

UObject* FUObjectRegistry::GetObject(int32 Index, int32 SerialNumber) const
{
	if (Index < 0 || Index >= Items.Num() || SerialNumber == 0) return nullptr;
	const FItem& Item = Items[Index];
	return Item.SerialNumber == SerialNumber ? static_cast<UObject*>(Item.Object) : nullptr;
}
