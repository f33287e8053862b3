#pragma once

#include "ObjectHash.h"
#include "UObject/Object.h"
#include <atomic>
#include <mutex>
#include <pthread.h>
#include <shared_mutex>

// The one registry of live objects shared by every module library: a record
// per object (with a serial number that weak references check), the objects by
// path, and the objects inside each outer in the order they were made.
//
// An object's way through the registry: Add claims a record and the object's
// name before any constructor runs, so that a name that is taken, or that would
// give two objects one path, is refused while the maker can still give up;
// Publish makes it findable once it is whole; BeginDestroy hides it and its
// inners before any destructor runs; Remove frees its record as it goes.
//
// The lock. Any thread may make, destroy and look up objects. Add, Publish,
// BeginDestroy and Remove hold the writer lock, one at a time. Lookups by name
// or path and weak references take no lock: they read records, which never
// move and are never freed, and the path table, whose replaced tables stay
// readable; a record's fields are read as one snapshot (FItem::Version), and
// whatever a slot of the table names is checked against what was asked for.
// Listing the objects inside an outer or of a class shares the lock. No entry
// point calls out while it holds the lock (lists are handed back as copies),
// so that what the caller does next may make or destroy objects.
struct FUObjectRegistry
{
	static FUObjectRegistry& Get();

	// Claims a record for Object, about to be built by a constructor of Class
	// inside Outer, and its name; one made without a name is given one here
	// (InOutName). Returns the record's index, or -1 with the reason logged when
	// the name is refused: Outer holds it already, it holds '.', ':' or a NUL,
	// there is neither a name nor a class to name it after, or Outer is being
	// destroyed.
	int32 Add(UObjectBase* Object, const UClass* Class, const UObject* Outer, FName& InOutName);
	// Makes an object that Add claimed findable: called once it is whole.
	void Publish(const UObjectBase* Object);
	// Hides Object and every object inside it from lookups and hands them back,
	// outers before their inners, once no duplication reads them any more. Empty
	// when another thread destroys Object already.
	TArray<UObject*> BeginDestroy(UObject* Object);
	// Frees Object's record: called as the object goes.
	void Remove(UObjectBase* Object);
	// Holds back Object's destruction until Unpin, for a duplication that reads
	// it; false when its destruction has begun.
	bool Pin(const UObject* Object);
	void Unpin(const UObject* Object);
	// Makes room for Count more objects, so that adding them copies no table.
	void Reserve(int32 Count);

	UObject* Find(const UObject* Outer, FName Name) const;
	// The same from the name's text, without regard to case.
	UObject* Find(const UObject* Outer, std::string_view Name) const;
	// The object at Path inside Outer: names set apart by '.' or ':', without
	// regard to case. Found once it and every outer below Outer are whole.
	UObject* FindByPath(const UObject* Outer, std::string_view Path) const;
	// What a weak reference to Object holds; false when Object is being destroyed or is not registered.
	bool GetWeakHandle(const UObject* Object, int32& OutIndex, int32& OutSerialNumber) const;
	// The object that a weak reference names, if it is still there and not being destroyed.
	UObject* GetObject(int32 Index, int32 SerialNumber) const;
	// The published objects of Class and its subclasses, in record order.
	TArray<UObject*> GetObjectsOfClass(const UClass* Class) const;
	// The published objects inside Outer, in the order they were made.
	TArray<UObject*> GetChildren(const UObject* Outer) const;
	// A name that no object inside Outer has: the class's name and a number not
	// handed out before.
	FName MakeUniqueName(const UObject* Outer, const UClass* Class);

	// For objects made before their class: packages and the intrinsic classes.
	static void SetClass(UObjectBase* Object, UClass* Class);

private:
	static constexpr int32 NoIndex = -1;
	// Where an inner whose outer went first (another thread was destroying it) is listed: nowhere.
	static constexpr int32 Detached = -2;

	enum class EState : uint8
	{
		Free,
		Constructing,
		Live,
		Destroying,
	};

