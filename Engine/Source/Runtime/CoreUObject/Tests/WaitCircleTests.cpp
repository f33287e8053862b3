// No two threads wait for each other in a circle of claims: a thread whose
// wait for a thing would close a circle (its maker waits, itself or through
// other makers, for what this thread makes) is answered as the same request on
// one thread is answered, with nothing and an error saying what waits for
// what, or with the module as made so far. Nor in a circle through the
// loader's lock, which claims do not see: a static initialiser never waits.
// Each case makes two threads ask at once, in rounds of fresh processes, on a
// watchdog: a hang is a named failure. The threads each claim their thing
// before either asks for the other's, so that a circle closes every round.

#include "FreshProcessRounds.h"
#include "UObject/ScriptClass.h"

namespace
{
	// Rounds of two loads at once, the fixtures told what to do
	// (VELMORA_WORKER_FIXTURE, VELMORA_PEER_FIXTURE), each module claimed before either load goes on.
	void LoadBothAtOnce(const char* Worker, const char* Peer)
	{
		InAFreshProcess();
		EXPECT_EXIT(RunRounds([Worker, Peer] {
			setenv("VELMORA_WORKER_FIXTURE", Worker, 1);
			setenv("VELMORA_PEER_FIXTURE", Peer, 1);
			UObject::StaticClass();
			FModuleManager::Get().AddModuleSearchPath(VELMORA_PEER_FIXTURES);
			std::string Failed[2];
			FCapturedErrors Captured;
			const FClaimsMeet Claims({"module '" + std::string(WorkerModule) + "'", "module '" + std::string(PeerModule) + "'"});
			RunAtOnce("two modules loaded at once", {[&] { Failed[0] = Load(WorkerModule); }, [&] { Failed[1] = Load(PeerModule); }});
			const std::string Errors = Captured.End();
			std::string Fault = Failed[0] + Failed[1];
			if (!FModuleManager::Get().IsModuleLoaded(WorkerModule) || !FModuleManager::Get().IsModuleLoaded(PeerModule))
				Fault += "a module is not loaded; ";
			// The one answer a circle may give with nothing: a class asked for by the peer's start-up.
			if (!Errors.empty() &&
				Errors.find("Cannot make the class /Script/CoreUObjectWorkerFixtures.FixtureWorkerObject: it is being made on another "
							"thread, which waits for module 'CoreUObjectPeerFixture', which this thread is making") == std::string::npos)
				Fault += "an error: " + Errors;
			return Fault;
		}),
			testing::ExitedWithCode(0), "");
	}
}

// Two classes made at run time whose default objects' constructors ask for
// each other's default object, asked for on two threads at once: as on one
// thread, one inner ask gets nothing, with an error naming the circle; both
// default objects are made.
TEST(WaitCircle, DefaultObjectsWhoseConstructorsAskForEachOther)
{
	InAFreshProcess();
	EXPECT_EXIT(RunRounds([] {
		FProbeHooks Hooks;
		UClass* Classes[2] = {CreateScriptClass(UProbeObject::StaticClass(), "/Game/Circle/First", "First"),
			CreateScriptClass(UProbeObject::StaticClass(), "/Game/Circle/Second", "Second")};
		if (!Classes[0] || !Classes[1]) return std::string("a class was not made");
		// Each constructor runs before either asks, so that each thread makes one.
		FMeetingPoint InConstructors("the default objects' constructors", 2);
		UObject* AskedInside[2] = {};
		UProbeObject::OnConstruct = [&](UProbeObject* Made) {
			const int32 Index = Made->GetClass() == Classes[0] ? 0 : Made->GetClass() == Classes[1] ? 1 : -1;
			if (Index < 0 || !Made->HasAnyFlags(RF_ClassDefaultObject)) return;
			InConstructors.Arrive();
			AskedInside[Index] = Classes[1 - Index]->GetDefaultObject(true);
		};
		UObject* Defaults[2] = {};
		FCapturedErrors Captured;
		RunAtOnce("default objects that ask for each other",
			{[&] { Defaults[0] = Classes[0]->GetDefaultObject(true); }, [&] { Defaults[1] = Classes[1]->GetDefaultObject(true); }});
		const std::string Errors = Captured.End();
		std::string Fault;
		for (int32 Index = 0; Index < 2; ++Index)
		{
			if (!Defaults[Index] || Defaults[Index] != Classes[Index]->GetDefaultObject(false)) Fault += "a default object was not made; ";
		}
		if (!AskedInside[0] == !AskedInside[1]) Fault += "not one inner ask got nothing; ";
		const int32 Refused = AskedInside[0] ? 0 : 1;
		const std::string Expected = "Cannot make the default object of " + std::string(*Classes[Refused]->GetPathName()) +
			": it is being made on another thread, which waits for the default object of " +
			std::string(*Classes[1 - Refused]->GetPathName()) + ", which this thread is making";
		if (Errors.find(Expected) == std::string::npos) Fault += "no error names the circle: " + Errors;
		return Fault;
	}),
		testing::ExitedWithCode(0), "");
}

