// The module's interfaces and events as their users reach them: native callers in
// a second library built on the module, Blueprint bodies given by script classes.
#include "FunctionTestSupport.h"
#include "UObject/Interface.h"
#include "UObject/ScriptClass.h"

using namespace ReflectionTest;

namespace
{
	// Script paths leave out the C++ prefix, so SleepingAnimInstance here finds
	// USleepingAnimInstance.
	UClass* AnimClass(const char* Name) { return Find<UClass>(FString("/Script/AnimToolkit.").Append(Name).View()); }
	UClass* FixtureClass(const char* Name) { return Find<UClass>(FString("/Script/AnimToolkitFixtures.").Append(Name).View()); }

	// Calls a static function of UFixtureAnimCalls and answers its result.
	bool CallFixture(const char* Name, UObject* Target = nullptr, FName EventName = NAME_None)
	{
		UClass* Calls = FixtureClass("FixtureAnimCalls");
		FParameterRecord Call(Calls->FindFunctionByName(Name));
		// An argument is written only if the function declares a parameter of that name, because
		// one helper serves fixture functions with different parameters. An argument the function
		// does not declare is dropped without a failure.
		if (Call.GetFunction()->FindPropertyByName("Target")) Call.Param<UObject*>("Target") = Target;
		if (Call.GetFunction()->FindPropertyByName("EventName")) Call.Param<FName>("EventName") = EventName;
		// The functions are static, so the default object of their class is enough of a target.
		Call.CallOnDefaultObject();
		return Call.Param<bool>("ReturnValue");
	}

	// A script class of Parent whose body of the bool event Name records the name it
	// was handed in NameParam and answers Answer.
	UClass* ScriptClassAnswering(UClass* Parent, const char* ClassName, const char* Name, const char* NameParam, bool Answer, FName& Received)
	{
		UClass* Script = CreateScriptClass(Parent, "/Game/AnimToolkitTests", ClassName);
		EXPECT_TRUE(Script);
		// Received is captured by reference, so the caller's FName has to outlive the calls of the
		// event. The two strings are captured as bare pointers; the callers pass literals, which
		// live long enough.
		EXPECT_TRUE(AddScriptFunction(Script, Name, [Script, Name, NameParam, Answer, &Received](UObject*, void* Parms) {
			// The function is looked up when the event runs, since it is only being added while
			// the lambda is made.
			UFunction* Event = Script->FindFunctionByName(Name);
			// Parms is the raw parameter block, so the argument and the return slot are both
			// reached through the offsets of the function's properties.
			Received = *Event->FindPropertyByName(NameParam)->ContainerPtrToValuePtr<FName>(Parms);
			*Event->GetReturnProperty()->ContainerPtrToValuePtr<bool>(Parms) = Answer;
		}));
		return Script;
	}
}

class AnimInterfaceTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The fixtures are built on the module, so the module is loaded first.
		LoadModule("AnimToolkit");
		LoadModule("AnimToolkitFixtures");
	}
};

