#include "FixtureModule.h"
#include "FixtureValues.h"
#include "FreshProcessRounds.h"
#include "ProbeObject.h"
#include "RegistryTestSupport.h"
#include "UObject/Package.h"
#include "UObject/WeakObjectPtr.h"
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <mutex>
#include <random>
#include <sys/syscall.h>
#include <unistd.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
	constexpr int32 ChurnThreads = 8;

	// Every thread makes objects, some with names of their own and some with
	// generated names, some inside others, looks each up and destroys them
	// again; every tenth round's objects stay until the end, so that the
	// registry grows meanwhile.
	void ChurnObjects(UClass* Class, UPackage* Shared, int32 Thread, int32 Rounds, std::atomic<int32>& Failures)
	{
		TArray<UObject*> Kept;
		for (int32 Round = 0; Round < Rounds; ++Round)
		{
			TArray<UObject*> Made;
			for (int32 Index = 0; Index < 8; ++Index)
			{
				UObject* Outer = Index % 4 == 3 ? Made.Last() : Shared;
				const FName Name = Index % 2 ? FName(FString::Printf("Churn%d_%d_%d", Thread, Round, Index)) : FName();
				UObject* Object = StaticConstructObject_Internal(Class, Outer, Name);
				if (!Object || StaticFindObjectFast(nullptr, Outer, Object->GetFName()) != Object) ++Failures;
				Made.Add(Object);
			}
			if (Round % 10 == 0)
			{
				Kept.Append(Made);
				continue;
			}
			for (int32 Index = 0; Index < Made.Num(); ++Index)
			{
				// Inner objects go with their outer.
				if (!Made[Index] || Index % 4 == 3) continue;
				const FName Name = Made[Index]->GetFName();
				Made[Index]->ConditionalBeginDestroy();
				// A generated name may be given to another thread's object at once.
				if (Index % 2 && StaticFindObjectFast(nullptr, Shared, Name)) ++Failures;
			}
		}
		for (int32 Index = 0; Index < Kept.Num(); ++Index)
		{
			if (Kept[Index] && Index % 4 != 3) Kept[Index]->ConditionalBeginDestroy();
		}
	}

	// A number below Bound, from a generator of the calling thread's own.
	uint32 RandomBelow(uint32 Bound)
	{
		static std::atomic<uint32> Seeds = 1;
		thread_local std::minstd_rand Generator(Seeds.fetch_add(1));
		return uint32(Generator()) % Bound;
	}

	// Threads that make, visit, duplicate and destroy probes at random inside
	// a few packages, touching an object only inside a visit of it or its
	// constructor, where the registry holds it.
	class FRandomWork
	{
	public:
		static constexpr int32 NumPackages = 3;

		FRandomWork()
		{
			for (int32 Index = 0; Index < NumPackages; ++Index) Packages[Index] = CreatePackage(FString::Printf("/Engine/RandomWork%d", Index).View());
		}

		void Run(std::chrono::steady_clock::time_point Deadline)
		{
			while (std::chrono::steady_clock::now() < Deadline)
			{
				UPackage* Package = Packages[RandomBelow(NumPackages)];
				switch (RandomBelow(3))
				{
				case 0: NewProbe(Package, NewName()); break;
				case 1: ForEachObjectWithOuter(Package, [this](UObject* Object) { Act(Object, 0); }); break;
				default: VisitOwnByClass(0); break;
				}
			}
		}

		// Now and then the constructor of an object inside another destroys that one.
		void Constructed(UProbeObject* Object)
		{
			if (RandomBelow(32) == 0 && Object->GetOuter()->IsA<UProbeObject>()) Object->GetOuter()->ConditionalBeginDestroy();
		}

		UPackage* Packages[NumPackages];

	private:
		FName NewName() { return FName(FString::Printf("Random%d", NextName.fetch_add(1))); }

		bool IsOwn(const UObject* Object) const
		{
			const UPackage* Package = Object->GetPackage();
			return Package == Packages[0] || Package == Packages[1] || Package == Packages[2];
		}

		void VisitOwnByClass(int32 Depth)
		{
			ForEachObjectOfClass(UProbeObject::StaticClass(), [this, Depth](UObject* Object) {
				if (IsOwn(Object)) Act(Object, Depth);
			});
		}

		// Inside a visit of Object.
		void Act(UObject* Object, int32 Depth)
		{
			switch (RandomBelow(12))
			{
			case 0: Object->ConditionalBeginDestroy(); break;
			case 1:
				if (Object->GetOuter()->IsA<UProbeObject>()) Object->GetOuter()->ConditionalBeginDestroy();
				break;
			case 2: NewProbe(Object, NewName()); break;
			case 3: DuplicateObject(Object, Packages[RandomBelow(NumPackages)], NewName()); break;
			case 4:
				if (Depth < 2) ForEachObjectWithOuter(Object, [this, Depth](UObject* Inner) { Act(Inner, Depth + 1); });
				break;
			case 5:
				if (Depth == 0 && RandomBelow(4) == 0) VisitOwnByClass(Depth + 1);
				break;
			default: break;
			}
		}

		std::atomic<int32> NextName = 0;
	};
}

// Objects made and destroyed on many threads at once: each gets a name of its
// own and is findable while it lives.
TEST(RegistryThreads, ObjectsAreMadeAndDestroyedOnManyThreads)
{
	LoadFixtureModule();
	UClass* Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	UPackage* Shared = CreatePackage("/Engine/ThreadChurn");
	const int32 Before = [Shared] {
		int32 Count = 0;
		ForEachObjectWithOuter(Shared, [&Count](UObject*) { ++Count; });
		return Count;
	}();

	std::atomic<int32> Failures = 0;
	FWatchedThreads Threads("threads making and destroying objects in one package");
	for (int32 Thread = 0; Thread < ChurnThreads; ++Thread)
	{
		Threads.Start([&, Thread] { ChurnObjects(Class, Shared, Thread, 300, Failures); });
	}
	Threads.Join();

	EXPECT_EQ(Failures.load(), 0);
	int32 After = 0;
	ForEachObjectWithOuter(Shared, [&After](UObject*) { ++After; });
	EXPECT_EQ(After, Before);
	Shared->ConditionalBeginDestroy();
}

// Objects made on many threads at once, each in a package of its own, so many
// that the path table grows several times meanwhile: each is found by its
// path afterwards, and none is lost to a growth under way.
TEST(RegistryThreads, ObjectsMadeWhileThePathTableGrowsAreAllFound)
{
	LoadFixtureModule();
	UClass* Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	constexpr int32 PerThread = 4000;
	std::vector<UPackage*> Packages;
	std::vector<std::vector<UObject*>> Made(ChurnThreads);
	for (int32 Thread = 0; Thread < ChurnThreads; ++Thread)
		Packages.push_back(CreatePackage(FString::Printf("/Engine/GrowingTable%d", Thread).View()));

	FWatchedThreads Threads("threads making objects while the path table grows");
	for (int32 Thread = 0; Thread < ChurnThreads; ++Thread)
	{
		Threads.Start([&, Thread] {
			for (int32 Index = 0; Index < PerThread; ++Index)
				Made[Thread].push_back(StaticConstructObject_Internal(Class, Packages[Thread], FName(FString::Printf("Grown%d", Index))));
		});
	}
	Threads.Join();

	int32 Missing = 0;
	for (const std::vector<UObject*>& Each : Made)
	{
		for (UObject* Object : Each) Missing += !Object || StaticFindObject(nullptr, nullptr, Object->GetPathName().View()) != Object;
	}
	EXPECT_EQ(Missing, 0);
	for (UPackage* Package : Packages) Package->ConditionalBeginDestroy();
}