// Two modules whose start-ups load each other, loaded on two threads at once:
// as on one thread, the inner load gets the module as made so far.
TEST(WaitCircle, ModulesWhoseStartUpsLoadEachOther)
{
	LoadBothAtOnce("startup:loadpeer", "startup:load");
}

// A module class's default object, made by its load, whose constructor loads
// a second module whose start-up asks for the first module's class, the two
// loaded on two threads at once: the inner load gets the module as made so
// far, or the class asked for is not given, with an error naming the circle.
TEST(WaitCircle, AModuleClassMadeByItsLoadAndAskedForByAModuleItsDefaultObjectLoads)
{
	LoadBothAtOnce("constructor:loadpeer", "startup:class");
}

// A module's start-up that asks for a default object whose constructor loads
// that module, while another thread asks for that default object: the module
// loads and the default object is made; the start-up's ask gets nothing, with
// an error naming the circle, or the constructor's load the module as made so
// far (or the constructor's load runs the start-up, on one thread).
TEST(WaitCircle, AStartUpAndADefaultObjectThatAskForEachOther)
{
	InAFreshProcess();
	EXPECT_EXIT(RunRounds([] {
		FProbeHooks Hooks;
		UClass* Asked = CreateScriptClass(UProbeObject::StaticClass(), "/Game/Circle/Asked", "Asked");
		if (!Asked) return std::string("the class was not made");
		setenv("VELMORA_WORKER_FIXTURE", "startup:default-of:/Game/Circle/Asked.Asked", 1);
		std::string InnerLoad;
		UProbeObject::OnConstruct = [&](UProbeObject* Made) {
			if (Made->GetClass() == Asked && Made->HasAnyFlags(RF_ClassDefaultObject)) InnerLoad = Load(WorkerModule);
		};
		std::string Loaded;
		UObject* Default = nullptr;
		FCapturedErrors Captured;
		const FClaimsMeet Claims({"module '" + std::string(WorkerModule) + "'", "the default object of /Game/Circle/Asked.Asked"});
		RunAtOnce("a start-up and a default object that ask for each other",
			{[&] { Loaded = Load(WorkerModule); }, [&] { Default = Asked->GetDefaultObject(true); }});
		const std::string Errors = Captured.End();
		std::string Fault = Loaded + InnerLoad;
		if (!Default || Default != Asked->GetDefaultObject(false)) Fault += "the default object was not made; ";
		// The start-up's ask that gets nothing: from a circle, or on one thread, when the constructor's load ran the start-up.
		const bool bCircle = Errors.find("Cannot make the default object of /Game/Circle/Asked.Asked: it is being made on another "
										 "thread, which waits for module 'CoreUObjectWorkerFixtures', which this thread is making") !=
			std::string::npos;
		const bool bOneThread = Errors.find("Cannot make the default object of /Game/Circle/Asked.Asked: its own making asks for it on "
											"the same thread") != std::string::npos;
		if (!Errors.empty() && !bCircle && !bOneThread) Fault += "an error: " + Errors;
		return Fault;
	}),
		testing::ExitedWithCode(0), "");
}

