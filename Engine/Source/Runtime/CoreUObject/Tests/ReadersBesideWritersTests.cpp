// Visits and lookups of a package beside threads that make and destroy objects
// in it: they wait for no writer, and still hand out each object that lasts
// once, in the order made, and no object that is gone.

#include "RegistryTestSupport.h"
#include "UObject/Package.h"
#include "UObject/WeakObjectPtr.h"
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// A visit of a package's objects, with the pin of each, and lookups of them end
// while another thread holds every partition's lock (held as it destroys a
// package): they wait for no writer, so threads that make and destroy objects
// beside them cannot keep them out.
TEST(RegistryThreads, VisitsAndLookupsWaitForNoWriter)
{
	FTestPackages Packages({"/Engine/VisitedWhileLocked", "/Engine/DestroyedWhileVisited"});
	UPackage* Visited = CreatePackage("/Engine/VisitedWhileLocked");
	UObject* const Inside[] = {NewProbe(Visited, "First"), NewProbe(Visited, "Second")};
	const FWeakObjectPtr Weak(Inside[1]);
	UPackage* Destroyed = CreatePackage("/Engine/DestroyedWhileVisited");
	std::mutex Mutex;
	std::condition_variable Changed;
	bool bArmed = true, bReadDone = false, bReadWhileLocked = false;
	// What the reader was doing last, and when the wait for it ended.
	std::atomic<const char*> Step = "the reader's start";
	const char* Waited = "";
	std::vector<UObject*> Seen;
	UObject* Found = nullptr;
	UObject* FoundAsStruct = nullptr;
	UObject* ThroughWeak = nullptr;
	const std::thread::id Holder = std::this_thread::get_id();
	FWatchedThreads Threads("a visit and lookups while every partition is locked");
	{
		const FTestPointScope Points([&](ETestPoint Point) {
			if (Point != ETestPoint::WholeRegistryLocked || std::this_thread::get_id() != Holder || !std::exchange(bArmed, false)) return;
			Threads.Start([&] {
				Step = "the visit";
				ForEachObjectWithOuter(Visited, [&](UObject* Object) { Seen.push_back(Object); });
				Step = "the lookup by path";
				Found = StaticFindObject(nullptr, nullptr, "/Engine/VisitedWhileLocked.Second");
				// By a class that the class of what it finds derives from: held while its class is read.
				Step = "the lookup by a base class";
				FoundAsStruct = StaticFindObject(UStruct::StaticClass(), nullptr, "/Script/CoreUObjectTests.ProbeObject");
				Step = "the weak reference";
				ThroughWeak = Weak.Get();
				std::lock_guard Guard(Mutex);
				bReadDone = true;
				Changed.notify_all();
			});
			std::unique_lock Guard(Mutex);
			Changed.wait_for(Guard, std::chrono::seconds(5), [&] { return bReadDone; });
			bReadWhileLocked = bReadDone;
			Waited = Step.load();
		});
		Destroyed->ConditionalBeginDestroy();
	}
	Threads.Join();

	EXPECT_TRUE(bReadWhileLocked) << Waited << " waited for the thread that holds every partition's lock";
	EXPECT_EQ(Seen, std::vector<UObject*>(std::begin(Inside), std::end(Inside)));
	EXPECT_EQ(Found, Inside[1]);
	EXPECT_EQ(FoundAsStruct, UProbeObject::StaticClass());
	EXPECT_EQ(ThroughWeak, Inside[1]);
}