// Lookups of objects that stay as they are answer right while another thread
// makes and destroys objects: by path, by outer and name, through a weak
// reference, and the objects inside an unchanged outer.
// (Many writers at once are the test above.)
TEST(RegistryThreads, UnchangedObjectsAreFoundWhileOthersChurn)
{
	LoadFixtureModule();
	UClass* Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	UPackage* Package = FindPackage("/Script/CoreUObjectFixtures");
	ASSERT_TRUE(Package);
	struct FKnown
	{
		FString Path;
		UObject* Object;
		FWeakObjectPtr Weak;
	};
	std::vector<FKnown> Known;
	ForEachObjectWithOuter(Package, [&Known](UObject* Object) {
		Known.push_back(FKnown{Object->GetPathName(), Object, FWeakObjectPtr(Object)});
	});
	ASSERT_GT(Known.size(), 20u);
	UPackage* Shared = CreatePackage("/Engine/ThreadChurnBeside");

	std::atomic<bool> bChurnDone = false;
	std::atomic<int32> Wrong = 0;
	std::atomic<int32> Failures = 0;
	// Readers that visit all the time never keep the churning thread waiting for ever.
	FWatchedThreads Threads("lookups and visits beside a thread that makes and destroys objects");
	for (int32 Thread = 0; Thread < 4; ++Thread)
	{
		Threads.Start([&] {
			for (int32 Pass = 0; Pass < 1 || !bChurnDone.load(); ++Pass)
			{
				int32 Inside = 0;
				ForEachObjectWithOuter(Package, [&Inside](UObject*) { ++Inside; });
				if (Inside != int32(Known.size())) ++Wrong;
				for (const FKnown& Entry : Known)
				{
					if (StaticFindObject(nullptr, nullptr, Entry.Path.View()) != Entry.Object) ++Wrong;
					if (StaticFindObjectFast(nullptr, Package, Entry.Object->GetFName()) != Entry.Object) ++Wrong;
					if (Entry.Weak.Get() != Entry.Object) ++Wrong;
				}
			}
		});
	}
	Threads.Start([&] {
		ChurnObjects(Class, Shared, 0, 2000, Failures);
		bChurnDone = true;
	});
	Threads.Join();

	EXPECT_EQ(Wrong.load(), 0);
	EXPECT_EQ(Failures.load(), 0);
	Shared->ConditionalBeginDestroy();
}

// Threads that ask for the same new package at once all get the one package.
TEST(RegistryThreads, ThreadsAskingForOnePackageGetTheSameOne)
{
	for (int32 Round = 0; Round < 100; ++Round)
	{
		const FString Path = FString::Printf("/Engine/Raced%d", Round);
		UPackage* Got[ChurnThreads] = {};
		FMeetingPoint Start("the start", ChurnThreads);
		FWatchedThreads Threads("threads asking for one new package");
		for (int32 Thread = 0; Thread < ChurnThreads; ++Thread)
		{
			Threads.Start([&, Thread] {
				Start.Arrive();
				Got[Thread] = CreatePackage(Path.View());
			});
		}
		Threads.Join();
		for (UPackage* Package : Got) EXPECT_EQ(Package, Got[0]) << *Path;
		Got[0]->ConditionalBeginDestroy();
	}
}

// A package is handed to other threads only with its class: held at the
// moment it becomes findable, its maker waits while three threads visit every
// object, visit the top-level objects and look the package up, as reference
// finders and asset lists do while loaders make packages.
TEST(RegistryThreads, PackagesAreHandedOutWithTheirClass)
{
	constexpr int32 Rounds = 40;
	std::atomic<int32> Classless = 0;
	std::atomic<int32> NotFoundAsPackage = 0;
	std::atomic<int32> RoundsChecked = 0;
	FString Making;
	// The object system's own package and classes are made before the hook is set.
	GetTransientPackage();
	const std::thread::id Maker = std::this_thread::get_id();
	const FTestPointScope Points([&](ETestPoint Point) {
		if (Point != ETestPoint::PackageFindable || std::this_thread::get_id() != Maker) return;
		++RoundsChecked;
		const auto Check = [&](UObject* Object) {
			if (!Object->GetClass() || Object->GetClass()->GetFName().IsNone()) ++Classless;
		};
		FWatchedThreads Readers("threads visiting and looking up while a package is made");
		Readers.Start([&] { ForEachObjectOfClass(UObject::StaticClass(), Check); });
		Readers.Start([&] {
			ForEachObjectWithOuter(nullptr, [&](UObject* TopLevel) {
				Check(TopLevel);
				if (!Cast<UPackage>(TopLevel)) ++NotFoundAsPackage;
			});
		});
		Readers.Start([&] {
			UObject* Found = StaticFindObject(nullptr, nullptr, Making.View());
			if (Found) Check(Found);
			if (!Found || !FindObject<UPackage>(nullptr, Making.View()) || !Cast<UPackage>(Found)) ++NotFoundAsPackage;
		});
		Readers.Join();
	});
	for (int32 Round = 0; Round < Rounds; ++Round)
	{
		Making = FString::Printf("/Engine/MadeWhileVisited%d", Round);
		UPackage* Package = CreatePackage(Making.View());
		ASSERT_NE(Package, nullptr);
		Package->ConditionalBeginDestroy();
	}
	EXPECT_EQ(RoundsChecked.load(), Rounds);
	EXPECT_EQ(Classless.load(), 0) << "objects handed out without a class";
	EXPECT_EQ(NotFoundAsPackage.load(), 0) << "live packages not found as packages";
}

// Packages made, destroyed and listed on many threads at once: each thread's
// live packages are listed among the top-level objects, and none is left.
TEST(RegistryThreads, TopLevelObjectsAreMadeDestroyedAndListedOnManyThreads)
{
	constexpr int32 Rounds = 200;
	std::atomic<int32> Missing = 0;
	FMeetingPoint Start("the start", ChurnThreads);
	{
		FWatchedThreads Threads("threads making, destroying and listing packages");
		for (int32 Thread = 0; Thread < ChurnThreads; ++Thread)
		{
			Threads.Start([&, Thread] {
				Start.Arrive();
				for (int32 Round = 0; Round < Rounds; ++Round)
				{
					UPackage* Package = CreatePackage(FString::Printf("/Engine/TopLevelChurn%d_%d", Thread, Round).View());
					NewProbe(Package, "Inside");
					bool bListed = false;
					ForEachObjectWithOuter(nullptr, [&](UObject* Object) { bListed |= Object == Package; });
					if (!bListed) ++Missing;
					Package->ConditionalBeginDestroy();
				}
			});
		}
	}
	EXPECT_EQ(Missing.load(), 0) << "a live package was not listed among the top-level objects";
	int32 Left = 0;
	ForEachObjectWithOuter(nullptr, [&Left](UObject* Object) { Left += Object->GetName().StartsWith("/Engine/TopLevelChurn"); });
	EXPECT_EQ(Left, 0) << "destroyed packages are still listed";
}

