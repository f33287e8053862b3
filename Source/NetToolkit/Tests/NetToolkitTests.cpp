/*
 * Checks the module's types by reflection and then runs them over a simulated network. The
 * module's classes and structures are looked up by name, and members are reached through their
 * properties, which also opens private ones. The network tests follow one path: start a server
 * world with a client, spawn a replicated actor, add a component, tick, and compare the client's
 * copy with the server's. Components must be switched to replicate before that tick, and values
 * written on the server reach the client only at the next one.
 */
#include "ActorTestSupport.h"
#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "ETimerState.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "ModuleTest.h"
#include "Net/NetDriverStandIn.h"
#include "UObject/CoreNet.h"
#include "UObject/Interface.h"
#include "UObject/Script.h"

using namespace ReflectionTest;

namespace
{
	// Names are given without the C++ prefix, so UTimerObject is found as TimerObject.
	UClass* ClassNamed(const char* Name)
	{
		return Types("NetToolkit").Class(Name);
	}
	UScriptStruct* StructNamed(const char* Name)
	{
		return Types("NetToolkit").Struct(Name);
	}

	// A component of Class on Actor, replicated when asked.
	UActorComponent* AddComponent(AActor* Actor, const char* Class, bool bReplicated = true)
	{
		// The actor is passed as the outer, which is what makes it the component's owner. The
		// class name doubles as the object's name, so add at most one component of a class to an
		// actor.
		UActorComponent* Component = static_cast<UActorComponent*>(StaticConstructObject_Internal(ClassNamed(Class), Actor, FName(Class)));
		// The timer, the clock and the correction switch have replication off in their default
		// objects, so it has to be turned on here.
		Component->SetIsReplicated(bReplicated);
		return Component;
	}

	// The three replication counters of an item, read through the item's reflected base.
	struct FCounters
	{
		int32 Id, Key, ArrayKey;
		// The defaulted comparison lets one expectation check the three counters together.
		bool operator==(const FCounters&) const = default;
	};
	// Lets a failed expectation print the counters as numbers, for example {3, 5, 8}.
	std::ostream& operator<<(std::ostream& Out, const FCounters& C)
	{
		return Out << "{" << C.Id << ", " << C.Key << ", " << C.ArrayKey << "}";
	}
	// The state of an item that has not yet been given a place in a replicated array.
	constexpr FCounters NoCounters{-1, -1, -1};

	// The braces fill Id, Key and ArrayKey in that order, so the three reads must follow the order
	// of the fields.
	FCounters CountersOf(const UScriptStruct* Entry, const void* Value)
	{
		return {ValueOf<int32>(Entry, Value, "ReplicationID"), ValueOf<int32>(Entry, Value, "ReplicationKey"),
			ValueOf<int32>(Entry, Value, "MostRecentArrayReplicationKey")};
	}
	// ValueOf returns a reference into the item, so these assignments change the item itself.
	void SetCounters(const UScriptStruct* Entry, void* Value, const FCounters& Counters)
	{
		ValueOf<int32>(Entry, Value, "ReplicationID") = Counters.Id;
		ValueOf<int32>(Entry, Value, "ReplicationKey") = Counters.Key;
		ValueOf<int32>(Entry, Value, "MostRecentArrayReplicationKey") = Counters.ArrayKey;
	}

	// While it lives, the timer's notification records the data it is handed, then runs its
	// own native body. No script class can override it: it is no event.
	class FTimerNotificationRecorder
	{
	public:
		FTimerNotificationRecorder() : Notification(FunctionOf(ClassNamed("TimerObject"), "OnRep_TimerDataUpdated"))
		{
			// The native body is saved before Record takes its place; the other way round, Record
			// would be saved as the body and call itself without end.
			NativeBody() = Notification->Func;
			// The list outlives a recorder, so calls from an earlier one would otherwise still be
			// in it.
			Received().clear();
			Notification->Func = &Record;
		}
		// The function object is shared by the whole process, so the saved body must go back or
		// later tests would keep recording.
		~FTimerNotificationRecorder() { Notification->Func = NativeBody(); }
		// A copy's destructor would put the native body back while the first recorder still needs
		// Record in place.
		FTimerNotificationRecorder(const FTimerNotificationRecorder&) = delete;
		FTimerNotificationRecorder& operator=(const FTimerNotificationRecorder&) = delete;

		// The oldData of each call, as text, in the order of the calls.
		static std::vector<std::string>& Received()
		{
			// Static storage, because Record is a static function and has no recorder object to
			// write to.
			static std::vector<std::string> Values;
			return Values;
		}

