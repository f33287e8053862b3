#include "FixtureModule.h"
#include "FixtureValues.h"
#include "ProbeObject.h"
#include "UObject/Package.h"
#include "UObject/WeakObjectPtr.h"
#include <atomic>
#include <chrono>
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

	// Destroys an object on a thread of its own while the test's thread is in
	// the middle of something that the destruction must wait for.
	class FDestroyer
	{
	public:
		FDestroyer() = default;
		FDestroyer(const FDestroyer&) = delete;
		~FDestroyer() { Join(); }

		void Start(UObject* Object)
		{
			Thread = std::thread([this, Object] {
				Object->ConditionalBeginDestroy();
				bDone = true;
			});
		}
		// Whether the destruction ends within a fifth of a second; one that waits does not.
		bool EndsSoon() const
		{
			const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
			while (!bDone && std::chrono::steady_clock::now() < Deadline) std::this_thread::yield();
			return bDone;
		}
		void Join()
		{
			if (Thread.joinable()) Thread.join();
		}

	private:
		std::thread Thread;
		std::atomic<bool> bDone = false;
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
	std::vector<std::thread> Threads;
	for (int32 Thread = 0; Thread < ChurnThreads; ++Thread)
	{
		Threads.emplace_back([&, Thread] { ChurnObjects(Class, Shared, Thread, 300, Failures); });
	}
	for (std::thread& Thread : Threads) Thread.join();

	EXPECT_EQ(Failures.load(), 0);
	int32 After = 0;
	ForEachObjectWithOuter(Shared, [&After](UObject*) { ++After; });
	EXPECT_EQ(After, Before);
	Shared->ConditionalBeginDestroy();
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
	std::vector<std::thread> Readers;
	for (int32 Thread = 0; Thread < 4; ++Thread)
	{
		Readers.emplace_back([&] {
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
	std::atomic<int32> Failures = 0;
	ChurnObjects(Class, Shared, 0, 2000, Failures);
	bChurnDone = true;
	for (std::thread& Reader : Readers) Reader.join();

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
		std::atomic<int32> Waiting = ChurnThreads;
		UPackage* Got[ChurnThreads] = {};
		std::vector<std::thread> Threads;
		for (int32 Thread = 0; Thread < ChurnThreads; ++Thread)
		{
			Threads.emplace_back([&, Thread] {
				// All start together.
				for (--Waiting; Waiting.load() > 0;) std::this_thread::yield();
				Got[Thread] = CreatePackage(Path.View());
			});
		}
		for (std::thread& Thread : Threads) Thread.join();
		for (UPackage* Package : Got) EXPECT_EQ(Package, Got[0]) << *Path;
		Got[0]->ConditionalBeginDestroy();
	}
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
	std::vector<std::thread> Finders;
	for (int32 Thread = 0; Thread < 3; ++Thread)
	{
		Finders.emplace_back([&, Thread] {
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
	for (std::thread& Finder : Finders) Finder.join();
	EXPECT_EQ(HalfMade.load(), 0);
	Package->ConditionalBeginDestroy();
}

// Threads that make an object under one name at once: one gets it, the others
// are refused, and the process goes on.
TEST(RegistryThreads, ThreadsRacingForOneNameMakeOneObject)
{
	UPackage* Package = CreatePackage("/Engine/RacedNames");
	testing::internal::CaptureStderr();
	for (int32 Round = 0; Round < 50; ++Round)
	{
		const FName Name(FString::Printf("Raced%d", Round));
		std::atomic<int32> Waiting = ChurnThreads;
		UObject* Got[ChurnThreads] = {};
		std::vector<std::thread> Threads;
		for (int32 Thread = 0; Thread < ChurnThreads; ++Thread)
		{
			Threads.emplace_back([&, Thread] {
				for (--Waiting; Waiting.load() > 0;) std::this_thread::yield();
				Got[Thread] = NewProbe(Package, Name);
			});
		}
		for (std::thread& Thread : Threads) Thread.join();
		int32 Made = 0;
		for (UObject* Object : Got) Made += Object != nullptr;
		EXPECT_EQ(Made, 1) << *Name.ToString();
	}
	testing::internal::GetCapturedStderr();
	Package->ConditionalBeginDestroy();
}

// A thread that destroys an object another thread is duplicating waits until
// the copy is made: the copy never reads a freed object.
TEST(RegistryThreads, DuplicationKeepsItsSourceUntilTheCopyIsMade)
{
	FProbeHooks Hooks;
	UPackage* Package = CreatePackage("/Engine/DuplicatedWhileDestroyed");
	UProbeObject* Source = NewProbe(Package, "Source");
	FDestroyer Destroyer;
	bool bDestroyedDuringCopy = true;
	UProbeObject::OnConstruct = [&](UProbeObject*) {
		// The copy is being made: another thread destroys its source now.
		Destroyer.Start(Source);
		while (StaticFindObject(nullptr, nullptr, "/Engine/DuplicatedWhileDestroyed.Source")) std::this_thread::yield();
		// Its destruction has begun; it must not end while the copy is made.
		bDestroyedDuringCopy = Destroyer.EndsSoon();
	};
	UObject* Copy = StaticDuplicateObject(Source, Package, "Copy");
	UProbeObject::OnConstruct = nullptr;
	Destroyer.Join();

	EXPECT_FALSE(bDestroyedDuringCopy);
	EXPECT_TRUE(Copy);
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, "/Engine/DuplicatedWhileDestroyed.Copy"), Copy);
	Package->ConditionalBeginDestroy();
}

// A thread that destroys an object inside the source of another thread's
// duplication waits until the copy is made: the copy reads what is inside its source.
TEST(RegistryThreads, DuplicationKeepsWhatIsInsideItsSourceUntilTheCopyIsMade)
{
	FProbeHooks Hooks;
	LoadFixtureModule();
	UClass* PartClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixturePart");
	UPackage* Package = CreatePackage("/Engine/InnerDestroyedWhileDuplicated");
	UFixturePart* Source = static_cast<UFixturePart*>(StaticConstructObject_Internal(PartClass, Package, "Source"));
	// The copy takes the child's values after it has made the probe's copy, whose constructor lets the destroyer go.
	Source->Child = static_cast<UFixturePart*>(StaticConstructObject_Internal(PartClass, Source, "Child"));
	Source->Child->Depth = 3;
	Source->Link = NewProbe(Source, "Probe");
	FDestroyer Destroyer;
	bool bDestroyedDuringCopy = true;
	UProbeObject::OnConstruct = [&](UProbeObject*) {
		Destroyer.Start(Source->Child);
		bDestroyedDuringCopy = Destroyer.EndsSoon();
	};
	UFixturePart* Copy = DuplicateObject(Source, Package, "Copy");
	UProbeObject::OnConstruct = nullptr;
	Destroyer.Join();

	EXPECT_FALSE(bDestroyedDuringCopy);
	ASSERT_TRUE(Copy && Copy->Child && Copy->Link);
	EXPECT_EQ(Copy->Child->GetOuter(), Copy);
	EXPECT_EQ(Copy->Child->Depth, 3);
	EXPECT_FALSE(StaticFindObject(nullptr, nullptr, "/Engine/InnerDestroyedWhileDuplicated.Source.Child"));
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
		std::thread([&] {
			testing::internal::CaptureStderr();
			Copy = StaticDuplicateObject(Source, Package, "Copy");
			Errors = testing::internal::GetCapturedStderr();
		}).join();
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
// waits until that object is whole, then destroys it too, with what its
// constructor made meanwhile: a constructor never goes on with freed memory.
TEST(RegistryThreads, DestroyingAnOuterWaitsForConstructionsInsideIt)
{
	FProbeHooks Hooks;
	UPackage* Package = CreatePackage("/Engine/DestroyedWhileMade");
	UProbeObject* Outer = NewProbe(Package, "Outer");
	FDestroyer Destroyer;
	bool bDestroyedDuringConstruction = true;
	FWeakObjectPtr Part;
	UProbeObject::OnConstruct = [&](UProbeObject* Made) {
		if (Made->GetOuter() != Outer) return;
		Destroyer.Start(Outer);
		bDestroyedDuringConstruction = Destroyer.EndsSoon();
		// The constructor goes on with its object.
		Part = Made->CreateDefaultSubobject<UProbeObject>("Part");
	};
	UProbeObject* Inner = NewProbe(Outer, "Inner");
	UProbeObject::OnConstruct = nullptr;
	Destroyer.Join();

	EXPECT_FALSE(bDestroyedDuringConstruction);
	EXPECT_TRUE(Inner);
	EXPECT_FALSE(Part.Get()) << "what the constructor made goes with the outer";
	int32 Left = 0;
	ForEachObjectWithOuter(Package, [&Left](UObject*) { ++Left; });
	EXPECT_EQ(Left, 0);
	Package->ConditionalBeginDestroy();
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
		std::thread([&] {
			ForEachObjectOfClass(UProbeObject::StaticClass(), [&](UObject* Object) { ListedMeanwhile.Add(Object); });
			FoundMeanwhile = StaticFindObject(nullptr, nullptr, "/Engine/IteratedWhileMade.Made:Part");
		}).join();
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
		std::thread([Outer] { Outer->ConditionalBeginDestroy(); }).join();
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

// Objects that stay are found every time while another thread makes and
// destroys objects of new names fast enough that the path table is rebuilt
// under the lookups many times over.
TEST(RegistryThreads, UnchangedObjectsAreFoundWhileThePathTableIsRebuilt)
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
	std::vector<std::thread> Readers;
	for (int32 Thread = 0; Thread < 3; ++Thread)
	{
		Readers.emplace_back([&] {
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
	for (std::thread& Reader : Readers) Reader.join();
	EXPECT_EQ(Missed.load(), 0);
	Churned->ConditionalBeginDestroy();
	Package->ConditionalBeginDestroy();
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
	std::vector<std::thread> Readers;
	for (int32 Thread = 0; Thread < 4; ++Thread)
	{
		Readers.emplace_back([&] {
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
	std::vector<std::thread> Makers;
	for (int32 Thread = 0; Thread < 2; ++Thread)
	{
		Makers.emplace_back([&, Thread] {
			for (int32 Round = 0; Round < 5000; ++Round)
			{
				for (int32 Index = Thread; Index < NumNames; Index += 2) NewProbe(Package, Names[Index])->ConditionalBeginDestroy();
			}
		});
	}
	for (std::thread& Maker : Makers) Maker.join();
	bDone = true;
	for (std::thread& Reader : Readers) Reader.join();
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
	testing::internal::CaptureStderr(); // the ambiguous lookups' errors
	std::vector<std::thread> Readers;
	for (int32 Thread = 0; Thread < 2; ++Thread)
	{
		// What it answers may be gone as soon as it returns: only the lookup's own reads are checked.
		Readers.emplace_back([&] {
			while (!bDone.load()) StaticFindFirstObject(ProbeClass, "Twin");
		});
	}
	std::vector<std::thread> Makers;
	for (UPackage* Package : Packages)
	{
		Makers.emplace_back([&, Package] {
			for (int32 Round = 0; Round < 2000; ++Round) NewProbe(Package, "Twin")->ConditionalBeginDestroy();
		});
	}
	for (std::thread& Maker : Makers) Maker.join();
	bDone = true;
	for (std::thread& Reader : Readers) Reader.join();
	testing::internal::GetCapturedStderr();
	for (UPackage* Package : Packages) Package->ConditionalBeginDestroy();
}