// Objects that one thread makes, found by others the moment they can be, are
// whole: their constructors have set their defaults.
TEST(RegistryThreads, ObjectsFoundWhileBeingMadeAreWhole)
{
	LoadFixtureModule();
	UClass* Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	UPackage* Package = CreatePackage("/Engine/MadeWhileFound");
	constexpr int32 Count = 2000;
	std::atomic<int32> HalfMade = 0;
	FWatchedThreads Finders("threads that look up each object until it is made");
	for (int32 Thread = 0; Thread < 3; ++Thread)
	{
		Finders.Start([&, Thread] {
			for (int32 Index = 0; Index < Count; ++Index)
			{
				const FName Name(FString::Printf("Made%d", Index));
				const FString Path = FString::Printf("/Engine/MadeWhileFound.Made%d", Index);
				// Waits for each object in turn, looking it up as often as it can.
				for (;;)
				{
					UObject* Found =
						Thread % 2 ? StaticFindObject(nullptr, nullptr, Path.View()) : StaticFindObjectFast(nullptr, Package, Name);
					if (!Found) continue;
					const UFixtureObject* Object = static_cast<const UFixtureObject*>(Found);
					if (Object->Count != 7 || Object->Rows.Num() != 2) ++HalfMade;
					break;
				}
			}
		});
	}
	for (int32 Index = 0; Index < Count; ++Index) StaticConstructObject_Internal(Class, Package, FName(FString::Printf("Made%d", Index)));
	Finders.Join();
	EXPECT_EQ(HalfMade.load(), 0);
	Package->ConditionalBeginDestroy();
}

// Threads that make an object under one name at once: one gets it, the others
// are refused, and the process goes on.
TEST(RegistryThreads, ThreadsRacingForOneNameMakeOneObject)
{
	UPackage* Package = CreatePackage("/Engine/RacedNames");
	FCapturedErrors Captured;
	for (int32 Round = 0; Round < 50; ++Round)
	{
		const FName Name(FString::Printf("Raced%d", Round));
		UObject* Got[ChurnThreads] = {};
		FMeetingPoint Start("the start", ChurnThreads);
		FWatchedThreads Threads("threads making an object under one name");
		for (int32 Thread = 0; Thread < ChurnThreads; ++Thread)
		{
			Threads.Start([&, Thread] {
				Start.Arrive();
				Got[Thread] = NewProbe(Package, Name);
			});
		}
		Threads.Join();
		int32 Made = 0;
		for (UObject* Object : Got) Made += Object != nullptr;
		EXPECT_EQ(Made, 1) << *Name.ToString();
	}
	Captured.End();
	Package->ConditionalBeginDestroy();
}

// A thread that destroys the source of another thread's duplication goes on
// at once: the source is gone to lookups, and the duplication, which still
// reads it, releases it once the copy is made.
TEST(RegistryThreads, ADuplicationReleasesTheSourceAnotherThreadDestroys)
{
	FProbeHooks Hooks;
	FProbeDestructions Destructions;
	UPackage* Package = CreatePackage("/Engine/DuplicatedWhileDestroyed");
	UProbeObject* Source = NewProbe(Package, "Source");
	bool bFoundMeanwhile = true;
	bool bAliveMeanwhile = false;
	UProbeObject::OnConstruct = [&](UProbeObject*) {
		// The copy is being made.
		DestroyOnAnotherThread(Source, "Destroying the source of another thread's duplication");
		bFoundMeanwhile = StaticFindObject(nullptr, nullptr, "/Engine/DuplicatedWhileDestroyed.Source") != nullptr;
		bAliveMeanwhile = Source->IsAlive();
	};
	UObject* Copy = StaticDuplicateObject(Source, Package, "Copy");
	UProbeObject::OnConstruct = nullptr;

	EXPECT_FALSE(bFoundMeanwhile);
	EXPECT_TRUE(bAliveMeanwhile);
	EXPECT_EQ(Destructions.Count(Source), 1);
	EXPECT_EQ(Destructions.Thread(Source), std::this_thread::get_id()) << "released by the duplication";
	EXPECT_TRUE(Copy);
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, "/Engine/DuplicatedWhileDestroyed.Copy"), Copy);
	Package->ConditionalBeginDestroy();
}

// The same for an object inside the source: the copy reads it, hidden, and copies it.
TEST(RegistryThreads, ADuplicationReleasesWhatIsInsideItsSourceAnotherThreadDestroys)
{
	FProbeHooks Hooks;
	LoadFixtureModule();
	UClass* PartClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixturePart");
	UPackage* Package = CreatePackage("/Engine/InnerDestroyedWhileDuplicated");
	UFixturePart* Source = static_cast<UFixturePart*>(StaticConstructObject_Internal(PartClass, Package, "Source"));
	// The copy takes the child's values after it has made the probe's copy, whose constructor lets the destroyer go.
	UFixturePart* Child = static_cast<UFixturePart*>(StaticConstructObject_Internal(PartClass, Source, "Child"));
	Source->Child = Child;
	Child->Depth = 3;
	Source->Link = NewProbe(Source, "Probe");
	const FWeakObjectPtr WeakChild(Child);
	bool bFoundMeanwhile = true;
	UProbeObject::OnConstruct = [&](UProbeObject*) {
		DestroyOnAnotherThread(Child, "Destroying an object inside the source of another thread's duplication");
		bFoundMeanwhile = StaticFindObject(nullptr, nullptr, "/Engine/InnerDestroyedWhileDuplicated.Source.Child") != nullptr;
	};
	UFixturePart* Copy = DuplicateObject(Source, Package, "Copy");
	UProbeObject::OnConstruct = nullptr;

	EXPECT_FALSE(bFoundMeanwhile);
	ASSERT_TRUE(Copy && Copy->Child && Copy->Link);
	EXPECT_EQ(Copy->Child->GetOuter(), Copy);
	EXPECT_EQ(Copy->Child->Depth, 3);
	EXPECT_EQ(WeakChild.Get(), nullptr);
	Package->ConditionalBeginDestroy();
}

// A duplication that begins while an object inside its source is being
// destroyed is refused, naming both: the copy would read it as it is freed.
TEST(RegistryThreads, DuplicationIsRefusedWhileAnObjectInsideItsSourceGoes)
{
	FProbeHooks Hooks;
	UPackage* Package = CreatePackage("/Engine/DuplicatedWhileInnerGoes");
	UProbeObject* Source = NewProbe(Package, "Source");
	UProbeObject* Inner = NewProbe(NewProbe(Source, "Middle"), "Inner");
	UObject* Copy = Source;
	std::string Errors;
	UProbeObject::OnDestroy = [&](UProbeObject* Dying) {
		if (Dying != Inner) return;
		RunWatched("Duplicating an object while an object inside it is destroyed", [&] {
			FCapturedErrors Captured;
			Copy = StaticDuplicateObject(Source, Package, "Copy");
			Errors = Captured.End();
		});
	};
	Inner->ConditionalBeginDestroy();
	UProbeObject::OnDestroy = nullptr;

	EXPECT_EQ(Copy, nullptr);
	EXPECT_NE(
		Errors.find("Cannot duplicate /Engine/DuplicatedWhileInnerGoes.Source: Inner inside it is being destroyed"), std::string::npos)
		<< Errors;
	EXPECT_TRUE(DuplicateObject(Source, Package, "Copy")) << "once it is gone";
	Package->ConditionalBeginDestroy();
}