TEST_F(AnimInterfaceTest, SixInterfacesOfWhichOnlyTheNotifyHandlerIsForBlueprints)
{
	for (const char* Name : {"AnimNotifyHandler", "AnimLayerUpdateInterface", "AnimationDependency", "SleepableSkeletalMesh",
			 "AnimInstanceLeader", "GroundDetectorActorInterface"})
	{
		SCOPED_TRACE(Name);
		UClass* Interface = AnimClass(Name);
		ASSERT_TRUE(Interface);
		EXPECT_EQ(Interface->GetSuperClass(), UInterface::StaticClass());
		EXPECT_TRUE(Interface->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_Native | CLASS_RequiredAPI));
		EXPECT_EQ(Interface->ChildProperties, nullptr);
		// The metadata must read "true" for the notify handler and be empty for the other five.
		const bool bHandler = std::string_view(Name) == "AnimNotifyHandler";
		EXPECT_EQ(Interface->GetMetaData("IsBlueprintBase"), bHandler ? "true" : "");
		EXPECT_EQ(Interface->GetMetaData("BlueprintType"), bHandler ? "true" : "");
	}
	for (const char* Name : {"AnimLayerUpdateInterface", "AnimationDependency", "SleepableSkeletalMesh", "AnimInstanceLeader"})
	{
		EXPECT_EQ(AnimClass(Name)->Children, nullptr) << Name << " only marks a capability";
	}

	UClass* Handler = AnimClass("AnimNotifyHandler");
	EXPECT_EQ(FunctionNames(Handler), TArray<FString>{"AttemptToHandleEvent"});
	// The flags hold FUNC_Event but not FUNC_Native: the event has no native body, so only a
	// script class can answer it.
	ExpectFunction(Handler, {"AttemptToHandleEvent", FUNC_Event | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintEvent,
		{{"animNotifyEventName", "FName", ConstParam}, {"ReturnValue", "bool", ReturnParam}}});

	UClass* Detectors = AnimClass("GroundDetectorActorInterface");
	const char* Getters[] = {"GetRightFrontFootGroundDetector", "GetRightFootGroundDetector", "GetLeftFrontFootGroundDetector", "GetLeftFootGroundDetector"};
	EXPECT_EQ(FunctionNames(Detectors), (TArray<FString>{Getters[0], Getters[1], Getters[2], Getters[3]}));
	for (const char* Getter : Getters)
	{
		// The getters are native and carry no Blueprint flag, so graphs cannot call them, though
		// reflection can.
		ExpectFunction(Detectors, {Getter, FUNC_Native | FUNC_Public | FUNC_Const, {{"ReturnValue", "UBaseGroundDetectorComponent*", ReturnParam}}});
	}

	EXPECT_TRUE(CallFixture("BareInterfacesReachNothing")) << "the interfaces' own _getUObject answers null";
}

TEST_F(AnimInterfaceTest, ExecuteAttemptToHandleEventAnswersTheBlueprintOrFalse)
{
	UClass* Feet = FixtureClass("FixtureFeet");
	UObject* Native = NewObject<UObject>(nullptr, Feet);
	ASSERT_TRUE(Native);
	EXPECT_TRUE(Feet->ImplementsInterface(AnimClass("AnimNotifyHandler")));
	EXPECT_TRUE(CallFixture("ReachesObjectThroughInterface", Native));
	for (const char* Event : {"Footstep", "None", ""})
	{
		EXPECT_FALSE(CallFixture("HandleEvent", Native, Event)) << "no class gives the event a body";
	}

	FName Received;
	UClass* Script = ScriptClassAnswering(Feet, "BP_FixtureFeet_C", "AttemptToHandleEvent", "animNotifyEventName", true, Received);
	UObject* Scripted = NewObject<UObject>(nullptr, Script);
	EXPECT_TRUE(CallFixture("HandleEvent", Scripted, "Footstep"));
	EXPECT_EQ(Received, FName("Footstep"));
	EXPECT_TRUE(CallFixture("ReachesObjectThroughInterface", Scripted));

	// Answering false looks the same as having no body, so the recorded name is what proves that
	// the script ran: Declined must hold Landing.
	FName Declined;
	UObject* Declining = NewObject<UObject>(nullptr, ScriptClassAnswering(Feet, "BP_DecliningFeet_C", "AttemptToHandleEvent", "animNotifyEventName", false, Declined));
	EXPECT_FALSE(CallFixture("HandleEvent", Declining, "Landing")) << "the script's own answer";
	EXPECT_EQ(Declined, FName("Landing"));
}

TEST_F(AnimInterfaceTest, DirectCallsOfTheNotifyEventFailTheirCheck)
{
	UObject* Native = NewObject<UObject>(nullptr, FixtureClass("FixtureFeet"));
	// The death test makes the call in a separate process and matches the message there, so the
	// failing check does not end the test run.
	EXPECT_DEATH(CallFixture("HandleEventDirectly", Native, "Footstep"),
		"Do not directly call Event functions in Interfaces. Call Execute_AttemptToHandleEvent instead.");
}