	private:
		// Shared by all recorders, so only one may live at a time: a second would save Record as
		// the native body.
		static FNativeFuncPtr& NativeBody()
		{
			static FNativeFuncPtr Body = nullptr;
			return Body;
		}
		static void Record(UObject* Context, FFrame& Stack, void* const Result)
		{
			// Stack.Node is the function being called and Stack.Locals its parameter memory. The
			// text is taken before the native body runs, so nothing the body does can alter what
			// is recorded.
			Received().push_back(ValueText(Stack.Node, Stack.Locals, "oldData"));
			NativeBody()(Context, Stack, Result);
		}

		UFunction* Notification;
	};
}

using NetToolkitTest = TModuleTest<"NetToolkit">;

TEST_F(NetToolkitTest, RegistersItsTypesAsAGameModule)
{
	// The counts cover the whole module, so a type added to it fails here until the numbers are
	// raised.
	ExpectGameModule("NetToolkit", {.Classes = 6, .Structures = 8, .Enumerations = 1, .Interfaces = 1});
	const struct
	{
		const char* Name;
		const char* Super;
		// True for the components, which Blueprints can add to an actor, and false for the actor
		// and the function library.
		bool bSpawnable;
	} Classes[] = {
		{"TimerObject", "/Script/Engine.ActorComponent", true},
		{"NetSynchedClock", "/Script/Engine.ActorComponent", true},
		{"ServerTimeProviderComponent", "/Script/Engine.ActorComponent", true},
		{"ServerCorrectionDisablerComponent", "/Script/Engine.ActorComponent", true},
		{"NetworkFenceActor", "/Script/Engine.Actor", false},
		{"NetUtils", "/Script/Engine.BlueprintFunctionLibrary", false},
	};
	for (const auto& Case : Classes)
	{
		UClass* Class = ClassNamed(Case.Name);
		ExpectExportedBlueprintClass(Class, Case.Super);
		EXPECT_EQ(Class->HasMetaData("BlueprintSpawnableComponent"), Case.bSpawnable) << Case.Name;
		EXPECT_TRUE(Class->Interfaces.IsEmpty()) << Case.Name;
	}
	// The two classes left out, TimerObject and NetSynchedClock, declare one property each.
	for (const char* Name : {"NetworkFenceActor", "NetUtils", "ServerTimeProviderComponent", "ServerCorrectionDisablerComponent"})
	{
		EXPECT_EQ(ClassNamed(Name)->ChildProperties, nullptr) << Name;
	}
	// Of the four classes above, these two declare no functions either.
	for (const char* Name : {"NetworkFenceActor", "ServerTimeProviderComponent"})
	{
		EXPECT_EQ(ClassNamed(Name)->Children, nullptr) << Name;
	}

	// An interface is a pair of classes, and the reflected half is the one derived from
	// UInterface, which is what this lookup returns.
	UClass* Proxy = Types().Interface("NetworkFenceActorRPCProxy");
	EXPECT_EQ(Proxy->GetSuperClass(), UInterface::StaticClass());
	EXPECT_TRUE(Proxy->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_Native | CLASS_RequiredAPI));
	EXPECT_EQ(Proxy->Children, nullptr);

	// Done must stay 0, because the next test expects default timer data to equal zeroed memory.
	ExpectEnumerators(Types().Enum("ETimerState"), {{"Done", 0}, {"Cleared", 1}, {"Started", 2}, {"Paused", 3}});
}

