#pragma once

#include "ObjectHash.h"
#include "UObject/Object.h"
#include <atomic>
#include <mutex>
#include <pthread.h>
#include <shared_mutex>
#include <thread>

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
// A lookup never reads the object it finds, which another thread may be
// freeing: its class comes from the record too, fixed for the object's life.
// Listing the objects inside an outer or of a class shares the lock. No entry
// point calls out while it holds the lock (lists are handed back as copies),
// so that what the caller does next may make or destroy objects.
//
// What destruction waits for, so that no thread goes on with freed memory:
// objects that other threads still build inside what it destroys (a thread
// that builds one itself is refused), and duplications that read what it
// destroys or an object it is inside.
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
	// Makes an object that Add claimed findable: called once it is whole. Its
	// memory is the heap's unless it came from registration's (which is never freed).
	void Publish(const UObjectBase* Object, bool bHeapMemory = true);
	struct FDoomed
	{
		UObject* Object;
		// Whether its memory goes back to the heap.
		bool bHeapMemory;
	};
	// Hides Object and every object inside it from lookups and hands them back,
	// outers before their inners. Objects that other threads build inside it are
	// waited for until whole, then go with it; the objects handed back are
	// those no duplication reads any more. Empty when another thread destroys
	// Object already, and empty with an error when this thread builds Object or
	// an object inside it (its constructor would go on with freed memory).
	TArray<FDoomed> BeginDestroy(UObject* Object);
	// Frees Object's record: called as the object goes.
	void Remove(UObjectBase* Object);
	// Holds back the destruction of Object and of every object inside it until
	// Unpin, for a duplication that reads them. False, with what to refuse
	// (OutRefusal), when the destruction of Object or of an object inside it has begun.
	bool Pin(const UObject* Object, FString& OutRefusal);
	void Unpin(const UObject* Object);
	// Makes room for Count more objects, so that adding them copies no table;
	// false when the registry cannot hold that many more.
	bool Reserve(int64 Count);
	// How many more objects the registry can hold.
	int64 Room() const;

	// The object named Name inside Outer, when it is of Class or a subclass
	// (of any class when Class is null).
	UObject* Find(const UObject* Outer, FName Name, const UClass* Class = nullptr) const;
	// The same from the name's text, without regard to case.
	UObject* Find(const UObject* Outer, std::string_view Name) const;
	// The object at Path inside Outer: names set apart by '.' or ':', without
	// regard to case. Found once it and every outer below Outer are whole.
	UObject* FindByPath(const UObject* Outer, std::string_view Path, const UClass* Class = nullptr) const;
	// What a weak reference to Object holds; false when Object is being destroyed or is not registered.
	bool GetWeakHandle(const UObject* Object, int32& OutIndex, int32& OutSerialNumber) const;
	// The object that a weak reference names, if it is still there and not being destroyed.
	UObject* GetObject(int32 Index, int32 SerialNumber) const;
	// Visits the objects of Class and its subclasses that are whole, and every
	// object they are inside too, in record order.
	void ForEachObjectOfClass(const UClass* Class, TFunctionRef<void(UObject*)> Visit);
	// Visits the published objects inside Outer, in the order they were made.
	void ForEachChild(const UObject* Outer, TFunctionRef<void(UObject*)> Visit);
	// A name that no object inside Outer has: the class's name and a number not
	// handed out before.
	FName MakeUniqueName(const UObject* Outer, const UClass* Class);

	// For objects made before their class: packages and the intrinsic classes.
	static void SetClass(UObjectBase* Object, UClass* Class);

