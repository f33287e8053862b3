#pragma once

#include "ObjectHash.h"
#include "RegistryLock.h"
#include "UObject/Object.h"
#include "Misc/FirstUse.h"
#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <thread>

// A thread-local of this library that registration reads for every object or
// type it makes. The program links the library, so these lie in each thread's
// static block, read without a call to find them.
#define UE_REGISTRATION_THREAD_LOCAL [[gnu::tls_model("initial-exec")]] thread_local

// The one registry of live objects shared by every module library: a record
// per object (with a serial number that weak references check), the objects by
// path, and the objects inside each outer in the order they were made.
//
// An object's way through the registry: Add claims a record and the object's
// name before any constructor runs, so that a name that is taken, or that would
// give two objects one path, is refused while the maker can still give up;
// Built makes it findable once it is whole; Destroy hides it and every object
// inside it at once (no lookup, visit or iteration finds them, and their names
// are free again); they are released (their destructors run, inners first,
// then their memory and records are freed) once nothing reads them any more.
// A destructor may therefore read the objects its object is inside, unless one
// of them is abandoned because its constructor threw (see Abandon).
//
// No object outlives its class, and no type outlives a type derived from it
// (a script class, a script function, made at run time: Derive). Each type's
// record counts what depends on it (FItem::Dependents): the records of its
// objects, from Add to their release, and those of the types derived from
// it, from Derive to their release; a class that registration keeps for good
// counts nothing, as it is never destroyed. A type, or what holds
// one, is not destroyed while something that depends on it lives or is being
// made elsewhere (DestroyUnlessKept), and a destroyed type is released, its
// memory freed, only once everything that depends on it is, so that what
// still reads one of them (a visit, the registry's own listing by class, a
// derived class's supers) reads it whole. A class's default object goes with
// it, made or being made: hidden with the class, released with it
// (FItem::bGoesWithClass).
//
// What reads an object holds it: its constructors while they run
// (FItem::Builder), and each visit and duplication that pins it
// (FItem::Holds). A hold keeps the object, every object it is inside and
// every object inside it from release. Nothing
// waits for a hold: a destroyed object that is still held is released by the
// thread that lets go of it last, as its visit, duplication or constructor
// ends. No thread ever waits for another inside the registry, so no two can
// wait for each other. Each record counts the destroyed objects awaiting
// release whose outers are not destroyed (doomed roots) at or inside it
// (FItem::DoomedInside): a let-go looks only at those around and inside its
// object, and one that ends no wait costs what a let-go costs when nothing
// waits.
//
// The lock. Any thread may make, destroy and look up objects. The registry is
// split into partitions (FPartition): each tree of objects, a top-level object
// such as a package with everything inside it, lies in one, many trees to a
// partition. A partition has its own lock (RegistryLock.h), free records and
// generated names, and the path table is split too (ObjectHash.h), so that
// threads making and destroying objects in trees of their own share no lock
// and write no cache line in common. Work inside one tree holds its
// partition's lock. Making a top-level object holds the lock of the list of
// top-level objects, then its tree's partition's. Work that reaches across
// trees holds that lock and every partition's, taken in order (the whole
// registry): releasing a top-level object, destroying or releasing a type or
// what registration keeps, counting an object in a type for the first time
// (FItem::bDependedOn). Publishing a batch holds the locks of the partitions
// its objects lie in. A listing of objects by class holds one partition's
// lock at a time, each record's. Work that learns under its partition's lock
// that it reaches further lets go and begins again under the whole registry.
// Writers hold a lock one at a time, never while a constructor or destructor
// runs; one that finds it taken yields rather than sleeps.
//
// Lookups by name or path and weak references take no lock: they read
// records, which never move and are never freed, and the path table, whose
// replaced tables stay readable; a record's fields are read as one snapshot
// (FItem::Version), and whatever a slot of the table names is checked against
// what was asked for: a destroyed object's entry stays, passed over, until its
// record serves an object of another path (FItem::bInPathTable), so that an
// object made and destroyed over and over at one path leaves the table as it
// was. A lookup never reads the object it finds, which another
// thread may be releasing: its class comes from the record too, fixed for the
// object's life, and a lookup by a class it derives from reads that class
// while it pins the object, which keeps its class.
//
// A visit of what is inside an object waits for no writer either, so that
// threads making and destroying objects beside it cannot keep it out: it
// lists them without the lock (ListInsideUnlocked), and pins each in its turn.
// Pinning an object and letting go of a pin take no lock: a pin is counted and
// then checked, and a destruction hides its objects and then reads their pins
// (ReleaseUnheldAroundLocked), so that one of the two sees the other. A
// let-go takes the lock only when it ends the last hold on what waits for
// release. A listing that writers keep changing under it takes the lock as
// writers take it, to wait its turn among them; a listing by class, one of
// the top-level objects and a duplication's pin take it shared. No entry
// point calls out while it holds the lock (lists are handed back as copies),
// so that what the caller does next may make or destroy objects.
//
// From the first use. What the object system makes on first use (its own
// classes, a class, a class's default object, a package) is made as
// Misc/FirstUse.h says, outside the registry; nothing here waits for a claim.
// What a batch of modules registers (its script packages, types, default
// objects and what is inside them) is found only by the registering thread
// until the batch publishes it, whole (FBatchObjects); a batch whose
// registration throws is undone as if it had not begun.
//
// What registration made lives as long as the process: a module's script
// package, its types, each class's default object and what is inside it
// (FItem::Kept, from the records, never from flags that callers change).
// Destroying one is refused (DestroyUnlessKept); what the registry's own
// callers made and undo (a failed load's sub-objects) they destroy with Destroy.
struct FUObjectRegistry
{
private:
	struct FItem;

public:
	static FUObjectRegistry& Get();

