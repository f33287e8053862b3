// A class made at run time (a script class) lives, its memory and what names
// it, while a class derived from it lives, or any object of it or of a class
// derived from it exists, is held by a visit or is being made: an editor that
// recompiles a class (destroys its objects, then the class), or unloads a
// parent asset while a child asset is loaded, while a search, a tick list or
// a save pass visits objects of a native base class frees nothing that the
// visit or the child still reads. Threads meet at fixed points so that each
// case runs in the order that shows its fault, each in a process of its own:
// a read of a freed class kills it.

#include "FreshProcessRounds.h"
#include "UObject/ScriptClass.h"
#include <sched.h>

namespace
{
	constexpr int32 ClassRounds = 20;

	// Runs Round Rounds times in a process of its own; passes when every round gives no fault.
	void InAProcessOfItsOwn(const char* What, const std::function<std::string(int32 Round)>& Round, int32 Rounds = ClassRounds)
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		EXPECT_EXIT(
			{
				WatchChildProcess(What);
				std::string Fault;
				for (int32 Index = 0; Index < Rounds && Fault.empty(); ++Index) Fault = Round(Index);
				if (bSanitizerReported) Fault += "; a sanitizer reported an error";
				std::fprintf(stderr, "%s\n", Fault.c_str());
				std::exit(Fault.empty() ? 0 : 1);
			},
			testing::ExitedWithCode(0), "");
	}

	std::string PackageOfRound(const char* Name, int32 Round)
	{
		return "/Game/ClassLifetime/" + std::string(Name) + std::to_string(Round);
	}

	// Runs Make, which makes an object of Class (its default object when
	// bDefaultObject), on one thread while another destroys Class in the
	// middle of that object's constructor, which goes on once the destruction
	// is over. What was logged meanwhile.
	std::string DestroyWhileMade(UClass* Class, bool bDefaultObject, const std::function<void()>& Make)
	{
		FMeetingPoint Making("the object's constructor", 2);
		FMeetingPoint Destroyed("the class's destruction", 2);
		UProbeObject::OnConstruct = [&](UProbeObject* Made) {
			if (Made->GetClass() != Class || Made->HasAnyFlags(RF_ClassDefaultObject) != bDefaultObject) return;
			Making.Arrive();
			Destroyed.Arrive();
		};
		FCapturedErrors Captured;
		FWatchedThreads Threads("an object made while its class is destroyed");
		Threads.Start(Make);
		Threads.Start([&] {
			Making.Arrive();
			Class->ConditionalBeginDestroy();
			Destroyed.Arrive();
		});
		Threads.Join();
		return Captured.End();
	}
}

// A visit of a native class's objects holds an object of a script class while
// another thread destroys the script class's objects, then the class: the
// class is destroyed, yet its memory lives until the visit lets go, so the
// visit reads it (the object's class, its super) and the registry's own
// listing of objects by class reads it; an object of it made inside the
// visit is refused.
TEST(ClassLifetime, AClassLivesWhileAVisitHoldsAnObjectOfIt)
{
	InAProcessOfItsOwn("a class destroyed while a visit holds an object of it", [](int32 Round) {
		FProbeHooks Hooks;
		const std::string Path = PackageOfRound("Visited", Round);
		UClass* Class = CreateScriptClass(UProbeObject::StaticClass(), Path, "BP_Visited_C");
		if (!Class || !Class->GetDefaultObject(true)) return std::string("the class was not made");
		std::vector<UObject*> Objects;
		for (int32 Index = 0; Index < 4; ++Index) Objects.push_back(NewObject<UObject>(Class->GetOuter(), Class));
		FMeetingPoint Held("a visit holding an object of the class", 2);
		FMeetingPoint Destroyed("the class destroyed", 2);
		std::string Fault;
		UObject* MadeInside = nullptr;
		FCapturedErrors Captured;
		FWatchedThreads Threads("a visit and the destruction of the class it reads");
		Threads.Start([&] {
			bool bHolding = false;
			ForEachObjectOfClass(UProbeObject::StaticClass(), [&](UObject* Each) {
				if (bHolding || Each->GetClass() != Class || Each->HasAnyFlags(RF_ClassDefaultObject)) return;
				bHolding = true;
				Held.Arrive();
				Destroyed.Arrive();
				UClass* ItsClass = Each->GetClass();
				if (ItsClass->GetSuperClass() != UProbeObject::StaticClass()) Fault += "the object's class was freed; ";
				MadeInside = NewObject<UObject>(nullptr, ItsClass);
				// The registry lists objects by class while the destroyed one waits.
				ForEachObjectOfClass(UProbeObject::StaticClass(), [](UObject*) {});
			});
		});
		Threads.Start([&] {
			Held.Arrive();
			for (UObject* Object : Objects) Object->ConditionalBeginDestroy();
			Class->ConditionalBeginDestroy();
			Destroyed.Arrive();
		});
		Threads.Join();
		const std::string Errors = Captured.End();
		if (MadeInside) Fault += "an object of the destroyed class was made; ";
		if (Errors.find("its class is being destroyed") == std::string::npos) Fault += "the object made inside was not refused: " + Errors;
		if (FindObject<UClass>(nullptr, Path + ".BP_Visited_C")) Fault += "the class was not destroyed; ";
		ForEachObjectOfClass(UProbeObject::StaticClass(), [&](UObject* Each) {
			if (Each->GetClass() == Class) Fault += "an object of the class outlived it; ";
		});
		return Fault;
	});
}