// A thread that destroys an object while another builds an object inside it
// goes on at once: the constructor goes on with its object (and makes what it
// holds), NewObject then gives null, and the building thread releases them
// all: a constructor never goes on with freed memory. In a process of its
// own: a release while the constructor runs crashes it.
TEST(RegistryThreads, AConstructionReleasesTheOuterAnotherThreadDestroys)
{
	ExpectInAProcessOfItsOwn("a construction inside an object another thread destroys", [] {
		FProbeHooks Hooks;
		FProbeDestructions Destructions;
		UPackage* Package = CreatePackage("/Engine/DestroyedWhileMade");
		UProbeObject* Outer = NewProbe(Package, "Outer");
		UProbeObject* Made = nullptr;
		UProbeObject* Part = nullptr;
		bool bAliveMeanwhile = false;
		UProbeObject::OnConstruct = [&](UProbeObject* Object) {
			if (Object->GetOuter() != Outer) return;
			Made = Object;
			DestroyOnAnotherThread(Outer, "Destroying an object while another thread builds inside it");
			bAliveMeanwhile = Outer->IsAlive();
			Part = Object->CreateDefaultSubobject<UProbeObject>("Part");
		};
		UProbeObject* Inner = NewProbe(Outer, "Inner");
		UProbeObject::OnConstruct = nullptr;

		EXPECT_EQ(Inner, nullptr) << "destroyed before it was whole";
		EXPECT_TRUE(bAliveMeanwhile);
		EXPECT_TRUE(Part) << "made inside its destroyed object, for the constructor to go on with";
		for (const UObject* Object : {static_cast<UObject*>(Outer), static_cast<UObject*>(Made), static_cast<UObject*>(Part)})
		{
			EXPECT_EQ(Destructions.Count(Object), 1);
			EXPECT_EQ(Destructions.Thread(Object), std::this_thread::get_id()) << "released by the constructor's thread";
		}
		EXPECT_EQ(CountInside(Package), 0);
		Package->ConditionalBeginDestroy();
	});
}

// An object made inside one that is still being built is left out of iteration
// until its outer is whole, as lookups by path leave it out.
TEST(RegistryThreads, IterationLeavesOutObjectsInsideOnesBeingBuilt)
{
	FProbeHooks Hooks;
	UPackage* Package = CreatePackage("/Engine/IteratedWhileMade");
	UObject* Part = nullptr;
	TArray<UObject*> ListedMeanwhile;
	UObject* FoundMeanwhile = nullptr;
	UProbeObject::OnConstruct = [&](UProbeObject* Made) {
		if (Made->GetOuter() != Package) return;
		Part = Made->CreateDefaultSubobject<UProbeObject>("Part");
		RunWatched("Visiting and looking up while another thread builds an object", [&] {
			ForEachObjectOfClass(UProbeObject::StaticClass(), [&](UObject* Object) { ListedMeanwhile.Add(Object); });
			FoundMeanwhile = StaticFindObject(nullptr, nullptr, "/Engine/IteratedWhileMade.Made:Part");
		});
	};
	UProbeObject* Made = NewProbe(Package, "Made");
	UProbeObject::OnConstruct = nullptr;

	ASSERT_TRUE(Part);
	EXPECT_FALSE(FoundMeanwhile);
	EXPECT_FALSE(ListedMeanwhile.Contains(Part));
	TArray<UObject*> Listed;
	ForEachObjectOfClass(UProbeObject::StaticClass(), [&](UObject* Object) { Listed.Add(Object); });
	EXPECT_TRUE(Listed.Contains(Made) && Listed.Contains(Part));
	Package->ConditionalBeginDestroy();
}

// An object that one thread destroys while another destroys its outer goes
// once: the outer's destruction leaves it to the thread that began it, and the
// record its outer leaves behind serves the next object as if new, even before
// the inner is gone.
TEST(RegistryThreads, AnObjectAndItsOuterDestroyedAtOnceGoOnce)
{
	FProbeHooks Hooks;
	UPackage* Package = CreatePackage("/Engine/DestroyedTogether");
	UProbeObject* Outer = NewProbe(Package, "Outer");
	UProbeObject* Inner = NewProbe(Outer, "Inner");
	int32 InnerDestroyed = 0;
	UProbeObject *Next = nullptr, *First = nullptr, *Second = nullptr;
	UProbeObject::OnDestroy = [&](UProbeObject* Dying) {
		if (Dying != Inner || InnerDestroyed++ > 0) return;
		// The inner's destructor runs: another thread destroys its outer meanwhile,
		// and objects are made in the outer's place.
		RunWatched("Destroying an outer while its inner's destructor runs", [Outer] { Outer->ConditionalBeginDestroy(); });
		Next = NewProbe(Package, "Outer");
		First = NewProbe(Next, "First");
		Second = NewProbe(Next, "Second");
	};
	Inner->ConditionalBeginDestroy();
	UProbeObject::OnDestroy = nullptr;

	EXPECT_EQ(InnerDestroyed, 1);
	TArray<UObject*> InPackage, InNext;
	ForEachObjectWithOuter(Package, [&InPackage](UObject* Object) { InPackage.Add(Object); });
	ForEachObjectWithOuter(Next, [&InNext](UObject* Object) { InNext.Add(Object); });
	EXPECT_EQ(InPackage, (TArray<UObject*>{Next}));
	EXPECT_EQ(InNext, (TArray<UObject*>{First, Second}));
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, "/Engine/DestroyedTogether.Outer:Second"), Second);
	Package->ConditionalBeginDestroy();
}

namespace
{
	// How many lookups of 64 objects that stay, on three threads, missed one
	// while another made and destroyed 100,000 objects of new names.
	int32 LookupsMissedWhileThePathTableIsRebuilt()
	{
		UPackage* Package = CreatePackage("/Engine/StayingWhileRebuilt");
		TArray<UObject*> Staying;
		TArray<FString> Paths;
		for (int32 Index = 0; Index < 64; ++Index)
		{
			Staying.Add(NewProbe(Package, FName(FString::Printf("Staying%d", Index))));
			Paths.Add(Staying.Last()->GetPathName());
		}
		std::atomic<bool> bDone = false;
		std::atomic<int32> Missed = 0;
		FWatchedThreads Readers("threads looking objects up");
		for (int32 Thread = 0; Thread < 3; ++Thread)
		{
			Readers.Start([&] {
				while (!bDone.load())
				{
					for (int32 Index = 0; Index < Staying.Num(); ++Index)
					{
						if (StaticFindObject(nullptr, nullptr, Paths[Index].View()) != Staying[Index]) ++Missed;
					}
				}
			});
		}
		UPackage* Churned = CreatePackage("/Engine/ChurnedWhileRebuilt");
		for (int32 Index = 0; Index < 100000; ++Index) NewProbe(Churned, FName(FString::Printf("Churned%d", Index)))->ConditionalBeginDestroy();
		bDone = true;
		Readers.Join();
		Churned->ConditionalBeginDestroy();
		Package->ConditionalBeginDestroy();
		return Missed.load();
	}
}

// Objects that stay are found every time while another thread makes and
// destroys objects of new names fast enough that the path table is rebuilt
// under the lookups many times over. In a process of its own: the table of
// a process that has made many objects is large, and a lookup then seldom
// meets the instant in which its part of the table is rebuilt.
TEST(RegistryThreadsDeathTest, UnchangedObjectsAreFoundWhileThePathTableIsRebuilt)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			WatchChildProcess("lookups while the path table is rebuilt");
			const int32 Missed = LookupsMissedWhileThePathTableIsRebuilt();
			std::fprintf(stderr, "%d lookups missed an object that stayed\n", Missed);
			std::exit(Missed == 0 ? 0 : 1);
		},
		testing::ExitedWithCode(0), "");
}

