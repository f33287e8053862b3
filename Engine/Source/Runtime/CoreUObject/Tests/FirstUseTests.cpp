// What the process makes on first use (the object system's classes, a module,
// a class's default object) is made once whatever threads ask for it at once,
// and every asker gets that one; a library opened by hand registers on first
// use and stays mapped once it has queued its types. The first use of a process happens once: each
// test runs in a fresh child process (the test program started again for that
// test alone), which forks a process of its own for each round. A race's
// maker is held until the other threads have asked (FirstUseHolds.h).

#include "FixtureModule.h"
#include "FreshProcessRounds.h"
#include "Serialization/ObjectReader.h"
#include "Serialization/ObjectWriter.h"
#include "UObject/ScriptClass.h"
#include "UObject/UnrealType.h"

namespace
{
	constexpr const char* ValuesPath = "/Script/CoreUObjectFixtures.FixtureValues";


	int32 CountProperties(const UStruct* Class)
	{
		int32 Count = 0;
		for (FProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext) ++Count;
		return Count;
	}

	// What a thread sees of FixtureValues as soon as it finds the class.
	struct FSeenClass
	{
		bool bGiven = false;
		bool bConstructed = false;
		int32 Properties = 0;
		bool bFunction = false;
		bool bDefaultObject = false;
		// Whether an object of it loaded from the saved data of another keeps the saved values.
		bool bKeepsSavedValues = false;
	};

	FSeenClass SeeClass(UClass* Class)
	{
		FSeenClass Seen;
		if (!Class) return Seen;
		Seen.bGiven = true;
		Seen.bConstructed = Class->HasAnyClassFlags(CLASS_Constructed);
		Seen.Properties = CountProperties(Class);
		Seen.bFunction = Class->FindFunctionByName("SetItems") != nullptr;
		Seen.bDefaultObject = Class->GetDefaultObject(false) != nullptr;
		FProperty* const Count = Class->FindPropertyByName("Count");
		FProperty* const Label = Class->FindPropertyByName("Label");
		if (!Count || !Label) return Seen;
		UObject* Saved = NewObject<UObject>(nullptr, Class);
		*Count->ContainerPtrToValuePtr<int32>(Saved) = 4242;
		*Label->ContainerPtrToValuePtr<FString>(Saved) = "saved label";
		TArray<uint8> Bytes;
		FObjectWriter Writer(Saved, Bytes);
		UObject* Loaded = NewObject<UObject>(nullptr, Class);
		FObjectReader Reader(Loaded, Bytes);
		Seen.bKeepsSavedValues =
			*Count->ContainerPtrToValuePtr<int32>(Loaded) == 4242 && *Label->ContainerPtrToValuePtr<FString>(Loaded) == "saved label";
		return Seen;
	}

	// FixtureValues through its generated StaticClass, asked for once, as soon
	// as its library is open: null is a failure, as the getter waits for the
	// class to be whole.
	UClass* ValuesStaticClassOnceOpen()
	{
		return AskUntilGiven([] { return FixtureGetter<UClass>("_Z44Z_Construct_UClass_UFixtureValues_NoRegisterv"); })();
	}

	// The maker of FixtureValues' default object, held as it claims it (its
	// class made, not yet whole) until the round's other threads have asked.
	struct FValuesDefaultHeld : FFirstUseHold
	{
		FValuesDefaultHeld() : FFirstUseHold("the default object of " + std::string(ValuesPath), Threads - 1) {}
	};

	// Loads the fixture module on one thread while each other thread finds
	// the class FixtureValues (by path, asked until found; or through its
	// StaticClass when bStaticClass), then hands it to Found (null: not given);
	// why the load failed, or empty. The maker of the class's default object is
	// held until the others have asked for the class.
	std::string FindWhileItsModuleLoads(const std::function<void(int32 Index, UClass* Class)>& Found, bool bStaticClass = false)
	{
		FString Reason;
		bool bLoaded = false;
		FValuesDefaultHeld Held;
		std::vector<std::function<void()>> Work = {
			Held.Asking([&] { bLoaded = FModuleManager::Get().LoadModuleWithFailureReason("CoreUObjectFixtures", Reason) != nullptr; })};
		for (int32 Index = 1; Index < Threads; ++Index)
		{
			Work.push_back(Held.Asking([&Found, &Held, Index, bStaticClass] {
				Found(Index, bStaticClass ? ValuesStaticClassOnceOpen() : Held.AskUntilGiven([] { return FindObject<UClass>(nullptr, ValuesPath); }));
			}));
		}
		RunAtOnce("lookups while a module loads", Work);
		return bLoaded ? std::string() : "the module did not load: " + std::string(*Reason);
	}
}