	struct FItem
	{
		// Lookups read these without the lock; Version is odd while the writer changes them.
		std::atomic<uint32> Version = 0;
		std::atomic<EState> State = EState::Free;
		// Serial numbers start at 1, so that a zero weak reference never matches.
		std::atomic<int32> SerialNumber = 0;
		std::atomic<UObjectBase*> Object = nullptr;
		std::atomic<FName> Name;
		std::atomic<int32> OuterIndex = NoIndex;
		// The object's key in ByPath, which its inners' keys follow from.
		std::atomic<uint32> PathKey = 0;
		// Duplications that read the object.
		std::atomic<int32> Pins = 0;

		// The rest only under the writer lock.
		// When the registry gave the object its name: the class it was named
		// after, whose generated names take it back with the object.
		FName NamedAfter;
		// The outer whose list holds the object (NoIndex: the top-level list).
		int32 ListedIn = NoIndex;
		int32 FirstInner = NoIndex;
		int32 LastInner = NoIndex;
		int32 PreviousSibling = NoIndex;
		int32 NextSibling = NoIndex;
	};

	// A record's fields as the writer last left them.
	struct FSnapshot
	{
		EState State;
		int32 SerialNumber;
		UObjectBase* Object;
		FName Name;
		int32 OuterIndex;
	};

	// The generated names of one class: objects made and destroyed by the
	// million must not each leave a name in the name table, which keeps every
	// name for good. A destroyed object's generated name is given out again.
	struct FGeneratedNames
	{
		int32 NextNumber = 0;
		TArray<FName> Free;
	};

	// Lets a waiting writer in before new readers: threads that list objects all
	// the time would otherwise keep one that makes objects waiting for ever.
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

	FUObjectRegistry() = default;
	static FItem& ItemAt(int32 Index);
	static int32 IndexOf(const UObjectBase* Object);
	static bool Read(const FItem& Item, FSnapshot& Out);
	// Brackets a change of the fields that lookups read.
	static void BeginChange(FItem& Item);
	static void EndChange(FItem& Item);
	// Outer's record and key; false when Outer is not registered.
	static bool OuterKeyOf(const UObject* Outer, int32& OutIndex, uint32& OutKey);
	int32 AllocateItem();
	int32& FirstInnerOf(int32 Outer) { return Outer == NoIndex ? FirstTopLevel : ItemAt(Outer).FirstInner; }
	int32& LastInnerOf(int32 Outer) { return Outer == NoIndex ? LastTopLevel : ItemAt(Outer).LastInner; }
	void Link(int32 Index, int32 Outer);
	void Unlink(int32 Index);
	// Why an object of Class may not be named Name inside Outer, or null; with Outer's record and key.
	const char* RefusalLocked(const UClass* Class, const UObject* Outer, FName Name, int32& OutOuterIndex, uint32& OutOuterKey) const;
	// What the entry points of the same names do, with the writer lock held.
	int32 FindLocked(int32 OuterIndex, FName Name) const;
	FName MakeUniqueNameLocked(int32 OuterIndex, FName ClassName);
	FName TakeGeneratedName(int32 OuterIndex, FName ClassName);
	// Until no other thread's duplication reads Object.
	static void WaitUntilUnpinned(const UObjectBase* Object);

	// Records in chunks that never move, so that lookups read them without the
	// lock; the table of chunks is constant-initialised, in memory that costs no
	// page until used.
	static constexpr int32 ItemChunkBits = 14;
	static constexpr int32 ItemsPerChunk = 1 << ItemChunkBits;
	static constexpr int32 MaxItemChunks = 1 << 14;
	static std::atomic<FItem*> ItemChunks[MaxItemChunks];

	mutable FLock Lock;
	std::atomic<int32> NumItems = 0;
	TArray<int32> FreeItems;
	FObjectHash ByPath;
	int32 FirstTopLevel = NoIndex;
	int32 LastTopLevel = NoIndex;
	TMap<FName, FGeneratedNames> GeneratedNames;
};