TEST_F(AnimInterfaceTest, GroundDetectorGettersReachTheImplementersOverridesThroughReflection)
{
	UClass* Feet = FixtureClass("FixtureFeet");
	ASSERT_EQ(Feet->Interfaces.Num(), 2);
	EXPECT_EQ(Feet->Interfaces[1].Class, AnimClass("GroundDetectorActorInterface"));
	// Each interface is a subobject at its own offset. Having the detectors second makes the calls
	// below depend on the right offset being added to the object pointer.
	EXPECT_GT(Feet->Interfaces[1].PointerOffset, Feet->Interfaces[0].PointerOffset) << "the detector interface is the object's second";

	UObject* Object = NewObject<UObject>(nullptr, Feet);
	FArrayProperty* Detectors = FindProperty<FArrayProperty>(Feet, "Detectors");
	FScriptArrayHelper Made(Detectors, Detectors->ContainerPtrToValuePtr<void>(Object));
	ASSERT_EQ(Made.Num(), 4);
	const char* Getters[] = {"GetRightFrontFootGroundDetector", "GetRightFootGroundDetector", "GetLeftFrontFootGroundDetector", "GetLeftFootGroundDetector"};
	// The fixture's array and the getters must share one order: index 0 is the right front foot,
	// index 3 the left foot.
	for (int32 Index = 0; Index < 4; ++Index)
	{
		UFunction* Getter = Object->FindFunction(Getters[Index]);
		ASSERT_TRUE(Getter) << Getters[Index] << " is found through the object's interfaces";
		FParameterRecord Call(Getter);
		Call.Call(Object);
		UObject* Detector = Call.Param<UObject*>("ReturnValue");
		EXPECT_EQ(Detector, *reinterpret_cast<UObject**>(Made.GetRawPtr(Index))) << Getters[Index];
		EXPECT_TRUE(Detector && Detector->IsA(AnimClass("FootGroundDetectorComponent")));
	}
}

TEST_F(AnimInterfaceTest, EffectHandlerDeclinesUnlessABlueprintHandlesTheNotify)
{
	UClass* Handler = AnimClass("AnimEffectHandler");
	ExpectFunction(Handler, {"HandleAnimNotify",
		FUNC_Native | FUNC_Event | FUNC_Protected | FUNC_BlueprintCallable | FUNC_BlueprintEvent | FUNC_BlueprintPure | FUNC_Const,
		{{"player", "AActor*", InParam}, {"notifyName", "FName", ConstParam}, {"ReturnValue", "bool", ReturnParam}}});

	UClass* Fixture = FixtureClass("FixtureEffectHandler");
	UObject* Player = NewObject<UObject>(nullptr, Find<UClass>("/Script/Engine.Actor"));
	// Calls the event by one of two routes, either directly by reflection on the handler's
	// function or through the fixture's native caller, whose parameters are spelled with capitals.
	const auto Handle = [&](UObject* Object, bool bThroughNativeCaller, UObject* ThePlayer, FName Notify) {
		FParameterRecord Call(bThroughNativeCaller ? Fixture->FindFunctionByName("CallHandleAnimNotify") : Handler->FindFunctionByName("HandleAnimNotify"));
		Call.Param<UObject*>(bThroughNativeCaller ? "Player" : "player") = ThePlayer;
		Call.Param<FName>(bThroughNativeCaller ? "NotifyName" : "notifyName") = Notify;
		// The result slot starts as the opposite of what would hide a missing write in the main
		// case of each route. A direct call starts at true, so the native default's false must
		// have been written; the native caller starts at false, so a script's true must have been
		// written.
		Call.Param<bool>("ReturnValue") = !bThroughNativeCaller;
		Call.Call(Object);
		return Call.Param<bool>("ReturnValue");
	};

	UObject* Native = NewObject<UObject>(nullptr, Fixture);
	for (UObject* ThePlayer : {Player, static_cast<UObject*>(nullptr)})
	{
		for (bool bThroughNativeCaller : {false, true})
		{
			EXPECT_FALSE(Handle(Native, bThroughNativeCaller, ThePlayer, "FootstepLeft")) << "the native default declines";
		}
	}
	// A plain handler is not a fixture, so only the direct route can be used on it.
	EXPECT_FALSE(Handle(NewObject<UObject>(nullptr, Handler), false, Player, "FootstepLeft"));

	FName Received;
	UObject* Scripted = NewObject<UObject>(nullptr, ScriptClassAnswering(Fixture, "BP_EffectHandler_C", "HandleAnimNotify", "notifyName", true, Received));
	for (bool bThroughNativeCaller : {false, true})
	{
		// Cleared for each route, so the second cannot pass on the name recorded by the first.
		Received = NAME_None;
		EXPECT_TRUE(Handle(Scripted, bThroughNativeCaller, Player, "FootstepRight"));
		EXPECT_EQ(Received, FName("FootstepRight"));
	}
}