// A default object asked for inside a visit that holds its script class, made
// while another thread destroys that class, goes with the class: it is never
// published, never found by path once the class is gone.
TEST(ClassLifetime, ADefaultObjectMadeWhileItsClassIsDestroyedGoesWithIt)
{
	InAProcessOfItsOwn("a default object made while its class is destroyed", [](int32 Round) {
		FProbeHooks Hooks;
		const std::string Path = PackageOfRound("Remade", Round);
		UClass* Class = CreateScriptClass(UProbeObject::StaticClass(), Path, "BP_Remade_C");
		if (!Class) return std::string("the class was not made");
		UObject* Default = nullptr;
		DestroyWhileMade(Class, true, [&] {
			ForEachObjectWithOuter(Class->GetOuter(), [&](UObject* Each) {
				if (Each == Class) Default = Class->GetDefaultObject(true);
			});
		});
		std::string Fault;
		if (Default) Fault += "the default object was given out; ";
		if (StaticFindObject(nullptr, nullptr, Path + ".Default__BP_Remade_C")) Fault += "the default object outlived its class; ";
		if (FindObject<UClass>(nullptr, Path + ".BP_Remade_C")) Fault += "the class was not destroyed; ";
		return Fault;
	});
}

// While an object of a script class is being made, destroying the class is
// refused, naming the object: no object outlives its class, and its making
// reads the class to the end. Once the object is destroyed, the class goes.
TEST(ClassLifetime, AClassIsNotDestroyedWhileAnObjectOfItIsBeingMade)
{
	InAProcessOfItsOwn("a class destroyed while an object of it is made", [](int32 Round) {
		FProbeHooks Hooks;
		const std::string Path = PackageOfRound("Making", Round);
		UClass* Class = CreateScriptClass(UProbeObject::StaticClass(), Path, "BP_Making_C");
		if (!Class || !Class->GetDefaultObject(true)) return std::string("the class was not made");
		UObject* Made = nullptr;
		const std::string Errors = DestroyWhileMade(Class, false, [&] { Made = NewObject<UObject>(Class->GetOuter(), Class, "Made"); });
		std::string Fault;
		if (!Made || Made->GetClass() != Class || Class->GetSuperClass() != UProbeObject::StaticClass()) Fault += "the object's class was freed; ";
		if (Errors.find("an object of it lives: " + Path + ".Made") == std::string::npos) Fault += "the destruction was not refused: " + Errors;
		if (Made) Made->ConditionalBeginDestroy();
		Class->ConditionalBeginDestroy();
		if (FindObject<UClass>(nullptr, Path + ".BP_Making_C")) Fault += "the class was not destroyed once its object was; ";
		return Fault;
	});
}

namespace
{
	// What lives beside a class derived from a script class: nothing, an object of it, or its default object.
	enum class EBesideDerived
	{
		Nothing,
		Object,
		DefaultObject,
	};
}

