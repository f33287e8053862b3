// Slots, references and the components that hold and request them; the events
// and the owner interface as native code in a second library and Blueprints
// reach them.
#include "GameplayTagContainer.h"
#include "KilnDefinitionDataSlot.h"
#include "ModuleTest.h"
#include "SerializationTestSupport.h"
#include "UObject/ScriptClass.h"

using namespace ReflectionTest;

namespace
{
	UClass* ClassNamed(const char* Name)
	{
		return Types("KilnDataManagement").Class(Name);
	}
	UScriptStruct* StructNamed(const char* Name)
	{
		return Types("KilnDataManagement").Struct(Name);
	}
	// Looks in the second module, which KilnDataEventTest loads in SetUp.
	UClass* FixtureClass(const char* Name)
	{
		return Types("KilnDataManagementFixtures").Class(Name);
	}

	// A slot built through its registered structure, as content builds one.
	class FSlot
	{
	public:
		// The registered struct builds the value and the C++ type then writes to it, so the
		// header's layout has to match the registered one.
		FSlot(const char* RegistryType, const char* Tag) : Value(StructNamed("KilnDefinitionDataSlot"))
		{
			Get().RegistryType = FDataRegistryType(RegistryType);
			Get().Tag = FGameplayTag(Tag);
		}
		// Const covers the holder, not the slot, so callers can still write through the reference.
		// It points into Value and must not outlive this object.
		FKilnDefinitionDataSlot& Get() const { return *Value.As<FKilnDefinitionDataSlot>(); }

	private:
		FStructValue Value;
	};

	// Calls Name of Class on Target through reflection, with Target as its one object parameter.
	UObject* CallWithTarget(UClass* Class, const char* Name, UObject* Target)
	{
		// The record holds the parameters and the return value together, so the result is read
		// from it after the call.
		FParameterRecord Call(Class->FindFunctionByName(Name));
		Call.Param<UObject*>("Target") = Target;
		// The fixture functions are static, so they need no instance of their own and the class
		// default object will do.
		Call.CallOnDefaultObject();
		return Call.Param<UObject*>("ReturnValue");
	}
}

class KilnDataManagementTest : public TModuleTest<"KilnDataManagement">
{
};

// Native callers of the events and the interface live in a second library.
class KilnDataEventTest : public KilnDataManagementTest
{
protected:
	void SetUp() override
	{
		KilnDataManagementTest::SetUp();
		// The fixture classes derive from classes of the tested module, so the base set-up runs
		// before this module is asked for.
		RequireModule("KilnDataManagementFixtures");
	}
};

