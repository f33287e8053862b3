// No two threads wait for each other in a circle of claims: a thread whose
// wait for a thing would close a circle (its maker waits, itself or through
// other makers, for what this thread makes) is answered as the same request on
// one thread is answered, with nothing and an error saying what waits for
// what, or with the module as made so far. Each case makes two threads ask at
// once, in rounds of fresh processes, on a watchdog: a hang is a named failure.

#include "FreshProcessRounds.h"
#include "UObject/ScriptClass.h"

namespace
{
	// Rounds of two loads at once, the fixtures told what to do (VELMORA_WORKER_FIXTURE, VELMORA_PEER_FIXTURE).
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
// (FindPackage, then CreatePackage) while another asks for UObject's class.
// Its claims are taken in one order: the package is the object system's own,
// and the class is whole.
TEST(WaitCircle, ThePackageOfTheObjectSystemMadeWhileItsClassesAre)
{
	InAFreshProcess();
	EXPECT_EXIT(RunRounds([] {
		constexpr const char* Path = "/Script/CoreUObject";
		UPackage* Package = nullptr;
		UClass* Class = nullptr;
		RunAtOnce("the object system's package and its classes", {[&] {
			Package = FindPackage(Path);
			if (!Package) Package = CreatePackage(Path);
		},
																	[&] { Class = UObject::StaticClass(); }});
		std::string Fault;
		if (!Package || Package != FindPackage(Path)) Fault += "the loader got no package, or another one; ";
		if (!Class || Class != FindObject<UClass>(nullptr, "/Script/CoreUObject.Object") || Class->GetOuter() != FindPackage(Path))
			Fault += "the class Object is not whole; ";
		return Fault;
	}),
		testing::ExitedWithCode(0), "");
}
