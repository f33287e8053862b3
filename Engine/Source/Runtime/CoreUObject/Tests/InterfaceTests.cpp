/*
 * Checks how interface classes and the classes that implement them show up in reflection, and how
 * calls reach an implementer. SetUp looks up the classes and makes a new handler for each test.
 * The tests either compare reflected data with what C++ casts give, or go through CallOn, which
 * runs a static function of a helper class with the object under test as a parameter. The results
 * tell the cases apart: a priority of 1 is the interface's own default, 5 the native handler's and
 * 9 a script override's.
 */
#include "FixtureHandler.h"
#include "FixtureLoudObject.h"
#include "FixtureModule.h"
#include "RegistryTestSupport.h"
#include "ParmsRecord.h"
#include "UObject/ScriptClass.h"

namespace
{
	class InterfaceTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			// The lookups below name classes of this module, so it is loaded first.
			LoadFixtureModule();
			HandlerInterface = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureNotifyHandler");
			Marker = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureMarker");
			HandlerClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureHandler");
			Handler = NewObject<UObject>(nullptr, HandlerClass);
		}

		// Calls a static function of UFixtureInterfaceCalls on Target through reflection and answers its result.
		template <typename ResultType>
		static ResultType CallOn(UObject* Target, const char* Name, FName EventName = NAME_None)
		{
			// A static function has no object of its own, so the call runs on the class default
			// object and Target travels as an ordinary parameter. ResultType has to match the type
			// of the function's ReturnValue, as the result is read straight from the parameter
			// record.
			UClass* Calls = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureInterfaceCalls");
			UFunction* Function = Calls->FindFunctionByName(Name);
			FParmsRecord Parms(Function);
			Parms.Get<UObject*>("Target") = Target;
			// For a function without an EventName parameter the argument is ignored, which lets
			// one helper serve them all.
			if (Function->FindPropertyByName("EventName")) Parms.Get<FName>("EventName") = EventName;
			Calls->GetDefaultObject()->ProcessEvent(Function, Parms.Data());
			return Parms.Get<ResultType>("ReturnValue");
		}

		UClass* HandlerInterface = nullptr;
		UClass* Marker = nullptr;
		UClass* HandlerClass = nullptr;
		UObject* Handler = nullptr;
	};

	// The native side of the function-less interface, to reach its own _getUObject.
	struct FBareMarker : IFixtureMarker
	{
	};
}

TEST_F(InterfaceTest, InterfaceClassesDeriveFromTheIntrinsicInterface)
{
	UClass* Interface = FindChecked<UClass>("/Script/CoreUObject.Interface");
	EXPECT_EQ(Interface, UInterface::StaticClass());
	EXPECT_TRUE(Interface->HasAllClassFlags(CLASS_Interface | CLASS_Abstract));
	EXPECT_EQ(Interface->GetSuperClass(), UObject::StaticClass());

	for (UClass* Class : {HandlerInterface, Marker})
	{
		EXPECT_EQ(Class->GetSuperClass(), Interface);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_Native));
		EXPECT_EQ(NewObject<UObject>(nullptr, Class), nullptr) << "interfaces have no instances";
	}
	TArray<FString> Functions;
	// Children is a list linked through Next, so this comparison covers the order of the functions
	// as well as their names.
	for (UField* Field = HandlerInterface->Children; Field; Field = Field->Next) Functions.Add(Field->GetName());
	EXPECT_EQ(Functions, (TArray<FString>{"AttemptToHandleEvent", "Priority", "GetHandlerName"}))
		<< "the U side registers the I side's functions";
	EXPECT_EQ(Marker->Children, nullptr);
}