// Threads whose first act is a lookup of a class, or an ask for one, get the
// object system's classes, made once, and their default objects; with a
// thread that loads the first module among them, that module loads. The
// first thread makes them, held once they are made, before other threads find
// them, until the other threads have asked for them meanwhile.
TEST(FirstUse, ThreadsWhoseFirstActIsALookupOrAnAskGetTheObjectSystemsClasses)
{
	InAFreshProcess();
	for (const bool bOneLoadsAModule : {false, true})
	{
		SCOPED_TRACE(bOneLoadsAModule ? "one thread loads a module" : "lookups only");
		EXPECT_EXIT(RunRounds([bOneLoadsAModule] {
			UClass* Found[Threads] = {};
			UObject* Defaults[Threads] = {};
			FString Reason;
			IModuleInterface* Module = nullptr;
			// All but the first and the late thread ask while the maker is held.
			FFirstUseHold Held(ETestPoint::IntrinsicClassesMade, "the object system's classes", Threads - 2);
			std::vector<std::function<void()>> Work;
			for (int32 Index = 0; Index < Threads; ++Index)
			{
				const auto Asking = [&Held, Index](std::function<void()> Each) { return Index == Threads - 1 ? Each : Held.Asking(Each); };
				Work.push_back(Asking([&, Index] {
					if (bOneLoadsAModule && Index == 0)
					{
						Module = FModuleManager::Get().LoadModuleWithFailureReason("CoreUObjectFixtures", Reason);
						return;
					}
					if (Index > 0 && Index < Threads - 1) Held.AwaitHeld();
					// Half ask for a class first, one of them late: once the classes
					// are whole, a read that takes no lock, which must still see
					// them whole (the delay only gives the race detector a reader
					// that comes after their making; every timing must pass).
					const bool bAskFirst = Index % 2 == 1;
					if (Index == Threads - 1) std::this_thread::sleep_for(std::chrono::milliseconds(5));
					if (bAskFirst) Defaults[Index] = UEnum::StaticClass()->GetDefaultObject(true);
					Found[Index] = FindObject<UClass>(nullptr, "/Script/CoreUObject.Object");
					if (!bAskFirst) Defaults[Index] = UEnum::StaticClass()->GetDefaultObject(true);
				}));
			}
			RunAtOnce("first lookups", Work);
			std::string Fault;
			for (int32 Index = bOneLoadsAModule ? 1 : 0; Index < Threads; ++Index)
			{
				if (!Found[Index] || Found[Index] != UObject::StaticClass()) Fault += "a thread did not find the class Object; ";
				if (!Defaults[Index] || Defaults[Index] != UEnum::StaticClass()->GetDefaultObject(false))
					Fault += "a thread got another default object of Enum; ";
			}
			if (bOneLoadsAModule && !Module) Fault += "the module did not load: " + std::string(*Reason);
			return Fault;
		}),
			testing::ExitedWithCode(0), "");
	}
}

// Two threads that load one module at once get one module, started once: the
// first to claim it is held until the other waits for it.
TEST(FirstUse, TwoThreadsLoadingOneModuleGetOneModule)
{
	InAFreshProcess();
	EXPECT_EXIT(RunRounds([] {
		UObject::StaticClass();
		IModuleInterface* Loaded[2] = {};
		FString Reasons[2];
		FFirstUseHold Held("module 'CoreUObjectFixtures'", 1);
		RunAtOnce("two loads of one module",
			Held.Asking({[&] { Loaded[0] = FModuleManager::Get().LoadModuleWithFailureReason("CoreUObjectFixtures", Reasons[0]); },
				[&] { Loaded[1] = FModuleManager::Get().LoadModuleWithFailureReason("CoreUObjectFixtures", Reasons[1]); }}));
		if (!Loaded[0] || !Loaded[1]) return "a load failed: " + std::string(*Reasons[0]) + std::string(*Reasons[1]);
		if (Loaded[0] != Loaded[1]) return std::string("two module objects");
		return std::string();
	}),
		testing::ExitedWithCode(0), "");
}