// Every value structure starts at zero (the timer state at Done) and hashes to 0 whatever it holds.
TEST_F(NetToolkitTest, ValueStructuresStartAtZeroAndAllHashAlike)
{
	// Builds the entry for a private float member; the category is passed in because it differs
	// from structure to structure.
	const auto Float = [](const char* Name, const char* Category) {
		return FExpectedProperty{Name, "float", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true};
	};
	const struct
	{
		const char* Name;
		std::vector<FExpectedProperty> Properties;
	} Structures[] = {
		{"Float_NetQuantize8", {Float("_value", "Float_NetQuantize8")}},
		{"FloatRotation_NetQuantize8",
			{{"_value", "FFloat_NetQuantize8", EditAnywhereBlueprintReadWrite | PrivateMember, "FloatRotation_NetQuantize8", true}}},
		{"YawAndPitchRotator_NetQuantize16",
			{{"_value", "FRotator", EditAnywhereBlueprintReadWrite | PrivateMember, "YawAndPitchRotator_NetQuantize16", true}}},
		{"YawAndPitchRotator_NetQuantize32",
			{{"_value", "FRotator", EditAnywhereBlueprintReadWrite | PrivateMember, "YawAndPitchRotator_NetQuantize32", true}}},
		{"SpeedBasedNetSyncedValue",
			{Float("_replicatedValue", "SpeedBasedNetSyncedValue"), Float("_replicatedSpeed", "SpeedBasedNetSyncedValue"),
				Float("_replicatedLastUpdateTimestamp", "SpeedBasedNetSyncedValue")}},
		{"ReplicationTimerData",
			{{"Timestamp", "float", EditAnywhereBlueprintReadWrite | PublicMember, "ReplicationTimerData"},
				{"Duration", "float", EditAnywhereBlueprintReadWrite | PublicMember, "ReplicationTimerData"},
				{"RemainingTimePercent", "FFloat_NetQuantize8", EditAnywhereBlueprintReadWrite | PublicMember, "ReplicationTimerData"},
				{"State", "ETimerState", EditAnywhereBlueprintReadWrite | PublicMember, "ReplicationTimerData"}}},
	};
	for (const auto& Case : Structures)
	{
		UScriptStruct* Struct = StructNamed(Case.Name);
		ExpectBlueprintStruct(Struct);
		ExpectOwnProperties(Struct, Case.Properties);
		SCOPED_TRACE(Case.Name);

		// Compares a constructed value with a zeroed block of the same size, so a member that the
		// constructor sets to something other than zero shows up.
		FStructValue Default(Struct);
		void* Zero = FMemory::MallocZeroed(SIZE_T(Struct->GetPropertiesSize()));
		EXPECT_TRUE(Struct->CompareScriptStruct(Default.Get(), Zero)) << "every member 0";
		FMemory::Free(Zero);

		// Changing one member is enough to make the values unequal, so only the first is touched.
		FStructValue Other(Struct);
		FProperty* First = Struct->ChildProperties;
		// The cast gives null for a plain float such as Timestamp, which then takes the other
		// branch. For a wrapper, the value starts at zero and one byte becomes 0x40; on a
		// little-endian machine a float then holds the bits 0x00000040, a tiny number that still
		// differs from 0.
		if (FStructProperty* Inner = CastField<FStructProperty>(First))
		{
			// A wrapped float or rotator: change the first number inside it.
			*Inner->ContainerPtrToValuePtr<uint8>(Other.Get()) = 0x40;
		}
		else { ASSERT_TRUE(SetNonDefault(First, First->ContainerPtrToValuePtr<void>(Other.Get()), Struct)); }
		EXPECT_FALSE(Struct->CompareScriptStruct(Default.Get(), Other.Get()));
		// The changed value also hashes to 0, so as keys in a hash container these values share
		// one bucket and only the comparison tells them apart.
		EXPECT_EQ(Struct->GetStructTypeHash(Other.Get()), 0u);
	}
	// The state must take one byte, as the uint8 base of its enumeration says.
	EXPECT_EQ(
		CastField<FEnumProperty>(StructNamed("ReplicationTimerData")->FindPropertyByName("State"))->GetUnderlyingProperty()->ElementSize,
		1);
}

TEST_F(NetToolkitTest, TimerObjectReplicatesItsDataAfterTheComponentBase)
{
	UClass* Timer = ClassNamed("TimerObject");
	ExpectOwnProperties(Timer,
		{
			{"_replicationData", "FReplicationTimerData", EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember,
				"TimerObject", true},
		});
	// Indices count from 0 and the component base takes 0 and 1, so the timer data gets 2, which
	// is also the first index this class owns.
	EXPECT_EQ(FindProperty(Timer, "_replicationData")->RepIndex, 2);
	EXPECT_EQ(Timer->FirstOwnedClassRep, 2);
	// UActorComponent's two, then the timer data.
	ExpectReplicated(Timer, {{"_replicationData", "OnRep_TimerDataUpdated"}});
	// Two entries from the base and one from the timer; without the Super call only one would be
	// left.
	EXPECT_EQ(GetLifetimeReplicatedPropsOf(Timer->GetDefaultObject()).Num(), 3);

	EXPECT_FALSE(static_cast<UActorComponent*>(Timer->GetDefaultObject())->GetIsReplicated())
		<< "whoever makes a timer turns its replication on";
	ExpectDefaults(
		Timer, {{"_replicationData", R"({"Timestamp":0.0,"Duration":0.0,"RemainingTimePercent":{"_value":0.0},"State":"Done"})"}});
}