TEST_F(KilnDataManagementTest, RegistersSlotsReferencesComponentsAndInterfaces)
{
	// The classes are the manager, the requester and the reference library; the structures are the
	// weak pointer, the slot, the filled slot and the container. The two interfaces are counted
	// apart from the classes.
	ExpectGameModule("KilnDataManagement", {.Classes = 3, .Structures = 4, .Enumerations = 1, .Interfaces = 2});
	ExpectEnumerators(Types().Enum("EKilnDataChangeState"), {{"DataChangedAndReady", 0}, {"DataChangedButAcquirePending", 1}});
	ExpectExportedBlueprintClass(ClassNamed("KilnDataManagerComponent"), "/Script/Engine.ActorComponent");
	ExpectExportedBlueprintClass(ClassNamed("KilnDataReferenceFunctionLibrary"), "/Script/Engine.BlueprintFunctionLibrary");

	UClass* Requester = ClassNamed("KilnDataRequesterActorComponent");
	// CLASS_Config and CLASS_DefaultToInstanced don't appear in the requester's own UCLASS line.
	// It inherits them from UActorComponent, along with the config name Engine checked next.
	EXPECT_TRUE(Requester->HasAllClassFlags(CLASS_Abstract | CLASS_Config | CLASS_DefaultToInstanced | CLASS_RequiredAPI));
	EXPECT_EQ(Requester->ClassConfigName, FName("Engine"));
	EXPECT_TRUE(Requester->ImplementsInterface(Types().Interface("KilnDataRequester")));
	EXPECT_EQ(Requester->ChildProperties, nullptr);
	for (UClass* Component : {Requester, ClassNamed("KilnDataManagerComponent")})
	{
		EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent")) << *Component->GetName();
	}
	EXPECT_EQ(NewObject<UObject>(nullptr, Requester), nullptr) << "abstract: only subclasses are added to actors";

	EXPECT_EQ(Types().Interface("KilnDataRequester")->Children, nullptr);
	UClass* Owner = Types().Interface("KilnHaveDataManagerComponent");
	EXPECT_EQ(Owner->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(FunctionNames(Owner), (TArray<FString>{"GetDataManagerComponent"}));
	// The getter takes no arguments; reflection keeps the return value among the parameters, hence
	// the one entry.
	ExpectFunction(Owner,
		{"GetDataManagerComponent", BlueprintCallableNativeEvent | FUNC_BlueprintPure | FUNC_Const | FUNC_Public,
			{{"ReturnValue", "UKilnDataManagerComponent*", ReturnParam}}});

	// Other modules need these symbols. The loader's FKilnDataWorkingTemplate holds an
	// FKilnDataWeakPtr, for example, so that struct's constructor and registration function must
	// be exported. GetTypeHash is a free function, which the slot struct's own export macro
	// doesn't cover.
	ExpectExports("KilnDataManagement",
		{
			"Z_Construct_UScriptStruct_FKilnDataWeakPtr()",
			"FKilnDataWeakPtr::FKilnDataWeakPtr()",
			"GetTypeHash(FKilnDefinitionDataSlot const&)",
		});
}

TEST_F(KilnDataManagementTest, SlotStructuresStartEmpty)
{
	ExpectOwnProperties(StructNamed("KilnDefinitionDataSlot"),
		{
			{"RegistryType", "FDataRegistryType", EditAnywhereBlueprintReadWrite | PublicMember, "KilnDefinitionDataSlot"},
			{"Tag", "FGameplayTag", EditAnywhereBlueprintReadWrite | PublicMember, "KilnDefinitionDataSlot"},
		});
	ExpectOwnProperties(StructNamed("KilnDefinitionDataFilledSlot"),
		{
			{"RegistryId", "FDataRegistryId", EditAnywhereBlueprintReadWrite | PublicMember, "KilnDefinitionDataFilledSlot"},
			{"Tag", "FGameplayTag", EditAnywhereBlueprintReadWrite | PublicMember, "KilnDefinitionDataFilledSlot"},
		});
	ExpectOwnProperties(StructNamed("KilnDefinitionDataContainer"),
		{
			{"FilledSlots", "TArray<FKilnDefinitionDataFilledSlot>", EditAnywhereBlueprintReadWrite | PublicMember,
				"KilnDefinitionDataContainer"},
		});
	// The reference declares no properties, so two separately built values have nothing to differ
	// in, as the comparison at the end of this test confirms.
	ExpectOwnProperties(StructNamed("KilnDataWeakPtr"), {});
	// The container is left out of this loop because it has a base struct; it gets its own check
	// below.
	for (const char* Name : {"KilnDefinitionDataSlot", "KilnDefinitionDataFilledSlot", "KilnDataWeakPtr"})
	{
		ExpectBlueprintStruct(StructNamed(Name));
		FStructValue Value(StructNamed(Name));
		ExpectEmptyOwnValues(StructNamed(Name), Value.Get());
	}
	// The container is a data-table row.
	ExpectBlueprintStruct(StructNamed("KilnDefinitionDataContainer"), Types("Engine").Struct("TableRowBase"));
	ExpectDefaults(StructNamed("KilnDefinitionDataContainer"), {{"FilledSlots", "[]"}});
	// An unset registry type and an unset tag both show as the name None.
	ExpectDefaults(StructNamed("KilnDefinitionDataSlot"), {{"RegistryType", R"({"Name":"None"})"}, {"Tag", R"({"TagName":"None"})"}});

	FStructValue First(StructNamed("KilnDataWeakPtr")), Second(StructNamed("KilnDataWeakPtr"));
	EXPECT_TRUE(StructNamed("KilnDataWeakPtr")->CompareScriptStruct(First.Get(), Second.Get())) << "every reference is like every other";
}

// Every slot hashes to 0, so a set or map of slots stands on their equality:
// distinct slots must stay distinct entries, equal ones one.
TEST_F(KilnDataManagementTest, SetsAndMapsOfSlotsKeepDistinctSlotsApart)
{
	UScriptStruct* SlotStruct = StructNamed("KilnDefinitionDataSlot");
	// OtherTag differs from Power only in its tag and OtherRegistry only in its registry type, so
	// each half of the slot's equality is tested on its own.
	const FSlot Power("Powers", "Slot.Main"), OtherTag("Powers", "Slot.Secondary"), OtherRegistry("Perks", "Slot.Main");
	for (const FSlot* Each : {&Power, &OtherTag, &OtherRegistry}) EXPECT_EQ(SlotStruct->GetStructTypeHash(&Each->Get()), 0u);
	EXPECT_TRUE(SlotStruct->CompareScriptStruct(&Power.Get(), &Power.Get()));
	EXPECT_FALSE(SlotStruct->CompareScriptStruct(&Power.Get(), &OtherTag.Get()));
	EXPECT_FALSE(SlotStruct->CompareScriptStruct(&Power.Get(), &OtherRegistry.Get()));

	// The map of a real component is used, so the test goes through the hash and equality that the
	// reflected property itself relies on.
	UObject* Manager = NewObject<UObject>(nullptr, ClassNamed("KilnDataManagerComponent"));
	FMapProperty* RuntimeSlots = FindProperty<FMapProperty>(Manager->GetClass(), "RuntimeSlots");
	// RuntimeSlots is private in C++, so it is reached through its property, which adds its offset
	// to the component's address.
	FScriptMapHelper Map(RuntimeSlots, RuntimeSlots->ContainerPtrToValuePtr<void>(Manager));
	// FindOrAdd returns the address of the value for the key, new or existing, so putting a key
	// twice overwrites its item.
	auto Put = [&](const FSlot& Key, FName Item) { *reinterpret_cast<FName*>(Map.FindOrAdd(&Key.Get())) = Item; };
	auto At = [&](const FSlot& Key) {
		const int32 Index = Map.FindMapIndexWithKey(&Key.Get());
		// A negative index means the key isn't there. Returning a name for that case makes a
		// missing entry show up as a readable mismatch.
		return Index < 0 ? FName("absent") : *reinterpret_cast<FName*>(Map.GetValuePtr(Index));
	};
	Put(Power, "Hook");
	Put(OtherTag, "Chain");
	Put(OtherRegistry, "Spike");
	// Four puts use three different keys: this one finds Power again and replaces Hook with Blade,
	// so the count stays at 3.
	Put(Power, "Blade");
	EXPECT_EQ(Map.Num(), 3);
	EXPECT_EQ(At(Power), FName("Blade")) << "the same slot is one entry";
	EXPECT_EQ(At(OtherTag), FName("Chain"));
	EXPECT_EQ(At(OtherRegistry), FName("Spike"));
	// All three keys share one hash, so removing one also tests that Power can still be found
	// among the colliding entries.
	EXPECT_TRUE(Map.RemovePair(&OtherTag.Get()));
	EXPECT_EQ(Map.Num(), 2);
	EXPECT_EQ(At(OtherTag), FName("absent"));
	EXPECT_EQ(At(Power), FName("Blade"));
}

TEST_F(KilnDataManagementTest, ManagerHoldsEmptySlotsAndReplicatesOnlyItsSpawnOverrides)
{
	UClass* Manager = ClassNamed("KilnDataManagerComponent");
	ExpectOwnProperties(Manager,
		{
			{"DefaultFilledSlots", "FKilnDefinitionDataContainer", EditAnywhereBlueprintReadWrite | PrivateMember,
				"KilnDataManagerComponent", true},
			{"bListenToDataRegistryVersionChanged", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "KilnDataManagerComponent",
				true},
			{"SpawnOverrideFilledSlots", "FKilnDefinitionDataContainer",
				EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember, "KilnDataManagerComponent", true},
			{"bRuntimeDataInitialized", "bool", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnDataManagerComponent",
				true},
			{"RuntimeSlots", "TMap<FKilnDefinitionDataSlot, FName>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnDataManagerComponent", true},
			{"RuntimeSlotsData", "TMap<FKilnDefinitionDataSlot, FKilnDataWeakPtr>",
				EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnDataManagerComponent", true},
			{"BoundDataRegistryTypes", "TSet<FDataRegistryType>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnDataManagerComponent", true},
			{"InvalidatedRegistries", "TSet<UKilnDataRegistry*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnDataManagerComponent", true},
			{"PendingNewSlots", "TMap<FKilnDefinitionDataSlot, FName>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnDataManagerComponent", true},
			{"CurrentDataLockCount", "int32", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnDataManagerComponent",
				true},
		});
	EXPECT_EQ(FindProperty<FBoolProperty>(Manager, "bListenToDataRegistryVersionChanged")->IsNativeBool(), true);
	EXPECT_EQ(Manager->Children, nullptr) << "no functions";
	ExpectDefaults(Manager,
		{
			{"DefaultFilledSlots", R"({"FilledSlots":[]})"},
			{"bListenToDataRegistryVersionChanged", "false"},
			{"SpawnOverrideFilledSlots", R"({"FilledSlots":[]})"},
			{"bRuntimeDataInitialized", "false"},
			{"RuntimeSlots", "[]"},
			{"RuntimeSlotsData", "[]"},
			{"BoundDataRegistryTypes", "[]"},
			{"InvalidatedRegistries", "[]"},
			{"PendingNewSlots", "[]"},
			{"CurrentDataLockCount", "0"},
		});
	ExpectReplicated(Manager, {{"SpawnOverrideFilledSlots"}});
	// A notify function would exist only if the property used ReplicatedUsing; the header has
	// plain Replicated.
	EXPECT_EQ(Manager->FindFunctionByName("OnRep_SpawnOverrideFilledSlots"), nullptr);
	// Compared with the engine's own component rather than a fixed value, so the test doesn't
	// depend on what the engine's default is.
	EXPECT_EQ(ValueText(Manager->GetDefaultObject(), "bReplicates"),
		ValueText(Types("Engine").Class("ActorComponent")->GetDefaultObject(), "bReplicates"))
		<< "the component replicates only when its owner says so";

	// Only what is not transient is saved: the defaults and the version flag.
	UObject* Placed = NewObject<UObject>(nullptr, Manager);
	// All three values are set away from their defaults, so the round trip below can tell a value
	// that was saved from one the constructor set again.
	ValueOf<bool>(Placed, "bRuntimeDataInitialized") = true;
	ValueOf<int32>(Placed, "CurrentDataLockCount") = 2;
	ValueOf<bool>(Placed, "bListenToDataRegistryVersionChanged") = true;
	const TArray<FString> Saved = SavedPropertyNames(SaveObject(Placed));
	for (const char* Name : {"SpawnOverrideFilledSlots", "bRuntimeDataInitialized", "RuntimeSlots", "CurrentDataLockCount"})
	{
		EXPECT_FALSE(Saved.Contains(Name)) << Name << " is transient";
	}
	// Expected among the saved names although this test never changes it.
	EXPECT_TRUE(Saved.Contains("DefaultFilledSlots"));
	EXPECT_TRUE(Saved.Contains("bListenToDataRegistryVersionChanged"));
	UObject* Loaded = NewObject<UObject>(nullptr, Manager);
	LoadObject(Loaded, SaveObject(Placed));
	// The version flag arrives as true because it was saved. The other two were true and 2 in
	// Placed, but come back as the constructor's false and 0.
	ExpectValues(
		Loaded, {{"bListenToDataRegistryVersionChanged", "true"}, {"bRuntimeDataInitialized", "false"}, {"CurrentDataLockCount", "0"}});
}

TEST_F(KilnDataManagementTest, ReferenceLibraryAnswersThatNoReferenceLeadsToData)
{
	UClass* Library = ClassNamed("KilnDataReferenceFunctionLibrary");
	EXPECT_EQ(FunctionNames(Library), (TArray<FString>{"IsValid", "TryGetData"}));
	// The function has FUNC_HasOutParms although it changes nothing: the header tool marks
	// reference parameters as out parameters, and a const one also gets the const flag.
	ExpectFunction(Library,
		{"IsValid", BlueprintPure | FUNC_Static | FUNC_Public | FUNC_HasOutParms,
			{{"DataReference", "FKilnDataWeakPtr", ConstRefParam}, {"ReturnValue", "bool", ReturnParam}}});
	// DataReference is a const reference and so stays an input pin, while the non-const OutData
	// becomes an output.
	ExpectFunction(Library,
		{"TryGetData", BlueprintCallable | FUNC_Static | FUNC_Public | FUNC_HasOutParms,
			{{"DataReference", "FKilnDataWeakPtr", ConstRefParam}, {"OutData", "FKilnDefinitionDataBase", OutParam},
				{"ReturnValue", "bool", ReturnParam}}});
}

TEST_F(KilnDataManagementTest, RequesterEventsAreProtectedNativeEvents)
{
	UClass* Requester = ClassNamed("KilnDataRequesterActorComponent");
	EXPECT_EQ(FunctionNames(Requester),
		(TArray<FString>{"AddRequestedSlotsInternal", "IsExpectingPreCachedDataAtInitializationInternal", "OnDataUpdatedInternal"}));
	// Slots is a non-const reference, so it is registered as an out parameter without the const
	// flag.
	ExpectFunction(Requester,
		{"AddRequestedSlotsInternal", BlueprintCallableNativeEvent | FUNC_BlueprintPure | FUNC_Const | FUNC_Protected | FUNC_HasOutParms,
			{{"Slots", "TSet<FKilnDefinitionDataSlot>", OutParam}}});
	ExpectFunction(Requester,
		{"IsExpectingPreCachedDataAtInitializationInternal",
			BlueprintCallableNativeEvent | FUNC_BlueprintPure | FUNC_Const | FUNC_Protected, {{"ReturnValue", "bool", ReturnParam}}});
	ExpectFunction(Requester,
		{"OnDataUpdatedInternal", BlueprintCallableNativeEvent | FUNC_Protected | FUNC_HasOutParms,
			{{"Slot", "FKilnDefinitionDataSlot", ConstRefParam}, {"Reference", "FKilnDataWeakPtr", ConstRefParam},
				{"StateChange", "EKilnDataChangeState", InParam}}});
}

// Native code raises the events through their wrappers: the native sides run
// unless a Blueprint subclass overrides the event, whose body runs instead.
TEST_F(KilnDataEventTest, RequesterEventsRunTheBlueprintOverrideOrTheNativeSide)
{
	// The events are protected, so the test calls the fixture's public functions, which raise them
	// from native code.
	UClass* Native = FixtureClass("FixtureDataRequester");
	const FSlot ExistingSlot("Powers", "Slot.Main");
	const FKilnDefinitionDataSlot& Existing = ExistingSlot.Get();
	// Returns only the tags of the resulting set. Registry types are left out, so two different
	// slots can give the same text.
	auto RequestSlots = [&](UObject* Requester) {
		FParameterRecord Call(Native->FindFunctionByName("RequestSlots"));
		Call.Param<FKilnDefinitionDataSlot>("Existing") = Existing;
		Call.Call(Requester);
		FSetProperty* Result = CastField<FSetProperty>(Call.GetFunction()->GetReturnProperty());
		// The returned set lives inside the parameter record, so Call has to stay alive while the
		// helper reads it.
		FScriptSetHelper Set(Result, Result->ContainerPtrToValuePtr<void>(Call.Get()));
		TArray<FString> Tags;
		// Counting from 0 to Num works because nothing has been removed from this set; removals
		// can leave gaps in a set's indices.
		for (int32 Index = 0; Index < Set.Num(); ++Index)
			Tags.Add(FString(reinterpret_cast<FKilnDefinitionDataSlot*>(Set.GetElementPtr(Index))->Tag.GetTagName().View()));
		return Tags;
	};
	// Serves functions of different shapes: Slot and StateChange are filled in only where the
	// function has them, and one without a return value gives false.
	auto Call = [&](UObject* Requester, const char* Name) {
		FParameterRecord Record(Native->FindFunctionByName(Name));
		if (Record.GetFunction()->FindPropertyByName("Slot")) Record.Param<FKilnDefinitionDataSlot>("Slot") = Existing;
		// 1 is DataChangedButAcquirePending. Being non-zero, it can be told apart from a state
		// that was never passed on.
		if (Record.GetFunction()->FindPropertyByName("StateChange")) Record.Param<uint8>("StateChange") = 1;
		Record.Call(Requester);
		return Record.GetFunction()->GetReturnProperty() ? Record.Param<bool>("ReturnValue") : false;
	};

	UObject* Plain = NewObject<UObject>(nullptr, Native);
	EXPECT_EQ(RequestSlots(Plain), (TArray<FString>{"Slot.Main"})) << "the native side adds nothing";
	EXPECT_FALSE(Call(Plain, "ExpectsPreCachedData"));
	// The native body is empty, so this checks only that the call goes through.
	Call(Plain, "UpdateData");

	UClass* Script = MakeScriptClass(Native);
	int32 Updates = 0;
	uint8 ReceivedState = 0;
	// Each lambda is the body of one override. It gets the raw parameter block and finds its
	// fields there by name, through the event's own properties.
	ASSERT_TRUE(AddScriptFunction(Script, "AddRequestedSlotsInternal", [&](UObject*, void* Parms) {
		UFunction* Event = Script->FindFunctionByName("AddRequestedSlotsInternal");
		FSetProperty* Slots = CastField<FSetProperty>(Event->FindPropertyByName("Slots"));
		FScriptSetHelper Set(Slots, Slots->ContainerPtrToValuePtr<void>(Parms));
		const FSlot Wanted("Perks", "Slot.Main");
		// This slot shares its tag with the existing one but has the registry type Perks instead
		// of Powers, so the set takes it as a second element.
		Set.AddElement(&Wanted.Get());
	}));
	ASSERT_TRUE(AddScriptFunction(Script, "IsExpectingPreCachedDataAtInitializationInternal", [&](UObject*, void* Parms) {
		*Script->FindFunctionByName("IsExpectingPreCachedDataAtInitializationInternal")
			 ->GetReturnProperty()
			 ->ContainerPtrToValuePtr<bool>(Parms) = true;
	}));
	ASSERT_TRUE(AddScriptFunction(Script, "OnDataUpdatedInternal", [&](UObject*, void* Parms) {
		++Updates;
		// The enum is based on uint8, so its value can be read as a single byte.
		ReceivedState =
			*Script->FindFunctionByName("OnDataUpdatedInternal")->FindPropertyByName("StateChange")->ContainerPtrToValuePtr<uint8>(Parms);
	}));
	UObject* Scripted = NewObject<UObject>(nullptr, Script);
	EXPECT_EQ(RequestSlots(Scripted), (TArray<FString>{"Slot.Main", "Slot.Main"})) << "two slots of two registries under one tag";
	EXPECT_TRUE(Call(Scripted, "ExpectsPreCachedData"));
	Call(Scripted, "UpdateData");
	// One call must reach the override exactly once, and the state 1 set by the helper must arrive
	// unchanged.
	EXPECT_EQ(Updates, 1);
	EXPECT_EQ(ReceivedState, 1);

	// Blueprints call the events through their reflected functions: the native side's thunk, or the override.
	FParameterRecord Ask(Native->FindFunctionByName("IsExpectingPreCachedDataAtInitializationInternal"));
	Ask.Call(Plain);
	EXPECT_FALSE(Ask.Param<bool>("ReturnValue"));
	// The record is the same one, and its function was looked up on the native class, yet the
	// scripted object answers with its override. The call before left false in the record, so true
	// has to come from this one.
	Ask.Call(Scripted);
	EXPECT_TRUE(Ask.Param<bool>("ReturnValue"));
}

TEST_F(KilnDataEventTest, OwnerInterfaceAnswersThroughExecuteOnly)
{
	UClass* Calls = FixtureClass("FixtureDataManagerCalls");
	UClass* Owner = FixtureClass("FixtureDataManagerOwner");
	// The fixture owner adds no getter of its own, so the call ends in the interface's native
	// implementation.
	EXPECT_EQ(CallWithTarget(Calls, "GetDataManager", NewObject<UObject>(nullptr, Owner)), nullptr) << "the native side answers null";

	UClass* Script = MakeScriptClass(Owner);
	// A separate object for the override to return, so that the answer can't be confused with the
	// native null.
	UObject* Manager = NewObject<UObject>(nullptr, ClassNamed("KilnDataManagerComponent"));
	ASSERT_TRUE(AddScriptFunction(Script, "GetDataManagerComponent", [&](UObject*, void* Parms) {
		*Script->FindFunctionByName("GetDataManagerComponent")->GetReturnProperty()->ContainerPtrToValuePtr<UObject*>(Parms) = Manager;
	}));
	// Getting the same pointer back shows that native code reaches a Blueprint implementation
	// through Execute_.
	EXPECT_EQ(CallWithTarget(Calls, "GetDataManager", NewObject<UObject>(nullptr, Script)), Manager);
}

TEST_F(KilnDataEventTest, OwnerInterfaceStopsOnMisuse)
{
	UClass* Calls = FixtureClass("FixtureDataManagerCalls");
	UObject* Owner = NewObject<UObject>(nullptr, FixtureClass("FixtureDataManagerOwner"));
	// EXPECT_DEATH runs the call in a child process, so the fatal stop doesn't end the test run,
	// and matches the text as a pattern against its error output. Owner implements the interface
	// natively, so the cast succeeds and the stop comes from calling the method itself.
	EXPECT_DEATH(CallWithTarget(Calls, "GetDataManagerDirectly", Owner),
		"Do not directly call Event functions in Interfaces. Call Execute_GetDataManagerComponent instead.");
	EXPECT_DEATH(CallWithTarget(Calls, "GetDataManager", nullptr), "Execute_GetDataManagerComponent called without an object");
	// A manager component is a real object that lacks the owner interface, so it passes the null
	// check and stops at the interface check instead.
	UObject* NotAnOwner = NewObject<UObject>(nullptr, ClassNamed("KilnDataManagerComponent"));
	EXPECT_DEATH(CallWithTarget(Calls, "GetDataManager", NotAnOwner), "does not implement");
}
