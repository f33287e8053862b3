#pragma once

#include "ObjectHash.h"
#include "UObject/Object.h"
#include <mutex>
#include <pthread.h>
#include <shared_mutex>

// The one registry of live objects shared by every module library: a slot per
// object (with a serial number that weak references check), the objects by path,
// and the objects inside each outer in the order they were made.
//
// Any thread may make, destroy and look up objects. Making and destroying hold
// the lock alone; lookups share it, so that none of them sees a table half
// changed or reads an object while it is freed. No entry point calls out while
// it holds the lock (lists are handed back as copies), so that what the caller
// does next may make or destroy objects.
struct FUObjectRegistry
{
	static FUObjectRegistry& Get();

	// Gives Object a slot and makes it findable under its outer and name; an
	// object made without a name gets one here. Called while the object is still
	// being constructed, hence the base type.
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
	int32 GetSerialNumber(int32 Index) const;
	// The live objects of Class and its subclasses, in slot order.
	TArray<UObject*> GetObjectsOfClass(const UClass* Class) const;
	// The objects inside Outer, in the order they were made.
	TArray<UObject*> GetChildren(const UObject* Outer) const;
	// A name that no object inside Outer has: the class's name and a number not
	// handed out before.
	FName MakeUniqueName(const UObject* Outer, const UClass* Class);

	// For objects made before their class: packages and the intrinsic classes.
	static void SetClass(UObjectBase* Object, UClass* Class);

private:
	struct FItem
	{
		UObjectBase* Object = nullptr;
		int32 SerialNumber = 0;
		// The object's key in ByPath.
		uint32 PathKey = 0;
		// When the registry gave the object its name: the class it was named
		// after, whose generated names take it back with the object.
		FName NamedAfter;
	};

	// The generated names of one class: objects made and destroyed by the
	// million must not each leave a name in the name table, which keeps every
	// name for good. A destroyed object's generated name is given out again.
	struct FGeneratedNames
	{
		int32 NextNumber = 0;
		TArray<FName> Free;
	};

	// Lets a waiting writer in before new readers: threads that look objects up
	// all the time would otherwise keep one that makes objects waiting for ever.
	// Not re-entrant for readers either: no entry point calls another.
	class FLock
	{
	public:
		FLock();
		void lock() { pthread_rwlock_wrlock(&RwLock); }
		void unlock() { pthread_rwlock_unlock(&RwLock); }
		void lock_shared() { pthread_rwlock_rdlock(&RwLock); }
		void unlock_shared() { pthread_rwlock_unlock(&RwLock); }

	private:
		pthread_rwlock_t RwLock;
	};

	FUObjectRegistry();
	static uint32 PathKeyOf(const UObjectBase* Object);
	// What the entry points of the same names do, with the lock held.
	UObject* FindLocked(const UObject* Outer, FName Name) const;
	FName MakeUniqueNameLocked(const UObject* Outer, FName ClassName);
	FName TakeGeneratedName(const UObject* Outer, FName ClassName);

	mutable FLock Lock;
	TArray<FItem> Items;
	TArray<int32> FreeSlots;
	FObjectHash ByPath;
	TMap<const UObject*, TArray<UObject*>> Children;
	TMap<FName, FGeneratedNames> GeneratedNames;
};
