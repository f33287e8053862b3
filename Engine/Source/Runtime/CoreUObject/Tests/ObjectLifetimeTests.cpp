#include "FixtureModule.h"
#include "FixtureValues.h"
#include "FreshProcessRounds.h"
#include "ProbeObject.h"
#include "RegistryTestSupport.h"
#include "UObject/Package.h"
#include "UObject/ScriptClass.h"
#include "UObject/WeakObjectPtr.h"
#include <functional>
#include <pthread.h>
#include <thread>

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
}

// An object deep inside a chain of outers has a path, is found by it and goes
// with its outermost object, on a stack far smaller than the chain would need
// if any of these recursed.
TEST(ObjectLifetime, DeepOuterChainsNeedNoDeepStack)
{
	LoadFixtureModule();
	UClass* Class = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject");
	UPackage* Package = CreatePackage("/Engine/DeepChain");
	constexpr int32 Depth = 20000;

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

// An object is found, by name, by path or among its outer's objects, only once
// its constructors have run.
TEST(ObjectLifetime, ObjectsAreFoundOnlyOnceConstructed)
{
	FProbeHooks Hooks;
	UPackage* Package = CreatePackage("/Engine/HalfMade");
	struct FSeen
	{
		UObject* ByName = nullptr;
		UObject* ByPath = nullptr;
		int32 Inside = -1;
	} Seen;
	UProbeObject::OnConstruct = [&](UProbeObject*) {
		Seen.ByName = StaticFindObjectFast(nullptr, Package, "Probe");
		Seen.ByPath = StaticFindObject(nullptr, nullptr, "/Engine/HalfMade.Probe");
		Seen.Inside = CountInside(Package);
	};
	UObject* Probe = NewProbe(Package, "Probe");
	UProbeObject::OnConstruct = nullptr;

	EXPECT_EQ(Seen.ByName, nullptr);
	EXPECT_EQ(Seen.ByPath, nullptr);
	EXPECT_EQ(Seen.Inside, 0);
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, "/Engine/HalfMade.Probe"), Probe);
	EXPECT_EQ(CountInside(Package), 1);
	Package->ConditionalBeginDestroy();
}

// From the moment its destruction begins an object is gone to every other
// thread: not found, a weak reference made from it is null and never comes to
// name the object that takes its slot, and it cannot be duplicated.
TEST(ObjectLifetime, ObjectsBeingDestroyedAreGoneToOtherThreads)
{
	RunWatched("a destruction whose destructor reads on another thread", [] {
		FProbeHooks Hooks;
		UPackage* Package = CreatePackage("/Engine/HalfGone");
		UProbeObject* Probe = NewProbe(Package, "Dying");
		struct FSeen
		{
			UObject* ByPath = nullptr;
			UObject* Weak = nullptr;
			UObject* Copy = nullptr;
			int32 Inside = -1;
		} Seen;
		FWeakObjectPtr Weak;
		UProbeObject::OnDestroy = [&](UProbeObject* Dying) {
			RunWatched("Lookups, a weak reference, a visit and a duplication of an object whose destructor runs", [&] {
				Seen.ByPath = StaticFindObject(nullptr, nullptr, "/Engine/HalfGone.Dying");
				Weak = Dying;
				Seen.Weak = Weak.Get();
				Seen.Inside = CountInside(Package);
				Seen.Copy = StaticDuplicateObject(Dying, Package, "Copy");
			});
		};
		FCapturedErrors Captured;
		Probe->ConditionalBeginDestroy();
		const std::string Errors = Captured.End();
		UProbeObject::OnDestroy = nullptr;

		EXPECT_EQ(Seen.ByPath, nullptr);
		EXPECT_EQ(Seen.Weak, nullptr);
		EXPECT_EQ(Seen.Inside, 0);
		EXPECT_EQ(Seen.Copy, nullptr);
		EXPECT_NE(Errors.find("being destroyed"), std::string::npos) << Errors;
		// The freed slot goes to the next object made.
		UProbeObject* Next = NewProbe(Package, "Dying");
		EXPECT_EQ(Weak.Get(), nullptr);
		EXPECT_EQ(FWeakObjectPtr(Next).Get(), Next);
		Package->ConditionalBeginDestroy();
	});
}