TEST_F(InterfaceTest, ImplementingClassesLocateEachInterfacePart)
{
	// Stops the test here on a wrong count, since entries 0 and 1 are read below.
	ASSERT_EQ(HandlerClass->Interfaces.Num(), 2);
	UFixtureHandler* Native = static_cast<UFixtureHandler*>(Handler);
	// The casts at the callers move the pointer to the interface's part of the object, and passing
	// it as void pointer keeps that address. The distance in bytes from the object's start is what
	// PointerOffset has to hold.
	const auto OffsetOf = [Native](
							  const void* Part) { return int32(static_cast<const char*>(Part) - reinterpret_cast<const char*>(Native)); };
	EXPECT_EQ(HandlerClass->Interfaces[0].Class, Marker) << "in declaration order";
	EXPECT_EQ(HandlerClass->Interfaces[0].PointerOffset, OffsetOf(static_cast<IFixtureMarker*>(Native)));
	EXPECT_EQ(HandlerClass->Interfaces[1].Class, HandlerInterface);
	EXPECT_EQ(HandlerClass->Interfaces[1].PointerOffset, OffsetOf(static_cast<IFixtureNotifyHandler*>(Native)));
	// With an offset of 0, a lookup that forgot to add the offset would still pass the address
	// checks below.
	EXPECT_NE(HandlerClass->Interfaces[1].PointerOffset, 0) << "the fixture puts the interface after other bases";

	EXPECT_TRUE(HandlerClass->ImplementsInterface(HandlerInterface));
	// The root interface is not among the two entries of Interfaces; it counts as implemented
	// because it is the superclass of those that are.
	EXPECT_TRUE(HandlerClass->ImplementsInterface(UInterface::StaticClass()));
	EXPECT_EQ(Handler->GetInterfaceAddress(HandlerInterface), static_cast<IFixtureNotifyHandler*>(Native));
	EXPECT_EQ(Handler->GetInterfaceAddress(Marker), static_cast<IFixtureMarker*>(Native));
	UObject* Other = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject")->GetDefaultObject();
	EXPECT_FALSE(Other->GetClass()->ImplementsInterface(HandlerInterface));
	EXPECT_EQ(Other->GetInterfaceAddress(HandlerInterface), nullptr);

	// Cast to the I side and _getUObject lead back to the object; the interface's own leads nowhere.
	EXPECT_EQ(static_cast<IFixtureNotifyHandler*>(Native)->_getUObject(), Handler);
	EXPECT_TRUE(CallOn<bool>(Handler, "ReachesObjectThroughInterface"));
	EXPECT_FALSE(CallOn<bool>(Other, "ReachesObjectThroughInterface"));
	EXPECT_EQ(FBareMarker()._getUObject(), nullptr);

	const FInterfaceProperty* Partner = CastField<FInterfaceProperty>(HandlerClass->FindPropertyByName("Partner"));
	ASSERT_TRUE(Partner);
	EXPECT_EQ(Partner->InterfaceClass, HandlerInterface);
	// The value holds an object pointer and an interface pointer, so its size is that of the whole
	// TScriptInterface.
	EXPECT_EQ(Partner->ElementSize, int32(sizeof(TScriptInterface<IFixtureNotifyHandler>)));
}