TEST_F(NetToolkitTest, TimerFunctionsAreBlueprintPlaceholders)
{
	UClass* Timer = ClassNamed("TimerObject");
	const std::vector<FExpectedFunction> Functions = {
		{"Authority_Clear", BlueprintCallable | FUNC_Public, {}},
		{"Authority_Pause", BlueprintCallable | FUNC_Public, {}},
		{"Authority_SetPaused", BlueprintCallable | FUNC_Public, {{"paused", "bool", InParam}}},
		{"Authority_Start", BlueprintCallable | FUNC_Public, {{"duration", "float", InParam}}},
		{"Authority_Unpause", BlueprintCallable | FUNC_Public, {}},
		{"CreateTimer", BlueprintCallable | FUNC_Static | FUNC_Public,
			{{"owner", "AActor*", InParam}, {"ReturnValue", "UTimerObject*", ReturnParam}}},
		{"GetDuration", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}},
		{"GetElapsedTime", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}},
		{"GetElapsedTimePercent", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}},
		{"GetRemainingTime", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}},
		{"GetRemainingTimePercent", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}},
		{"IsDone", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
		{"IsPaused", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
		{"IsTimerActive", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
		{"OnRep_TimerDataUpdated", BlueprintCallable | FUNC_Private, {{"oldData", "FReplicationTimerData", InParam}}},
	};
	// The count catches a function that was added to the class but not to this table, which the
	// loop below could not notice.
	EXPECT_EQ(FunctionNames(Timer).Num(), int32(Functions.size()));
	for (const FExpectedFunction& Function : Functions) ExpectFunction(Timer, Function);

	// The returned type is a component, so the header tool marks the pointer as an instanced
	// reference with EditInline although the declaration names neither.
	const FProperty* Created = Timer->FindFunctionByName("CreateTimer")->GetReturnProperty();
	EXPECT_TRUE(HasFlags(Created, CPF_InstancedReference));
	EXPECT_EQ(Created->GetMetaData("EditInline").View(), "true");

	// A started timer still answers the placeholders and keeps its data.
	UObject* Instance = NewObject<UObject>(nullptr, Timer);
	// Calls through the reflected function, as a Blueprint would: parameters are set by name in a
	// record and the record is then passed to the object.
	FParameterRecord Start(Timer->FindFunctionByName("Authority_Start"));
	Start.Param<float>("duration") = 5.0f;
	Start.Call(Instance);
	// Authority_Start has an empty body, so after a start with 5.0 the float getters still answer
	// 0.0 and the others false.
	for (const char* Getter : {"GetDuration", "GetElapsedTime", "GetElapsedTimePercent", "GetRemainingTime", "GetRemainingTimePercent",
			 "IsDone", "IsPaused", "IsTimerActive"})
	{
		ExpectPlaceholderResult(Instance, Getter);
	}
	// Asked with no owner and with an actor, since CreateTimer returns null without looking at its
	// argument.
	for (UObject* Owner : {static_cast<UObject*>(nullptr), NewObject<UObject>(nullptr, AActor::StaticClass())})
	{
		ExpectPlaceholderResult(Instance, "CreateTimer", [&](FParameterRecord& Record) { Record.Param<UObject*>("owner") = Owner; });
	}
	// The class default object still holds the starting data, so equality with it shows that none
	// of the calls above wrote to this instance.
	FProperty* Data = FindProperty(Timer, "_replicationData");
	EXPECT_TRUE(
		Data->Identical(Data->ContainerPtrToValuePtr<void>(Instance), Data->ContainerPtrToValuePtr<void>(Timer->GetDefaultObject())));
}

TEST_F(NetToolkitTest, TimerDataReachesClientsOnceTheComponentReplicatesAndNotifiesWithTheDataHeldBefore)
{
	// Must exist before the first tick, or the first notification would go unrecorded. Being
	// declared first, it is also destroyed last, after the network.
	FTimerNotificationRecorder Notifications;
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	AActor* Actor = Net.GetServerWorld()->SpawnActor<AActor>();
	// A component travels with its actor, so the actor has to replicate as well as the component.
	Actor->SetReplicates(true);
	UActorComponent* Timer = AddComponent(Actor, "TimerObject");
	UScriptStruct* DataStruct = StructNamed("ReplicationTimerData");
	// The timer's own functions change nothing, so the test writes straight into the server
	// component's data.
	void* Data = FindProperty(Timer->GetClass(), "_replicationData")->ContainerPtrToValuePtr<void>(Timer);
	ValueOf<float>(DataStruct, Data, "Duration") = 4.0f;
	ValueOf<ETimerState>(DataStruct, Data, "State") = ETimerState::Started;
	// This one tick both creates the actor and its component on the client and delivers the two
	// changed members.
	Net.Tick();

	UActorComponent* OnClient = Client.GetClientObject(Timer);
	ASSERT_TRUE(OnClient);
	// The property is the same on both sides and only gives an offset; applying it to the client's
	// component reaches the client's copy.
	void* ClientData = FindProperty(Timer->GetClass(), "_replicationData")->ContainerPtrToValuePtr<void>(OnClient);
	EXPECT_EQ(ValueOf<float>(DataStruct, ClientData, "Duration"), 4.0f);
	EXPECT_EQ(ValueOf<ETimerState>(DataStruct, ClientData, "State"), ETimerState::Started);
	// Duration and State have both changed, yet they lie in one property, so one notification is
	// expected and not two.
	EXPECT_EQ(Client.GetNotifications(), TArray<FName>{"OnRep_TimerDataUpdated"});

	// Only Timestamp changes here, from 0.0 to 1.5. The notification it causes must report the
	// data from the first tick, Duration 4.0 and Started, with Timestamp still at 0.0.
	ValueOf<float>(DataStruct, Data, "Timestamp") = 1.5f;
	Net.Tick();
	// Each notification is handed the data the client held before the update.
	EXPECT_EQ(Notifications.Received(),
		(std::vector<std::string>{
			R"({"Timestamp":0.0,"Duration":0.0,"RemainingTimePercent":{"_value":0.0},"State":"Done"})",
			R"({"Timestamp":0.0,"Duration":4.0,"RemainingTimePercent":{"_value":0.0},"State":"Started"})",
		}));

	// Data equal to what the client holds notifies nothing, whether unchanged or already there.
	Net.Tick();
	// Server and client are both set to 6.0 by hand, so the update that arrives makes no
	// difference to the client and the number of notifications stays at 2.
	ValueOf<float>(DataStruct, Data, "Duration") = 6.0f;
	ValueOf<float>(DataStruct, ClientData, "Duration") = 6.0f;
	Net.Tick();
	EXPECT_EQ(Notifications.Received().size(), 2u);
	EXPECT_EQ(Client.GetNotifications().Num(), 2);
}

// The rotator wrappers, named for yaw and pitch, carry their whole rotator to clients, roll included.
TEST_F(NetToolkitTest, RotatorWrappersReachClientsWithTheirRoll)
{
	// The component comes from a separate fixture module, which has to be present before its class
	// can be looked up by name.
	RequireModule("NetToolkitFixtures");
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	AActor* Actor = Net.GetServerWorld()->SpawnActor<AActor>();
	Actor->SetReplicates(true);
	UActorComponent* OnServer = AddReplicatedComponent(Actor, Types("NetToolkitFixtures").Class("FixtureRotatorComponent"));
	struct FCase
	{
		const char* Property;
		const char* Wrapper;
	};
	const FCase Cases[] = {{"Rotation16", "YawAndPitchRotator_NetQuantize16"}, {"Rotation32", "YawAndPitchRotator_NetQuantize32"}};
	// Goes down two reflected steps, from the component to the wrapper and from there to its
	// private _value. It returns a reference, so the same helper serves for reading and writing.
	const auto RotatorOf = [](UObject* Object, const FCase& Case) -> FRotator& {
		void* Wrapper = FindProperty(Object->GetClass(), Case.Property)->ContainerPtrToValuePtr<void>(Object);
		return ValueOf<FRotator>(StructNamed(Case.Wrapper), Wrapper, "_value");
	};
	// The roll of 30.25 is the telling number: it would arrive as 0.0 if only yaw and pitch were
	// sent. All three have exact binary forms, so they can be compared as text.
	for (const auto& Case : Cases) RotatorOf(OnServer, Case) = FRotator(10.0, -20.5, 30.25);
	Net.Tick();
	UActorComponent* OnClient = Client.GetClientObject(OnServer);
	ASSERT_TRUE(OnClient);
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(ValueText(OnClient, Case.Property), R"({"_value":{"Pitch":10.0,"Yaw":-20.5,"Roll":30.25}})") << Case.Property;
		// A change of the roll alone is a change to send.
		RotatorOf(OnServer, Case).Roll = -90.0;
	}
	// Only the roll differs from what was last sent, 30.25 against -90.0, so this tick fails the
	// test if change detection looks at yaw and pitch alone.
	Net.Tick();
	for (const auto& Case : Cases) { EXPECT_EQ(RotatorOf(OnClient, Case).Roll, -90.0) << Case.Property; }
}