private:
	static constexpr int32 NoIndex = -1;

	// A pointer to an object that a record names, never read here: the object
	// may be half built, or being freed by another thread.
	static UObject* AsObject(UObjectBase* Object) { return reinterpret_cast<UObject*>(Object); }

	enum class EState : uint8
	{
		Free,
		Constructing,
		Live,
		Destroying,
	};

	// One object's record. Records never move and are never freed: a freed one
	// is given to the next object made.
	struct FItem
	{
		// Lookups read these without the lock; Version is odd while the writer changes them.
		std::atomic<uint32> Version = 0;
		// Serial numbers start at 1, so that a zero weak reference never matches.
		std::atomic<int32> SerialNumber = 0;
		std::atomic<UObjectBase*> Object = nullptr;
		// Null for a package or a class until SetClass: they are made before their classes.
		std::atomic<const UClass*> Class = nullptr;
		std::atomic<FName> Name;
		// The name's text, so that a lookup by path compares it without going through the name table.
		std::atomic<const char*> NameText = nullptr;
		std::atomic<uint32> NameSize = 0;
		std::atomic<EState> State = EState::Free;
		// The outer's record; null for a top-level object.
		std::atomic<FItem*> Outer = nullptr;
		// The hash of the object's path, which its inners' hashes go on from; its key in ByPath.
		std::atomic<uint64> PathState = 0;
		std::atomic<uint64> PathOddState = 0;
		std::atomic<uint64> PathTail = 0;
		// Duplications and visits that read the object.
		std::atomic<int32> Pins = 0;

		// The rest only under the writer lock.
		int32 Index = 0;
		// The thread whose constructors build the object while it is Constructing.
		std::thread::id Builder;
		// Whether the registry gave the object its name, which the generated
		// names of its class take back with it.
		bool bNamedAfterClass = false;
		// Whether the object is in its outer's list (it is not once its outer
		// went first, which only another thread's destruction of it allows).
		bool bListed = false;
		bool bHeapMemory = true;
		// Inners by record index, the newest first.
		int32 FirstInner = NoIndex;
		int32 PreviousSibling = NoIndex;
		int32 NextSibling = NoIndex;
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

	FUObjectRegistry();
	int64 RoomLocked() const;
	static FItem& ItemAt(int32 Index);
	// Object's record, null when it has none.
	static FItem* ItemOf(const UObjectBase* Object);
	static uint32 KeyOfItem(const void* Item);
	static FObjectHash::FPathHash PathHashOf(const FItem* Item);
	// Brackets a change of the fields that lookups read.
	static void BeginChange(FItem& Item);
	static void EndChange(FItem& Item);
	// Why an object of Class may not be named Name inside Outer, or null; with
	// Outer's record and, for a name given, the hash of the object's path.
	const char* RefusalLocked(
		const UClass* Class, const UObject* Outer, FName Name, FItem*& OutOuter, FObjectHash::FPathHash& OutHash) const;
	FItem& AllocateItem();
	int32& FirstInnerOf(FItem* Outer) { return Outer ? Outer->FirstInner : FirstTopLevel; }
	void Link(FItem& Item, FItem* Outer);
	void Unlink(FItem& Item);
	// The object at Path inside Outer: a whole path, or one name.
	UObject* FindText(const UObject* Outer, std::string_view Path, bool bWholePath, const UClass* Class) const;
	// Whether an object of ItsClass is of Class (of any class when Class is null).
	static bool IsOfClass(const UClass* ItsClass, const UClass* Class);
	// Whether the object and every object it is inside are whole.
	static bool IsWholeLocked(const FItem& Item);
	static bool IsLiveLocked(const FItem& Item);
	// The first object inside Root for which Stop holds, or null; what is
	// inside an object being destroyed is left out.
	template <typename StopType>
	static const FItem* FindInsideLocked(const FItem& Root, StopType&& Stop);
	// An object inside Root (or Root) that this thread builds, or null.
	static const FItem* BuiltByThisThreadLocked(const FItem& Root);
	// A record that a destruction waits on, without the lock.
	struct FWatched
	{
		FItem* Item;
		// The record passes to another object once this one is gone.
		int32 SerialNumber;
	};
	static FWatched Watch(FItem* Item) { return FWatched{Item, Item->SerialNumber.load(std::memory_order_relaxed)}; }
	// Visits each listed object that is still the one listed and still passes
	// Listable when its turn comes. While it is visited, it is pinned: another
	// thread's destruction of it, or of an object it is inside, waits for the
	// visit, and the visit may make or destroy objects itself.
	void VisitPinned(const TArray<FWatched>& Listed, bool (*Listable)(const FItem&), TFunctionRef<void(UObject*)> Visit);
	// Marks Root, and the objects inside it that are whole, as being destroyed,
	// outers before their inners, adding them to Marked; an object still being
	// built is added to Building instead, and what is inside it left.
	void MarkLocked(FItem& Root, TArray<FItem*>& Marked, TArray<FWatched>& Building);
	// Marks Root and the objects inside it, outers before their inners, waiting
	// (without the lock that Guard holds) for those that other threads still
	// build. Those that another thread destroys meanwhile are left to it: empty
	// when it destroys Root.
	TArray<FItem*> MarkOnceBuilt(std::unique_lock<FLock>& Guard, FItem& Root);
	// What the entry points of the same names do, with the writer lock held.
	// Key is the key of Name's path inside Outer.
	FItem* FindLocked(FItem* Outer, FName Name, uint32 Key) const;
	FName MakeUniqueNameLocked(FItem* Outer, FName ClassName);
	// With the hash of the path that the name gives.
	FName TakeGeneratedName(FItem* Outer, FName ClassName, FObjectHash::FPathHash& OutHash);
	// Until the object is whole, or gone.
	static void WaitUntilBuilt(const FWatched& Watched);
	// Until no other thread's duplication reads the object, or it is gone.
	static void WaitUntilUnpinned(const FWatched& Watched);

	// Records in chunks that never move, so that lookups read them without the
	// lock; the table of chunks is constant-initialised, in memory that costs no
	// page until used.
	static constexpr int32 ItemChunkBits = 14;
	static constexpr int32 ItemsPerChunk = 1 << ItemChunkBits;
	// 16,777,216 objects, nearly two gigabytes of records: no count of objects that a
	// module asks room for is larger unless it is damaged.
	static constexpr int32 MaxItemChunks = 1 << 10;
	static constexpr int64 MaxObjects = int64(ItemsPerChunk) * MaxItemChunks;
	static std::atomic<FItem*> ItemChunks[MaxItemChunks];

	mutable FLock Lock;
	std::atomic<int32> NumItems = 0;
	TArray<int32> FreeItems;
	FObjectHash ByPath;
	int32 FirstTopLevel = NoIndex;
	TMap<FName, FGeneratedNames> GeneratedNames;
};
