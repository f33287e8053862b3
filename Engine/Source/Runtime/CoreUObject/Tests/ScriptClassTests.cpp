/*
 * Makes classes at run time from a native parent, gives them function bodies as C++ lambdas, calls
 * them through reflection and destroys them again. A test asks the fixture for a fresh script
 * class, adds bodies, and sends a parameter record through ProcessEvent; native functions such as
 * CallScore raise the event, and the answer is read back out of the same record. Bodies find their
 * parameters by name in that raw memory. The last three tests check the order in which classes,
 * their objects and derived functions may be destroyed, and run in child processes.
 */
#include "CapturedErrors.h"
#include "FixtureBroadcaster.h"
#include "FixtureEventful.h"
#include "FixtureModule.h"
#include "RegistryTestSupport.h"
#include "ParmsRecord.h"
#include "UObject/ScriptClass.h"

namespace
{
	// A number of its own for each run of a test, so that a repeated run finds its names free.
	int32 ScriptClassTestRound()
	{
		// Starts at 0 in each process, so the first name made with it ends in 1.
		static int32 Round = 0;
		return ++Round;
	}

	// Holds the native parent that the tests derive from. The call and parameter helpers are
	// static, so a script body can use them without capturing the fixture.
	class ScriptClassTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			// Has to come first: the next line looks up a class that belongs to this module.
			LoadFixtureModule();
			Native = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureEventful");
		}

		// A script class of the fixture under a fresh name, as content would make one.
		UClass* MakeScriptClass(UClass* Parent = nullptr)
		{
			// Counts over all tests of the process, because they share one package and
			// CreateScriptClass answers null for a name already taken there. The first class is
			// BP_Eventful1_C, the next BP_Eventful2_C.
			static int32 Made = 0;
			const FString Name = FString::Printf("BP_Eventful%d_C", ++Made);
			// A null Parent means the native class. A refusal comes back as null and is left for
			// the caller to check.
			return CreateScriptClass(Parent ? Parent : Native, "/Game/Fixtures/Eventful", Name.View());
		}

		// Calls Name on Object through its reflected function, with Fill setting the record first.
		template <typename FillType>
		static FParmsRecord* Call(UObject* Object, const char* Name, FillType&& Fill)
		{
			UFunction* Function = Object->FindFunctionChecked(Name);
			// The caller owns the record and wraps it in a unique_ptr. It must outlive the call,
			// as the return value and the out parameters are read from it afterwards.
			FParmsRecord* Parms = new FParmsRecord(Function);
			Fill(*Parms);
			// The record's memory is passed itself, not a copy, so what the function writes there
			// is what Get reads later.
			Object->ProcessEvent(Function, Parms->Data());
			return Parms;
		}
		static bool CallShouldTick(UObject* Object)
		{
			std::unique_ptr<FParmsRecord> Parms(Call(Object, "CallShouldTick", [](FParmsRecord&) {}));
			return Parms->Get<bool>("ReturnValue");
		}
		static int32 CallScore(UObject* Object, int32 Base)
		{
			// Base is captured by value and written before the call; the answer then sits in the
			// same record under ReturnValue.
			std::unique_ptr<FParmsRecord> Parms(
				Call(Object, "CallScore", [Base](FParmsRecord& Record) { Record.Get<int32>("Base") = Base; }));
			return Parms->Get<int32>("ReturnValue");
		}

		// A parameter of the record that Class's function Function receives, as a script body reads it.
		template <typename T>
		static T& Arg(const UClass* Class, const char* Function, void* Parms, const char* Name)
		{
			// Class must have Function, and T must be the parameter's own type. The result refers
			// into Parms, so assigning to it, as the bodies do with ReturnValue, hands the value
			// to the caller.
			return FParmsRecord::Param<T>(Class->FindFunctionByName(Function), Parms, Name);
		}

		// Set again by SetUp for each test; the parent that MakeScriptClass takes when given none.
		UClass* Native = nullptr;
	};
}