TEST_F(NetToolkitTest, ClockCallsTravelBetweenTheOwningClientAndTheServerAndChangeNothing)
{
	UClass* Clock = ClassNamed("NetSynchedClock");
	ExpectOwnProperties(
		Clock, {{"_serverTimeUpdateDelay", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "NetSynchedClock", true}});
	ExpectDefaults(Clock, {{"_serverTimeUpdateDelay", "10.0"}});
	EXPECT_FALSE(static_cast<UActorComponent*>(Clock->GetDefaultObject())->GetIsReplicated());
	ExpectReplicated(Clock, {});
	EXPECT_EQ(GetLifetimeReplicatedPropsOf(Clock->GetDefaultObject()).Num(), 2) << "only UActorComponent's";

	ExpectFunction(Clock, {"Client_ReportServerTime", BlueprintCallableClientReliable | FUNC_Private, {{"serverTime", "float", InParam}}});
	ExpectFunction(Clock, {"Server_RequestServerTime", BlueprintCallableServerReliable | FUNC_Private, {}});
	// Comparing the whole list, and not just the two entries, also fails when a function is added.
	EXPECT_EQ(FunctionNames(Clock), (TArray<FString>{"Client_ReportServerTime", "Server_RequestServerTime"}));

	FNetDriverStandIn Net;
	FNetConnectionStandIn& Owner = Net.AddClient();
	AActor* Actor = Net.GetServerWorld()->SpawnActor<AActor>();
	Actor->SetReplicates(true);
	// Client and server calls are routed through the connection that owns the actor. Without an
	// owner, the report would have no client to go to and the request from the client would be
	// dropped.
	Actor->SetOwner(Owner.GetPlayerController());
	UActorComponent* OnServer = AddComponent(Actor, "NetSynchedClock");
	Net.Tick();
	UActorComponent* OnClient = Owner.GetClientObject(OnServer);
	ASSERT_TRUE(OnClient);

	// The callspace tells where a call would run. Each function is Remote when called from the
	// opposite side, while the request made on the server is Local because it is already where it
	// has to run.
	EXPECT_EQ(CallspaceOf(OnServer, "Client_ReportServerTime"), FunctionCallspace::Remote);
	EXPECT_EQ(CallspaceOf(OnClient, "Server_RequestServerTime"), FunctionCallspace::Remote);
	EXPECT_EQ(CallspaceOf(OnServer, "Server_RequestServerTime"), FunctionCallspace::Local);

	FParameterRecord Report(OnServer->FindFunctionChecked("Client_ReportServerTime"));
	Report.Param<float>("serverTime") = 123.5f;
	// The call is made on the server's component, but the body runs on the client that owns the
	// actor. That body is empty, so the 123.5 leaves no trace.
	Report.Call(OnServer);
	FParameterRecord(OnClient->FindFunctionChecked("Server_RequestServerTime")).Call(OnClient);
	Net.Tick();
	Net.Tick();
	// The two lists show the direction of travel: the report was received by the client, and the
	// request was run on the server.
	EXPECT_EQ(Owner.GetReceivedCalls(), TArray<FName>{"Client_ReportServerTime"});
	EXPECT_EQ(Owner.GetCallsRunOnServer(), TArray<FName>{"Server_RequestServerTime"});
	// The delay is the clock's only property, so finding it at 10.0 on both sides shows that
	// neither call stored anything.
	for (UObject* Side : {static_cast<UObject*>(OnServer), static_cast<UObject*>(OnClient)})
	{
		ExpectValues(Side, {{"_serverTimeUpdateDelay", "10.0"}});
	}
}