// Lookups, with a class and without, of names that two other threads make and
// destroy over and over: each answers null or the object it found, and never
// reads an object that is being freed under it (which the sanitizers catch).
TEST(RegistryThreads, LookupsRacingDestructionReadNothingFreed)
{
	UPackage* Package = CreatePackage("/Engine/LookedUpWhileDestroyed");
	constexpr int32 NumNames = 8;
	TArray<FName> Names;
	TArray<FString> Paths;
	for (int32 Index = 0; Index < NumNames; ++Index)
	{
		Names.Add(FName(FString::Printf("Raced%d", Index)));
		Paths.Add(FString::Printf("/Engine/LookedUpWhileDestroyed.Raced%d", Index));
	}
	UClass* ProbeClass = UProbeObject::StaticClass();
	std::atomic<bool> bDone = false;
	std::atomic<int32> Wrong = 0;
	FWatchedThreads Readers("threads looking objects up");
	for (int32 Thread = 0; Thread < 4; ++Thread)
	{
		Readers.Start([&] {
			while (!bDone.load())
			{
				for (int32 Index = 0; Index < NumNames; ++Index)
				{
					const std::string_view Path = Paths[Index].View();
					StaticFindObject(ProbeClass, nullptr, Path);
					StaticFindObjectFast(ProbeClass, Package, Names[Index]);
					FindObject<UProbeObject>(Package, Names[Index].View());
					StaticFindObject(nullptr, nullptr, Path);
					StaticFindObjectFast(nullptr, Package, Names[Index]);
					// Of another class: never found, whatever the record holds meanwhile.
					if (StaticFindObject(UPackage::StaticClass(), nullptr, Path)) ++Wrong;
					if (StaticFindObjectFast(UPackage::StaticClass(), Package, Names[Index])) ++Wrong;
				}
			}
		});
	}
	FWatchedThreads Makers("threads making and destroying objects");
	for (int32 Thread = 0; Thread < 2; ++Thread)
	{
		Makers.Start([&, Thread] {
			for (int32 Round = 0; Round < 5000; ++Round)
			{
				for (int32 Index = Thread; Index < NumNames; Index += 2) NewProbe(Package, Names[Index])->ConditionalBeginDestroy();
			}
		});
	}
	Makers.Join();
	bDone = true;
	Readers.Join();
	EXPECT_EQ(Wrong.load(), 0);
	Package->ConditionalBeginDestroy();
}

// A short name that two packages' objects share, made and destroyed on other
// threads: the lookup answers null or one of them, and names the ambiguous ones
// without reading an object freed after it found it.
TEST(RegistryThreads, ShortNameLookupsRacingDestructionReadNothingFreed)
{
	UPackage* Packages[] = {CreatePackage("/Engine/ShortNamedFirst"), CreatePackage("/Engine/ShortNamedSecond")};
	UClass* ProbeClass = UProbeObject::StaticClass();
	std::atomic<bool> bDone = false;
	FCapturedErrors Captured; // the ambiguous lookups' errors
	FWatchedThreads Readers("threads looking objects up");
	for (int32 Thread = 0; Thread < 2; ++Thread)
	{
		// What it answers may be gone as soon as it returns: only the lookup's own reads are checked.
		Readers.Start([&] {
			while (!bDone.load()) StaticFindFirstObject(ProbeClass, "Twin");
		});
	}
	FWatchedThreads Makers("threads making and destroying objects");
	for (UPackage* Package : Packages)
	{
		Makers.Start([&, Package] {
			for (int32 Round = 0; Round < 2000; ++Round) NewProbe(Package, "Twin")->ConditionalBeginDestroy();
		});
	}
	Makers.Join();
	bDone = true;
	Readers.Join();
	Captured.End();
	for (UPackage* Package : Packages) Package->ConditionalBeginDestroy();
}

// Two threads visit one object, and each destroys an object inside it while
// both are inside the visit: neither waits for the other's visit, and the last
// visit to end releases both.
TEST(RegistryThreads, TwoVisitsOfAnObjectEachDestroyAnObjectInsideIt)
{
	FProbeHooks Hooks;
	FProbeDestructions Destructions;
	UPackage* Package = CreatePackage("/Engine/TwoVisitsDestroyInside");
	UProbeObject* Visited = NewProbe(Package, "Visited");
	UProbeObject* Inners[] = {NewProbe(Visited, "X"), NewProbe(Visited, "Y")};
	FMeetingPoint BothInside("both inside", 2), BothDestroyed("both destroyed", 2);
	FWatchedThreads Threads("Two visits of an object that each destroy an object inside it");
	for (UProbeObject* Inner : Inners)
	{
		Threads.Start([&, Inner] {
			ForEachObjectWithOuter(Package, [&](UObject*) {
				BothInside.Arrive();
				Inner->ConditionalBeginDestroy();
				BothDestroyed.Arrive();
			});
		});
	}
	Threads.Join();

	for (UProbeObject* Inner : Inners) EXPECT_EQ(Destructions.Count(Inner), 1);
	EXPECT_EQ(Destructions.Thread(Inners[0]), Destructions.Thread(Inners[1])) << "both by the visit that ended last";
	EXPECT_EQ(CountInside(Visited), 0);
	Package->ConditionalBeginDestroy();
}

// Each of two threads visits an object and destroys the one the other visits:
// each object is released by the visit that holds it, as it ends.
TEST(RegistryThreads, TwoVisitsDestroyEachOthersObject)
{
	FProbeHooks Hooks;
	FProbeDestructions Destructions;
	UPackage* Packages[] = {CreatePackage("/Engine/VisitedFirst"), CreatePackage("/Engine/VisitedSecond")};
	UProbeObject* Visited[] = {NewProbe(Packages[0], "Visited"), NewProbe(Packages[1], "Visited")};
	std::thread::id Visitors[2];
	FMeetingPoint BothInside("both inside", 2), BothDestroyed("both destroyed", 2);
	FWatchedThreads Threads("Two visits that destroy each other's object");
	for (int32 Thread = 0; Thread < 2; ++Thread)
	{
		Threads.Start([&, Thread] {
			Visitors[Thread] = std::this_thread::get_id();
			ForEachObjectWithOuter(Packages[Thread], [&](UObject*) {
				BothInside.Arrive();
				Visited[1 - Thread]->ConditionalBeginDestroy();
				BothDestroyed.Arrive();
			});
		});
	}
	Threads.Join();

	for (int32 Thread = 0; Thread < 2; ++Thread)
	{
		EXPECT_EQ(Destructions.Count(Visited[Thread]), 1);
		EXPECT_EQ(Destructions.Thread(Visited[Thread]), Visitors[Thread]) << "released by its visit";
		EXPECT_EQ(CountInside(Packages[Thread]), 0);
		Packages[Thread]->ConditionalBeginDestroy();
	}
}

// Two constructors, on two threads, each destroy the outer of the other: each
// goes on with its object, and each thread releases its object and its outer
// once its constructor is done. In a process of its own: a release while a
// constructor runs crashes it.
TEST(RegistryThreads, TwoConstructorsDestroyEachOthersOuter)
{
	ExpectInAProcessOfItsOwn("two constructors that destroy each other's outer", [] {
		FProbeHooks Hooks;
		FProbeDestructions Destructions;
		UPackage* Package = CreatePackage("/Engine/ConstructorsDestroyOuters");
		UProbeObject* Outers[] = {NewProbe(Package, "First"), NewProbe(Package, "Second")};
		UProbeObject* Returned[] = {Outers[0], Outers[1]};
		std::thread::id Builders[2];
		FMeetingPoint BothBuilding("both building", 2), BothDestroyed("both destroyed", 2);
		UProbeObject::OnConstruct = [&](UProbeObject* Made) {
			BothBuilding.Arrive();
			(Made->GetOuter() == Outers[0] ? Outers[1] : Outers[0])->ConditionalBeginDestroy();
			BothDestroyed.Arrive();
		};
		FWatchedThreads Threads("Two constructors that destroy each other's outer");
		for (int32 Thread = 0; Thread < 2; ++Thread)
		{
			Threads.Start([&, Thread] {
				Builders[Thread] = std::this_thread::get_id();
				Returned[Thread] = NewProbe(Outers[Thread], "Inner");
			});
		}
		Threads.Join();
		UProbeObject::OnConstruct = nullptr;

		for (int32 Thread = 0; Thread < 2; ++Thread)
		{
			EXPECT_EQ(Returned[Thread], nullptr) << "destroyed before it was whole";
			EXPECT_EQ(Destructions.Count(Outers[Thread]), 1);
			EXPECT_EQ(Destructions.Thread(Outers[Thread]), Builders[Thread]) << "released by the constructor inside it";
		}
		EXPECT_EQ(CountInside(Package), 0);
		Package->ConditionalBeginDestroy();
	});
}