// An object listed by a visit and destroyed on another thread before its turn,
// its record at once given to a new object, is passed over: the visit hands
// out neither it nor the new object, by outer as by class.
TEST(RegistryThreads, AVisitPassesOverWhatIsDestroyedBeforeItsTurn)
{
	FTestPackages Packages({"/Engine/DestroyedBeforeItsTurn"});
	UPackage* Package = CreatePackage("/Engine/DestroyedBeforeItsTurn");
	for (const bool bByClass : {false, true})
	{
		std::vector<UObject*> Listed = {NewProbe(Package, "First"), NewProbe(Package, "Second"), NewProbe(Package, "Third")};
		// Visited in the order made by outer, in record order by class.
		if (bByClass) std::sort(Listed.begin(), Listed.end(), [](UObject* A, UObject* B) { return A->GetUniqueID() < B->GetUniqueID(); });
		const int32 SecondRecord = Listed[1]->GetUniqueID();
		UObject* InItsRecord = nullptr;
		std::vector<UObject*> Seen;
		const auto Visit = [&](UObject* Object) {
			if (Object->GetOuter() != Package) return;
			Seen.push_back(Object);
			if (Object != Listed[0]) return;
			RunWatched("destroying a listed object and making another in its record", [&] {
				Listed[1]->ConditionalBeginDestroy();
				InItsRecord = NewProbe(Package, "MadeInItsRecord");
			});
		};
		if (bByClass) ForEachObjectOfClass(UProbeObject::StaticClass(), Visit);
		else ForEachObjectWithOuter(Package, Visit);

		const char* Case = bByClass ? "by class" : "by outer";
		ASSERT_NE(InItsRecord, nullptr) << Case;
		EXPECT_EQ(InItsRecord->GetUniqueID(), SecondRecord) << Case << ": the new object takes the freed record";
		EXPECT_EQ(Seen, (std::vector<UObject*>{Listed[0], Listed[2]})) << Case;
		for (UObject* Each : {Listed[0], Listed[2], InItsRecord}) Each->ConditionalBeginDestroy();
	}
}

// A visit's walk of a package, held as it passes an object another thread is
// making, while the object it reads next is destroyed and a newer object
// takes its record: the walk goes on from the object it passed, and hands out
// each object once, oldest first, not the newer one at the head of the list
// that the record now leads back to.
TEST(RegistryThreads, AVisitHandsOutNoObjectTwiceWhenTheNextIsReplacedUnderIt)
{
	FProbeHooks Hooks;
	FTestPackages Packages({"/Engine/ReplacedUnderAWalk"});
	UPackage* Package = CreatePackage("/Engine/ReplacedUnderAWalk");
	UObject* Oldest = NewProbe(Package, "Oldest");
	UObject* Replaced = NewProbe(Package, "Replaced");
	const int32 ReplacedRecord = Replaced->GetUniqueID();
	// Its constructor waits until the visit is done.
	std::mutex Mutex;
	std::condition_variable Changed;
	bool bBeingMade = false, bVisited = false;
	UProbeObject::OnConstruct = [&](UProbeObject*) {
		std::unique_lock Guard(Mutex);
		bBeingMade = true;
		Changed.notify_all();
		Changed.wait_for(Guard, std::chrono::seconds(5), [&] { return bVisited; });
	};
	FWatchedThreads Maker("a maker held in its constructor while a visit walks past its object");
	Maker.Start([&] { NewProbe(Package, "BeingMade"); });
	{
		std::unique_lock Guard(Mutex);
		Changed.wait_for(Guard, std::chrono::seconds(5), [&] { return bBeingMade; });
	}
	UProbeObject::OnConstruct = nullptr;
	UObject* Newest = NewProbe(Package, "Newest");
	UObject* InItsRecord = nullptr;
	std::vector<UObject*> Seen;
	{
		const FTestPointScope Points([&](ETestPoint Point) {
			if (Point != ETestPoint::WalkPassedUnlisted || InItsRecord) return;
			Replaced->ConditionalBeginDestroy();
			InItsRecord = NewProbe(Package, "InItsRecord");
		});
		ForEachObjectWithOuter(Package, [&](UObject* Object) { Seen.push_back(Object); });
	}
	{
		std::lock_guard Guard(Mutex);
		bVisited = true;
		Changed.notify_all();
	}
	Maker.Join();

	ASSERT_NE(InItsRecord, nullptr) << "the walk did not pass the object being made";
	EXPECT_EQ(InItsRecord->GetUniqueID(), ReplacedRecord) << "the newer object takes the replaced one's record";
	EXPECT_EQ(Seen, (std::vector<UObject*>{Oldest, Newest}));
}