// A visit may destroy what it visits: its own hold on the object never makes it
// wait, and no hold outlives the visit, so the next objects in those records go
// on another thread without waiting (a hold left behind would hang here).
TEST(ObjectLifetime, VisitsMayDestroyWhatTheyVisit)
{
	RunWatched("visits that destroy what they visit", [] {
		UPackage* Package = CreatePackage("/Engine/VisitedAndDestroyed");
		const auto MakeThree = [Package] {
			TArray<UObject*> Made;
			for (int32 Index = 0; Index < 3; ++Index) Made.Add(NewProbe(Package));
			return Made;
		};
		MakeThree();
		ForEachObjectWithOuter(Package, [](UObject* Object) { Object->ConditionalBeginDestroy(); });
		EXPECT_EQ(CountInside(Package), 0);
		MakeThree();
		ForEachObjectOfClass(UProbeObject::StaticClass(), [Package](UObject* Object) {
			if (Object->GetOuter() == Package) Object->ConditionalBeginDestroy();
		});
		EXPECT_EQ(CountInside(Package), 0);
		const TArray<UObject*> Next = MakeThree();
		RunWatched("Destroying objects on another thread", [&Next] {
			for (UObject* Object : Next) Object->ConditionalBeginDestroy();
		});
		EXPECT_EQ(CountInside(Package), 0);
		Package->ConditionalBeginDestroy();
	});
}

// A constructor may destroy its own object, or the object its object is
// inside: they are gone to lookups at once, the constructor goes on with its
// object, NewObject gives null, and both are released once it is built. In a
// process of its own: a release while the constructor runs crashes it.
TEST(ObjectLifetime, AConstructorMayDestroyWhatItBuilds)
{
	ExpectInAProcessOfItsOwn("a constructor that destroys what it builds", [] {
		RunWatched("a constructor that destroys what it builds", [] {
			FProbeHooks Hooks;
			UPackage* Package = CreatePackage("/Engine/DestroyedByItsInner");
			for (const bool bItsOuter : {true, false})
			{
				FProbeDestructions Destructions;
				UProbeObject* Outer = NewProbe(Package, "Outer");
				UProbeObject* Made = nullptr;
				bool bFoundMeanwhile = true;
				bool bAliveMeanwhile = false;
				UProbeObject::OnConstruct = [&](UProbeObject* Object) {
					Made = Object;
					(bItsOuter ? static_cast<UObject*>(Outer) : Object)->ConditionalBeginDestroy();
					bFoundMeanwhile = StaticFindObject(nullptr, nullptr, "/Engine/DestroyedByItsInner.Outer:Inner") ||
						(bItsOuter && StaticFindObject(nullptr, nullptr, "/Engine/DestroyedByItsInner.Outer"));
					bAliveMeanwhile = Object->IsAlive() && Outer->IsAlive();
				};
				FCapturedErrors Captured;
				UProbeObject* Inner = NewProbe(Outer, "Inner");
				const std::string Errors = Captured.End();
				UProbeObject::OnConstruct = nullptr;

				EXPECT_EQ(Inner, nullptr) << "destroyed before it was whole";
				EXPECT_FALSE(bFoundMeanwhile);
				EXPECT_TRUE(bAliveMeanwhile);
				EXPECT_EQ(Destructions.Count(Made), 1);
				EXPECT_EQ(Destructions.Count(Outer), bItsOuter ? 1 : 0);
				EXPECT_EQ(Errors, "");
				if (!bItsOuter) Outer->ConditionalBeginDestroy();
			}
			EXPECT_EQ(CountInside(Package), 0);
			Package->ConditionalBeginDestroy();
		});
	});
}