namespace
{
	// Runs Body in a process of its own: a fault that crashes it (a class or a
	// function freed while what derives from it lives) ends this test alone,
	// and the rest of the program still runs.
	void InItsOwnProcess(const std::function<void()>& Body)
	{
		// In this style the child starts the program anew and runs the test from its beginning,
		// SetUp included, instead of forking in the middle. Body runs in the child alone, so
		// nothing it changes reaches the parent process.
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		// Expectations that fail in the child are unknown to the parent, so they travel as exit
		// code 1. An ASSERT that fails leaves only Body and still reaches the exit; a crash ends
		// the child without code 0, which fails the test too.
		EXPECT_EXIT(
			{
				WatchChildProcess("a test of what a script class holds");
				Body();
				std::exit(testing::Test::HasFailure() ? 1 : 0);
			},
			testing::ExitedWithCode(0), "");
	}
}

TEST_F(ScriptClassTest, IsANonNativeSubclassThatBuildsLikeItsParent)
{
	UClass* Script = MakeScriptClass();
	ASSERT_TRUE(Script);
	EXPECT_FALSE(Script->HasAnyClassFlags(CLASS_Native));
	EXPECT_TRUE(Script->HasAnyClassFlags(CLASS_CompiledFromBlueprint));
	EXPECT_EQ(Script->GetSuperClass(), Native);
	// Equal sizes mean the script class adds no storage of its own, so casting its objects to
	// UFixtureEventful, as done below, reads the same layout.
	EXPECT_EQ(Script->GetPropertiesSize(), Native->GetPropertiesSize());
	EXPECT_EQ(FindObject<UClass>(nullptr, ("/Game/Fixtures/Eventful." + Script->GetName()).View()), Script) << "found by its package path";
	EXPECT_TRUE(Script->FindPropertyByName("Level")) << "properties are the parent's";

	const UFixtureEventful* Default = static_cast<const UFixtureEventful*>(Script->GetDefaultObject());
	EXPECT_EQ(Default->GetClass(), Script);
	EXPECT_EQ(Default->Level, 3) << "the class default object holds the parent's defaults";
	EXPECT_EQ(Default->Label, "native");

	UObject* Instance = NewObject<UObject>(nullptr, Script);
	ASSERT_TRUE(Instance);
	EXPECT_TRUE(Instance->IsA(Native));
	EXPECT_EQ(static_cast<UFixtureEventful*>(Instance)->Level, 3);
}

// Each event is raised through its native caller on a class that has no bodies, which covers an
// implementable event, a native event, an out parameter and an event that returns nothing.
TEST_F(ScriptClassTest, EventsWithoutAScriptBodyAnswerTheirDefaults)
{
	UObject* Instance = NewObject<UObject>(nullptr, MakeScriptClass());
	EXPECT_FALSE(CallShouldTick(Instance)) << "an implementable event without a body answers false";
	EXPECT_EQ(CallScore(Instance, 5), 10) << "a native event runs its native default";

	std::unique_ptr<FParmsRecord> Described(Call(Instance, "CallDescribe", [](FParmsRecord& Parms) {
		Parms.Get<FString>("Prefix") = "p";
		// A value other than zero, so that an untouched parameter can be told from one that was
		// cleared.
		Parms.Get<int32>("OutCount") = 9;
	}));
	EXPECT_EQ(Described->Get<FString>("ReturnValue"), "");
	EXPECT_EQ(Described->Get<int32>("OutCount"), 9) << "an out parameter keeps what the caller passed";
	// Nothing is left to compare: the call only has to return although no body answers it. The
	// pointer is there to free the record.
	std::unique_ptr<FParmsRecord> Pinged(Call(Instance, "CallOnPinged", [](FParmsRecord& Parms) { Parms.Get<int32>("Times") = 2; }));
}

