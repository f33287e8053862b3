#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "ModuleTest.h"
#include "Net/NetDriverStandIn.h"
#include "PerPlatformProperties.h"
#include "UObject/CoreNet.h"

using namespace ReflectionTest;

class RelevanceKitTest : public TModuleTest<"RelevanceKit">
{
protected:
	static UClass* ClassNamed(const char* Name) { return Types().Class(Name); }
};

TEST_F(RelevanceKitTest, RegistersAnAbstractStrategyItsLinearFormAndTwoComponents)
{
	ExpectGameModule("RelevanceKit", {.Classes = 4});

	UClass* Strategy = ClassNamed("SignificanceStrategy");
	EXPECT_EQ(Strategy->GetSuperClass(), UObject::StaticClass());
	// The mask also names CLASS_MinimalAPI, which the expected value lacks, so the check covers
	// flags that must be absent as well as those that must be set.
	EXPECT_EQ(Strategy->ClassFlags & (CLASS_Abstract | CLASS_EditInlineNew | CLASS_RequiredAPI | CLASS_MinimalAPI),
		CLASS_Abstract | CLASS_EditInlineNew | CLASS_RequiredAPI);
	EXPECT_EQ(Strategy->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(Strategy->GetMetaData("BlueprintType"), "true");
	EXPECT_EQ(Strategy->ChildProperties, nullptr);

	UClass* Linear = ClassNamed("LinearSignificanceStrategy");
	EXPECT_EQ(Linear->GetSuperClass(), Strategy);
	// Same mask as for the base: here neither API flag may be set, since the header puts the API
	// macro on the constructor and not on the class.
	EXPECT_EQ(Linear->ClassFlags & (CLASS_Abstract | CLASS_EditInlineNew | CLASS_RequiredAPI | CLASS_MinimalAPI), CLASS_EditInlineNew)
		<< "concrete, and not exported whole";
	EXPECT_EQ(Linear->GetMetaData("IsBlueprintBase"), "true");
	// The class names no config file of its own, so it has the one inherited from UObject.
	EXPECT_EQ(Linear->ClassConfigName, FName("Engine"));

	for (const char* Name : {"SignificanceManagerComponent", "DistanceBasedTickDisabler"})
	{
		UClass* Component = ClassNamed(Name);
		ExpectExportedBlueprintClass(Component, "/Script/Engine.ActorComponent");
		// This flag is inherited from the component base; it makes references to these classes
		// instanced by default.
		EXPECT_TRUE(Component->HasAnyClassFlags(CLASS_DefaultToInstanced)) << Name;
		EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent")) << Name;
	}
	// DistanceBasedTickDisabler is left out because it declares two functions.
	for (const char* Name : {"SignificanceStrategy", "LinearSignificanceStrategy", "SignificanceManagerComponent"})
	{
		EXPECT_EQ(ClassNamed(Name)->Children, nullptr) << Name << " declares no function";
	}
}

TEST_F(RelevanceKitTest, PropertiesCarryTheirTypesFlagsAndMetadata)
{
	// The trailing true goes with the properties that carry AllowPrivateAccess; _maxDistance is
	// closed to Blueprints and has none.
	ExpectOwnProperties(ClassNamed("LinearSignificanceStrategy"),
		{
			{"_maxDistance", "FPerPlatformFloat", EditAnywhere | PrivateMember, "LinearSignificanceStrategy"},
			{"_updateEvenIfNotRendered", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "LinearSignificanceStrategy", true},
		});
	ExpectOwnProperties(ClassNamed("SignificanceManagerComponent"),
		{
			{"_significanceStrategy", "USignificanceStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember,
				"SignificanceManagerComponent", true},
			{"_dependentActorsToCheckSignficance", "TArray<AActor*>",
				EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember, "SignificanceManagerComponent", true},
		});
	ExpectOwnProperties(ClassNamed("DistanceBasedTickDisabler"),
		{
			{"_autoRegisterOwner", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "DistanceBasedTickDisabler", true},
			{"_autoRegisterTimelines", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "DistanceBasedTickDisabler", true},
			{"_tickDisableDistance", "FPerPlatformFloat", EditAnywhere | PrivateMember, "DistanceBasedTickDisabler"},
			{"_insignificantWhenBehindTheCamera", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "DistanceBasedTickDisabler",
				true},
			{"_components", "TArray<UActorComponent*>", EditAnywhereBlueprintReadWrite | PrivateMember, "DistanceBasedTickDisabler", true},
		});

	// The tables above leave out the instancing flags, so the two Instanced properties are checked
	// again with them.
	ExpectPropertyFlags(ClassNamed("SignificanceManagerComponent"),
		{{"_significanceStrategy", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember}});
	ExpectPropertyFlags(ClassNamed("DistanceBasedTickDisabler"),
		{{"_components", EditAnywhereBlueprintReadWrite | InstancedContainer | PrivateMember}});
	// The header does not write EditInline; it follows from Instanced.
	EXPECT_EQ(FindProperty(ClassNamed("SignificanceManagerComponent"), "_significanceStrategy")->GetMetaData("EditInline"), "true");
	// For an array, the flags are split: the array property is marked as containing instanced
	// references, and its inner property carries the reference flags themselves.
	FArrayProperty* Components = FindProperty<FArrayProperty>(ClassNamed("DistanceBasedTickDisabler"), "_components");
	EXPECT_TRUE(Components->Inner->HasAllPropertyFlags(Instanced));
	// A native bool has a whole byte to itself, where a bitfield would share one through a mask.
	for (const char* Name : {"_autoRegisterOwner", "_autoRegisterTimelines", "_insignificantWhenBehindTheCamera"})
	{
		EXPECT_TRUE(FindProperty<FBoolProperty>(ClassNamed("DistanceBasedTickDisabler"), Name)->IsNativeBool()) << Name << ": a full byte";
	}
	EXPECT_EQ(FindProperty<FStructProperty>(ClassNamed("LinearSignificanceStrategy"), "_maxDistance")->Struct->GetPathName(),
		"/Script/Engine.PerPlatformFloat");
}

TEST_F(RelevanceKitTest, DefaultsOfEveryClass)
{
	// The text form of a per-platform value of zero with no platform override.
	const char* const NoDistance = R"({"Default":0.0,"PerPlatform":[]})";
	ExpectDefaults(ClassNamed("LinearSignificanceStrategy"), {{"_maxDistance", NoDistance}, {"_updateEvenIfNotRendered", "false"}});

	UObject* Manager = NewObject<UObject>(nullptr, ClassNamed("SignificanceManagerComponent"));
	ExpectValues(Manager, {{"_significanceStrategy", "null"}, {"_dependentActorsToCheckSignficance", "[]"}});
	EXPECT_FALSE(static_cast<UActorComponent*>(Manager)->GetIsReplicated()) << "its creator turns replication on";

	UObject* Disabler = NewObject<UObject>(nullptr, ClassNamed("DistanceBasedTickDisabler"));
	ExpectValues(Disabler,
		{
			{"_autoRegisterOwner", "false"},
			{"_autoRegisterTimelines", "true"},
			{"_insignificantWhenBehindTheCamera", "true"},
			{"_tickDisableDistance", NoDistance},
			{"_components", "[]"},
		});
	// With an empty override list, each platform name falls back to the default value, so all
	// three give 0.
	const FPerPlatformFloat& Distance = ValueOf<FPerPlatformFloat>(Disabler, "_tickDisableDistance");
	for (const char* Platform : {"Desktop", "Mobile", "Console"}) EXPECT_EQ(Distance.GetValueForPlatform(Platform), 0.0f) << Platform;
}

TEST_F(RelevanceKitTest, OnlyConcreteStrategiesFillTheInstancedSlot)
{
	FObjectProperty* Slot = FindProperty<FObjectProperty>(ClassNamed("SignificanceManagerComponent"), "_significanceStrategy");
	UClass* Strategy = ClassNamed("SignificanceStrategy");
	EXPECT_EQ(Slot->PropertyClass, Strategy);
	// Construction of an abstract class is expected to give null, so the slot can only hold an
	// object of a derived class.
	EXPECT_EQ(StaticConstructObject_Internal(Strategy, nullptr, NAME_None), nullptr) << "abstract: never offered";
	UObject* Manager = NewObject<UObject>(nullptr, ClassNamed("SignificanceManagerComponent"));
	// The manager is the outer, as it would be for a strategy created in place in its slot.
	UObject* Linear = NewObject<UObject>(Manager, ClassNamed("LinearSignificanceStrategy"));
	EXPECT_TRUE(Linear->IsA(Slot->PropertyClass));
	// The slot is private and its class is known here only by name, so the write goes through the
	// property.
	Slot->SetObjectPropertyValue(Slot->ContainerPtrToValuePtr<void>(Manager), Linear);
	EXPECT_EQ(ValueOf<UObject*>(Manager, "_significanceStrategy"), Linear);
}

TEST_F(RelevanceKitTest, DependentActorsReplicateAfterTheComponentsBaseOnlyOnceTheComponentReplicates)
{
	UClass* ManagerClass = ClassNamed("SignificanceManagerComponent");
	ExpectReplicated(ManagerClass, {{"_dependentActorsToCheckSignficance"}});
	// Records are numbered from the base class down: the component base takes 0 and 1, which
	// leaves index 2 for the manager's own list.
	EXPECT_EQ(ManagerClass->ClassReps.Num(), 3) << "the component base's two, then its own";
	EXPECT_TRUE(IsRepRecordOf(ManagerClass->ClassReps, 2, "_dependentActorsToCheckSignficance"));
	ExpectReplicated(ClassNamed("LinearSignificanceStrategy"), {});
	ExpectReplicated(ClassNamed("DistanceBasedTickDisabler"), {});
	// The disabler adds no entry of its own, so the count stays at the two inherited ones.
	EXPECT_EQ(GetLifetimeReplicatedPropsOf(ClassNamed("DistanceBasedTickDisabler")->GetDefaultObject()).Num(), 2) << "the component base's";

	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	AActor* Actor = Net.GetServerWorld()->SpawnActor<AActor>();
	Actor->SetReplicates(true);
	// The dependent actor has to replicate as well, or the client would have no counterpart for
	// the reference to point at.
	AActor* Dependent = Net.GetServerWorld()->SpawnActor<AActor>();
	Dependent->SetReplicates(true);
	// The actor is the outer, which makes it the component's owner and lets the component
	// replicate through it.
	UActorComponent* Manager = static_cast<UActorComponent*>(StaticConstructObject_Internal(ManagerClass, Actor, "Significance"));
	ValueOf<TArray<AActor*>>(Manager, "_dependentActorsToCheckSignficance").Add(Dependent);
	// This tick runs with the component's replication still off, so the actor may reach the client
	// but the component may not.
	Net.Tick();
	EXPECT_EQ(Client.GetClientObject(Manager), nullptr) << "not replicated by default";

	Manager->SetIsReplicated(true);
	// The switch takes effect on the client only through another tick.
	Net.Tick();
	UObject* ClientManager = Client.GetClientObject(Manager);
	// Asserts instead of expecting, because the next lines read from the client's object; the
	// count is asserted for the same reason before element 0 is used.
	ASSERT_TRUE(ClientManager);
	const TArray<AActor*>& Received = ValueOf<TArray<AActor*>>(ClientManager, "_dependentActorsToCheckSignficance");
	ASSERT_EQ(Received.Num(), 1);
	// The server's pointer means nothing to the client, so the entry is compared with the client's
	// own counterpart of the dependent actor.
	EXPECT_EQ(Received[0], Client.GetClientObject(Dependent));
}

TEST_F(RelevanceKitTest, RegisteringComponentsChangesNothing)
{
	UClass* DisablerClass = ClassNamed("DistanceBasedTickDisabler");
	ExpectFunction(DisablerClass, {"RegisterComponent", BlueprintCallable | FUNC_Public, {{"component", "UActorComponent*", InParam}}});
	ExpectFunction(DisablerClass, {"UnregisterComponent", BlueprintCallable | FUNC_Public, {{"component", "UActorComponent*", InParam}}});
	EXPECT_EQ(FunctionNames(DisablerClass), (TArray<FString>{"RegisterComponent", "UnregisterComponent"}));
	// ChildProperties is the head of the function's parameter list, and component is the first
	// entry.
	FProperty* Param = DisablerClass->FindFunctionByName("RegisterComponent")->ChildProperties;
	// The reference flag comes from the parameter's type, a class that is instanced by default,
	// while the persistent flag needs Instanced on the declaration itself.
	EXPECT_TRUE(Param->HasAllPropertyFlags(CPF_InstancedReference)) << "from the component class";
	EXPECT_FALSE(Param->HasAnyPropertyFlags(CPF_PersistentInstance)) << "not declared Instanced";
	EXPECT_EQ(Param->GetMetaData("EditInline"), "true");

	UObject* Disabler = NewObject<UObject>(nullptr, DisablerClass);
	UActorComponent* Placed = static_cast<UActorComponent*>(NewObject<UObject>(Disabler, ClassNamed("SignificanceManagerComponent")));
	// The list is filled directly, so the calls below start from one known entry.
	ValueOf<TArray<UActorComponent*>>(Disabler, "_components").Add(Placed);
	// Each function runs twice in a row to cover repeated calls, with three arguments each time: a
	// component already listed, null and the disabler itself. That makes twelve calls.
	for (const char* Name : {"RegisterComponent", "RegisterComponent", "UnregisterComponent", "UnregisterComponent"})
	{
		for (UActorComponent* Component : {Placed, static_cast<UActorComponent*>(nullptr), static_cast<UActorComponent*>(Disabler)})
		{
			FParameterRecord Call(DisablerClass->FindFunctionByName(Name));
			Call.Param<UActorComponent*>("component") = Component;
			Call.Call(Disabler);
		}
	}
	// The same single entry is expected after all twelve calls, so neither a duplicate nor a
	// removal would pass.
	EXPECT_EQ(ValueOf<TArray<UActorComponent*>>(Disabler, "_components"), TArray<UActorComponent*>{Placed})
		<< "keeps what the designer placed";
	EXPECT_FALSE(ValueOf<bool>(Disabler, "_autoRegisterOwner"));
	EXPECT_TRUE(ValueOf<bool>(Disabler, "_autoRegisterTimelines"));
}

TEST_F(RelevanceKitTest, ExportsTheComponentsTheBaseStrategyAndTheLinearStrategysConstruction)
{
	// ULinearSignificanceStrategy is listed by its constructor, the one member its header marks
	// for export, and its registration functions. The other three classes are exported whole and
	// are listed with GetPrivateStaticClass.
	ExpectExports("RelevanceKit",
		{
			"USignificanceStrategy::USignificanceStrategy()",
			"USignificanceStrategy::GetPrivateStaticClass()",
			"ULinearSignificanceStrategy::ULinearSignificanceStrategy()",
			"Z_Construct_UClass_ULinearSignificanceStrategy()",
			"Z_Construct_UClass_ULinearSignificanceStrategy_NoRegister()",
			"USignificanceManagerComponent::USignificanceManagerComponent()",
			"USignificanceManagerComponent::GetPrivateStaticClass()",
			"UDistanceBasedTickDisabler::UDistanceBasedTickDisabler()",
			"UDistanceBasedTickDisabler::RegisterComponent(UActorComponent*)",
		});
}
