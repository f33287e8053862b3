#pragma once

#include "UObject/Object.h"

// The one registry of live objects shared by every module library: a slot per
// object (with a serial number that weak references check) and a lookup by
// outer and name.
struct FUObjectRegistry
{
	static FUObjectRegistry& Get();

	// Gives Object a slot and makes it findable under its outer and name. Called
	// while the object is still being constructed, hence the base type.
	void Add(UObjectBase* Object);
	void Remove(UObjectBase* Object);

	UObject* Find(const UObject* Outer, FName Name) const;
	UObject* GetObject(int32 Index, int32 SerialNumber) const;
	int32 GetSerialNumber(int32 Index) const { return Items[Index].SerialNumber; }
	int32 Num() const { return Items.Num(); }
	UObject* GetObjectAt(int32 Index) const { return static_cast<UObject*>(Items[Index].Object); }
	const TArray<UObject*>* FindChildren(const UObject* Outer) const { return Children.Find(Outer); }

	static void SetClass(UObjectBase* Object, UClass* Class) { Object->ClassPrivate = Class; }

private:
	struct FItem
	{
		UObjectBase* Object = nullptr;
		int32 SerialNumber = 0;
	};
	struct FKey
	{
		const UObject* Outer;
		FName Name;
		bool operator==(const FKey& Other) const { return Outer == Other.Outer && Name == Other.Name; }
		friend uint32 GetTypeHash(const FKey& Key) { return HashCombine(GetTypeHash(static_cast<const void*>(Key.Outer)), GetTypeHash(Key.Name)); }
	};

	TArray<FItem> Items;
	TArray<int32> FreeSlots;
	TMap<FKey, UObjectBase*> ByOuterAndName;
	TMap<const UObject*, TArray<UObject*>> Children;
};