// A constructor that a duplication runs may destroy the source, or an object
// inside it: they are gone to lookups at once, the copy goes on reading them,
// and the duplication releases them once the copy is made.
TEST(ObjectLifetime, ADuplicationReleasesWhatItsCopyDestroys)
{
	RunWatched("a duplication whose copy destroys its source", [] {
		FProbeHooks Hooks;
		LoadFixtureModule();
		UClass* PartClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixturePart");
		UPackage* Package = CreatePackage("/Engine/DestroyedByItsCopy");
		for (const bool bSource : {true, false})
		{
			FProbeDestructions Destructions;
			UFixturePart* Source = static_cast<UFixturePart*>(StaticConstructObject_Internal(PartClass, Package, "Source"));
			// The copy takes the child's values after it has made the probe's copy, whose constructor destroys.
			Source->Child = static_cast<UFixturePart*>(StaticConstructObject_Internal(PartClass, Source, "Child"));
			Source->Child->Depth = 3;
			UProbeObject* Probe = NewProbe(Source, "Probe");
			Source->Link = Probe;
			UObject* Destroyed = bSource ? static_cast<UObject*>(Source) : Source->Child;
			const FWeakObjectPtr Weak(Destroyed);
			const FString Path = Destroyed->GetPathName();
			bool bFoundMeanwhile = true;
			UProbeObject::OnConstruct = [&](UProbeObject*) {
				Destroyed->ConditionalBeginDestroy();
				bFoundMeanwhile = StaticFindObject(nullptr, nullptr, Path.View()) != nullptr;
			};
			UFixturePart* Copy = DuplicateObject(Source, Package, "Copy");
			UProbeObject::OnConstruct = nullptr;

			EXPECT_FALSE(bFoundMeanwhile);
			ASSERT_TRUE(Copy && Copy->Child && Copy->Link);
			EXPECT_EQ(Copy->Child->Depth, 3);
			EXPECT_EQ(Copy->Link->GetOuter(), Copy);
			EXPECT_EQ(Weak.Get(), nullptr);
			EXPECT_EQ(Destructions.Count(Probe), bSource ? 1 : 0) << "released with the source";
			Copy->ConditionalBeginDestroy();
			if (!bSource) Source->ConditionalBeginDestroy();
		}
		EXPECT_EQ(CountInside(Package), 0);
		Package->ConditionalBeginDestroy();
	});
}

// A duplication that a constructor starts inside another duplication's copy
// returns a whole copy, with the values of its source, however it is nested;
// its source stays held until they are copied, so destroying it as soon as the
// duplication returns, while the outer copy goes on, frees nothing it reads.
TEST(ObjectLifetime, ADuplicationInsideAnotherReturnsAWholeCopy)
{
	RunWatched("a duplication inside another", [] {
		FProbeHooks Hooks;
		LoadFixtureModule();
		UClass* PartClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixturePart");
		UClass* ValuesClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureValues");
		UPackage* Package = CreatePackage("/Engine/NestedDuplication");
		for (const bool bDestroyItsSource : {false, true})
		{
			// The outer copy makes the probe's copy, whose constructor duplicates Inner.
			UFixturePart* Source = static_cast<UFixturePart*>(StaticConstructObject_Internal(PartClass, Package, "Source"));
			Source->Link = NewProbe(Source, "Probe");
			UFixtureValues* Inner = static_cast<UFixtureValues*>(StaticConstructObject_Internal(ValuesClass, Package, "Inner"));
			Inner->Count = 1234;
			Inner->Label = "inner";
			UFixtureValues* InnerCopy = nullptr;
			int32 CountOnReturn = 0;
			FString LabelOnReturn;
			UProbeObject::OnConstruct = [&](UProbeObject*) {
				InnerCopy = DuplicateObject(Inner, Package, "InnerCopy");
				if (!InnerCopy) return;
				CountOnReturn = InnerCopy->Count;
				LabelOnReturn = InnerCopy->Label;
				if (bDestroyItsSource) Inner->ConditionalBeginDestroy();
			};
			UFixturePart* Copy = DuplicateObject(Source, Package, "Copy");
			UProbeObject::OnConstruct = nullptr;

			ASSERT_TRUE(Copy && InnerCopy) << bDestroyItsSource;
			EXPECT_EQ(CountOnReturn, 1234) << bDestroyItsSource;
			EXPECT_STREQ(*LabelOnReturn, "inner") << bDestroyItsSource;
			EXPECT_EQ(InnerCopy->Count, 1234) << bDestroyItsSource;
			EXPECT_STREQ(*InnerCopy->Label, "inner") << bDestroyItsSource;
			for (UObject* Object : {static_cast<UObject*>(Source), static_cast<UObject*>(Copy), static_cast<UObject*>(InnerCopy)})
				Object->ConditionalBeginDestroy();
			if (!bDestroyItsSource) Inner->ConditionalBeginDestroy();
		}
		EXPECT_EQ(CountInside(Package), 0);
		Package->ConditionalBeginDestroy();
	});
}

