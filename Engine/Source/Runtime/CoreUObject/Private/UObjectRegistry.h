#pragma once

#include "ObjectHash.h"
#include "UObject/Object.h"

// The one registry of live objects shared by every module library: a slot per
// object (with a serial number that weak references check), the objects by path,
// and the objects inside each outer in the order they were made.
//
// Lookups by path, or by outer and name, take no lock (see FObjectHash); making
// and destroying objects is for one thread at a time.
struct FUObjectRegistry
{
	static FUObjectRegistry& Get();

	// Gives Object a slot and makes it findable under its outer and name. Called
	// while the object is still being constructed, hence the base type.
	void Add(UObjectBase* Object);
	void Remove(UObjectBase* Object);
	// Makes room for Count more objects, so that adding them reallocates nothing.
	void Reserve(int32 Count);
	// Makes room for Count more objects inside Outer.
	void ReserveChildren(const UObject* Outer, int32 Count);

	UObject* Find(const UObject* Outer, FName Name) const;
	// The same from the name's text, without regard to case.
	UObject* Find(const UObject* Outer, std::string_view Name) const;
	// The object at Path inside Outer: names set apart by '.' or ':', without regard to case.
	UObject* FindByPath(const UObject* Outer, std::string_view Path) const;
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
		// The object's key in ByPath.
		uint32 PathKey = 0;
	};

	FUObjectRegistry();
	static uint32 PathKeyOf(const UObjectBase* Object);

	TArray<FItem> Items;
	TArray<int32> FreeSlots;
	FObjectHash ByPath;
	TMap<const UObject*, TArray<UObject*>> Children;
};