	// A hold on an object that a visit or duplication reads (see Pin): let go
	// of as it goes, however the reading ends.
	class FPin
	{
	public:
		FPin() = default;
		FPin(FPin&& Other) noexcept : Item(Other.Item) { Other.Item = nullptr; }
		FPin& operator=(FPin&&) = delete;
		~FPin();
		explicit operator bool() const { return Item != nullptr; }

	private:
		friend struct FUObjectRegistry;
		explicit FPin(FItem& InItem) : Item(&InItem) {}
		FItem* Item = nullptr;
	};

	// Claims a record for Object, about to be built by a constructor of Class
	// inside Outer, and its name; one made without a name is given one here
	// (InOutName). Its constructors hold it until Built or Abandon. Returns the
	// record's index, or -1 with the reason logged when the name is refused:
	// Outer holds it already, it holds '.', ':' or a NUL, there is neither a name
	// nor a class to name it after, or Outer is destroyed. An object made inside
	// a destroyed outer that a constructor on this thread still builds (or is
	// inside) is made, hidden from the start, and released with it.
	int32 Add(UObjectBase* Object, const UClass* Class, const UObject* Outer, FName& InOutName);
	// Ends the construction of an object that Add claimed: other threads find it
	// from now on, unless it was destroyed meanwhile. Its memory is the heap's
	// unless it came from registration's (which is never freed). Whether the
	// maker may go on with the object: false once it is destroyed, unless an
	// object it is inside is still being built on this thread (whose
	// constructor goes on with it; it is released after that one is built).
	bool Built(const UObjectBase* Object, bool bHeapMemory = true);
	// Ends the construction of an object whose making threw: it is destroyed,
	// with what it made inside it, its own destructor run only when bWhole (its
	// constructors had all returned). When they had not, C++ has already
	// destroyed its members, and those of the bases it had built, before the
	// objects made inside it are released: their destructors, which may read
	// the objects they are inside otherwise, must not read that one.
	void Abandon(const UObjectBase* Object, bool bWhole, bool bHeapMemory);
	// Hides Object and every object inside it, and releases them unless another
	// thread still holds them: that thread releases them when it lets go.
	// Nothing when Object is destroyed already.
	void Destroy(UObject* Object);