// A new object whose default subobjects take their values from the class
// default object's, made by a constructor inside a duplication's copy, has
// them when it is returned.
TEST(ObjectLifetime, ANewObjectInsideADuplicationHasItsDefaults)
{
	RunWatched("a new object inside a duplication", [] {
		FProbeHooks Hooks;
		LoadFixtureModule();
		UClass* PartClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixturePart");
		UClass* ValuesClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureValues");
		UPackage* Package = CreatePackage("/Engine/NewObjectInsideADuplication");
		// Probes of this class hold values as a default subobject, which an editor set on its default object.
		UClass* WithValues = CreateScriptClass(UProbeObject::StaticClass(), "/Engine/ProbesWithValues", "ProbeWithValues");
		ASSERT_TRUE(WithValues);
		const auto GiveValues = [&](UProbeObject* Made) {
			if (Made->GetClass() == WithValues && !Made->HasAnyFlags(RF_DefaultSubObject))
				Made->CreateDefaultSubobject("Values", ValuesClass, ValuesClass, true, false);
		};
		UProbeObject::OnConstruct = GiveValues;
		UFixtureValues* DefaultValues =
			static_cast<UFixtureValues*>(StaticFindObjectFast(nullptr, WithValues->GetDefaultObject(), "Values"));
		ASSERT_TRUE(DefaultValues);
		DefaultValues->Count = 4321;

		// The copy of the source's probe makes one in its constructor.
		UFixturePart* Source = static_cast<UFixturePart*>(StaticConstructObject_Internal(PartClass, Package, "Source"));
		Source->Link = NewProbe(Source, "Probe");
		UObject* Made = nullptr;
		int32 CountOnReturn = 0;
		UProbeObject::OnConstruct = [&](UProbeObject* Constructed) {
			GiveValues(Constructed);
			if (Constructed->GetClass() != UProbeObject::StaticClass() || Made) return;
			Made = StaticConstructObject_Internal(WithValues, Package, "Made");
			const UObject* Values = Made ? StaticFindObjectFast(nullptr, Made, "Values") : nullptr;
			CountOnReturn = Values ? static_cast<const UFixtureValues*>(Values)->Count : -1;
		};
		UObject* Copy = DuplicateObject(Source, Package, "Copy");
		UProbeObject::OnConstruct = nullptr;

		EXPECT_TRUE(Copy && Made);
		EXPECT_EQ(CountOnReturn, 4321);
		Package->ConditionalBeginDestroy();
		// Its objects are gone with their package: the class may go now.
		WithValues->GetOuter()->ConditionalBeginDestroy();
	});
}