TEST_F(NetToolkitTest, CorrectionDisablerMulticastsAndAlwaysReportsCorrectionsOff)
{
	UClass* Disabler = ClassNamed("ServerCorrectionDisablerComponent");
	ExpectFunction(
		Disabler, {"GetServerCorrectionEnabled", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}});
	ExpectFunction(Disabler,
		{"Multicast_SetServerCorrectionEnabled", NetMulticastReliable | FUNC_Public,
			{{"enabled", "bool", ConstParam}, {"channel", "FGameplayTag", InParam}}});
	ExpectFunction(Disabler,
		{"SetServerCorrectionEnabled", BlueprintCallable | FUNC_Public,
			{{"enabled", "bool", ConstParam}, {"channel", "FGameplayTag", InParam}}});
	// Together with the three checks above, the count rules out further functions.
	EXPECT_EQ(FunctionNames(Disabler).Num(), 3);
	EXPECT_FALSE(static_cast<UActorComponent*>(Disabler->GetDefaultObject())->GetIsReplicated());

	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	AActor* Actor = Net.GetServerWorld()->SpawnActor<AActor>();
	Actor->SetReplicates(true);
	UActorComponent* OnServer = AddComponent(Actor, "ServerCorrectionDisablerComponent");
	Net.Tick();
	UActorComponent* OnClient = Client.GetClientObject(OnServer);
	ASSERT_TRUE(OnClient);
	// On the server a multicast runs here and is also sent out, hence both flags. On a client it
	// runs locally and goes no further.
	EXPECT_EQ(CallspaceOf(OnServer, "Multicast_SetServerCorrectionEnabled"), FunctionCallspace::Local | FunctionCallspace::Remote);
	EXPECT_EQ(CallspaceOf(OnClient, "Multicast_SetServerCorrectionEnabled"), FunctionCallspace::Local);

	// Both setters are called on the server with enabled set to true, and the channel keeps its
	// default value.
	for (const char* Setter : {"SetServerCorrectionEnabled", "Multicast_SetServerCorrectionEnabled"})
	{
		FParameterRecord Enable(Disabler->FindFunctionByName(Setter));
		Enable.Param<bool>("enabled") = true;
		Enable.Call(OnServer);
	}
	// Gives the multicast time to reach the client before the client's getter is asked.
	Net.Tick();
	for (UObject* Side : {static_cast<UObject*>(OnServer), static_cast<UObject*>(OnClient)})
		ExpectPlaceholderResult(Side, "GetServerCorrectionEnabled");
}