// The object system's own first use, no user code at all: one thread makes
// the package /Script/CoreUObject as a loader resolving an import would
// (FindPackage, then CreatePackage) once another, asking for UObject's class,
// has claimed the classes, held there until the loader has asked too. Its
// claims are taken in one order: the package is the object system's own, and
// the class is whole.
TEST(WaitCircle, ThePackageOfTheObjectSystemMadeWhileItsClassesAre)
{
	InAFreshProcess();
	EXPECT_EXIT(RunRounds([] {
		constexpr const char* Path = "/Script/CoreUObject";
		UPackage* Package = nullptr;
		UClass* Class = nullptr;
		FFirstUseHold Held("the object system's classes", 1);
		RunAtOnce("the object system's package and its classes", {Held.Asking([&] {
			Held.AwaitHeld();
			Package = FindPackage(Path);
			if (!Package) Package = CreatePackage(Path);
		}),
																	[&] { Class = UObject::StaticClass(); }});
		std::string Fault;
		if (!Package || Package != FindPackage(Path)) Fault += "the loader got no package, or another one; ";
		if (!Class || Class != FindObject<UClass>(nullptr, "/Script/CoreUObject.Object") || Class->GetOuter() != FindPackage(Path))
			Fault += "the class Object is not whole; ";
		return Fault;
	}),
		testing::ExitedWithCode(0), "");
}

namespace
{
	// What the fixtures' calls of one round share with it (a round is a process of its own).
	struct FStaticInitialiserRound
	{
		FMeetingPoint Registering{"the worker module's registration", 2};
		FMeetingPoint Initialising{"the peer's static initialiser", 2};
		bool bThrow = false;
		bool bMeet = true;
		bool bAsked = false;
		UClass* Asked = nullptr;
	};
	FStaticInitialiserRound* StaticInitialiserRound = nullptr;
}

// A module's static initialiser asks for the class of a module whose
// registration runs on another thread meanwhile, while that registration
// needs the loader's lock, which the static initialiser holds: a default
// object's constructor loads a module (it opens a library), or throws, so
// that the registration names its library (dladdr) as it is undone. The ask
// is answered at once, with nothing and an error naming the rule and the
// class; both loads end, and the worker module loads whole (once it no
// longer throws).
TEST(WaitCircle, AStaticInitialiserNeverWaitsForARegistration)
{
	for (const bool bThrows : {false, true})
	{
		SCOPED_TRACE(bThrows ? "the registration throws" : "the registration opens a library");
		InAFreshProcess();
		EXPECT_EXIT(RunRounds([bThrows] {
			FStaticInitialiserRound Round;
			Round.bThrow = bThrows;
			StaticInitialiserRound = &Round;
			setenv("VELMORA_WORKER_FIXTURE", CallAt("constructor", [] {
				FStaticInitialiserRound& Shared = *StaticInitialiserRound;
				if (!std::exchange(Shared.bMeet, false)) return;
				Shared.Registering.Arrive();
				// The peer's static initialiser runs now: its thread holds the loader's lock.
				Shared.Initialising.Arrive();
				if (Shared.bThrow) throw std::runtime_error("the worker fixture threw as it registered");
				FModuleManager::Get().LoadModule("CoreUObjectFixtures");
			}).c_str(), 1);
			setenv("VELMORA_PEER_FIXTURE", CallAt("static", [] {
				FStaticInitialiserRound& Shared = *StaticInitialiserRound;
				Shared.Initialising.Arrive();
				Shared.Asked = FixtureStaticClass("UFixtureWorkerObject", WorkerModule);
				Shared.bAsked = true;
			}).c_str(), 1);
			UObject::StaticClass();
			FModuleManager::Get().AddModuleSearchPath(VELMORA_PEER_FIXTURES);
			std::string Worker, Peer;
			FCapturedErrors Captured;
			RunAtOnce("a static initialiser asking for a class while its module registers", {[&] { Worker = Load(WorkerModule); },
																							  [&] {
																								  Round.Registering.Arrive();
																								  Peer = Load(PeerModule);
																							  }});
			const std::string Errors = Captured.End();
			std::string Fault = Peer;
			if (bThrows != !Worker.empty() || (bThrows && Worker.find("the worker fixture threw as it registered") == std::string::npos))
				Fault += "the worker module's load: " + (Worker.empty() ? std::string("it loaded") : Worker);
			if (!Round.bAsked || Round.Asked) Fault += "the static initialiser's ask was not answered with nothing; ";
			if (Errors.find("Cannot make the class /Script/CoreUObjectWorkerFixtures.FixtureWorkerObject: it is being made on another "
							"thread, and this thread is opening libUnrealEditor-CoreUObjectPeerFixture.so: a static initialiser never "
							"waits for another thread, which may need the loader's lock that it holds") == std::string::npos)
				Fault += "no error names the rule and the class: " + Errors;
			Round.bThrow = false;
			Fault += Load(WorkerModule);
			if (!FindObject<UClass>(nullptr, "/Script/CoreUObjectWorkerFixtures.FixtureWorkerObject")) Fault += "the worker class is not found; ";
			return Fault;
		}),
			testing::ExitedWithCode(0), "");
	}
}