// A class's default object lives as long as its class, and so does every
// object inside it: destroying every object of a class, as a visit by class
// hands them out, refuses the default object and its default subobject with
// errors naming them, and new objects of the class go on taking the
// subobject's values.
TEST(ObjectLifetime, AClassDefaultObjectIsNotDestroyed)
{
	RunWatched("a visit that destroys every object of a class", [] {
		FProbeHooks Hooks;
		UPackage* Package = CreatePackage("/Engine/EveryObjectOfAClass");
		// A class of its own, whose default object this test makes: with a default subobject of the same class.
		UClass* Class = CreateScriptClass(UProbeObject::StaticClass(), "/Engine/EveryObjectOfAClassTypes", "PartedProbe");
		ASSERT_TRUE(Class);
		// The part holds a probe of its own: two levels inside the default object.
		UProbeObject::OnConstruct = [Class](UProbeObject* Made) {
			if (Made->GetClass() == Class && !Made->HasAnyFlags(RF_DefaultSubObject))
				Made->CreateDefaultSubobject("Part", Class, Class, true, false);
			else if (Made->GetClass() == Class)
				Made->CreateDefaultSubobject("Deeper", UProbeObject::StaticClass(), UProbeObject::StaticClass(), true, false);
		};
		UObject* Default = Class->GetDefaultObject();
		UProbeObject* Part = static_cast<UProbeObject*>(StaticFindObjectFast(nullptr, Default, "Part"));
		ASSERT_TRUE(Part);
		StaticConstructObject_Internal(Class, Package, "First");
		TArray<UObject*> HandedOut;
		FCapturedErrors Captured;
		ForEachObjectOfClass(Class, [&](UObject* Object) {
			HandedOut.Add(Object);
			Object->ConditionalBeginDestroy();
		});
		UObject* Deeper = StaticFindObject(nullptr, nullptr, "/Engine/EveryObjectOfAClassTypes.Default__PartedProbe:Part.Deeper");
		ASSERT_TRUE(Deeper);
		Deeper->ConditionalBeginDestroy();
		const std::string Errors = Captured.End();

		EXPECT_TRUE(HandedOut.Contains(Default) && HandedOut.Contains(Part));
		for (const char* Refusal : {"Cannot destroy /Engine/EveryObjectOfAClassTypes.Default__PartedProbe: a class's default object "
									"lives as long as its class",
				 "Cannot destroy /Engine/EveryObjectOfAClassTypes.Default__PartedProbe:Part: it is inside Default__PartedProbe, a "
				 "class's default object, which lives as long as its class",
				 "Cannot destroy /Engine/EveryObjectOfAClassTypes.Default__PartedProbe:Part.Deeper: it is inside Default__PartedProbe, a "
				 "class's default object, which lives as long as its class"})
		{
			EXPECT_NE(Errors.find(Refusal), std::string::npos) << Errors;
		}
		EXPECT_EQ(Class->GetDefaultObject(false), Default);
		EXPECT_EQ(StaticFindObject(nullptr, nullptr, "/Engine/EveryObjectOfAClassTypes.Default__PartedProbe"), Default);
		EXPECT_EQ(StaticFindObject(nullptr, nullptr, "/Engine/EveryObjectOfAClassTypes.Default__PartedProbe:Part"), Part);
		EXPECT_TRUE(Part->IsAlive());
		EXPECT_EQ(CountInside(Package), 0);
		UObject* Next = StaticConstructObject_Internal(Class, Package, "Next");
		ASSERT_TRUE(Next);
		EXPECT_TRUE(StaticFindObjectFast(nullptr, Next, "Part"));
		Package->ConditionalBeginDestroy();
		Class->GetOuter()->ConditionalBeginDestroy();
	});
}

// The transient package holds what is made without an outer: destroying it is
// refused with an error naming it, and objects are made in it as before.
TEST(ObjectLifetime, TheTransientPackageIsNotDestroyed)
{
	UPackage* Transient = GetTransientPackage();
	FCapturedErrors Captured;
	Transient->ConditionalBeginDestroy();
	const std::string Errors = Captured.End();

	EXPECT_NE(Errors.find("Cannot destroy /Engine/Transient: objects made without an outer are made in the transient package"),
		std::string::npos)
		<< Errors;
	EXPECT_EQ(FindPackage("/Engine/Transient"), Transient);
	UProbeObject* Made = NewProbe(nullptr);
	ASSERT_TRUE(Made);
	EXPECT_EQ(Made->GetOuter(), Transient);
	Made->ConditionalBeginDestroy();
}