// Threads that ask for a class's default object as soon as the class is
// findable, while its module loads, get the one default object the class keeps.
TEST(FirstUse, ADefaultObjectAskedForWhileItsModuleLoadsIsMadeOnce)
{
	InAFreshProcess();
	EXPECT_EXIT(RunRounds([] {
		UObject::StaticClass();
		UObject* Defaults[Threads] = {};
		const std::string Failed =
			FindWhileItsModuleLoads([&Defaults](int32 Index, UClass* Class) { Defaults[Index] = Class->GetDefaultObject(true); });
		if (!Failed.empty()) return Failed;
		UObject* const Kept = FindObject<UClass>(nullptr, ValuesPath)->GetDefaultObject(false);
		if (!Kept) return std::string("the class has no default object");
		for (int32 Index = 1; Index < Threads; ++Index)
		{
			if (Defaults[Index] != Kept) return std::string("a thread got another default object, or none");
		}
		return std::string();
	}),
		testing::ExitedWithCode(0), "");
}

// Threads that ask for the default object of a class made at run time, or make
// its first objects, at once: the class keeps one default object, which each
// of them got. Its maker is held as it claims it until the others wait. In a
// process of its own: a maker that never wakes its waiters ends it.
TEST(FirstUse, ThreadsAskingForADefaultObjectGetTheOneItsClassKeeps)
{
	InAProcessOfItsOwn("default objects of classes made at run time", [] {
		LoadFixtureModule();
		UClass* const ValuesClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureValues");
		FCapturedErrors Captured;
		int32 Wrong = 0;
		for (int32 Round = 0; Round < 200; ++Round)
		{
			const std::string Path = "/Game/FirstUse/Round" + std::to_string(Round);
			UClass* Class = CreateScriptClass(ValuesClass, Path, "Values");
			if (!Class) return "the class " + Path + " was not made";
			UObject* Asked[Threads] = {};
			FFirstUseHold Held("the default object of " + Path + ".Values", Threads - 1);
			std::vector<std::function<void()>> Work;
			for (int32 Index = 0; Index < Threads; ++Index)
			{
				Work.push_back(Held.Asking([&Asked, Class, Index] {
					if (Index % 2 == 0) NewObject<UObject>(Class->GetOuter(), Class);
					Asked[Index] = Class->GetDefaultObject(true);
				}));
			}
			RunAtOnce("default objects of a class made at run time", Work);
			UObject* const Kept = Class->GetDefaultObject(false);
			for (UObject* Each : Asked) Wrong += !Kept || Each != Kept;
			Class->GetOuter()->ConditionalBeginDestroy();
		}
		const std::string Errors = Captured.End();
		std::string Fault = Wrong ? std::to_string(Wrong) + " askers got no default object, or not the class's\n" : "";
		return Errors.empty() ? Fault : Fault + "the first error: " + Errors.substr(0, Errors.find('\n')) + "\n";
	});
}

// Threads that find a class while its module loads, by path or through its
// generated StaticClass (also when its library was open before any load, as a
// library the program starts with), find it whole: constructed, with every
// property and function it keeps and its default object; an object of it
// loaded from saved data keeps the saved values.
TEST(FirstUse, AClassFoundWhileItsModuleLoadsIsWhole)
{
	InAFreshProcess();
	struct FCase
	{
		const char* Name;
		bool bStaticClass;
		// Its library opened before any load, as a library the program starts with.
		bool bOpenedFirst;
	};
	for (const FCase& Case : {FCase{"by path", false, false}, FCase{"through StaticClass", true, false},
			 FCase{"through StaticClass, its library opened before any load", true, true}})
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EXIT(RunRounds([Case] {
			UObject::StaticClass();
			if (Case.bOpenedFirst && !OpenLibraryByHand("CoreUObjectFixtures")) return std::string("the fixture library did not open");
			FSeenClass Seen[Threads];
			const std::string Failed =
				FindWhileItsModuleLoads([&Seen](int32 Index, UClass* Class) { Seen[Index] = SeeClass(Class); }, Case.bStaticClass);
			if (!Failed.empty()) return Failed;
			const int32 Whole = CountProperties(FindObject<UClass>(nullptr, ValuesPath));
			std::string Fault;
			for (int32 Index = 1; Index < Threads; ++Index)
			{
				const FSeenClass& Each = Seen[Index];
				if (!Each.bGiven) Fault += "a thread was given no class; ";
				else if (!Each.bConstructed || Each.Properties != Whole || !Each.bFunction || !Each.bDefaultObject || !Each.bKeepsSavedValues)
				{
					Fault += "a thread found the class " + std::string(Each.bConstructed ? "" : "not constructed, ") + "with " +
						std::to_string(Each.Properties) + " of " + std::to_string(Whole) + " properties" +
						(Each.bFunction ? "" : ", without SetItems") + (Each.bDefaultObject ? "" : ", without its default object") +
						(Each.bKeepsSavedValues ? "" : ", and an object of it lost its saved values") + "; ";
				}
			}
			return Fault;
		}),
			testing::ExitedWithCode(0), "");
	}
}