// A visit's walk standing on an object that it passed (destroyed, held by
// another thread's visit), when that object is released and a new object in
// the package takes its record: the walk begins again from the package's
// newest object, not from the new object's next, and hands out each object once.
TEST(RegistryThreads, AWalkWhosePassedObjectIsReplacedUnderItBeginsAgain)
{
	FTestPackages Packages({"/Engine/PassedObjectReplaced"});
	UPackage* Package = CreatePackage("/Engine/PassedObjectReplaced");
	UObject* Oldest = NewProbe(Package, "Oldest");
	UObject* Passed = NewProbe(Package, "Passed");
	UObject* Newer = NewProbe(Package, "Newer");
	const int32 PassedRecord = Passed->GetUniqueID();
	FMeetingPoint Held("a visit holding the object it destroyed", 2);
	FMeetingPoint LetGo("the walk passing the held object", 2);
	FWatchedThreads Holder("a visit holding an object it destroyed until a walk passes it");
	Holder.Start([&] {
		ForEachObjectWithOuter(Package, [&](UObject* Object) {
			if (Object != Passed) return;
			Passed->ConditionalBeginDestroy();
			Held.Arrive();
			LetGo.Arrive();
		});
	});
	Held.Arrive();
	UObject* InItsRecord = nullptr;
	std::vector<UObject*> Seen;
	{
		const FTestPointScope Points([&](ETestPoint Point) {
			if (Point != ETestPoint::WalkPassedUnlisted || InItsRecord) return;
			LetGo.Arrive();
			// Its visit's end releases the passed object.
			Holder.Join();
			InItsRecord = NewProbe(Package, "InItsRecord");
		});
		ForEachObjectWithOuter(Package, [&](UObject* Object) { Seen.push_back(Object); });
	}
	Holder.Join();

	ASSERT_NE(InItsRecord, nullptr) << "the walk did not pass the destroyed object";
	EXPECT_EQ(InItsRecord->GetUniqueID(), PassedRecord) << "the new object takes the passed one's record";
	EXPECT_EQ(Seen, (std::vector<UObject*>{Oldest, Newer, InItsRecord}));
}

