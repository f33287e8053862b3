#include "FixtureModule.h"
#include "UObject/Package.h"
#include "UObject/WeakObjectPtr.h"
#include <atomic>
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
	ForEachObjectWithOuter(Package, [&Known](UObject* Object) { Known.push_back(FKnown{Object->GetPathName(), Object, FWeakObjectPtr(Object)}); });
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