// Threads that ask for a structure's StaticStruct and an enumeration's
// StaticEnum while their module loads get them whole: a structure (one that
// holds an array of itself) with every property and its operations, an
// enumeration with every enumerator.
TEST(FirstUse, AStructureAndAnEnumerationAskedForWhileTheirModuleLoadsAreWhole)
{
	InAFreshProcess();
	EXPECT_EXIT(RunRounds([] {
		UObject::StaticClass();
		struct FSeen
		{
			bool bGiven = false;
			int32 Properties = 0;
			bool bStructOps = false;
			int32 Enumerators = 0;
		};
		FSeen Seen[Threads];
		FString Reason;
		bool bLoaded = false;
		FValuesDefaultHeld Held;
		std::vector<std::function<void()>> Work = {
			Held.Asking([&] { bLoaded = FModuleManager::Get().LoadModuleWithFailureReason("CoreUObjectFixtures", Reason) != nullptr; })};
		for (int32 Index = 1; Index < Threads; ++Index)
		{
			Work.push_back(Held.Asking([&Seen, Index] {
				// Asked for once, as soon as the library is open, before its registration: null is a failure.
				const auto StaticStruct = AskUntilGiven([] { return FixtureGetter<UScriptStruct>("_ZN12FFixtureItem12StaticStructEv"); });
				const auto StaticEnum = FixtureGetter<UEnum>("_Z10StaticEnumI13EFixtureColorEP5UEnumv");
				UScriptStruct* const Struct = StaticStruct();
				UEnum* const Enum = StaticEnum();
				if (!Struct || !Enum) return;
				Seen[Index].bGiven = true;
				Seen[Index].Properties = CountProperties(Struct);
				Seen[Index].bStructOps = Struct->GetCppStructOps() != nullptr;
				Seen[Index].Enumerators = Enum->NumEnums();
			}));
		}
		RunAtOnce("structures and enumerations while their module loads", Work);
		if (!bLoaded) return "the module did not load: " + std::string(*Reason);
		const UScriptStruct* Item = FindObject<UScriptStruct>(nullptr, "/Script/CoreUObjectFixtures.FixtureItem");
		const UEnum* Color = FindObject<UEnum>(nullptr, "/Script/CoreUObjectFixtures.EFixtureColor");
		if (!Item || !Color) return std::string("FixtureItem or EFixtureColor is not registered");
		std::string Fault;
		for (int32 Index = 1; Index < Threads; ++Index)
		{
			const FSeen& Each = Seen[Index];
			if (!Each.bGiven) Fault += "a thread was given no structure or no enumeration; ";
			else if (Each.Properties != CountProperties(Item) || !Each.bStructOps || Each.Enumerators != Color->NumEnums())
			{
				Fault += "a thread got FixtureItem with " + std::to_string(Each.Properties) + " of " + std::to_string(CountProperties(Item)) +
					" properties" + (Each.bStructOps ? "" : ", without its operations") + ", EFixtureColor with " +
					std::to_string(Each.Enumerators) + " of " + std::to_string(Color->NumEnums()) + " enumerators; ";
			}
		}
		return Fault;
	}),
		testing::ExitedWithCode(0), "");
}