	// What registration makes lives as long as the process: a module's script
	// package, its types and each class's default object, with what is inside
	// the default object. The registry knows them by its records, which no
	// caller changes (as callers change flags).
	enum class EKept : uint8
	{
		No,
		ScriptPackage,
		Type,
		DefaultObject,
	};
	// Marks the object that this thread asks Add for next, while in scope, as
	// one that registration keeps: so it is kept from the moment it is findable.
	class FKeepNext
	{
	public:
		explicit FKeepNext(EKept Kept);
		~FKeepNext();
		FKeepNext(const FKeepNext&) = delete;
		FKeepNext& operator=(const FKeepNext&) = delete;
	};
	// While in scope, what registration keeps that this thread makes (and what
	// is made inside it) is found by this thread alone: Publish shows it to
	// every thread at once; without Publish, it is destroyed as the scope ends.
	// Scopes nest (a default object's constructor may load a module).
	class FBatchObjects;
	// Marks an object made before registration came to keep it (a package made
	// by hand that becomes a module's script package).
	void Keep(const UObject* Object, EKept Kept);
	// Derives Struct, made at run time, from Super: Super lives while Struct
	// does. Why not, logged by the caller, when Super is being destroyed (or
	// is not registered) or Struct is being destroyed; empty when derived.
	FString Derive(UStruct* Struct, UStruct* Super);
	// Destroys Object as Destroy does, unless registration keeps it, it is
	// inside a class's default object, or something that depends on a type
	// inside it (see Derive) lives outside it: then nothing, and why not is
	// returned (empty when it was destroyed).
	FString DestroyUnlessKept(UObject* Object);
	// Why Add last refused an object on this thread.
	static const char* LastRefusal();
	// Holds Object, what it is inside and what is inside it, back from release
	// while the pin lives, for a duplication that reads them. Empty, with what
	// to refuse (OutRefusal), when Object is destroyed, or the destructor of an
	// object inside it runs (the copy would read it as it is freed).
	FPin Pin(const UObject* Object, FString& OutRefusal);
	// Makes room for Count more objects, so that adding them copies no table;
	// false when the registry cannot hold that many more.
	bool Reserve(int64 Count);
	// How many more objects the registry can hold, from the counts of free
	// records that the partitions last set (no lock taken).
	int64 Room() const;

	// The object named Name inside Outer, when it is of Class or a subclass
	// (of any class when Class is null).
	UObject* Find(const UObject* Outer, FName Name, const UClass* Class = nullptr) const;
	// The same from the name's text, without regard to case.
	UObject* Find(const UObject* Outer, std::string_view Name) const
	{
		return Name.empty() ? nullptr : FindText(Outer, Name, false, nullptr);
	}
	// The object at Path inside Outer: names set apart by '.' or ':', without
	// regard to case. Found once it and every outer below Outer are whole.
	UObject* FindByPath(const UObject* Outer, std::string_view Path, const UClass* Class = nullptr) const
	{
		return FindText(Outer, Path, true, Class);
	}
	// What a weak reference to Object holds; false when Object is destroyed or is not registered.
	bool GetWeakHandle(const UObject* Object, int32& OutIndex, int32& OutSerialNumber) const;
	// The object that a weak reference names, if it is still there and not destroyed.
	UObject* GetObject(int32 Index, int32 SerialNumber) const;
	// Visits the objects of Class and its subclasses that are whole, and every
	// object they are inside too, in record order, each pinned while visited.
	void ForEachObjectOfClass(const UClass* Class, TFunctionRef<void(UObject*)> Visit);
	// Visits the objects inside Outer that are built and not destroyed, in the
	// order they were made, each pinned while visited.
	void ForEachChild(const UObject* Outer, TFunctionRef<void(UObject*)> Visit);
	// A name that no object inside Outer has: the class's name and a number not
	// handed out before.
	FName MakeUniqueName(const UObject* Outer, const UClass* Class);