// A visit destroys the outer that another thread builds in, and that
// constructor destroys the visited object: the visit releases what it visits,
// the constructor's thread what it builds in. In a process of its own: a
// release while the constructor runs crashes it.
TEST(RegistryThreads, AVisitAndAConstructorDestroyEachOthersObject)
{
	ExpectInAProcessOfItsOwn("a visit and a constructor that destroy each other's object", [] {
		FProbeHooks Hooks;
		FProbeDestructions Destructions;
		UPackage* Package = CreatePackage("/Engine/VisitAndConstructor");
		UProbeObject* Visited = NewProbe(NewProbe(Package, "Visits"), "Visited");
		UProbeObject* Outer = NewProbe(Package, "Outer");
		UProbeObject* Returned = Outer;
		std::thread::id Visitor, Builder;
		FMeetingPoint BothInside("both inside", 2), BothDestroyed("both destroyed", 2);
		UProbeObject::OnConstruct = [&](UProbeObject*) {
			BothInside.Arrive();
			Visited->ConditionalBeginDestroy();
			BothDestroyed.Arrive();
		};
		FWatchedThreads Threads("A visit and a constructor that destroy each other's object");
		Threads.Start([&] {
			Visitor = std::this_thread::get_id();
			ForEachObjectWithOuter(Visited->GetOuter(), [&](UObject*) {
				BothInside.Arrive();
				Outer->ConditionalBeginDestroy();
				BothDestroyed.Arrive();
			});
		});
		Threads.Start([&] {
			Builder = std::this_thread::get_id();
			Returned = NewProbe(Outer, "Built");
		});
		Threads.Join();
		UProbeObject::OnConstruct = nullptr;

		EXPECT_EQ(Returned, nullptr);
		EXPECT_EQ(Destructions.Count(Visited), 1);
		EXPECT_EQ(Destructions.Thread(Visited), Visitor);
		EXPECT_EQ(Destructions.Count(Outer), 1);
		EXPECT_EQ(Destructions.Thread(Outer), Builder);
		Package->ConditionalBeginDestroy();
	});
}

// A visit holds the object it hands out, by outer as by class: another
// thread's destruction of it, or of its outer, hides it at once without
// waiting, and the visit releases it as it returns.
TEST(RegistryThreads, VisitsReleaseWhatAnotherThreadDestroys)
{
	FProbeHooks Hooks;
	UPackage* Package = CreatePackage("/Engine/VisitedWhileDestroyed");
	for (const bool bByClass : {false, true})
	{
		for (const bool bItsOuter : {false, true})
		{
			const std::string Case = std::string(bByClass ? "by class" : "by outer") + (bItsOuter ? ", its outer destroyed" : "");
			FProbeDestructions Destructions;
			UProbeObject* Outer = NewProbe(Package, "Outer");
			UProbeObject* Inner = NewProbe(Outer, "Inner");
			int32 Visits = 0;
			bool bFoundMeanwhile = true;
			bool bAliveMeanwhile = false;
			const auto Visit = [&](UObject* Object) {
				if (Object != Inner) return;
				++Visits;
				DestroyOnAnotherThread(bItsOuter ? Outer : Inner, "Destroying an object that a visit holds");
				bFoundMeanwhile = StaticFindObject(nullptr, nullptr, "/Engine/VisitedWhileDestroyed.Outer:Inner") != nullptr;
				bAliveMeanwhile = Inner->IsAlive() && Outer->IsAlive();
			};
			if (bByClass) ForEachObjectOfClass(UProbeObject::StaticClass(), Visit);
			else ForEachObjectWithOuter(Outer, Visit);

			EXPECT_EQ(Visits, 1) << Case;
			EXPECT_FALSE(bFoundMeanwhile) << Case;
			EXPECT_TRUE(bAliveMeanwhile) << Case;
			EXPECT_EQ(Destructions.Count(Inner), 1) << Case;
			EXPECT_EQ(Destructions.Thread(Inner), std::this_thread::get_id()) << Case << ": released by the visit";
			EXPECT_EQ(Destructions.Count(Outer), bItsOuter ? 1 : 0) << Case;
			if (!bItsOuter) Outer->ConditionalBeginDestroy();
		}
	}
	Package->ConditionalBeginDestroy();
}

// A visit that throws lets go of what it visits, by outer as by class: another
// thread that then destroys it releases it at once.
TEST(RegistryThreads, AVisitThatThrowsLetsGoOfItsObject)
{
	FProbeHooks Hooks;
	UPackage* Package = CreatePackage("/Engine/VisitThrows");
	for (const bool bByClass : {false, true})
	{
		FProbeDestructions Destructions;
		UProbeObject* Visited = NewProbe(Package, "Visited");
		const auto Visit = [Visited](UObject* Object) {
			if (Object == Visited) throw std::runtime_error("out of the visit");
		};
		if (bByClass) EXPECT_THROW(ForEachObjectOfClass(UProbeObject::StaticClass(), Visit), std::runtime_error);
		else EXPECT_THROW(ForEachObjectWithOuter(Package, Visit), std::runtime_error);
		const std::thread::id Destroying = DestroyOnAnotherThread(Visited, "Destroying an object that a visit threw out of");

		EXPECT_EQ(Destructions.Count(Visited), 1) << (bByClass ? "by class" : "by outer");
		EXPECT_EQ(Destructions.Thread(Visited), Destroying);
	}
	Package->ConditionalBeginDestroy();
}

// A constructor that throws leaves nothing behind: its object is taken out of
// the registry with what it made inside it, its name is free again, and its
// outer can be destroyed from another thread at once.
TEST(RegistryThreads, AConstructorThatThrowsLeavesNothingBehind)
{
	FProbeHooks Hooks;
	FProbeDestructions Destructions;
	UPackage* Package = CreatePackage("/Engine/ConstructorThrows");
	UProbeObject* Outer = NewProbe(Package, "Outer");
	UProbeObject* Part = nullptr;
	UProbeObject::OnConstruct = [&](UProbeObject* Made) {
		if (Made->GetOuter() != Outer) return;
		Part = Made->CreateDefaultSubobject<UProbeObject>("Part");
		throw std::runtime_error("out of the constructor");
	};
	EXPECT_THROW(NewProbe(Outer, "Thrown"), std::runtime_error);
	UProbeObject::OnConstruct = nullptr;

	EXPECT_FALSE(StaticFindObject(nullptr, nullptr, "/Engine/ConstructorThrows.Outer:Thrown"));
	EXPECT_FALSE(StaticFindObject(nullptr, nullptr, "/Engine/ConstructorThrows.Outer:Thrown.Part"));
	EXPECT_EQ(CountInside(Outer), 0);
	ASSERT_TRUE(Part);
	EXPECT_EQ(Destructions.Count(Part), 1) << "what it made goes with it";
	EXPECT_TRUE(NewProbe(Outer, "Thrown")) << "its name is free again";
	DestroyOnAnotherThread(Outer, "Destroying the outer of an object whose constructor threw");
	EXPECT_EQ(Destructions.Count(Outer), 1);
	Package->ConditionalBeginDestroy();
}

