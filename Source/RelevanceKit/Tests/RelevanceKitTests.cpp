#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "FunctionTestSupport.h"
#include "GameFramework/Actor.h"
#include "Net/NetDriverStandIn.h"
#include "PerPlatformProperties.h"
#include "TypeTestSupport.h"
#include "UObject/CoreNet.h"

using namespace ReflectionTest;

namespace
{
	constexpr EPropertyFlags Private = CPF_NativeAccessSpecifierPrivate;
	constexpr EPropertyFlags EditAndBlueprint = CPF_Edit | CPF_BlueprintVisible;
}

class RelevanceKitTest : public ::testing::Test
{
protected:
	void SetUp() override { LoadModule("RelevanceKit"); }

	static UClass* ClassNamed(const char* Name) { return Find<UClass>(FString("/Script/RelevanceKit.").Append(Name).View()); }

	template <typename T>
	static T& ValueOf(UObject* Object, const char* Name)
	{
		return *FindProperty(Object->GetClass(), Name)->ContainerPtrToValuePtr<T>(Object);
	}
};

TEST_F(RelevanceKitTest, RegistersAnAbstractStrategyItsLinearFormAndTwoComponents)
{
	ExpectGameModule("RelevanceKit", {.Classes = 4});

	UClass* Strategy = ClassNamed("SignificanceStrategy");
	ASSERT_TRUE(Strategy);
	EXPECT_EQ(Strategy->GetSuperClass(), UObject::StaticClass());
	EXPECT_EQ(Strategy->ClassFlags & (CLASS_Abstract | CLASS_EditInlineNew | CLASS_RequiredAPI | CLASS_MinimalAPI),
		CLASS_Abstract | CLASS_EditInlineNew | CLASS_RequiredAPI);
	EXPECT_EQ(Strategy->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(Strategy->GetMetaData("BlueprintType"), "true");
	EXPECT_EQ(Strategy->ChildProperties, nullptr);

	UClass* Linear = ClassNamed("LinearSignificanceStrategy");
	ASSERT_TRUE(Linear);
	EXPECT_EQ(Linear->GetSuperClass(), Strategy);
	EXPECT_EQ(Linear->ClassFlags & (CLASS_Abstract | CLASS_EditInlineNew | CLASS_RequiredAPI | CLASS_MinimalAPI), CLASS_EditInlineNew)
		<< "concrete, and not exported whole";
	EXPECT_EQ(Linear->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(Linear->ClassConfigName, FName("Engine"));

	for (const char* Name : {"SignificanceManagerComponent", "DistanceBasedTickDisabler"})
	{
		UClass* Component = ClassNamed(Name);
		ExpectExportedBlueprintClass(Component, "/Script/Engine.ActorComponent");
		EXPECT_TRUE(Component->HasAnyClassFlags(CLASS_DefaultToInstanced)) << Name;
		EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent")) << Name;
	}
	for (const char* Name : {"SignificanceStrategy", "LinearSignificanceStrategy", "SignificanceManagerComponent"})
	{
		EXPECT_EQ(ClassNamed(Name)->Children, nullptr) << Name << " declares no function";
	}
}

TEST_F(RelevanceKitTest, PropertiesCarryTheirTypesFlagsAndMetadata)
{
	ExpectOwnProperties(ClassNamed("LinearSignificanceStrategy"), {
		{"_maxDistance", "FPerPlatformFloat", CPF_Edit | Private, "LinearSignificanceStrategy"},
		{"_updateEvenIfNotRendered", "bool", EditAndBlueprint | Private, "LinearSignificanceStrategy", true},
	});
	ExpectOwnProperties(ClassNamed("SignificanceManagerComponent"), {
		{"_significanceStrategy", "USignificanceStrategy*", EditAndBlueprint | Private, "SignificanceManagerComponent", true},
		{"_dependentActorsToCheckSignficance", "TArray<AActor*>",
			CPF_Edit | CPF_DisableEditOnTemplate | CPF_BlueprintVisible | CPF_Transient | CPF_Net | Private, "SignificanceManagerComponent", true},
	});
	ExpectOwnProperties(ClassNamed("DistanceBasedTickDisabler"), {
		{"_autoRegisterOwner", "bool", EditAndBlueprint | Private, "DistanceBasedTickDisabler", true},
		{"_autoRegisterTimelines", "bool", EditAndBlueprint | Private, "DistanceBasedTickDisabler", true},
		{"_tickDisableDistance", "FPerPlatformFloat", CPF_Edit | Private, "DistanceBasedTickDisabler"},
		{"_insignificantWhenBehindTheCamera", "bool", EditAndBlueprint | Private, "DistanceBasedTickDisabler", true},
		{"_components", "TArray<UActorComponent*>", EditAndBlueprint | Private, "DistanceBasedTickDisabler", true},
	});

	FProperty* Strategy = FindProperty(ClassNamed("SignificanceManagerComponent"), "_significanceStrategy");
	EXPECT_TRUE(Strategy->HasAllPropertyFlags(CPF_InstancedReference | CPF_PersistentInstance | CPF_ExportObject));
	EXPECT_EQ(Strategy->GetMetaData("EditInline"), "true");
	FArrayProperty* Components = FindProperty<FArrayProperty>(ClassNamed("DistanceBasedTickDisabler"), "_components");
	EXPECT_TRUE(Components->Inner->HasAllPropertyFlags(CPF_InstancedReference | CPF_PersistentInstance | CPF_ExportObject));
	for (const char* Name : {"_autoRegisterOwner", "_autoRegisterTimelines", "_insignificantWhenBehindTheCamera"})
	{
		EXPECT_TRUE(FindProperty<FBoolProperty>(ClassNamed("DistanceBasedTickDisabler"), Name)->IsNativeBool()) << Name << ": a full byte";
	}
	EXPECT_EQ(FindProperty<FStructProperty>(ClassNamed("LinearSignificanceStrategy"), "_maxDistance")->Struct->GetPathName(),
		"/Script/Engine.PerPlatformFloat");
}

TEST_F(RelevanceKitTest, DefaultsOfEveryClass)
{
	UObject* Linear = ClassNamed("LinearSignificanceStrategy")->GetDefaultObject();
	EXPECT_EQ(ValueOf<FPerPlatformFloat>(Linear, "_maxDistance").Default, 0.0f);
	EXPECT_TRUE(ValueOf<FPerPlatformFloat>(Linear, "_maxDistance").PerPlatform.IsEmpty());
	EXPECT_FALSE(ValueOf<bool>(Linear, "_updateEvenIfNotRendered"));

	UObject* Manager = NewObject<UObject>(nullptr, ClassNamed("SignificanceManagerComponent"));
	EXPECT_EQ(ValueOf<UObject*>(Manager, "_significanceStrategy"), nullptr);
	EXPECT_TRUE(ValueOf<TArray<AActor*>>(Manager, "_dependentActorsToCheckSignficance").IsEmpty());
	EXPECT_FALSE(static_cast<UActorComponent*>(Manager)->GetIsReplicated()) << "its creator turns replication on";

	UObject* Disabler = NewObject<UObject>(nullptr, ClassNamed("DistanceBasedTickDisabler"));
	EXPECT_FALSE(ValueOf<bool>(Disabler, "_autoRegisterOwner"));
	EXPECT_TRUE(ValueOf<bool>(Disabler, "_autoRegisterTimelines"));
	EXPECT_TRUE(ValueOf<bool>(Disabler, "_insignificantWhenBehindTheCamera"));
	const FPerPlatformFloat& Distance = ValueOf<FPerPlatformFloat>(Disabler, "_tickDisableDistance");
	EXPECT_EQ(Distance.Default, 0.0f);
	EXPECT_TRUE(Distance.PerPlatform.IsEmpty());
	for (const char* Platform : {"Desktop", "Mobile", "Console"}) EXPECT_EQ(Distance.GetValueForPlatform(Platform), 0.0f) << Platform;
	EXPECT_TRUE(ValueOf<TArray<UActorComponent*>>(Disabler, "_components").IsEmpty());
}

TEST_F(RelevanceKitTest, OnlyConcreteStrategiesFillTheInstancedSlot)
{
	FObjectProperty* Slot = FindProperty<FObjectProperty>(ClassNamed("SignificanceManagerComponent"), "_significanceStrategy");
	UClass* Strategy = ClassNamed("SignificanceStrategy");
	EXPECT_EQ(Slot->PropertyClass, Strategy);
	EXPECT_EQ(StaticConstructObject_Internal(Strategy, nullptr, NAME_None), nullptr) << "abstract: never offered";
	UObject* Manager = NewObject<UObject>(nullptr, ClassNamed("SignificanceManagerComponent"));
	UObject* Linear = NewObject<UObject>(Manager, ClassNamed("LinearSignificanceStrategy"));
	ASSERT_TRUE(Linear);
	EXPECT_TRUE(Linear->IsA(Slot->PropertyClass));
	Slot->SetObjectPropertyValue(Slot->ContainerPtrToValuePtr<void>(Manager), Linear);
	EXPECT_EQ(ValueOf<UObject*>(Manager, "_significanceStrategy"), Linear);
}

TEST_F(RelevanceKitTest, DependentActorsReplicateAfterTheComponentsBaseOnlyOnceTheComponentReplicates)
{
	UClass* ManagerClass = ClassNamed("SignificanceManagerComponent");
	const TArray<FLifetimeProperty> List = GetLifetimeReplicatedPropsOf(ManagerClass->GetDefaultObject());
	ASSERT_EQ(List.Num(), 3);
	ASSERT_EQ(ManagerClass->ClassReps.Num(), 3);
	EXPECT_TRUE(IsRepRecordOf(ManagerClass->ClassReps, 2, "_dependentActorsToCheckSignficance"));
	EXPECT_EQ(List[2].RepIndex, 2);
	EXPECT_EQ(List[2].Condition, COND_None);
	EXPECT_EQ(List[2].RepNotifyCondition, REPNOTIFY_OnChanged);
	EXPECT_FALSE(List[2].bIsPushBased);
	EXPECT_EQ(FindProperty(ManagerClass, "_dependentActorsToCheckSignficance")->RepNotifyFunc, NAME_None);
	for (const char* Name : {"LinearSignificanceStrategy", "DistanceBasedTickDisabler"})
	{
		EXPECT_EQ(GetLifetimeReplicatedPropsOf(ClassNamed(Name)->GetDefaultObject()).Num(), Name[0] == 'D' ? 2 : 0) << Name;
	}

	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	AActor* Actor = Net.GetServerWorld()->SpawnActor<AActor>();
	Actor->SetReplicates(true);
	AActor* Dependent = Net.GetServerWorld()->SpawnActor<AActor>();
	Dependent->SetReplicates(true);
	UActorComponent* Manager = static_cast<UActorComponent*>(StaticConstructObject_Internal(ManagerClass, Actor, "Significance"));
	ValueOf<TArray<AActor*>>(Manager, "_dependentActorsToCheckSignficance").Add(Dependent);
	Net.Tick();
	EXPECT_EQ(Client.GetClientObject(Manager), nullptr) << "not replicated by default";

	Manager->SetIsReplicated(true);
	Net.Tick();
	UObject* ClientManager = Client.GetClientObject(Manager);
	ASSERT_TRUE(ClientManager);
	const TArray<AActor*>& Received = ValueOf<TArray<AActor*>>(ClientManager, "_dependentActorsToCheckSignficance");
	ASSERT_EQ(Received.Num(), 1);
	EXPECT_EQ(Received[0], Client.GetClientObject(Dependent));
}

TEST_F(RelevanceKitTest, RegisteringComponentsChangesNothing)
{
	UClass* DisablerClass = ClassNamed("DistanceBasedTickDisabler");
	ExpectFunction(DisablerClass, {"RegisterComponent", FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable,
		{{"component", "UActorComponent*", InParam}}});
	ExpectFunction(DisablerClass, {"UnregisterComponent", FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable,
		{{"component", "UActorComponent*", InParam}}});
	EXPECT_EQ(FunctionNames(DisablerClass), (TArray<FString>{"RegisterComponent", "UnregisterComponent"}));
	FProperty* Param = DisablerClass->FindFunctionByName("RegisterComponent")->ChildProperties;
	EXPECT_TRUE(Param->HasAllPropertyFlags(CPF_InstancedReference)) << "from the component class";
	EXPECT_FALSE(Param->HasAnyPropertyFlags(CPF_PersistentInstance)) << "not declared Instanced";
	EXPECT_EQ(Param->GetMetaData("EditInline"), "true");

	UObject* Disabler = NewObject<UObject>(nullptr, DisablerClass);
	UActorComponent* Placed = static_cast<UActorComponent*>(NewObject<UObject>(Disabler, ClassNamed("SignificanceManagerComponent")));
	ValueOf<TArray<UActorComponent*>>(Disabler, "_components").Add(Placed);
	for (const char* Name : {"RegisterComponent", "RegisterComponent", "UnregisterComponent", "UnregisterComponent"})
	{
		for (UActorComponent* Component : {Placed, static_cast<UActorComponent*>(nullptr), static_cast<UActorComponent*>(Disabler)})
		{
			FParameterRecord Call(DisablerClass->FindFunctionByName(Name));
			Call.Param<UActorComponent*>("component") = Component;
			Call.Call(Disabler);
		}
	}
	EXPECT_EQ(ValueOf<TArray<UActorComponent*>>(Disabler, "_components"), TArray<UActorComponent*>{Placed}) << "keeps what the designer placed";
	EXPECT_FALSE(ValueOf<bool>(Disabler, "_autoRegisterOwner"));
	EXPECT_TRUE(ValueOf<bool>(Disabler, "_autoRegisterTimelines"));
}

TEST_F(RelevanceKitTest, ExportsTheComponentsTheBaseStrategyAndTheLinearStrategysConstruction)
{
	ExpectExports("RelevanceKit", {
		{"_ZN21USignificanceStrategyC1Ev", "USignificanceStrategy::USignificanceStrategy()"},
		{"_ZN21USignificanceStrategy21GetPrivateStaticClassEv", "USignificanceStrategy::GetPrivateStaticClass()"},
		{"_ZN27ULinearSignificanceStrategyC1Ev", "ULinearSignificanceStrategy::ULinearSignificanceStrategy()"},
		{"_Z46Z_Construct_UClass_ULinearSignificanceStrategyv", "Z_Construct_UClass_ULinearSignificanceStrategy()"},
		{"_Z57Z_Construct_UClass_ULinearSignificanceStrategy_NoRegisterv", "Z_Construct_UClass_ULinearSignificanceStrategy_NoRegister()"},
		{"_ZN29USignificanceManagerComponentC1Ev", "USignificanceManagerComponent::USignificanceManagerComponent()"},
		{"_ZN29USignificanceManagerComponent21GetPrivateStaticClassEv", "USignificanceManagerComponent::GetPrivateStaticClass()"},
		{"_ZN26UDistanceBasedTickDisablerC1Ev", "UDistanceBasedTickDisabler::UDistanceBasedTickDisabler()"},
		{"_ZN26UDistanceBasedTickDisabler17RegisterComponentEP15UActorComponent", "UDistanceBasedTickDisabler::RegisterComponent(UActorComponent*)"},
	});
}