// Threads that make and destroy objects in a package all the time, beside
// threads that visit it and look its objects up: each visit hands out every
// object that lasts through it once, in the order they were made, no object
// twice and none whose destructor has run, and each lookup finds what it
// asks for. The writers go on until the readers are done.
TEST(RegistryThreads, VisitsBesideWritersOfTheirPackageHandOutItsLastingObjectsOnceInOrder)
{
	constexpr int32 Writers = 4, Readers = 2, Visits = 4000, Lasting = 8;
	FTestPackages Packages({"/Engine/VisitedBesideWriters"});
	UPackage* Package = CreatePackage("/Engine/VisitedBesideWriters");
	std::vector<UObject*> Kept;
	std::vector<FString> Paths;
	for (int32 Index = 0; Index < Lasting; ++Index)
	{
		Kept.push_back(NewProbe(Package, FName(FString::Printf("Lasting%d", Index))));
		Paths.push_back(Kept.back()->GetPathName());
	}
	std::atomic<int32> ReadersLeft = Readers;
	std::atomic<int32> OutOfOrder = 0, Twice = 0, Dead = 0, Unfound = 0;
	FMeetingPoint Start("the start", Writers + Readers);
	FWatchedThreads Threads("visits and lookups of a package beside threads that make and destroy objects in it");
	for (int32 Thread = 0; Thread < Writers; ++Thread)
	{
		Threads.Start([&] {
			Start.Arrive();
			while (ReadersLeft.load() > 0) NewProbe(Package)->ConditionalBeginDestroy();
		});
	}
	for (int32 Thread = 0; Thread < Readers; ++Thread)
	{
		Threads.Start([&] {
			Start.Arrive();
			for (int32 Round = 0; Round < Visits; ++Round)
			{
				std::vector<UObject*> Seen, KeptSeen;
				ForEachObjectWithOuter(Package, [&](UObject* Object) {
					Seen.push_back(Object);
					Dead += !static_cast<UProbeObject*>(Object)->IsAlive();
					if (std::find(Kept.begin(), Kept.end(), Object) != Kept.end()) KeptSeen.push_back(Object);
				});
				OutOfOrder += KeptSeen != Kept;
				std::sort(Seen.begin(), Seen.end());
				Twice += std::adjacent_find(Seen.begin(), Seen.end()) != Seen.end();
				Unfound += StaticFindObject(nullptr, nullptr, Paths[Round % Lasting].View()) != Kept[Round % Lasting];
			}
			--ReadersLeft;
		});
	}
	Threads.Join();

	EXPECT_EQ(OutOfOrder.load(), 0) << "visits that did not hand out the lasting objects once each, in the order made";
	EXPECT_EQ(Twice.load(), 0) << "visits that handed out an object twice";
	EXPECT_EQ(Dead.load(), 0) << "objects handed out after their destructor ran";
	EXPECT_EQ(Unfound.load(), 0) << "lookups that missed a lasting object";
}

// A visit's walk that writers change under it at every step gives up and lists
// the package under the lock: it then hands out exactly the objects that are
// built and not destroyed, each once, oldest first, not one that it listed
// before it gave up a second time. Each object being made (its constructor on
// this thread makes the next) lies before one that the walk's test point
// destroys as the walk passes it, so that each step reads a list changed under it.
TEST(RegistryThreads, AVisitWhoseWalkWritersKeepChangingListsUnderTheLockWhatLasts)
{
	constexpr size_t BeingMade = 48;
	FProbeHooks Hooks;
	FTestPackages Packages({"/Engine/ChangedUnderEveryStep"});
	UPackage* Package = CreatePackage("/Engine/ChangedUnderEveryStep");
	UObject* Oldest = NewProbe(Package, "Oldest");
	// Destroyed as the walk passes the object made after each, newest first.
	std::vector<UObject*> Passed;
	UObject* Newest = nullptr;
	std::vector<UObject*> Seen;
	bool bNextHeld = false, bGaveUp = false;
	const auto MakeHeld = [&] {
		Passed.push_back(NewProbe(Package));
		bNextHeld = true;
		NewProbe(Package);
	};
	UProbeObject::OnConstruct = [&](UProbeObject*) {
		if (!std::exchange(bNextHeld, false)) return;
		if (Passed.size() < BeingMade) return MakeHeld();
		Newest = NewProbe(Package, "Newest");
		std::vector<UObject*> ToDestroy = Passed;
		const FTestPointScope Points([&](ETestPoint Point) {
			bGaveUp = bGaveUp || Point == ETestPoint::WalkGaveUp;
			if (Point != ETestPoint::WalkPassedUnlisted || ToDestroy.empty() || bGaveUp) return;
			ToDestroy.back()->ConditionalBeginDestroy();
			ToDestroy.pop_back();
		});
		ForEachObjectWithOuter(Package, [&](UObject* Object) { Seen.push_back(Object); });
		Passed.resize(ToDestroy.size());
	};
	MakeHeld();

	ASSERT_TRUE(bGaveUp) << "the walk did not give up on the writers";
	std::vector<UObject*> Lasting = {Oldest};
	Lasting.insert(Lasting.end(), Passed.begin(), Passed.end());
	Lasting.push_back(Newest);
	EXPECT_EQ(Seen, Lasting);
}