// A duplication that throws (a constructor of a part that it copies) leaves
// nothing behind: no copy (its name is free again), its source let go of, and
// the next duplication on the thread a copy of its own.
TEST(RegistryThreads, ADuplicationThatThrowsLeavesNothingBehind)
{
	FProbeHooks Hooks;
	FProbeDestructions Destructions;
	LoadFixtureModule();
	UClass* PartClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixturePart");
	UPackage* Package = CreatePackage("/Engine/DuplicationThrows");
	UFixturePart* Source = static_cast<UFixturePart*>(StaticConstructObject_Internal(PartClass, Package, "Source"));
	Source->Child = static_cast<UFixturePart*>(StaticConstructObject_Internal(PartClass, Source, "Child"));
	Source->Child->Depth = 3;
	UProbeObject* Probe = NewProbe(Source, "Probe");
	Source->Link = Probe;
	UProbeObject::OnConstruct = [](UProbeObject*) { throw std::runtime_error("out of the copy"); };
	EXPECT_THROW(DuplicateObject(Source, Package, "Copy"), std::runtime_error);
	UProbeObject::OnConstruct = nullptr;

	EXPECT_FALSE(StaticFindObject(nullptr, nullptr, "/Engine/DuplicationThrows.Copy"));
	EXPECT_EQ(CountInside(Package), 1);
	UFixturePart* Again = DuplicateObject(Source, Package, "Copy");
	ASSERT_TRUE(Again && Again->Child && Again->Link) << "its name is free again";
	EXPECT_EQ(Again->Child->Depth, 3);
	EXPECT_EQ(Again->Link->GetOuter(), Again);
	DestroyOnAnotherThread(Source, "Destroying the source of a duplication that threw");
	EXPECT_EQ(Destructions.Count(Probe), 1) << "released with the source";
	Package->ConditionalBeginDestroy();
}

// Threads that make, visit (by outer, nested and by class), duplicate and
// destroy objects at random all finish; afterwards every object found by its
// path is alive, no destroyed object is found, and every object made is
// released once its package is destroyed.
TEST(RegistryThreads, RandomWorkOnManyThreadsFinishes)
{
	FProbeHooks Hooks;
	FRandomWork Work;
	std::atomic<int32> Constructed = 0, Destructed = 0;
	std::mutex DestroyedMutex;
	TArray<FString> DestroyedPaths;
	UProbeObject::OnConstruct = [&](UProbeObject* Object) {
		++Constructed;
		Work.Constructed(Object);
	};
	UProbeObject::OnDestroy = [&](UProbeObject* Object) {
		++Destructed;
		const FString Path = Object->GetPathName();
		std::lock_guard Guard(DestroyedMutex);
		DestroyedPaths.Add(Path);
	};
	const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
	{
		FWatchedThreads Threads("Threads that make, visit, duplicate and destroy objects at random");
		for (int32 Thread = 0; Thread < 4; ++Thread) Threads.Start([&Work, Deadline] { Work.Run(Deadline); });
	}
	UProbeObject::OnConstruct = nullptr;

	TArray<UObject*> Found;
	for (UPackage* Package : Work.Packages) ForEachObjectWithOuter(Package, [&Found](UObject* Object) { Found.Add(Object); });
	for (int32 Index = 0; Index < Found.Num(); ++Index)
		ForEachObjectWithOuter(Found[Index], [&Found](UObject* Object) { Found.Add(Object); });
	for (UObject* Object : Found)
	{
		EXPECT_TRUE(static_cast<UProbeObject*>(Object)->IsAlive());
		EXPECT_EQ(StaticFindObject(nullptr, nullptr, Object->GetPathName().View()), Object);
	}
	for (const FString& Path : DestroyedPaths) EXPECT_FALSE(StaticFindObject(nullptr, nullptr, Path.View())) << *Path;
	EXPECT_GT(DestroyedPaths.Num(), 0);
	for (UPackage* Package : Work.Packages) Package->ConditionalBeginDestroy();
	EXPECT_EQ(Destructed.load(), Constructed.load()) << "every object made is released";
}

// A package whose objects take the records freed in another, while another
// thread visits it and a third makes and destroys objects in the other: a
// record taken over belongs to its new package's partition whole, so that
// making and destroying its object and the visit work under one lock (which
// ThreadSanitizer checks), and every object is found while it lives.
TEST(RegistryThreads, RecordsFreedInOnePackageServeAnotherWhileItIsVisited)
{
	const FTestPackages Packages{"/Engine/RecordsGiven", "/Engine/RecordsTaken"};
	UPackage* Given = CreatePackage("/Engine/RecordsGiven");
	TArray<UObject*> Freed;
	for (int32 Index = 0; Index < 4096; ++Index) Freed.Add(NewProbe(Given));
	for (UObject* Each : Freed) Each->ConditionalBeginDestroy();
	UPackage* Taken = CreatePackage("/Engine/RecordsTaken");

	std::atomic<bool> bDone = false;
	// Both at work before the first record is taken.
	FMeetingPoint Started("the visit's and the other package's first rounds", 3);
	FWatchedThreads Threads("Visiting a package whose objects take records freed in another");
	Threads.Start([&] {
		for (int32 Round = 0; !bDone.load(); ++Round)
		{
			ForEachObjectWithOuter(Taken, [](UObject*) {});
			if (Round == 0) Started.Arrive();
		}
	});
	Threads.Start([&] {
		for (int32 Round = 0; !bDone.load(); ++Round)
		{
			NewProbe(Given)->ConditionalBeginDestroy();
			if (Round == 0) Started.Arrive();
		}
	});
	Started.Arrive();
	// Taken half at a time: several takes.
	TArray<UObject*> Made;
	for (int32 Index = 0; Index < 4000; ++Index) Made.Add(NewProbe(Taken, FName(FString::Printf("Taken%d", Index))));
	int32 Unfound = 0;
	for (UObject* Each : Made)
	{
		if (StaticFindObjectFast(nullptr, Taken, Each->GetFName()) != Each) ++Unfound;
		Each->ConditionalBeginDestroy();
	}
	bDone = true;
	Threads.Join();

	EXPECT_EQ(Unfound, 0);
	EXPECT_EQ(CountInside(Taken), 0);
}

// Records freed in one package serve the objects made afterwards in another
// (a program that unloads one package and loads the next): the registry takes
// them over rather than make new records, which it never frees. In a process
// of its own, whose only free records are the ones freed here.
TEST(RegistryThreadsDeathTest, RecordsFreedInOnePackageServeTheObjectsOfTheNext)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			WatchChildProcess("objects made where records were freed");
			UPackage* Unloaded = CreatePackage("/Engine/RecordsUnloaded");
			TArray<UObject*> Made;
			for (int32 Index = 0; Index < 4096; ++Index) Made.Add(NewProbe(Unloaded));
			int32 Highest = 0;
			for (UObject* Each : Made) Highest = std::max(Highest, Each->GetUniqueID());
			for (UObject* Each : Made) Each->ConditionalBeginDestroy();

			UPackage* Loaded = CreatePackage("/Engine/RecordsLoaded");
			int32 NumNewRecords = 0;
			for (int32 Index = 0; Index < 4000; ++Index) NumNewRecords += NewProbe(Loaded)->GetUniqueID() > Highest;
			// The last few free records of a partition stay with it.
			std::fprintf(stderr, "%d records made while 4096 freed ones were free\n", NumNewRecords);
			std::exit(NumNewRecords <= 64 ? 0 : 1);
		},
		testing::ExitedWithCode(0), "");
}