// A module's static initialiser asks for a class of a library opened by hand
// whose types are queued, not yet registered, and whose default object's
// constructor waits for a worker that loads a module (it opens a library):
// registered there, under the loader's lock that the static initialiser
// holds, the worker could never open it. A static initialiser only queues:
// the ask is answered at once, with nothing and an error naming the rule and
// the library, and the load then registers the library's types whole.
TEST(WaitCircle, AStaticInitialiserRegistersNoLibrarysTypes)
{
	InAFreshProcess();
	EXPECT_EXIT(RunRounds([] {
		static bool bAsked = false;
		static UClass* Asked = nullptr;
		setenv("VELMORA_WORKER_FIXTURE", "constructor:load", 1);
		setenv("VELMORA_PEER_FIXTURE", CallAt("static", [] {
			Asked = FixtureStaticClass("UFixtureWorkerObject", WorkerModule);
			bAsked = true;
		}).c_str(), 1);
		UObject::StaticClass();
		FModuleManager::Get().AddModuleSearchPath(VELMORA_PEER_FIXTURES);
		if (!OpenLibraryByHand(WorkerModule)) return std::string("the worker library did not open");
		std::string Fault;
		FCapturedErrors Captured;
		RunWatched("a static initialiser asking for a class of a library opened by hand", [&Fault] { Fault = Load(PeerModule); });
		const std::string Errors = Captured.End();
		if (!bAsked || Asked) Fault += "the static initialiser's ask was not answered with nothing; ";
		if (Errors.find("Cannot make the class /Script/CoreUObjectWorkerFixtures.FixtureWorkerObject: the types of "
						"libUnrealEditor-CoreUObjectWorkerFixtures.so are not registered yet, and a static initialiser only queues "
						"types") == std::string::npos)
			Fault += "no error names the rule and the library: " + Errors;
		if (!FindObject<UClass>(nullptr, "/Script/CoreUObjectWorkerFixtures.FixtureWorkerObject")) Fault += "the worker class is not found; ";
		if (!FModuleManager::Get().IsModuleLoaded("CoreUObjectFixtures")) Fault += "the module that the constructor's worker loaded is not; ";
		return Fault;
	}),
		testing::ExitedWithCode(0), "");
}