TEST_F(NetToolkitTest, NetUtilsAnswerNothingForAnyPlayer)
{
	UClass* Utils = ClassNamed("NetUtils");
	ExpectFunction(Utils,
		{"GetPlayerUniqueNetIdString", BlueprintPure | FUNC_Static | FUNC_Public,
			{{"player", "APawn*", ConstParam}, {"ReturnValue", "FString", ReturnParam}}});
	ExpectFunction(Utils,
		{"IsDedicatedServerInstance", BlueprintCallable | FUNC_Static | FUNC_Public,
			{{"worldContextObject", "UObject*", ConstParam}, {"ReturnValue", "bool", ReturnParam}}});
	for (const auto& [Function, Param] :
		{std::pair{"GetPlayerUniqueNetIdString", "player"}, std::pair{"IsDedicatedServerInstance", "worldContextObject"}})
	{
		// The reflected type is a plain pointer, so the const of the object it points to survives
		// only as metadata.
		EXPECT_TRUE(Utils->FindFunctionByName(Function)->FindPropertyByName(Param)->HasMetaData("NativeConst"))
			<< "a pointer to a const object";
	}
	// Without this metadata, Blueprints show the parameter as an ordinary pin instead of filling
	// in the world themselves.
	EXPECT_FALSE(Utils->FindFunctionByName("IsDedicatedServerInstance")->HasMetaData("WorldContext"));

	// The query below is asked in a dedicated server's world, though its body returns the same
	// constant in any mode.
	FNetDriverStandIn Net(NM_DedicatedServer);
	Net.AddClient();
	// A reflected call needs an object even for a static function, and the class default object
	// serves.
	UObject* Utility = Utils->GetDefaultObject();
	APawn* Pawn = Net.GetServerWorld()->SpawnActor<APawn>();
	// The identity string is empty with no pawn and with a spawned one alike, because the
	// parameter is not read.
	for (UObject* Player : {static_cast<UObject*>(nullptr), static_cast<UObject*>(Pawn)})
	{
		ExpectPlaceholderResult(
			Utility, "GetPlayerUniqueNetIdString", [&](FParameterRecord& Record) { Record.Param<UObject*>("player") = Player; });
	}
	ExpectPlaceholderResult(Utility, "IsDedicatedServerInstance",
		[&](FParameterRecord& Record) { Record.Param<UObject*>("worldContextObject") = Net.GetServerWorld(); });
}

