#include "FixtureModule.h"
#include "UObject/Package.h"
#include <functional>
#include <pthread.h>

namespace
{
	// Runs Work on a thread with a stack of StackBytes, so that work whose stack
	// grows with its input fails at a small size.
	void RunOnSmallStack(size_t StackBytes, const std::function<void()>& Work)
	{
		pthread_attr_t Attributes;
		pthread_attr_init(&Attributes);
		pthread_attr_setstacksize(&Attributes, StackBytes);
		pthread_t Thread;
		auto Start = [](void* Argument) -> void* {
			(*static_cast<const std::function<void()>*>(Argument))();
			return nullptr;
		};
		ASSERT_EQ(pthread_create(&Thread, &Attributes, Start, const_cast<std::function<void()>*>(&Work)), 0);
		pthread_join(Thread, nullptr);
		pthread_attr_destroy(&Attributes);
	}

	int32 CountInside(const UObject* Outer)
	{
		int32 Count = 0;
		ForEachObjectWithOuter(Outer, [&Count](UObject*) { ++Count; });
		return Count;
	}
}

// An object deep inside a chain of outers has a path, is found by it and goes
// with its outermost object, on a stack far smaller than the chain would need
// if any of these recursed.
TEST(ObjectLifetime, DeepOuterChainsNeedNoDeepStack)
{
	LoadFixtureModule();
	UClass* Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	UPackage* Package = CreatePackage("/Engine/DeepChain");
	constexpr int32 Depth = 5000;

	FString Path;
	UObject* Found = nullptr;
	UObject* Innermost = nullptr;
	int32 LeftInside = -1;
	RunOnSmallStack(128 * 1024, [&] {
		UObject* Outermost = StaticConstructObject_Internal(Class, Package, FName("D"));
		Innermost = Outermost;
		for (int32 Level = 1; Level < Depth; ++Level) Innermost = StaticConstructObject_Internal(Class, Innermost, FName("D"));
		Path = Innermost->GetPathName();
		Found = StaticFindObject(nullptr, nullptr, Path.View());
		Outermost->ConditionalBeginDestroy();
		LeftInside = CountInside(Package);
	});

	EXPECT_EQ(Path.Len(), int32(std::string_view("/Engine/DeepChain").size()) + 2 * Depth);
	EXPECT_TRUE(Path.StartsWith("/Engine/DeepChain.D:D.D.D", ESearchCase::CaseSensitive)) << *Path.Left(40);
	EXPECT_EQ(Found, Innermost);
	EXPECT_EQ(LeftInside, 0);
	Package->ConditionalBeginDestroy();
}

// Objects made without a name and destroyed again, a few alive at a time, give
// their generated names back: churning many leaves the name table as it was
// but for the few names in use at once.
TEST(ObjectLifetime, GeneratedNamesOfDestroyedObjectsAreUsedAgain)
{
	LoadFixtureModule();
	UClass* Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	UPackage* Package = CreatePackage("/Engine/NameChurn");
	constexpr int32 Alive = 10;

	const uint32 NamesBefore = FName::GetNumEntries();
	UObject* Ring[Alive] = {};
	for (int32 Index = 0; Index < 50000; ++Index)
	{
		UObject*& Slot = Ring[Index % Alive];
		if (Slot) Slot->ConditionalBeginDestroy();
		// Some inside the package, some in the transient package.
		Slot = StaticConstructObject_Internal(Class, Index % 3 ? Package : nullptr, NAME_None);
		ASSERT_TRUE(Slot);
	}
	EXPECT_LE(FName::GetNumEntries() - NamesBefore, uint32(2 * Alive));
	for (UObject* Object : Ring) Object->ConditionalBeginDestroy();

	// A freed generated name that an object was given by hand meanwhile is not given out again there.
	UObject* First = StaticConstructObject_Internal(Class, Package, NAME_None);
	const FName FreedName = First->GetFName();
	First->ConditionalBeginDestroy();
	UObject* ByHand = StaticConstructObject_Internal(Class, Package, FreedName);
	UObject* Generated = StaticConstructObject_Internal(Class, Package, NAME_None);
	EXPECT_NE(Generated->GetFName(), FreedName);
	EXPECT_EQ(StaticFindObjectFast(nullptr, Package, FreedName), ByHand);
	EXPECT_EQ(StaticFindObjectFast(nullptr, Package, Generated->GetFName()), Generated);
	Package->ConditionalBeginDestroy();
}