	// For objects made before their class, packages and classes, before they
	// are built: the record's class (the object takes it from its initialiser).
	static void SetClass(UObjectBase* Object, UClass* Class);
	// Publishes Default as Class's default object, unless it went with its
	// class, destroyed meanwhile: then none (the class is destroyed too).
	void PublishDefaultObject(UClass* Class, UObject* Default);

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
		// Hidden from every lookup, visit and iteration; released once nothing holds it.
		Destroyed,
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
		// Null for a package or a class until SetClass, which comes before it is
		// built: they are made before their classes, and are found only with one.
		std::atomic<const UClass*> Class = nullptr;
		std::atomic<FName> Name;
		// The name's text, so that a lookup by path compares it without going through the name table.
		std::atomic<const char*> NameText = nullptr;
		// The outer's record; null for a top-level object.
		std::atomic<FItem*> Outer = nullptr;
		std::atomic<uint32> NameSize = 0;
		// The thread that alone finds the object (its batch's, see FBatchObjects,
		// by its number, ThisThread); zero when every thread does.
		std::atomic<uint32> PrivateTo = 0;
		// The next older object inside the same outer (see FirstInner): here,
		// with the rest that a visit's walk reads of a record, one line a record.
		std::atomic<int32> NextSibling = NoIndex;
		std::atomic<EState> State = EState::Free;
		// The partition of its tree, fixed from Add until the record is freed.
		std::atomic<uint8> Partition = 0;
		// Changed under the writer lock. In the first line: a class's is read
		// for every object made of it, with the fields above.
		EKept Kept = EKept::No;
		// The hash of the object's path, which its inners' hashes go on from; its key in ByPath.
		std::atomic<uint64> PathState = 0;
		std::atomic<uint64> PathOddState = 0;
		std::atomic<uint64> PathTail = 0;

		// The pins of the visits and duplications that read the object and hold
		// back its release, taken and let go of without the lock (see
		// TryPin); apart from what lookups read, which the pins of visits on
		// other threads then leave unwritten.
		std::atomic<int32> Holds = 0;