TEST_F(ScriptClassTest, ScriptBodiesOverrideEventsForTheClassAndItsScriptSubclasses)
{
	UClass* Script = MakeScriptClass();
	int32 Pings = 0;
	// A failed ASSERT_TRUE returns from this lambda alone, so the rest of the test still runs.
	const auto Override = [Script](const char* Name, FScriptFunctionBody Body) {
		ASSERT_TRUE(AddScriptFunction(Script, Name, std::move(Body)));
	};
	// The bodies look their parameters up on Script even when the object is of Child, since the
	// function that runs is the one added to Script.
	Override("ShouldTick", [Script](UObject*, void* Parms) { Arg<bool>(Script, "ShouldTick", Parms, "ReturnValue") = true; });
	Override("Score", [Script](UObject*, void* Parms) {
		Arg<int32>(Script, "Score", Parms, "ReturnValue") = Arg<int32>(Script, "Score", Parms, "Base") + 1;
	});
	Override("Describe", [Script](UObject* Object, void* Parms) {
		// Level is 3 in a new object, so the caller reads 3 + 4 = 7 from OutCount.
		Arg<int32>(Script, "Describe", Parms, "OutCount") = static_cast<UFixtureEventful*>(Object)->Level + 4;
		Arg<FString>(Script, "Describe", Parms, "ReturnValue") = Arg<FString>(Script, "Describe", Parms, "Prefix") + "!";
	});
	// Captured by reference to add up over calls, so Pings has to stay in scope as long as the
	// body can be called.
	Override("OnPinged", [Script, &Pings](UObject*, void* Parms) { Pings += Arg<int32>(Script, "OnPinged", Parms, "Times"); });

	// Gets no bodies of its own: whatever its instance answers below was inherited from Script.
	UClass* Child = MakeScriptClass(Script);
	for (UClass* Class : {Script, Child})
	{
		SCOPED_TRACE(*Class->GetName());
		UObject* Instance = NewObject<UObject>(nullptr, Class);
		EXPECT_TRUE(CallShouldTick(Instance));
		EXPECT_EQ(CallScore(Instance, 5), 6) << "the script class overrides the native event";
		std::unique_ptr<FParmsRecord> Described(
			Call(Instance, "CallDescribe", [](FParmsRecord& Parms) { Parms.Get<FString>("Prefix") = "p"; }));
		EXPECT_EQ(Described->Get<FString>("ReturnValue"), "p!");
		EXPECT_EQ(Described->Get<int32>("OutCount"), 7) << "out parameters come back to the native caller";
		std::unique_ptr<FParmsRecord> Pinged(Call(Instance, "CallOnPinged", [](FParmsRecord& Parms) { Parms.Get<int32>("Times") = 2; }));
	}
	// One call with Times 2 for Script and one for Child: 2 + 2.
	EXPECT_EQ(Pings, 4);

	// ProcessEvent with the native declaration still finds the script body.
	UObject* Instance = NewObject<UObject>(nullptr, Script);
	// The record is laid out by the native declaration while the body reads it through Script's
	// function, so this also needs the two layouts to agree.
	FParmsRecord Parms(Native->FindFunctionByName("ShouldTick"));
	Instance->ProcessEvent(Native->FindFunctionByName("ShouldTick"), Parms.Data());
	EXPECT_TRUE(Parms.Get<bool>("ReturnValue"));

	// Bodies belong to the script class, so an object of the parent must still answer false and
	// turn 5 into 10.
	UObject* NativeInstance = NewObject<UObject>(nullptr, Native);
	EXPECT_FALSE(CallShouldTick(NativeInstance)) << "the native class is unaffected";
	EXPECT_EQ(CallScore(NativeInstance, 5), 10);
}

TEST_F(ScriptClassTest, AFunctionOnlyNamedLikeANativeEventIsOrdinary)
{
	// The suffix is the one Unreal gives the native body of an event. Here there is no event Reset
	// to go with it, so the flags, not the name, have to decide.
	UFunction* Reset = Native->FindFunctionByName("Reset_Implementation");
	ASSERT_TRUE(Reset);
	EXPECT_TRUE(Reset->HasAnyFunctionFlags(FUNC_Native | FUNC_Final));
	EXPECT_FALSE(Reset->HasAnyFunctionFlags(FUNC_Event | FUNC_BlueprintEvent));
	EXPECT_EQ(Native->FindFunctionByName("Reset"), nullptr);
	UFixtureEventful* Instance = static_cast<UFixtureEventful*>(NewObject<UObject>(nullptr, Native));
	// Null is passed as the function has no parameters. Level goes from its constructed 3 to 0,
	// which shows that the native body ran.
	Instance->ProcessEvent(Reset, nullptr);
	EXPECT_EQ(Instance->Level, 0);

	UFunction* Score = Native->FindFunctionByName("Score");
	EXPECT_TRUE(Score->HasAnyFunctionFlags(FUNC_Native | FUNC_Event | FUNC_BlueprintEvent));
	UFunction* ShouldTick = Native->FindFunctionByName("ShouldTick");
	EXPECT_FALSE(ShouldTick->HasAnyFunctionFlags(FUNC_Native)) << "an implementable event has no native body";
}