// A name that its outer already holds, or that would give two objects one
// path, is refused with an error naming it; the caller gets null and what was
// there stays.
TEST(ObjectLifetime, NamesThatWouldShareAPathAreRefused)
{
	UPackage* Package = CreatePackage("/Engine/Refusals");
	UProbeObject* A = NewProbe(Package, "A");
	UProbeObject* B = NewProbe(A, "B");
	const struct
	{
		UObject* Outer;
		std::string_view Name;
		const char* Error;
	} Cases[] = {
		{Package, "A", "already holds"},
		{Package, "a", "already holds"},
		{A, "B", "already holds"},
		{Package, "A.B", "'.'"},
		{Package, "A:B", "':'"},
		{Package, std::string_view("A\0B", 3), "NUL"},
	};
	for (const auto& Case : Cases)
	{
		FCapturedErrors Captured;
		UObject* Made = NewProbe(Case.Outer, FName(Case.Name));
		const std::string Errors = Captured.End();
		EXPECT_EQ(Made, nullptr) << Case.Name;
		EXPECT_NE(Errors.find(Case.Error), std::string::npos) << Errors;
		EXPECT_NE(Errors.find("/Engine/Refusals"), std::string::npos) << Errors;
	}
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, "/Engine/Refusals.A"), A);
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, "/Engine/Refusals.A:B"), B);
	EXPECT_EQ(CountInside(Package), 1);

	// Package paths that lookups could not resolve.
	const struct
	{
		std::string_view Path;
		std::string Error;
	} PackageCases[] = {
		{"", "a package needs a path"},
		{"/Engine/Dotted.Package", "'.'"},
		{std::string_view("/Engine/Nul\0Package", 19), "NUL"},
		{"NoSlash", "'NoSlash': a package path begins with '/'"},
		{"/Engine//Twice", "'/Engine//Twice': a package path has no empty segment"},
		{"/Engine/Trailing/", "'/Engine/Trailing/': a package path has no empty segment"},
		{"/", "'/': a package path has no empty segment"},
	};
	for (const auto& Case : PackageCases)
	{
		FCapturedErrors Captured;
		EXPECT_EQ(CreatePackage(Case.Path), nullptr) << Case.Path;
		const std::string Errors = Captured.End();
		EXPECT_NE(Errors.find("Cannot create"), std::string::npos) << Errors;
		EXPECT_NE(Errors.find(Case.Error), std::string::npos) << Errors;
		EXPECT_EQ(FindPackage(Case.Path), nullptr) << Case.Path;
	}
	Package->ConditionalBeginDestroy();
}

// Destroying the objects of one outer one by one costs each object the same,
// however many siblings it has.
TEST(ObjectLifetime, ManySiblingsAreDestroyedOneByOne)
{
	UPackage* Package = CreatePackage("/Engine/ManySiblings");
	constexpr int32 Count = 80000;
	TArray<UProbeObject*> Made;
	Made.Reserve(Count);
	for (int32 Index = 0; Index < Count; ++Index) Made.Add(NewProbe(Package));
	// From the first made, as a level unloads its actors.
	for (UProbeObject* Object : Made) Object->ConditionalBeginDestroy();
	EXPECT_EQ(CountInside(Package), 0);
	Package->ConditionalBeginDestroy();
}

// What registration made lives as long as the process: a loop that destroys
// every top-level package, then every object, destroys only what is the
// caller's. Each module's script package, its types and every class's default
// object are refused with an error naming them, stay found by path, and the
// default objects keep their values (reading one that was freed is a
// use-after-free under the sanitizer).
TEST(ObjectLifetime, WhatRegistrationMadeIsNotDestroyed)
{
	LoadFixtureModule();
	UClass* ValuesClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureValues");
	UPackage* Mine = CreatePackage("/Engine/DestroyedWithEverything");
	NewProbe(Mine, "Probe");
	// In a child process, so that the other tests keep their objects.
	EXPECT_EXIT(
		{
			WatchChildProcess("destroying every object");
			FCapturedErrors Captured;
			ForEachObjectWithOuter(nullptr, [](UObject* Package) { Package->ConditionalBeginDestroy(); });
			ForEachObjectOfClass(UObject::StaticClass(), [](UObject* Object) { Object->ConditionalBeginDestroy(); });
			const std::string Errors = Captured.End();
			std::string Wrong;
			const auto Expect = [&](bool bTrue, const std::string& What) {
				if (!bTrue) Wrong += What + "\n";
			};
			Expect(!FindPackage("/Engine/DestroyedWithEverything"), "the caller's package is destroyed");
			for (const char* Path :
				{"/Script/CoreUObjectFixtures", "/Script/CoreUObjectFixtures.FixtureValues", "/Script/CoreUObjectFixtures.FixtureRow",
					"/Script/CoreUObjectFixtures.EFixtureColor", "/Script/CoreUObjectFixtures.FixtureCalls.ByValue",
					"/Script/CoreUObjectFixtures.FixtureScoreDelegate__DelegateSignature",
					"/Script/CoreUObjectFixtures.Default__FixtureValues", "/Script/CoreUObject.Object"})
			{
				Expect(FindObject<UObject>(nullptr, Path), std::string("found: ") + Path);
			}
			for (const char* Refusal :
				{"Cannot destroy /Script/CoreUObjectFixtures: a module's script package lives as long as the process",
					"Cannot destroy /Script/CoreUObjectFixtures.FixtureValues: a registered Class lives as long as the process",
					"Cannot destroy /Script/CoreUObjectFixtures.FixtureRow: a registered ScriptStruct lives as long as the process",
					"Cannot destroy /Script/CoreUObjectFixtures.FixtureCalls:ByValue: a registered Function lives as long as the process",
					"Cannot destroy /Script/CoreUObjectFixtures.Default__FixtureValues: a class's default object lives as long as its "
					"class"})
			{
				Expect(Errors.find(Refusal) != std::string::npos, std::string("refused: ") + Refusal);
			}
			const UFixtureValues* Default = static_cast<const UFixtureValues*>(ValuesClass->GetDefaultObject(false));
			Expect(Default && Default->Label == "start" && Default->Count == 7, "the default object keeps its values");
			std::fprintf(stderr, "%s", Wrong.c_str());
			std::exit(Wrong.empty() ? 0 : 1);
		},
		testing::ExitedWithCode(0), "^$");
	Mine->ConditionalBeginDestroy();
}