// A script class C whose child D, derived from it, lives in another package
// (alone, with an object, or with its default object): destroying C, or C's
// package, is refused, naming D; D's super, a visit of the native base and
// a new object of D read C whole. Once D goes, C goes too.
TEST(ClassLifetime, AClassLivesWhileAClassDerivedFromItLives)
{
	InAProcessOfItsOwn("a class destroyed while a class derived from it lives", [](int32) {
		const struct
		{
			const char* Name;
			EBesideDerived Beside;
			bool bPackageDestroyed;
		} Cases[] = {
			{"DerivedAlone", EBesideDerived::Nothing, false},
			{"DerivedAlonePackage", EBesideDerived::Nothing, true},
			{"DerivedObject", EBesideDerived::Object, false},
			{"DerivedObjectPackage", EBesideDerived::Object, true},
			{"DerivedDefault", EBesideDerived::DefaultObject, false},
			{"DerivedDefaultPackage", EBesideDerived::DefaultObject, true},
		};
		std::string Fault;
		for (const auto& Case : Cases)
		{
			const std::string ParentPath = PackageOfRound(Case.Name, 0), ChildPath = PackageOfRound(Case.Name, 1);
			UClass* Parent = CreateScriptClass(UProbeObject::StaticClass(), ParentPath, "BP_Par_C");
			UClass* Child = Parent ? CreateScriptClass(Parent, ChildPath, "BP_Child_C") : nullptr;
			if (!Child) return std::string(Case.Name) + ": a class was not made";
			UObject* Beside = Case.Beside == EBesideDerived::Object ? NewObject<UObject>(Child->GetOuter(), Child, "Inst")
				: Case.Beside == EBesideDerived::DefaultObject	   ? Child->GetDefaultObject(true)
																   : nullptr;
			UObject* Destroyed = Case.bPackageDestroyed ? static_cast<UObject*>(Parent->GetOuter()) : Parent;
			FCapturedErrors Captured;
			Destroyed->ConditionalBeginDestroy();
			const std::string Errors = Captured.End();
			const std::string Named = ": a class derived from " + std::string(Case.bPackageDestroyed ? "its class BP_Par_C" : "it") +
				" lives: " + ChildPath + ".BP_Child_C";
			std::string Wrong;
			if (Errors.find("Cannot destroy " + std::string(*Destroyed->GetPathName()) + Named) == std::string::npos)
				Wrong += "the destruction was not refused, naming the derived class: " + Errors;
			if (FindObject<UClass>(nullptr, ParentPath + ".BP_Par_C") != Parent) Wrong += "the parent is gone; ";
			if (Child->GetSuperClass() != Parent || !Child->IsChildOf(UProbeObject::StaticClass())) Wrong += "the child's super was freed; ";
			bool bVisited = !Beside;
			ForEachObjectOfClass(UProbeObject::StaticClass(), [&](UObject* Each) { bVisited = bVisited || Each == Beside; });
			if (!bVisited) Wrong += "a visit of the native base left out the child's object; ";
			UObject* Made = NewObject<UObject>(nullptr, Child);
			if (!Made || !Made->IsA(Parent)) Wrong += "no object of the child was made; ";
			if (Made) Made->ConditionalBeginDestroy();
			// What held the parent goes, and the parent with it.
			if (Case.Beside == EBesideDerived::Object) Beside->ConditionalBeginDestroy();
			Child->GetOuter()->ConditionalBeginDestroy();
			FCapturedErrors Again;
			Destroyed->ConditionalBeginDestroy();
			if (const std::string Refused = Again.End(); !Refused.empty()) Wrong += "refused once the child was gone: " + Refused;
			if (FindObject<UClass>(nullptr, ParentPath + ".BP_Par_C")) Wrong += "the parent outlived its child; ";
			if (!Wrong.empty()) Fault += std::string(Case.Name) + ": " + Wrong + "\n";
		}
		return Fault;
	}, 1);
}