TEST_F(ScriptClassTest, RefusesWhatItCannotMake)
{
	UClass* Interface = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureNotifyHandler");
	const FTestPackages Made({"/Game/Fixtures/Bad"});
	EXPECT_EQ(CreateScriptClass(nullptr, "/Game/Fixtures/Bad", "BP_NoParent_C"), nullptr);
	EXPECT_EQ(CreateScriptClass(Interface, "/Game/Fixtures/Bad", "BP_Interface_C"), nullptr);
	// The path lacks its leading slash; the next one has an empty segment between two slashes.
	EXPECT_EQ(CreateScriptClass(Native, "Game.Fixtures", "BP_BadPath_C"), nullptr);
	EXPECT_EQ(CreateScriptClass(Native, "/Game//Fixtures", "BP_EmptySegment_C"), nullptr) << "its package cannot be made";
	// The first use of the name must succeed, or the refusal after it would prove nothing about
	// names.
	ASSERT_TRUE(CreateScriptClass(Native, "/Game/Fixtures/Bad", "BP_Twice_C"));
	EXPECT_EQ(CreateScriptClass(Native, "/Game/Fixtures/Bad", "BP_Twice_C"), nullptr) << "the name is taken";

	UClass* Script = MakeScriptClass();
	EXPECT_EQ(AddScriptFunction(Native, "ShouldTick", {}), nullptr) << "native classes take no script bodies";
	// CallScore exists on the parent and can be called, but it is no event, so it differs from the
	// next case, where the name is not found at all.
	EXPECT_EQ(AddScriptFunction(Script, "CallScore", {}), nullptr) << "only events can be overridden";
	EXPECT_EQ(AddScriptFunction(Script, "NoSuchEvent", {}), nullptr);
}

// A custom event takes a delegate's parameters, so a broadcast reaches it with the values sent.
TEST_F(ScriptClassTest, CustomEventsTakeASignaturesParametersAndReceiveItsBroadcasts)
{
	UClass* BroadcasterClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureBroadcaster");
	// The delegate property keeps its parameters as a function; that function serves as the
	// pattern for the event.
	const UFunction* Signature = CastField<FMulticastDelegateProperty>(BroadcasterClass->FindPropertyByName("OnPinged"))->SignatureFunction;
	UClass* Script = MakeScriptClass();
	TArray<FString> Heard;
	// The body reads its record through Signature, not through the event, which does not exist yet
	// when the lambda is made. That works because both have the same parameters, as checked below.
	UFunction* Event = AddScriptEvent(Script, "HeardPing", Signature,
		[Signature, &Heard](UObject*, void* Parms) { Heard.Add(FParmsRecord::Param<FString>(Signature, Parms, "Message")); });
	ASSERT_TRUE(Event);
	// Compared whole, so a flag too many fails as well as one missing.
	EXPECT_EQ(Event->FunctionFlags, FUNC_Public | FUNC_Event | FUNC_BlueprintCallable | FUNC_BlueprintEvent);
	EXPECT_EQ(Event->NumParms, Signature->NumParms);
	EXPECT_EQ(Event->ParmsSize, Signature->ParmsSize);

	UFixtureBroadcaster* Broadcaster = static_cast<UFixtureBroadcaster*>(NewObject<UObject>(nullptr, BroadcasterClass));
	FScriptDelegate Binding;
	Binding.BindUFunction(NewObject<UObject>(nullptr, Script), "HeardPing");
	Broadcaster->OnPinged.AddUnique(Binding);
	// The empty message must arrive as an entry of its own, giving two entries in the order sent.
	for (const char* Message : {"first", ""})
	{
		std::unique_ptr<FParmsRecord> Pinged(
			Call(Broadcaster, "Ping", [Message](FParmsRecord& Parms) { Parms.Get<FString>("Message") = Message; }));
	}
	EXPECT_EQ(Heard, (TArray<FString>{"first", ""}));

	// A delegate of other parameters does not call it.
	FScriptDelegate Mismatched;
	// The same object and function name as before, now bound to a delegate that sends an int32
	// instead of a string. The broadcast has to log an error and leave the body uncalled, so Heard
	// stays at two.
	Mismatched.BindUFunction(Binding.GetUObject(), "HeardPing");
	Broadcaster->OnChanged.AddUnique(Mismatched);
	FCapturedErrors Captured;
	std::unique_ptr<FParmsRecord> Changed(Call(Broadcaster, "Change", [](FParmsRecord& Parms) { Parms.Get<int32>("Value") = 3; }));
	EXPECT_NE(Captured.End().find("whose parameters differ"), std::string::npos);
	EXPECT_EQ(Heard.Num(), 2);

	EXPECT_EQ(AddScriptEvent(Native, "HeardPing", Signature, {}), nullptr) << "native classes take no script events";
	EXPECT_EQ(AddScriptEvent(Script, "Other", nullptr, {}), nullptr) << "an event needs its parameters";
	EXPECT_EQ(AddScriptEvent(Script, "HeardPing", Signature, {}), nullptr) << "the name is taken";
	EXPECT_EQ(AddScriptEvent(Script, "Score", Signature, {}), nullptr) << "the name is taken by an inherited event";
}