// Threads that ask for a class's StaticClass at once, and a thread that finds
// it by path meanwhile, get one class, whole.
TEST(FirstUse, ThreadsAskingForAClassWhileItIsMadeGetItWhole)
{
	InAFreshProcess();
	EXPECT_EXIT(RunRounds([] {
		UObject::StaticClass();
		UClass* Got[Threads] = {};
		bool bWhole[Threads] = {};
		// The class is the one type this program makes in a round.
		FFirstUseHold Held("a type of CoreUObjectTests", Threads - 1);
		std::vector<std::function<void()>> Work;
		for (int32 Index = 0; Index < Threads; ++Index)
		{
			Work.push_back(Held.Asking([&Got, &bWhole, &Held, Index] {
				UClass* const Class = Index == Threads - 1
					? Held.AskUntilGiven([] { return FindObject<UClass>(nullptr, "/Script/CoreUObjectTests.ProbeObject"); })
					: UProbeObject::StaticClass();
				Got[Index] = Class;
				bWhole[Index] = Class && Class->GetSuperClass() == UObject::StaticClass() && Class->HasAnyClassFlags(CLASS_Native) &&
					Class->GetPropertiesSize() == int32(sizeof(UProbeObject)) && Class->ClassConstructor;
			}));
		}
		RunAtOnce("StaticClass while it is made", Work);
		for (int32 Index = 0; Index < Threads; ++Index)
		{
			if (Got[Index] != Got[0]) return std::string("two classes");
			if (!bWhole[Index]) return std::string("a thread got the class half made");
		}
		return std::string();
	}),
		testing::ExitedWithCode(0), "");
}

// A default object's constructor that asks for that default object is told so
// at once (null, and an error naming the class), never made to wait for itself.
TEST(FirstUse, ADefaultObjectAskedForByItsOwnMakingIsRefusedAtOnce)
{
	FProbeHooks Hooks;
	const FTestPackages Made({"/Game/FirstUse/AsksForItself"});
	UClass* Class = CreateScriptClass(UProbeObject::StaticClass(), "/Game/FirstUse/AsksForItself", "AsksForItself");
	ASSERT_TRUE(Class);
	bool bAsked = false;
	UObject* AskedInside = nullptr;
	UProbeObject::OnConstruct = [&](UProbeObject* Made) {
		if (Made->GetClass() != Class) return;
		bAsked = true;
		AskedInside = Class->GetDefaultObject(true);
	};
	FCapturedErrors Captured;
	UObject* Default = nullptr;
	RunWatched("a default object that asks for itself", [&] { Default = Class->GetDefaultObject(true); });
	const std::string Errors = Captured.End();
	EXPECT_TRUE(Default);
	EXPECT_TRUE(bAsked);
	EXPECT_FALSE(AskedInside);
	EXPECT_NE(Errors.find("Cannot make the default object of /Game/FirstUse/AsksForItself.AsksForItself: its own making asks for it on "
						  "the same thread"),
		std::string::npos)
		<< Errors;
}

// Threads that ask for a class's StaticClass while its module's load throws
// (its default object's constructor), and a second load of it meanwhile: the
// askers get no class rather than a bare shell of it, both loads fail with the
// exception's message, and a later load that does not throw registers the
// class whole, which StaticClass then gives.
TEST(FirstUse, AClassAskedForWhileItsLoadThrowsIsNeverHandedOutHalfMade)
{
	InAFreshProcess();
	EXPECT_EXIT(RunRounds([] {
		UObject::StaticClass();
		setenv("VELMORA_WORKER_FIXTURE", "constructor:throw", 1);
		constexpr const char* Module = "CoreUObjectWorkerFixtures";
		const auto StaticClass = [Module] { return FixtureStaticClass("UFixtureWorkerObject", Module); };
		FString Reasons[2];
		bool bLoaded[2] = {};
		std::atomic<int32> LoadsEnded = 0;
		std::string Seen[2];
		std::vector<std::function<void()>> Work;
		for (int32 Index = 0; Index < 2; ++Index)
		{
			Work.push_back([&, Index] {
				bLoaded[Index] = FModuleManager::Get().LoadModuleWithFailureReason(Module, Reasons[Index]) != nullptr;
				++LoadsEnded;
			});
			Work.push_back([&, Index] {
				UClass* Class = nullptr;
				while (LoadsEnded < 2 && !(Class = StaticClass())) std::this_thread::sleep_for(std::chrono::microseconds(20));
				if (!Class) Class = StaticClass();
				if (Class && !(Class->HasAnyClassFlags(CLASS_Constructed) && Class->PropertyLink && Class->GetDefaultObject(false)))
					Seen[Index] = "a thread got the class half made; ";
			});
		}
		RunAtOnce("StaticClass while its load throws", Work);
		std::string Fault = Seen[0] + Seen[1];
		for (int32 Index = 0; Index < 2; ++Index)
		{
			if (bLoaded[Index]) Fault += "a load succeeded; ";
			else if (!std::string_view(*Reasons[Index]).ends_with("threw: the worker fixture was told to throw"))
				Fault += "a load failed for another reason: " + std::string(*Reasons[Index]) + "; ";
		}
		constexpr const char* ClassPath = "/Script/CoreUObjectWorkerFixtures.FixtureWorkerObject";
		if (FindObject<UClass>(nullptr, ClassPath)) Fault += "the failed loads left the class; ";
		unsetenv("VELMORA_WORKER_FIXTURE");
		FString Reason;
		if (!FModuleManager::Get().LoadModuleWithFailureReason(Module, Reason)) Fault += "a later load failed: " + std::string(*Reason) + "; ";
		UClass* const Registered = FindObject<UClass>(nullptr, ClassPath);
		if (!Registered || StaticClass() != Registered || !Registered->GetDefaultObject(false))
			Fault += "StaticClass does not give the class that the later load registered; ";
		return Fault;
	}),
		testing::ExitedWithCode(0), "");
}