// The refusals key on what registration made, not on flags that callers
// change: a default object and a module's script package whose flags a caller
// cleared are still refused, and a caller's package or object flagged as
// registration's is the caller's to destroy, without an error.
TEST(ObjectLifetime, RefusalsKeyOnWhatRegistrationMadeNotOnFlags)
{
	LoadFixtureModule();
	EXPECT_EXIT(
		{
			WatchChildProcess("destroying objects whose flags were changed");
			UFixtureValues* Default = static_cast<UFixtureValues*>(
				FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureValues")->GetDefaultObject(false));
			UPackage* Script = FindPackage("/Script/CoreUObjectFixtures");
			Default->ClearFlags(RF_ClassDefaultObject);
			Script->ClearFlags(RF_MarkAsRootSet);
			UPackage* Mine = CreatePackage("/Engine/FlaggedAsScript");
			Mine->SetFlags(RF_MarkAsRootSet);
			UObject* MyObject = NewProbe(CreatePackage("/Engine/HoldsAFlaggedObject"), "Flagged");
			MyObject->SetFlags(RF_MarkAsRootSet);
			FCapturedErrors Captured;
			for (UObject* Object : {static_cast<UObject*>(Default), static_cast<UObject*>(Script), static_cast<UObject*>(Mine), MyObject})
				Object->ConditionalBeginDestroy();
			const std::string Errors = Captured.End();
			const std::string Expected = "LogUObject: Error: Cannot destroy /Script/CoreUObjectFixtures.Default__FixtureValues: a "
										 "class's default object lives as long as its class\n"
										 "LogUObject: Error: Cannot destroy /Script/CoreUObjectFixtures: a module's script package "
										 "lives as long as the process\n";
			std::string Wrong = Errors == Expected ? "" : "errors:\n" + Errors;
			if (FindPackage("/Engine/FlaggedAsScript")) Wrong += "the caller's package is not destroyed\n";
			if (FindObject<UObject>(nullptr, "/Engine/HoldsAFlaggedObject.Flagged")) Wrong += "the caller's object is not destroyed\n";
			if (!FindObject<UClass>(nullptr, "/Script/CoreUObjectFixtures.FixtureValues")) Wrong += "the class is gone\n";
			if (Default->Label != "start" || Default->Count != 7) Wrong += "the default object lost its values\n";
			std::fprintf(stderr, "%s", Wrong.c_str());
			std::exit(Wrong.empty() ? 0 : 1);
		},
		testing::ExitedWithCode(0), "^$");
}

// An object built only for its virtual table is whole once built: found, and
// released when it is destroyed.
TEST(ObjectLifetime, AnObjectBuiltForItsVirtualTableIsWhole)
{
	FProbeHooks Hooks;
	FProbeDestructions Destructions;
	FVTableHelper Helper;
	UObject* Made = ConstructWithVTableHelper<UProbeObject>(Helper);
	ASSERT_TRUE(Made);
	EXPECT_EQ(Made->GetOuter(), GetTransientPackage());
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, Made->GetPathName().View()), Made);
	Made->ConditionalBeginDestroy();
	EXPECT_EQ(Destructions.Count(Made), 1);
}