// A script class destroyed alone takes its default object with it, and one made
// again under its name gets a default object of its own; while an object of it
// lives outside what is destroyed (the class, or its package), destroying is
// refused, naming that object.
TEST_F(ScriptClassTest, AClassDestroyedAloneTakesItsDefaultObject)
{
	InItsOwnProcess([this] {
		const std::string Package = "/Game/Fixtures/Remade" + std::to_string(ScriptClassTestRound());
		const FTestPackages Made({Package});
		UClass* Class = CreateScriptClass(Native, Package, "BP_Remade_C");
		ASSERT_TRUE(Class);
		ASSERT_TRUE(Class->GetDefaultObject(true));
		const std::string ClassPath = Package + ".BP_Remade_C", DefaultPath = Package + ".Default__BP_Remade_C";
		// The two objects differ in where they live: Inside is in the class's package and would go
		// with it, Outside is not. Both hold the class, but only Outside holds the package.
		UObject* Inside = NewObject<UObject>(Class->GetOuter(), Class, "Inside");
		UObject* Outside = NewObject<UObject>(nullptr, Class);
		// Returns the errors logged while destroying; an empty text means that it was not refused.
		const auto RefusalOf = [](UObject* Destroyed) {
			FCapturedErrors Captured;
			Destroyed->ConditionalBeginDestroy();
			return Captured.End();
		};
		const std::string ClassRefused = RefusalOf(Class);
		// Inside and Outside make the two. The default object also exists by now but is not
		// counted, as it goes with the class.
		EXPECT_NE(ClassRefused.find("2 objects of it live"), std::string::npos) << ClassRefused;
		const std::string PackageRefused = RefusalOf(Class->GetOuter());
		EXPECT_NE(PackageRefused.find("an object of its class BP_Remade_C lives: " + std::string(*Outside->GetPathName())), std::string::npos)
			<< PackageRefused;
		EXPECT_EQ(FindObject<UClass>(nullptr, ClassPath), Class);

		// Once both are gone the default object alone is left, and that must not hold the class.
		Outside->ConditionalBeginDestroy();
		Inside->ConditionalBeginDestroy();
		const std::string Refused = RefusalOf(Class);
		EXPECT_TRUE(Refused.empty()) << Refused;
		EXPECT_FALSE(StaticFindObject(nullptr, nullptr, DefaultPath)) << "the default object outlived its class";
		EXPECT_FALSE(StaticFindObject(nullptr, nullptr, ClassPath));

		// Errors are captured over the whole remaking, so anything left under the old names that
		// got in its way would show.
		FCapturedErrors Again;
		UClass* Remade = CreateScriptClass(Native, Package, "BP_Remade_C");
		ASSERT_TRUE(Remade);
		UObject* Default = Remade->GetDefaultObject(true);
		EXPECT_TRUE(Default);
		EXPECT_EQ(StaticFindObject(nullptr, nullptr, DefaultPath), Default);
		const std::string Errors = Again.End();
		EXPECT_TRUE(Errors.empty()) << Errors;
	});
}

