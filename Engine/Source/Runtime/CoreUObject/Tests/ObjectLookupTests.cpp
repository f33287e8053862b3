#include "FixtureModule.h"
#include "RegistryTestSupport.h"
#include "UObject/Package.h"
#include <atomic>
#include <vector>

namespace
{
	struct FExpectedLookup
	{
		FString Path;
		UObject* Object;
	};

	// Every object of the script packages, by its path.
	std::vector<FExpectedLookup> ScriptObjectsByPath()
	{
		std::vector<FExpectedLookup> Lookups;
		ForEachObjectOfClass(UObject::StaticClass(), [&Lookups](UObject* Object) {
			if (Object->GetPackage()->GetName().StartsWith("/Script/", ESearchCase::CaseSensitive))
			{
				Lookups.push_back(FExpectedLookup{Object->GetPathName(), Object});
			}
		});
		return Lookups;
	}
}

TEST(ObjectLookup, FindsByPathWithoutRegardToCase)
{
	LoadFixtureModule();
	UObject* Row = FindChecked<UScriptStruct>("/Script/CoreUObjectFixtures.FixtureRow");
	const struct
	{
		const char* Path;
		UObject* Expected;
	} Cases[] = {
		{"/script/coreuobjectfixtures.fixturerow", Row},
		{"/SCRIPT/COREUOBJECTFIXTURES.FIXTUREROW", Row},
		{"/Script/CoreUObjectFixtures", FindPackage("/Script/CoreUObjectFixtures")},
		{"/Script/CoreUObjectFixtures.FixtureRo", nullptr},
		{"/Script/CoreUObjectFixtures.FixtureRowX", nullptr},
		{"/Script/CoreUObjectFixtures.", nullptr},
		{"/Script/CoreUObjectFixtures.FixtureRow.", nullptr},
		{"/Script/CoreUObjectFixtures..FixtureRow", nullptr},
		{"/", nullptr},
		{"", nullptr},
	};
	for (const auto& Case : Cases) EXPECT_EQ(FindObject<UObject>(nullptr, Case.Path), Case.Expected) << Case.Path;
}

// A path inside an outer names what lies below it; a path of more names than
// lookups split at once is found name by name.
TEST(ObjectLookup, FindsInsideAnOuterAndAlongDeepPaths)
{
	LoadFixtureModule();
	UClass* Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	UPackage* Scratch = CreatePackage("/Engine/DeepLookupScratch");
	TArray<UObject*> Chain;
	for (int32 Depth = 0; Depth < 12; ++Depth)
	{
		UObject* Outer = Chain.IsEmpty() ? static_cast<UObject*>(Scratch) : Chain.Last();
		// Names around eight bytes long, where lookups step from word to word.
		Chain.Add(StaticConstructObject_Internal(Class, Outer, FName(FString::Printf("Level%03d", Depth))));
	}
	const FString Path = Chain.Last()->GetPathName();
	EXPECT_EQ(FindObject<UObject>(nullptr, Path.View()), Chain.Last());
	EXPECT_EQ(FindObject<UObject>(nullptr, FString(Path + "x").View()), nullptr);
	EXPECT_EQ(FindObject<UObject>(Chain[2], "LEVEL003.Level004:level005"), Chain[5]);
	EXPECT_EQ(FindObject<UObject>(Chain[2], "Level004"), nullptr);
	EXPECT_EQ(FindObject<UObject>(Chain[2], ""), nullptr);
	Scratch->ConditionalBeginDestroy();
}

// Lookups write nothing and run side by side: many threads find every
// registered object at once, while another makes and destroys objects, which
// grows the lookup table between their lookups.
TEST(ObjectLookup, ManyThreadsFindEveryObjectWhileAnotherMakesObjects)
{
	LoadFixtureModule();
	const std::vector<FExpectedLookup> Lookups = ScriptObjectsByPath();
	ASSERT_GT(Lookups.size(), 100u);
	UClass* MadeClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	UPackage* Scratch = CreatePackage("/Engine/LookupScratch");

	std::atomic<bool> bWriterDone = false;
	std::atomic<int32> Mismatches = 0;
	FWatchedThreads Readers("threads looking objects up");
	for (int32 Thread = 0; Thread < 6; ++Thread)
	{
		Readers.Start([&] {
			// At least one whole pass, then on until the writer is done.
			for (int32 Pass = 0; Pass < 1 || !bWriterDone.load(); ++Pass)
			{
				for (const FExpectedLookup& Lookup : Lookups)
				{
					if (StaticFindObject(nullptr, nullptr, Lookup.Path.View()) != Lookup.Object) ++Mismatches;
				}
			}
		});
	}
	TArray<UObject*> Made;
	for (int32 Index = 0; Index < 4000; ++Index)
	{
		Made.Add(StaticConstructObject_Internal(MadeClass, Scratch, FName(FString::Printf("Made%d", Index))));
		if (Index % 3 == 0) Made[Index / 3]->ConditionalBeginDestroy();
	}
	bWriterDone = true;
	Readers.Join();
	EXPECT_EQ(Mismatches.load(), 0);

	// What the writer left is findable, and what it destroyed is not.
	for (int32 Index = 0; Index < Made.Num(); ++Index)
	{
		const FString Path = FString::Printf("/Engine/LookupScratch.Made%d", Index);
		const bool bDestroyed = Index <= (Made.Num() - 1) / 3;
		EXPECT_EQ(FindObject<UObject>(nullptr, Path.View()), bDestroyed ? nullptr : Made[Index]) << *Path;
		if (!bDestroyed) Made[Index]->ConditionalBeginDestroy();
	}
	Scratch->ConditionalBeginDestroy();
}