TEST_F(AnimInterfaceTest, ASecondLibraryDerivesTheSleepingInstanceAndHoldsMontageDescriptors)
{
	UClass* Sleeping = AnimClass("SleepingAnimInstance");
	UClass* Derived = FixtureClass("FixtureSleepingAnimInstance");
	ASSERT_TRUE(Derived);
	EXPECT_EQ(Derived->GetSuperClass(), Sleeping);
	EXPECT_TRUE(Derived->HasAnyClassFlags(CLASS_Transient));
	EXPECT_EQ(Derived->GetMetaData("HideCategories"), "AnimInstance");
	FStructProperty* Montage = FindProperty<FStructProperty>(Derived, "Montage");
	ASSERT_TRUE(Montage);
	EXPECT_EQ(Montage->Struct, Find<UScriptStruct>("/Script/AnimToolkit.AnimationMontageDescriptor"));
	EXPECT_GE(Montage->GetOffset_ForInternal(), Sleeping->GetPropertiesSize()) << "its members follow the base's";

	// The derived constructor runs after the module's: its own defaults and the descriptor's.
	UObject* Defaults = Derived->GetDefaultObject();
	UScriptStruct* Descriptor = Montage->Struct;
	void* Value = Montage->ContainerPtrToValuePtr<void>(Defaults);
	EXPECT_EQ(*FindProperty(Descriptor, "MontageID")->ContainerPtrToValuePtr<FName>(Value), FName("Fixture"));
	FArrayProperty* Tags = FindProperty<FArrayProperty>(Descriptor, "Tags");
	EXPECT_EQ(FScriptArrayHelper(Tags, Tags->ContainerPtrToValuePtr<void>(Value)).Num(), 1);
	EXPECT_EQ(*FindProperty(Derived, "Level")->ContainerPtrToValuePtr<int32>(Defaults), 4);

	// A descriptor handed by value reaches the native body whole.
	UObject* Instance = NewObject<UObject>(nullptr, Derived);
	FParameterRecord Call(Derived->FindFunctionByName("CountTags"));
	// A struct parameter lies inside the parameter block, so the descriptor is filled in place
	// there.
	void* Handed = Call.GetFunction()->FindPropertyByName("descriptor")->ContainerPtrToValuePtr<void>(Call.Get());
	*FindProperty(Descriptor, "MontageID")->ContainerPtrToValuePtr<FName>(Handed) = "Struggle";
	FScriptArrayHelper HandedTags(Tags, Tags->ContainerPtrToValuePtr<void>(Handed));
	// AddValue may move the array's storage, so the element's address is taken after the add, from
	// the index it returns.
	for (const char* Tag : {"Enter", "Loop", "Exit"}) *reinterpret_cast<FName*>(HandedTags.GetRawPtr(HandedTags.AddValue())) = Tag;
	Call.Call(Instance);
	EXPECT_EQ(Call.Param<int32>("ReturnValue"), 3);
	EXPECT_EQ(Call.Param<FName>("OutMontageID"), FName("Struggle"));

	for (const char* Name : {"Wakeup", "SetNeverIdle", "OnMontageStart"})
	{
		UFunction* Inherited = Instance->FindFunction(Name);
		ASSERT_TRUE(Inherited) << Name;
		EXPECT_EQ(Inherited->GetOwnerClass(), Sleeping);
		// Nothing is checked after the call; the test is that inherited functions can be found and
		// run on an instance of the derived class.
		FParameterRecord(Inherited).Call(Instance);
	}
	// Begins the destruction by hand, so it runs within the test and not at some later garbage
	// collection.
	Instance->ConditionalBeginDestroy();
}