TEST_F(NetToolkitTest, ObjectFastArrayCopiesEntriesWithoutTheirReplicationCounters)
{
	UScriptStruct* EntryStruct = StructNamed("ObjectFastArrayEntry");
	UScriptStruct* ArrayStruct = StructNamed("ObjectFastArray");
	ExpectBlueprintStruct(EntryStruct, Types("NetCore").Struct("FastArraySerializerItem"));
	ExpectBlueprintStruct(ArrayStruct, Types("NetCore").Struct("FastArraySerializer"));
	ExpectOwnProperties(EntryStruct, {{"Object", "UObject*", EditAnywhereBlueprintReadWrite | PublicMember, "ObjectFastArrayEntry"}});
	ExpectOwnProperties(ArrayStruct,
		{{"Objects", "TArray<FObjectFastArrayEntry>", EditAnywhereBlueprintReadWrite | PrivateMember, "ObjectFastArray", true}});

	FStructValue Source(EntryStruct);
	EXPECT_EQ(CountersOf(EntryStruct, Source.Get()), NoCounters);
	EXPECT_EQ(ValueOf<UObject*>(EntryStruct, Source.Get(), "Object"), nullptr);

	// Any live object will do for the pointer, and the structure's own description is already at
	// hand.
	UObject* Held = EntryStruct;
	ValueOf<UObject*>(EntryStruct, Source.Get(), "Object") = Held;
	SetCounters(EntryStruct, Source.Get(), {3, 5, 8});
	FStructValue Target(EntryStruct);
	// The target gets counters that differ both from the source's and from -1. After the copy it
	// must hold neither {1, 1, 1} nor {3, 5, 8} but -1 three times, so that an array treats it as
	// a new item.
	SetCounters(EntryStruct, Target.Get(), {1, 1, 1});
	EntryStruct->CopyScriptStruct(Target.Get(), Source.Get());
	EXPECT_EQ(CountersOf(EntryStruct, Target.Get()), NoCounters);
	EXPECT_EQ(ValueOf<UObject*>(EntryStruct, Target.Get(), "Object"), Held);
	// An item copied onto itself is still the same item, so its counters must survive; resetting
	// them would make it look new to its array.
	EntryStruct->CopyScriptStruct(Source.Get(), Source.Get());
	EXPECT_EQ(CountersOf(EntryStruct, Source.Get()), (FCounters{3, 5, 8})) << "assigned to itself";

	// A copied array holds fresh entries with the same objects.
	FStructValue List(ArrayStruct);
	FArrayProperty* Objects = FindProperty<FArrayProperty>(ArrayStruct, "Objects");
	FScriptArrayHelper Entries(Objects, Objects->ContainerPtrToValuePtr<void>(List.Get()));
	EXPECT_EQ(Entries.Num(), 0);
	// AddValue returns the index of the new entry, here 0, and GetRawPtr turns that into an
	// address. The copy leaves the counters at -1, so the next line has to set them again.
	EntryStruct->CopyScriptStruct(Entries.GetRawPtr(Entries.AddValue()), Source.Get());
	SetCounters(EntryStruct, Entries.GetRawPtr(0), {3, 5, 8});
	FStructValue ListCopy(ArrayStruct);
	ArrayStruct->CopyScriptStruct(ListCopy.Get(), List.Get());
	FScriptArrayHelper Copied(Objects, Objects->ContainerPtrToValuePtr<void>(ListCopy.Get()));
	ASSERT_EQ(Copied.Num(), 1);
	// The array copy goes through the entry's own copy rule, so {3, 5, 8} becomes -1 three times
	// while the object pointer is kept.
	EXPECT_EQ(CountersOf(EntryStruct, Copied.GetRawPtr(0)), NoCounters);
	EXPECT_EQ(ValueOf<UObject*>(EntryStruct, Copied.GetRawPtr(0), "Object"), Held);
}

TEST_F(NetToolkitTest, ExportsClassesStructureConstructionAndTheFastArrayHook)
{
	// The structures are not exported as whole types, so it is the NETTOOLKIT_API on a constructor
	// that puts it in this list.
	ExpectExports("NetToolkit",
		{
			"UTimerObject::UTimerObject()",
			"UNetSynchedClock::UNetSynchedClock()",
			"UServerTimeProviderComponent::UServerTimeProviderComponent()",
			"ANetworkFenceActor::ANetworkFenceActor()",
			"UServerCorrectionDisablerComponent::UServerCorrectionDisablerComponent()",
			"UNetUtils::UNetUtils()",
			"UNetworkFenceActorRPCProxy::GetPrivateStaticClass()",
			"FFloat_NetQuantize8::FFloat_NetQuantize8()",
			"FFloat_NetQuantize8::StaticStruct()",
			"FYawAndPitchRotator_NetQuantize16::FYawAndPitchRotator_NetQuantize16()",
			"FReplicationTimerData::FReplicationTimerData()",
			"FObjectFastArrayEntry::FObjectFastArrayEntry()",
			"FObjectFastArray::FObjectFastArray()",
			"FObjectFastArray::GetFastArrayCreateReplicationFragmentFunction()",
		});

	// The array replicates member by member: the hook makes no fragment.
	using FHook = UE::Net::CreateAndRegisterReplicationFragmentFunction (*)();
	// The symbol comes back without a type, so the cast supplies one; FHook has to match the
	// signature the fast array macro declares.
	const FHook Hook =
		reinterpret_cast<FHook>(ExportedSymbol("NetToolkit", "FObjectFastArray::GetFastArrayCreateReplicationFragmentFunction()"));
	// Stops the test when the symbol is not found, since the next line calls through the pointer.
	ASSERT_TRUE(Hook);
	EXPECT_EQ(Hook(), nullptr);
}