// The registry sets records aside for a partition some at a time and builds
// each as it hands it out: a visit of every object must pass over those not
// built yet, whose memory holds whatever it held before. In a process of its
// own, whose heap hands out for the next records memory filled with garbage
// (reused, rather than mapped afresh as zeros).
TEST(RegistryThreadsDeathTest, AVisitOfEveryObjectReadsNoRecordNotBuiltYet)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			WatchChildProcess("visits beside records not built yet");
			mallopt(M_MMAP_THRESHOLD, 32 << 20);
			mallopt(M_TRIM_THRESHOLD, 1 << 30);
			constexpr size_t GarbageBytes = size_t(24) << 20;
			uint64* Garbage = static_cast<uint64*>(std::malloc(GarbageBytes));
			std::mt19937_64 Random(77);
			for (size_t Word = 0; Word < GarbageBytes / sizeof(uint64); ++Word) Garbage[Word] = Random();
			std::free(Garbage);

			UPackage* Package = CreatePackage("/Engine/RecordsNotBuilt");
			int32 Visited = 0;
			for (int32 Index = 1; Index <= 40000; ++Index)
			{
				NewProbe(Package);
				if (Index % 1000 != 0) continue;
				Visited = 0;
				ForEachObjectOfClass(UProbeObject::StaticClass(), [&Visited](UObject*) { ++Visited; });
				if (Visited < Index) break;
			}
			std::fprintf(stderr, "%d probes visited\n", Visited);
			std::exit(Visited >= 40000 ? 0 : 1);
		},
		testing::ExitedWithCode(0), "");
}

namespace
{
	// Whether the thread Tid of this process is blocked in the futex call, as
	// the kernel says (its current system call and state): asleep there, not
	// on its way to it.
	bool IsAsleepInFutex(pid_t Tid)
	{
		const std::string Task = "/proc/self/task/" + std::to_string(Tid);
		std::ifstream Call(Task + "/syscall");
		long Number = -1;
		Call >> Number;
		std::ifstream Stat(Task + "/stat");
		std::string Line;
		std::getline(Stat, Line);
		const size_t State = Line.rfind(')');
		return Number == SYS_futex && State != std::string::npos && State + 2 < Line.size() && Line[State + 2] == 'S';
	}

	// Whether a writer and a reader (a visit by class, which lists under the
	// partitions' locks) that fall asleep on a partition's lock while another
	// thread holds the whole registry are woken by its release: that thread is
	// held as it takes the registry until both sleep in the kernel, so that the
	// release comes after the sleep in every run.
	bool SleepersOnAPartitionWakeAtItsRelease()
	{
		UPackage* Waited = CreatePackage("/Engine/WaitedWhileLocked");
		UObject* Inside = NewProbe(Waited, "Inside");
		UPackage* Destroyed = CreatePackage("/Engine/DestroyedWhileWaited");
		std::mutex Mutex;
		std::condition_variable Changed;
		std::vector<pid_t> Asleep;
		bool bArmed = true;
		const std::thread::id Holder = std::this_thread::get_id();
		FWatchedThreads Waiters("a writer and a reader asleep on a partition's lock");
		bool bAllAsleep = false;
		const FTestPointScope Points([&](ETestPoint Point) {
			if (Point == ETestPoint::RegistryLockSleeps)
			{
				std::lock_guard Guard(Mutex);
				if (std::find(Asleep.begin(), Asleep.end(), gettid()) == Asleep.end()) Asleep.push_back(gettid());
				Changed.notify_all();
				return;
			}
			if (Point != ETestPoint::WholeRegistryLocked || std::this_thread::get_id() != Holder || !std::exchange(bArmed, false)) return;
			Waiters.Start([&] { NewProbe(Waited, "MadeWhileLocked"); });
			Waiters.Start([&] { ForEachObjectOfClass(UProbeObject::StaticClass(), [](UObject*) {}); });
			std::unique_lock Guard(Mutex);
			const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(FWatchedThreads::WatchdogSeconds);
			while (!bAllAsleep && std::chrono::steady_clock::now() < Deadline)
			{
				Changed.wait_for(Guard, std::chrono::milliseconds(1));
				bAllAsleep = Asleep.size() == 2 && IsAsleepInFutex(Asleep[0]) && IsAsleepInFutex(Asleep[1]);
			}
		});
		// Destroying a package holds the whole registry.
		Destroyed->ConditionalBeginDestroy();
		Waiters.Join();
		const bool bMade = StaticFindObjectFast(nullptr, Waited, "MadeWhileLocked") != nullptr && Inside;
		Waited->ConditionalBeginDestroy();
		if (!bAllAsleep) std::fprintf(stderr, "the waiters did not both fall asleep\n");
		return bAllAsleep && bMade;
	}
}

// A release wakes the threads that sleep on the lock. In a process of its
// own: a release that woke no one would leave them asleep for good, and the
// watchdog then ends the process.
TEST(RegistryThreadsDeathTest, SleepersOnALockWakeAtItsRelease)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			WatchChildProcess("threads asleep on a partition's lock");
			std::exit(SleepersOnAPartitionWakeAtItsRelease() ? 0 : 1);
		},
		testing::ExitedWithCode(0), "");
}

// A writer stopped while it waits for a partition's lock that it does not hold
// keeps readers of that partition out only for a while: the writer is held as
// it is about to sleep on the lock (another thread holds the whole registry,
// then lets it go, the writer still counted as waiting), and a visit by class,
// which lists under the partitions' locks, must end meanwhile.
TEST(RegistryThreads, AWriterStoppedWhileItWaitsKeepsNoReaderOut)
{
	FTestPackages Packages({"/Engine/ReadBesideAStoppedWriter", "/Engine/DestroyedBeforeTheStoppedWriter"});
	UPackage* Read = CreatePackage("/Engine/ReadBesideAStoppedWriter");
	NewProbe(Read, "Inside");
	UPackage* Destroyed = CreatePackage("/Engine/DestroyedBeforeTheStoppedWriter");
	NewProbe(Destroyed, "Held");
	std::mutex Mutex;
	std::condition_variable Changed;
	bool bArmed = true, bWriterStopped = false, bReadDone = false, bReadWhileStopped = false;
	std::thread::id Writer;
	const std::thread::id Holder = std::this_thread::get_id();
	FWatchedThreads Threads("a writer stopped while it waits, and a reader beside it");
	const auto WaitFor = [&](std::unique_lock<std::mutex>& Guard, bool& bWhat) {
		Changed.wait_for(Guard, std::chrono::seconds(5), [&] { return bWhat; });
	};
	{
		const FTestPointScope Points([&](ETestPoint Point) {
			std::unique_lock Guard(Mutex);
			if (Point == ETestPoint::RegistryLockSleeps && std::this_thread::get_id() == Writer && !bWriterStopped)
			{
				// Stopped here until the reader is done.
				bWriterStopped = true;
				Changed.notify_all();
				WaitFor(Guard, bReadDone);
				bReadWhileStopped = bReadDone;
				return;
			}
			if (Point != ETestPoint::WholeRegistryLocked || std::this_thread::get_id() != Holder || !std::exchange(bArmed, false)) return;
			Threads.Start([&] {
				{
					std::lock_guard WriterGuard(Mutex);
					Writer = std::this_thread::get_id();
				}
				NewProbe(Read, "MadeByTheStoppedWriter");
			});
			WaitFor(Guard, bWriterStopped);
		});
		// Destroying a package holds the whole registry; held by this visit, it
		// is released only as the visit ends, which takes the lock again.
		ForEachObjectWithOuter(Destroyed, [&](UObject*) {
			Destroyed->ConditionalBeginDestroy();
			Threads.Start([&] {
				ForEachObjectOfClass(UProbeObject::StaticClass(), [](UObject*) {});
				std::lock_guard Guard(Mutex);
				bReadDone = true;
				Changed.notify_all();
			});
			Threads.Join();
		});
	}
	EXPECT_TRUE(bWriterStopped) << "the writer did not wait for the lock";
	EXPECT_TRUE(bReadWhileStopped) << "a visit waited for a writer that was stopped before it took the lock";
}