// A library opened by hand (dlopen) once module loads have begun registers its
// types whole when one of them is first asked for, on whichever threads ask:
// the thread that opened it and others asking at once each get the class whole.
TEST(FirstUse, ALibraryOpenedByHandRegistersWhenFirstAskedFor)
{
	InAFreshProcess();
	EXPECT_EXIT(RunRounds([] {
		UObject::StaticClass();
		FModuleManager::Get().AddModuleSearchPath(VELMORA_PEER_FIXTURES);
		FString Reason;
		if (!FModuleManager::Get().LoadModuleWithFailureReason("CoreUObjectPeerFixture", Reason))
			return "the module loaded first did not load: " + std::string(*Reason);
		FSeenClass Seen[Threads];
		bool bOpened = false;
		FValuesDefaultHeld Held;
		std::vector<std::function<void()>> Work = {Held.Asking([&] {
			bOpened = OpenLibraryByHand("CoreUObjectFixtures") != nullptr;
			Seen[0] = SeeClass(ValuesStaticClassOnceOpen());
		})};
		for (int32 Index = 1; Index < Threads; ++Index)
			Work.push_back(Held.Asking([&Seen, Index] { Seen[Index] = SeeClass(ValuesStaticClassOnceOpen()); }));
		RunAtOnce("classes of a library opened by hand", Work);
		if (!bOpened) return std::string("the library did not open");
		const UClass* Registered = FindObject<UClass>(nullptr, ValuesPath);
		if (!Registered) return std::string("the class is not found by path");
		std::string Fault;
		for (const FSeenClass& Each : Seen)
		{
			if (!Each.bGiven || !Each.bConstructed || Each.Properties != CountProperties(Registered) || !Each.bDefaultObject)
				Fault += "a thread got the class " + std::string(Each.bGiven ? "half made" : "not at all") + "; ";
		}
		return Fault;
	}),
		testing::ExitedWithCode(0), "");
}

// A library opened by hand and closed by hand, before any of its types was
// asked for or once they were registered, as a plug-in scanner or a tool
// probing libraries would: the library stays mapped, so the next load of an
// unrelated module registers its types (or finds them registered), and a
// lookup, objects made and saved, and a visit read them whole.
TEST(FirstUse, ALibraryClosedByHandStaysMappedOnceItQueuedItsTypes)
{
	for (const bool bAskedFirst : {false, true})
	{
		SCOPED_TRACE(bAskedFirst ? "closed once its types were registered" : "closed before any type was asked for");
		InAFreshProcess();
		EXPECT_EXIT(RunRounds([bAskedFirst] {
			UObject::StaticClass();
			FModuleManager::Get().AddModuleSearchPath(VELMORA_PEER_FIXTURES);
			void* Library = OpenLibraryByHand("CoreUObjectFixtures");
			if (!Library) return std::string("the library did not open");
			if (bAskedFirst && !ValuesStaticClassOnceOpen()) return std::string("the class was not given");
			dlclose(Library);
			std::string Fault = Load(PeerModule);
			const FSeenClass Seen = SeeClass(FindObject<UClass>(nullptr, ValuesPath));
			if (!Seen.bGiven || !Seen.bDefaultObject || !Seen.bKeepsSavedValues) Fault += "the class is not whole; ";
			int32 WithToolTips = 0;
			ForEachObjectOfClass(UClass::StaticClass(), [&WithToolTips](UObject* Each) {
				WithToolTips += static_cast<UClass*>(Each)->HasMetaData("ToolTip");
			});
			return Fault;
		}),
			testing::ExitedWithCode(0), "");
	}
}