// A visit holds an object of a class derived from a script class while the
// object, its class and then the parent class are destroyed (each in a
// package of its own, or the two classes in one): each goes at once, yet the
// parent, with its default object, lives as long as the child, which the
// visit still reads through its object, and both are released once it ends.
TEST(ClassLifetime, AParentDestroyedWhileAVisitHoldsAnObjectOfItsChildLivesUntilTheVisitEnds)
{
	InAProcessOfItsOwn("a parent destroyed while a visit holds an object of its child", [](int32 Round) {
		std::string Fault;
		for (const bool bOnePackage : {false, true})
		{
			FProbeHooks Hooks;
			const std::string ParentPath = PackageOfRound(bOnePackage ? "HeldBoth" : "HeldParent", Round);
			const std::string ChildPath = bOnePackage ? ParentPath : PackageOfRound("HeldChild", Round);
			UClass* Parent = CreateScriptClass(UProbeObject::StaticClass(), ParentPath, "BP_Par_C");
			UClass* Child = Parent ? CreateScriptClass(Parent, ChildPath, "BP_Child_C") : nullptr;
			UObject* ParentDefault = Parent ? Parent->GetDefaultObject(true) : nullptr;
			if (!Child || !ParentDefault) return std::string("a class was not made");
			UObject* Object = NewObject<UObject>(Child->GetOuter(), Child, "Inst");
			bool bParentReleased = false;
			UProbeObject::OnDestroy = [&](UProbeObject* Released) { bParentReleased = bParentReleased || Released == ParentDefault; };
			std::string Wrong;
			FCapturedErrors Captured;
			ForEachObjectOfClass(UProbeObject::StaticClass(), [&](UObject* Each) {
				if (Each != Object) return;
				Object->ConditionalBeginDestroy();
				Child->GetOuter()->ConditionalBeginDestroy();
				Parent->GetOuter()->ConditionalBeginDestroy();
				if (FindObject<UClass>(nullptr, ParentPath + ".BP_Par_C")) Wrong += "the parent was not destroyed; ";
				if (bParentReleased) Wrong += "the parent was released while its child is read; ";
				UClass* Read = Each->GetClass()->GetSuperClass();
				if (Read->GetFName() != "BP_Par_C" || Read->GetSuperClass() != UProbeObject::StaticClass()) Wrong += "the parent was freed; ";
			});
			if (const std::string Errors = Captured.End(); !Errors.empty()) Wrong += "an error: " + Errors;
			if (!bParentReleased) Wrong += "the parent was not released once the visit ended; ";
			if (!Wrong.empty()) Fault += std::string(bOnePackage ? "one package: " : "own packages: ") + Wrong + "\n";
		}
		return Fault;
	});
}

// A lookup by class finds an object of a script class while another thread
// destroys the object, then the package of its class: the lookup reads the
// class it found (its supers, to compare with the class asked for) only while
// the registry keeps it, never once it is freed. The two threads share one
// processor: the destroyer, waking from a short sleep, stops the lookup
// wherever it is, most often in that reading, which a long chain of classes
// makes long. By outer and name, and by path, in turn.
TEST(ClassLifetime, ALookupByClassReadsNoClassFreedUnderIt)
{
	InAProcessOfItsOwn("a lookup by class while the class is destroyed", [](int32 Round) {
		cpu_set_t OneProcessor;
		CPU_ZERO(&OneProcessor);
		CPU_SET(sched_getcpu(), &OneProcessor);
		// Threads started from now on inherit it.
		if (sched_setaffinity(0, sizeof(OneProcessor), &OneProcessor) != 0) return std::string("the process was not kept to one processor");
		const std::string ClassPath = PackageOfRound("LookedUpClass", Round), Path = PackageOfRound("LookedUp", Round);
		UClass* Class = UProbeObject::StaticClass();
		for (int32 Depth = 0; Class && Depth < 64; ++Depth) Class = CreateScriptClass(Class, ClassPath, "BP_Chain" + std::to_string(Depth) + "_C");
		if (!Class) return std::string("a class was not made");
		UPackage* Package = CreatePackage(Path);
		UObject* Found = NewObject<UObject>(Package, Class, "Found");
		const bool bByPath = Round % 2;
		std::atomic<bool> bDestroyed = false;
		FWatchedThreads Threads("a lookup by class and the destruction of the class");
		Threads.Start([&] {
			// What it finds may be gone as soon as it is found: only the lookup's own reads are checked.
			while (!bDestroyed.load())
			{
				if (bByPath) StaticFindObject(UProbeObject::StaticClass(), nullptr, Path + ".Found");
				else StaticFindObjectFast(UProbeObject::StaticClass(), Package, "Found");
			}
		});
		Threads.Start([&] {
			std::this_thread::sleep_for(std::chrono::microseconds(300));
			Found->ConditionalBeginDestroy();
			Class->GetOuter()->ConditionalBeginDestroy();
			bDestroyed = true;
		});
		Threads.Join();
		Package->ConditionalBeginDestroy();
		return FindObject<UClass>(nullptr, ClassPath + ".BP_Chain0_C") ? std::string("the classes were not destroyed") : std::string();
	});
}