		// The rest only under the writer lock.
		// The thread whose constructors build the object, until it is built
		// (its number, ThisThread): they hold it as a pin does.
		uint32 Builder = 0;
		// For a type: the records that depend on it, in any state but free:
		// objects of it, and types derived from it, unless registration keeps
		// it. A type lives, its memory and what names it, while it has any: its
		// release waits for them. Counted under any partition's lock, so read
		// under the whole registry's.
		std::atomic<int32> Dependents = 0;
		// For a class: its default object's record, made or being made; NoIndex when none is.
		int32 DefaultObject = NoIndex;
		// The doomed roots that are this object or inside it: a let-go whose
		// object has none, and is not destroyed, ends no wait and looks no further.
		// Read by let-goes without the lock.
		std::atomic<int32> DoomedInside = 0;
		// Inners by record index, the newest first. A destroyed object stays in
		// its outer's list (visits leave it out) until it is released, so that a
		// later destruction of the outer takes it along. Changed under the
		// writer lock; a visit walks the list forwards without it (ListInsideUnlocked).
		std::atomic<int32> FirstInner = NoIndex;
		int32 PreviousSibling = NoIndex;
		// Fixed for the record's life.
		int32 Index = 0;
		// Whether the registry gave the object its name, which the generated
		// names of its class take back once it is destroyed.
		bool bNamedAfterClass : 1 = false;
		// A default object hidden with its destroyed class, and released with it.
		bool bGoesWithClass : 1 = false;
		bool bHeapMemory : 1 = true;
		// False when its constructors threw: C++ has undone what they built.
		bool bWhole : 1 = true;
		// Whether it is a destroyed object whose outer is not, awaiting release or being released.
		bool bDoomedRoot : 1 = false;
		// Whether the destructors of this doomed root, and of what is inside it, run now.
		bool bReleasing : 1 = false;
		// Whether it counts in its class's Dependents.
		bool bCounted : 1 = false;
		// Whether the path table holds it under the key of its path (PathState):
		// from its first object on, its entry kept for the next one of that path.
		bool bInPathTable : 1 = false;
		// Whether anything has counted in its Dependents. Set under the whole
		// registry, so that work under a partition's lock that finds it clear
		// knows nothing elsewhere depends on it, nor will without the whole
		// registry; under any partition's for what registration keeps, which
		// reaches out whatever it says. Read under other partitions' locks: a
		// byte of its own.
		std::atomic<bool> bDependedOn = false;
		// For a type made at run time: the record of the type it derives from (see Derive).
		int32 Super = NoIndex;
	};
	// Two cache lines, in records laid out from a line's start: what a lookup
	// compares of a candidate, and what a visit's walk reads, lie in its first.
	static_assert(sizeof(FItem) == 128 && offsetof(FItem, PathState) == 64 && offsetof(FItem, Kept) < 64 && offsetof(FItem, NextSibling) < 64);

	// The generated names of one class: objects made and destroyed by the
	// million must not each leave a name in the name table, which keeps every
	// name for good. A destroyed object's generated name is given out again.
	struct FGeneratedNames
	{
		int32 NextNumber = 0;
		TArray<FName> Free;
	};

	// A partition's own: its lock and what its writers change, on cache lines of their own.
	struct alignas(64) FPartition
	{
		mutable FRegistryLock Lock;
		// Records freed here, given to the objects made here; another
		// partition that runs out takes some of them (TakeFreeItems).
		TArray<int32> FreeItems;
		// Records set aside for it and not handed out yet, not built: NextMade
		// up to EndMade; NextMadeIndex is NextMade's index.
		FItem* NextMade = nullptr;
		FItem* EndMade = nullptr;
		int32 NextMadeIndex = 0;
		// Its free records, those in FreeItems and those set aside, for what reads
		// the count without the lock: another partition looking for records to
		// take, and Room.
		std::atomic<int32> NumFree = 0;
		// Made once per class name and kept: the last asked for is at hand without a lookup.
		TMap<FName, FGeneratedNames*> GeneratedNames;
		FName LastNamedClass;
		FGeneratedNames* LastNamed = nullptr;
	};
	// Enough that threads working in trees of their own seldom share one.
	static constexpr int32 NumPartitions = 16;
	// Holds every partition's lock, and the top-level list's.
	static constexpr int32 WholeRegistry = -1;
	// Holds the top-level list's lock, and later the partition of the tree that a new top-level object begins.
	static constexpr int32 TopLevelList = -2;
	// Every partition, a bit each.
	static constexpr uint32 AllPartitions = (1u << NumPartitions) - 1;
	static_assert(NumPartitions <= 32);

	// Holds one partition's lock, the top-level list's (with a partition's), or the whole registry's, to write.
	class FWriteLock;
	// Holds one partition's lock, or the whole registry's, to read.
	class FReadLock;

	// How a walk over the records inside an object goes on after one record.
	enum class EWalk : uint8
	{
		Inside,
		Past,
		Stop,
	};

	FUObjectRegistry();
	static FItem& ItemAt(int32 Index);
	// Object's record, null when it has none.
	static FItem* ItemOf(const UObjectBase* Object);
	static uint32 KeyOfItem(const void* Item);
	static FObjectHash::FPathHash PathHashOf(const FItem* Item);
	// Brackets a change of the fields that lookups read.
	static void BeginChange(FItem& Item);
	static void EndChange(FItem& Item);
	static void SetState(FItem& Item, EState State);
	// Why an object of Class may not be named Name inside Outer, or null; with
	// Outer's record, Class's and, for a name given, the hash of the object's path and its key.
	const char* RefusalLocked(const UClass* Class, const UObject* Outer, FName Name, FItem*& OutOuter, FItem*& OutClass,
		FObjectHash::FPathHash& OutHash, uint32& OutKey) const;
	// Object's record under Guard, widened when the record lies outside its
	// partition; null once Object is gone or destroyed.
	FItem* UndestroyedItemLocked(FWriteLock& Guard, const UObject* Object);
	// Whether work on Root and what is inside it reaches other trees: Root is
	// top-level, or something inside it is what registration keeps or what
	// something has depended on.
	static bool NeedsWholeRegistryLocked(FItem& Root)
	{
		if (!Root.Outer.load(std::memory_order_relaxed)) return true;
		// Most often an object with nothing inside it.
		if (Root.FirstInner.load(std::memory_order_relaxed) == NoIndex) return ReachesOutLocked(Root);
		return WalkLocked(Root, [](FItem& Each) { return ReachesOutLocked(Each) ? EWalk::Stop : EWalk::Inside; });
	}
	// Whether Item is what registration keeps or what something has depended on.
	static bool ReachesOutLocked(const FItem& Item)
	{
		return Item.Kept != EKept::No || Item.bDependedOn.load(std::memory_order_relaxed);
	}
	// Whether counting an object in Type, or a type derived from it, is the
	// first count that work elsewhere must see (bDependedOn): what
	// registration keeps reaches out anyway, counted or not.
	static bool IsFirstCountAcrossTreesLocked(const FItem& Type)
	{
		return Type.Kept == EKept::No && !Type.bDependedOn.load(std::memory_order_relaxed);
	}
	static int32 PartitionOf(const FItem& Item) { return Item.Partition.load(std::memory_order_relaxed); }
	// The partition whose lock to take for Item, seen without a lock: checked
	// under it (FWriteLock::Covers). A record changes partition only while it
	// is free, under the locks of both.
	static int32 PartitionToLock(const FItem& Item) { return PartitionOf(Item); }
	// The partition of a new top-level object, under TopLevelLock: the
	// one with the fewest trees, so that trees that live at once lie apart,
	// and one made in the place of another goes where its free records are.
	int32 PartitionForNewTreeLocked();
	// Whether Class counts its objects: unless registration keeps it for good.
	static bool CountsObjectsLocked(const FItem& Class);
	FItem& AllocateItem(FWriteLock& Guard, int32 Partition);
	// AllocateItem's, once TakeFreeItems has given Partition records.
	FItem& AllocateAfterTaking(FWriteLock& Guard, int32 Partition);
	// Sets NumFree from what Partition holds, after a change of it.
	static void FreeItemsChanged(FPartition& Partition)
	{
		Partition.NumFree.store(Partition.FreeItems.Num() + int32(Partition.EndMade - Partition.NextMade), std::memory_order_relaxed);
	}
	// Gives Partition, whose records have run out, free records of another partition, or sets new ones aside for it.
	void TakeFreeItems(FWriteLock& Guard, int32 Partition);
	int32 FirstInnerOf(const FItem* Outer) const { return Outer ? Outer->FirstInner.load(std::memory_order_relaxed) : FirstTopLevel; }
	void SetFirstInner(FItem* Outer, int32 Index);
	void Link(FItem& Item, FItem* Outer);
	void Unlink(FItem& Item);
	// The object at Path inside Outer: a whole path, or one name.
	UObject* FindText(const UObject* Outer, std::string_view Path, bool bWholePath, const UClass* Class) const;
	// Whether an object of ItsClass is of Class (of any class when Class is null).
	static bool IsOfClass(const UClass* ItsClass, const UClass* Class);
	// Found, which a lookup found in Item as SerialNumber with ItsClass, when
	// it is of Class. ItsClass is read only while the object is pinned, which
	// keeps it: the object may be released, and its class with it, once the
	// lookup has found it.
	UObject* FoundOfClass(const FItem* Item, int32 SerialNumber, UObjectBase* Found, const UClass* ItsClass, const UClass* Class) const;
	// FoundOfClass's answer when Class is neither the root class nor ItsClass. Out of line: most lookups never need it.
	UObject* FoundOfSubclass(const FItem* Item, int32 SerialNumber, UObjectBase* Found, const UClass* ItsClass, const UClass* Class) const;
	// Why Root may not be destroyed: what depends on a type inside it lives
	// outside it, or is being made there (a default object aside, which goes
	// with its class); empty when nothing does.
	FString LivingDependentsInsideLocked(FItem& Root);
	// Whether Each depends on Type: an object of it, or a type derived from it.
	static bool DependsOnLocked(const FItem& Each, const FItem& Type);
	static bool IsInsideLocked(const FItem& Item, const FItem& Outer);
	// "/Package.Object:Inner", from the records' names.
	static FString PathNameLocked(const FItem& Item);
	// Whether the object and every object it is inside are whole. Without the
	// lock too, as a pin checks what it pinned: their states are read in
	// order after its count.
	static bool IsWhole(const FItem& Item);
	static bool IsLive(const FItem& Item);
	// Whether this thread finds an object that is private to PrivateTo.
	static bool IsSeenHere(uint32 PrivateTo);
	// Calls Visit on Root and the records inside it, outers before their
	// inners, depth first without a stack (outer chains may be deep); Visit
	// says whether to go inside the record, past it, or stop. Whether it stopped.
	template <typename VisitType>
	static bool WalkLocked(FItem& Root, VisitType&& Visit);
	// Whether the object or one it is inside is being built on this thread.
	static bool IsBuiltHereLocked(const FItem* Item);
	// A record that a visit lists, to be checked again when its turn comes.
	struct FWatched
	{
		FItem* Item;
		// The record passes to another object once this one is gone.
		int32 SerialNumber;
	};
	static FWatched Watch(FItem* Item) { return FWatched{Item, Item->SerialNumber.load(std::memory_order_relaxed)}; }
	// Lists the objects inside Outer that are live and seen here, newest
	// first, without the lock: false when writers changed the list under the
	// walk too often for it to finish, OutListed then partly filled.
	static bool ListInsideUnlocked(const FItem& Outer, TArray<FWatched>& OutListed);
	// The same under the lock; the top-level objects when Outer is null.
	void ListInsideLocked(const FItem* Outer, TArray<FWatched>& OutListed) const;
	// Visits each listed object that is still the one listed and still passes
	// Listable when its turn comes, pinned while it is visited: the visit may
	// make or destroy objects, and another thread's destruction of the object,
	// or of one it is inside, leaves it to the visit to release.
	void VisitPinned(const TArray<FWatched>& Listed, bool (*Listable)(const FItem&), TFunctionRef<void(UObject*)> Visit);
	// A pin on Listed's object if it is still the one listed and passes
	// Listable, else none. Takes no lock.
	static FPin TryPin(const FWatched& Listed, bool (*Listable)(const FItem&));
	// Hides Root and what is inside it and is not destroyed yet: passed over
	// in the path table, their generated names free. Root becomes a doomed root, and
	// the doomed roots inside it come along with it. The default object of a
	// class hidden goes with the class: hidden too, released with it.
	void HideLocked(FItem& Root);
	// Hides what is inside Root, adding the default objects of the classes hidden to OutDefaults.
	void HideInsideLocked(FItem& Root, TArray<FItem*>& OutDefaults);
	// Makes Root a doomed root or ends that, counted in DoomedInside of Root and
	// of every object it is inside.
	static void SetDoomedRootLocked(FItem& Root, bool bDoomed);
	// Whether a hold on Item holds back a release: it is destroyed (inside a
	// doomed root), or a doomed root is inside it. Read by a let-go without
	// the lock, after its count.
	static bool HoldsBackRelease(const FItem& Item);
	// Whether anything holds the objects of a doomed root: a hold on one of
	// them or on an object they are inside, a release inside them under way,
	// or what depends on a type inside them from outside them (a type goes
	// last).
	static bool IsHeldLocked(FItem& Root);
	// Lets go of a pin on Item, without the lock; releases what that was the
	// last hold of (ReleaseLetGo).
	void LetGo(FItem& Item);
	void ReleaseLetGo(FItem& Item);
	// Releases the doomed roots that a hold on Item held back (those it is
	// inside and those inside it) once nothing holds them. Whatever ends the
	// last hold on Item calls this (a let-go, once it ends one, takes the
	// lock), so that the thread that let go of one last releases it; a hold
	// elsewhere holds none of them back.
	void ReleaseUnheldAroundLocked(FWriteLock& Guard, FItem& Item);
	// Runs the destructors of Root and of what is inside it (and of the
	// default objects that go with its classes), inners first and types that
	// others depend on last, without the lock, then frees their memory and
	// records. Adds the destroyed types, elsewhere, that one of them depended on.
	void ReleaseLocked(FWriteLock& Guard, FItem& Root, TArray<FWatched>& OutTypesLetGo);
	void FreeLocked(FItem& Item);
	// What the entry points of the same names do, with the writer lock held.
	// Key is the key of Name's path inside Outer.
	FItem* FindLocked(FItem* Outer, FName Name, uint32 Key) const;
	FName MakeUniqueNameLocked(FPartition& Partition, FItem* Outer, FName ClassName);
	static FGeneratedNames& GeneratedNamesOfLocked(FPartition& Partition, FName ClassName);
	// With the hash of the path that the name gives, and its key.
	FName TakeGeneratedName(FPartition& Partition, FItem* Outer, FName ClassName, FObjectHash::FPathHash& OutHash, uint32& OutKey);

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
	// New records are set aside for a partition this many at a time, and each
	// built as it is handed out: written once, while its object is made, rather
	// than once ahead and again when the cache has let it go.
	static constexpr int32 ItemsSetAsideAtOnce = 32;
	static_assert(ItemsPerChunk % ItemsSetAsideAtOnce == 0, "A chunk holds whole sets of records set aside at once");
	// How many records of each set, from its first, are built, for what reads
	// records by index: those past it are memory never written. Raised with
	// release once a record is built.
	static std::atomic<uint8> NumBuiltInSet[MaxObjects / ItemsSetAsideAtOnce];
	// Whether there is a built record at Index.
	static bool IsBuilt(int32 Index)
	{
		return uint32(Index) < MaxObjects &&
			uint32(Index % ItemsSetAsideAtOnce) < NumBuiltInSet[Index / ItemsSetAsideAtOnce].load(std::memory_order_acquire);
	}

	FPartition Partitions[NumPartitions];
	// Held while new records are set aside, by whichever partition has run out.
	FRegistryLock MakingItems;
	// The records set aside so far, built or not; changed under MakingItems.
	std::atomic<int32> NumItems = 0;
	FObjectHash ByPath;
	// Held while a top-level object is linked, and with every partition's for
	// the whole registry: taken before any partition's. Making a top-level
	// object (a package) so takes two locks, not every partition's.
	mutable FRegistryLock TopLevelLock;
	// Changed under TopLevelLock; its objects are unlinked under the whole registry.
	int32 FirstTopLevel = NoIndex;
	// The top-level objects in each partition, under TopLevelLock: side by
	// side, so that choosing the partition of a new tree reads one cache line.
	int32 NumTrees[NumPartitions] = {};
};

class FUObjectRegistry::FBatchObjects
{
public:
	FBatchObjects();
	~FBatchObjects();
	FBatchObjects(const FBatchObjects&) = delete;
	FBatchObjects& operator=(const FBatchObjects&) = delete;
	void Publish();
	// Room for Count objects more, from the batch's counts.
	void Reserve(int32 Count) { Made.Reserve(Made.Num() + Count); }

	// The innermost batch of this thread, if any.
	static FBatchObjects* Current();
	// Ends Claim, which this thread handed on (Misc/FirstUse.h), once what the
	// batch made is published or undone: a thing of it (a package) that another
	// thread asks for meanwhile is waited for, not made a second time.
	void EndClaimWithBatch(const FFirstUseKey& Claim) { Claims.Add(Claim); }

private:
	friend struct FUObjectRegistry;
	void EndClaims();

	TArray<FWatched> Made;
	// The partitions Made lies in, a bit each.
	uint32 Partitions = 0;
	TArray<FFirstUseKey> Claims;
	FBatchObjects* Enclosing;
	bool bPublished = false;
};