// A visit that holds a script class it destroys, and then asks for an object
// of it, is refused with a message: no object outlives its class.
TEST_F(ScriptClassTest, AnObjectOfAClassDestroyedWhileAVisitHoldsItIsRefused)
{
	InItsOwnProcess([this] {
		const std::string Package = "/Game/Fixtures/HeldGone" + std::to_string(ScriptClassTestRound());
		const FTestPackages Made({Package});
		ASSERT_TRUE(CreateScriptClass(Native, Package, "BP_HeldGone_C"));
		UObject* Object = nullptr;
		FCapturedErrors Captured;
		ForEachObjectWithOuter(FindPackage(Package), [&Object](UObject* Each) {
			// The visit may also meet objects that are not classes; those are passed over.
			UClass* Held = Cast<UClass>(Each);
			if (!Held) return;
			Held->ConditionalBeginDestroy();
			// Held still points at the class just destroyed. NewObject must answer null here, and
			// Object stays null to show it.
			Object = NewObject<UObject>(nullptr, Held);
		});
		const std::string Errors = Captured.End();
		EXPECT_FALSE(Object) << "an object of a destroyed class was made";
		EXPECT_FALSE(FindObject<UClass>(nullptr, (Package + ".BP_HeldGone_C").c_str()));
		EXPECT_NE(Errors.find("its class is being destroyed"), std::string::npos) << Errors;
	});
}

// A script event that takes its parameters from another script class's event
// holds that class: destroying it, or its package, is refused, naming the
// event, and the event still reads the function it derives from. Once the
// event's class goes, the other goes too.
TEST_F(ScriptClassTest, AnEventHoldsTheScriptClassWhoseEventGivesItsParameters)
{
	InItsOwnProcess([this] {
		const std::string Round = std::to_string(ScriptClassTestRound());
		const std::string SenderPackage = "/Game/Fixtures/Sender" + Round, ListenerPackage = "/Game/Fixtures/Listener" + Round;
		const FTestPackages Made({SenderPackage, ListenerPackage});
		UClass* BroadcasterClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureBroadcaster");
		const UFunction* Signature = CastField<FMulticastDelegateProperty>(BroadcasterClass->FindPropertyByName("OnPinged"))->SignatureFunction;
		UClass* Sender = CreateScriptClass(Native, SenderPackage, "BP_Sender_C");
		UClass* Listener = CreateScriptClass(Native, ListenerPackage, "BP_Listener_C");
		ASSERT_TRUE(Sender && Listener);
		UFunction* Sent = AddScriptEvent(Sender, "Sent", Signature, {});
		FString Heard;
		// Makes a chain of three: Heard takes its parameters from Sent, and Sent from Signature.
		// All share one layout, so the body can read by Signature.
		UFunction* Event = AddScriptEvent(Listener, "Heard", Sent, [Signature, &Heard](UObject*, void* Parms) {
			Heard = FParmsRecord::Param<FString>(Signature, Parms, "Message");
		});
		ASSERT_TRUE(Sent && Event);

		// Asks for the class and then for its package. The reason given is the same, but the
		// message has to begin with the path of whichever was asked for.
		for (UObject* Destroyed : {static_cast<UObject*>(Sender), Sender->GetOuter()})
		{
			FCapturedErrors Captured;
			Destroyed->ConditionalBeginDestroy();
			const std::string Errors = Captured.End();
			EXPECT_NE(Errors.find("Cannot destroy " + std::string(*Destroyed->GetPathName()) + ": a function derived from its function Sent lives: " +
						  ListenerPackage + ".BP_Listener_C:Heard"),
				std::string::npos)
				<< Errors;
		}
		EXPECT_TRUE(Event->IsChildOf(Signature)) << "the event's chain of functions was freed";
		{
			// Running the event after both refusals shows that its record can still be built and
			// its body still reached.
			FParmsRecord Parms(Event);
			Parms.Get<FString>("Message") = "still heard";
			NewObject<UObject>(Listener->GetOuter(), Listener)->ProcessEvent(Event, Parms.Data());
		}
		EXPECT_EQ(Heard, "still heard");

		// The order matters: with the listener gone nothing derives from Sent any more, so the
		// sender's package can go without an error.
		Listener->GetOuter()->ConditionalBeginDestroy();
		FCapturedErrors Captured;
		Sender->GetOuter()->ConditionalBeginDestroy();
		const std::string Errors = Captured.End();
		EXPECT_TRUE(Errors.empty()) << Errors;
		EXPECT_FALSE(FindObject<UClass>(nullptr, SenderPackage + ".BP_Sender_C"));
	});
}