TEST_F(InterfaceTest, NativeInterfaceFunctionsReachTheImplementerThroughReflection)
{
	UFunction* GetHandlerName = HandlerInterface->FindFunctionByName("GetHandlerName");
	ASSERT_TRUE(GetHandlerName);
	EXPECT_TRUE(GetHandlerName->HasAnyFunctionFlags(FUNC_Native | FUNC_Const));
	// The lookup gives the interface's own UFunction, not a counterpart in the handler's class, so
	// the call below runs a function of one class on an object of another.
	EXPECT_EQ(Handler->FindFunction("GetHandlerName"), GetHandlerName) << "found through the class's interfaces";
	FParmsRecord Parms(GetHandlerName);
	Handler->ProcessEvent(GetHandlerName, Parms.Data());
	EXPECT_EQ(Parms.Get<FName>("ReturnValue"), FName("Handler"));

	EXPECT_EQ(CallOn<FName>(Handler, "GetHandlerName"), FName("Handler")) << "through TScriptInterface";
	// A target without the interface gives the empty name here, whereas HandleEvent on such a
	// target ends the process, as the last test shows.
	EXPECT_EQ(
		CallOn<FName>(FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject")->GetDefaultObject(), "GetHandlerName"), NAME_None);
}

TEST_F(InterfaceTest, ExecuteCallsTheEventOrAnswersItsDefault)
{
	EXPECT_FALSE(CallOn<bool>(Handler, "HandleEvent", "Footstep")) << "no class gives the implementable event a body";
	EXPECT_EQ(CallOn<int32>(Handler, "GetPriority"), 5) << "the implementer's native event";

	const FTestPackages Made({"/Game/Fixtures/Handler"});
	// Deriving from the handler's class brings its interfaces along, so the functions added below
	// override events the script class already answers to.
	UClass* Script = CreateScriptClass(HandlerClass, "/Game/Fixtures/Handler", "BP_Handler_C");
	ASSERT_TRUE(Script);
	FName Received;
	// The body gets raw parameter memory and needs the UFunction to find each parameter in it. It
	// looks the function up when called, because the function does not exist until this call has
	// added it. Received is captured by reference and must outlive every call.
	ASSERT_TRUE(AddScriptFunction(Script, "AttemptToHandleEvent", [Script, &Received](UObject*, void* Parms) {
		const UFunction* Event = Script->FindFunctionByName("AttemptToHandleEvent");
		Received = FParmsRecord::Param<FName>(Event, Parms, "EventName");
		FParmsRecord::Param<bool>(Event, Parms, "ReturnValue") = true;
	}));
	ASSERT_TRUE(AddScriptFunction(Script, "Priority",
		[Script](UObject*, void* Parms) { FParmsRecord::Param<int32>(Script->FindFunctionByName("Priority"), Parms, "ReturnValue") = 9; }));
	UObject* Scripted = NewObject<UObject>(nullptr, Script);
	EXPECT_TRUE(CallOn<bool>(Scripted, "HandleEvent", "Footstep"));
	EXPECT_EQ(Received, FName("Footstep"));
	// The same call gave 5 on the native handler, so 9 shows that the script body takes precedence
	// over the native one.
	EXPECT_EQ(CallOn<int32>(Scripted, "GetPriority"), 9);
	Scripted->ConditionalBeginDestroy();
}

TEST_F(InterfaceTest, AnInterfaceThatExtendsAnotherCarriesItsFunctions)
{
	UClass* Loud = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureLoudHandler");
	EXPECT_EQ(Loud->GetSuperClass(), HandlerInterface);
	UClass* LoudClass = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureLoudObject");
	UFixtureLoudObject* Object = static_cast<UFixtureLoudObject*>(NewObject<UObject>(nullptr, LoudClass));
	EXPECT_TRUE(LoudClass->ImplementsInterface(HandlerInterface));
	// The address is used as a pointer to the interface asked for, so each of the two interfaces
	// has to give the address of its own part.
	EXPECT_EQ(Object->GetInterfaceAddress(HandlerInterface), static_cast<IFixtureNotifyHandler*>(Object));
	EXPECT_EQ(Object->GetInterfaceAddress(Loud), static_cast<IFixtureLoudHandler*>(Object));

	EXPECT_FALSE(CallOn<bool>(Object, "HandleEvent", "Footstep")) << "the base interface's event is found through the extending one";
	// This object gives 1 where the handler gave 5: nothing overrides the event here, so the
	// default body runs.
	EXPECT_EQ(CallOn<int32>(Object, "GetPriority"), 1) << "the base interface's native default";
	EXPECT_EQ(CallOn<FName>(Object, "GetHandlerName"), FName("Loud"));
}

TEST_F(InterfaceTest, DirectCallsOfInterfaceEventsFailTheirCheck)
{
	// The statement runs in a child process, so the failing check ends only that one. The text is
	// matched as a regular expression against what the child writes to stderr.
	EXPECT_DEATH(CallOn<bool>(Handler, "HandleEventDirectly", "Footstep"),
		"Do not directly call Event functions in Interfaces. Call Execute_AttemptToHandleEvent instead.");
	UObject* Other = FindChecked<UClass>("/Script/CoreUObjectFixtures.FixtureObject")->GetDefaultObject();
	EXPECT_DEATH(CallOn<bool>(Other, "HandleEvent", "Footstep"), "does not implement IFixtureNotifyHandler");
}
