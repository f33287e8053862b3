#include "AnimationDependency.h"
#include "Components/SkeletalMeshComponent.h"
#include "ModuleTest.h"
#include "SleepableSkeletalMesh.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

namespace
{
	constexpr EPropertyFlags EditAndBlueprint = CPF_Edit | CPF_BlueprintVisible;
	constexpr EPropertyFlags Private = CPF_NativeAccessSpecifierPrivate;
	constexpr EPropertyFlags InstancedMember = CPF_Edit | CPF_DisableEditOnTemplate | CPF_BlueprintVisible | CPF_Transient | CPF_NativeAccessSpecifierPublic;
	constexpr EFunctionFlags Callable = FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable;
}

class VELAnimationBudgetAllocatorTest : public TModuleTest<"VELAnimationBudgetAllocator">
{
protected:
	static UClass* ClassNamed(const char* Name) { return Types().Class(Name); }
	static UClass* Budgeted() { return ClassNamed("VELSkeletalMeshComponentBudgeted"); }
};

TEST_F(VELAnimationBudgetAllocatorTest, RegistersFiveClassesAndThreeStructures)
{
	ExpectGameModule("VELAnimationBudgetAllocator", {.Classes = 5, .Structures = 3});

	ExpectExportedBlueprintClass(ClassNamed("VELAnimationBudgetAllocator"), "/Script/Engine.WorldSubsystem");
	ExpectExportedBlueprintClass(ClassNamed("SkeletalMeshActorBudgeted"), "/Script/Engine.SkeletalMeshActor");
	UClass* Component = Budgeted();
	ExpectExportedBlueprintClass(Component, "/Script/AnimationBudgetAllocator.SkeletalMeshComponentBudgeted");
	EXPECT_TRUE(Component->HasAllClassFlags(CLASS_EditInlineNew | CLASS_DefaultToInstanced)) << "from the engine bases";
	EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent"));
	EXPECT_EQ(CountPackage("/Script/AnimationBudgetAllocator"), (FPackageCounts{.Classes = 1})) << "the plug-in's budgeted base alone";
	UClass* PluginBase = Component->GetSuperClass();
	EXPECT_EQ(PluginBase->GetSuperClass()->GetPathName(), "/Script/Engine.SkeletalMeshComponent");
	EXPECT_FALSE(PluginBase->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_EQ(PluginBase->GetMetaData("HideCategories"), Component->GetMetaData("HideCategories")) << "neither adds a hidden category";
	EXPECT_EQ(Component->GetMetaData("HideCategories"), "Object Mesh|SkeletalAsset Object Mobility Trigger");

	struct FStrategyCase
	{
		const char* Name;
		const char* Super;
		EClassFlags Flags;
	};
	const FStrategyCase Strategies[] = {
		{"AnimBudgeterSignificanceStrategy", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_EditInlineNew},
		{"SimpleAnimBudgeterSignificanceStrategy", "/Script/VELAnimationBudgetAllocator.AnimBudgeterSignificanceStrategy", CLASS_EditInlineNew},
	};
	for (const FStrategyCase& Case : Strategies)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Strategy = ClassNamed(Case.Name);
		EXPECT_EQ(Strategy->GetSuperClass()->GetPathName(), Case.Super);
		EXPECT_EQ(Strategy->ClassFlags & (CLASS_Abstract | CLASS_EditInlineNew | CLASS_RequiredAPI | CLASS_MinimalAPI), Case.Flags)
			<< "not exported whole";
		EXPECT_EQ(Strategy->GetMetaData("IsBlueprintBase"), "true");
		EXPECT_EQ(Strategy->GetMetaData("BlueprintType"), "true");
		EXPECT_EQ(Strategy->ClassConfigName, FName("Engine"));
	}
	for (const char* Name : {"AnimBudgeterSignificanceStrategy", "SimpleAnimBudgeterSignificanceStrategy", "VELAnimationBudgetAllocator", "SkeletalMeshActorBudgeted"})
	{
		EXPECT_EQ(ClassNamed(Name)->Children, nullptr) << Name << " declares no function";
	}
	for (const char* Name : {"VELAnimationBudgetAllocator", "SkeletalMeshActorBudgeted", "AnimBudgeterSignificanceStrategy"})
	{
		EXPECT_EQ(ClassNamed(Name)->ChildProperties, nullptr) << Name << " declares no property";
	}
	for (const char* Name : {"VELAnimBudgetAllocatorComponentData", "RootPrerequisiteRegisteredHandle", "SkeletalMeshComponentData"})
	{
		ExpectBlueprintStruct(Types().Struct(Name));
	}
	EXPECT_EQ(Types().Struct("VELAnimBudgetAllocatorComponentData")->ChildProperties, nullptr);
}

TEST_F(VELAnimationBudgetAllocatorTest, PropertiesCarryTheirTypesFlagsAndMetadata)
{
	ExpectOwnProperties(Budgeted(), {
		{"_autoRegisterToAnimBudgeter", "bool", EditAndBlueprint | Private, "VELSkeletalMeshComponentBudgeted", true},
		{"_autoComputeSignificance", "bool", EditAndBlueprint | Private, "VELSkeletalMeshComponentBudgeted", true},
		{"_significanceStrategy", "USignificanceStrategy*", EditAndBlueprint | Private, "VELSkeletalMeshComponentBudgeted", true},
		{"_animBudgeterSignificanceStrategy", "UAnimBudgeterSignificanceStrategy*", EditAndBlueprint | Private, "VELSkeletalMeshComponentBudgeted", true},
	});
	ExpectOwnProperties(ClassNamed("SimpleAnimBudgeterSignificanceStrategy"), {
		{"_tickEvenIfNotRendered", "bool", EditAndBlueprint | Private, "SimpleAnimBudgeterSignificanceStrategy", true},
	});
	ExpectOwnProperties(Types().Struct("RootPrerequisiteRegisteredHandle"), {
		{"RootPrerequisite", "USkeletalMeshComponentBudgeted*", InstancedMember, "RootPrerequisiteRegisteredHandle"},
	});
	ExpectOwnProperties(Types().Struct("SkeletalMeshComponentData"), {
		{"SkeletalMeshComponent", "UVELSkeletalMeshComponentBudgeted*", InstancedMember, "SkeletalMeshComponentData"},
	});

	// Declared Instanced: each is edited inline and owns its instance.
	constexpr EPropertyFlags Instanced = CPF_InstancedReference | CPF_PersistentInstance | CPF_ExportObject;
	ExpectPropertyFlags(Budgeted(), {
		{"_significanceStrategy", EditAndBlueprint | Private | Instanced},
		{"_animBudgeterSignificanceStrategy", EditAndBlueprint | Private | Instanced},
	});
	ExpectPropertyFlags(Types().Struct("RootPrerequisiteRegisteredHandle"), {{"RootPrerequisite", InstancedMember | Instanced}});
	ExpectPropertyFlags(Types().Struct("SkeletalMeshComponentData"), {{"SkeletalMeshComponent", InstancedMember | Instanced}});
	const FProperty* Instances[] = {
		FindProperty(Budgeted(), "_significanceStrategy"),
		FindProperty(Budgeted(), "_animBudgeterSignificanceStrategy"),
		FindProperty(Types().Struct("RootPrerequisiteRegisteredHandle"), "RootPrerequisite"),
		FindProperty(Types().Struct("SkeletalMeshComponentData"), "SkeletalMeshComponent"),
	};
	for (const FProperty* Property : Instances) EXPECT_EQ(Property->GetMetaData("EditInline"), "true") << *Property->GetName();
	for (const char* Name : {"_autoRegisterToAnimBudgeter", "_autoComputeSignificance"})
	{
		EXPECT_TRUE(FindProperty<FBoolProperty>(Budgeted(), Name)->IsNativeBool()) << Name << ": a full byte";
	}
}

TEST_F(VELAnimationBudgetAllocatorTest, StrategySlotsTakeOnlyTheirOwnFamily)
{
	UClass* SignificanceStrategy = Types("RelevanceKit").Class("SignificanceStrategy");
	UClass* BudgeterStrategy = ClassNamed("AnimBudgeterSignificanceStrategy");
	FObjectProperty* Significance = FindProperty<FObjectProperty>(Budgeted(), "_significanceStrategy");
	FObjectProperty* Budgeter = FindProperty<FObjectProperty>(Budgeted(), "_animBudgeterSignificanceStrategy");
	EXPECT_EQ(Significance->PropertyClass, SignificanceStrategy);
	EXPECT_EQ(Budgeter->PropertyClass, BudgeterStrategy);

	UClass* Simple = ClassNamed("SimpleAnimBudgeterSignificanceStrategy");
	UClass* Linear = Types("RelevanceKit").Class("LinearSignificanceStrategy");
	EXPECT_TRUE(Simple->IsChildOf(BudgeterStrategy));
	EXPECT_FALSE(Simple->IsChildOf(SignificanceStrategy));
	EXPECT_TRUE(Linear->IsChildOf(SignificanceStrategy));
	EXPECT_FALSE(Linear->IsChildOf(BudgeterStrategy));
	EXPECT_EQ(StaticConstructObject_Internal(BudgeterStrategy, nullptr, NAME_None), nullptr) << "abstract: never offered";
	ExpectDefaults(Simple, {{"_tickEvenIfNotRendered", "false"}});
}

TEST_F(VELAnimationBudgetAllocatorTest, ANewComponentRegistersAndRatesItselfWithNoStrategy)
{
	for (UObject* Component : {Budgeted()->GetDefaultObject(), NewObject<UObject>(nullptr, Budgeted())})
	{
		ExpectValues(Component, {
			{"_autoRegisterToAnimBudgeter", "true"},
			{"_autoComputeSignificance", "true"},
			{"_significanceStrategy", "null"},
			{"_animBudgeterSignificanceStrategy", "null"},
		});
		EXPECT_FALSE(static_cast<UActorComponent*>(Component)->GetIsReplicated());
	}
	ExpectDefaults(Types().Struct("RootPrerequisiteRegisteredHandle"), {{"RootPrerequisite", "null"}});
	ExpectDefaults(Types().Struct("SkeletalMeshComponentData"), {{"SkeletalMeshComponent", "null"}});
}

TEST_F(VELAnimationBudgetAllocatorTest, BothInterfacesLeadBackToTheComponent)
{
	UClass* Dependency = UAnimationDependency::StaticClass();
	UClass* Sleepable = USleepableSkeletalMesh::StaticClass();
	ASSERT_EQ(Budgeted()->Interfaces.Num(), 2);
	EXPECT_EQ(Budgeted()->Interfaces[0].Class, Dependency) << "in the order of the native bases";
	EXPECT_EQ(Budgeted()->Interfaces[1].Class, Sleepable);
	EXPECT_FALSE(Budgeted()->Interfaces[0].bImplementedByK2 || Budgeted()->Interfaces[1].bImplementedByK2);

	for (UObject* Component : {Budgeted()->GetDefaultObject(), NewObject<UObject>(nullptr, Budgeted())})
	{
		IAnimationDependency* AsDependency = Cast<IAnimationDependency>(Component);
		ISleepableSkeletalMesh* AsSleepable = Cast<ISleepableSkeletalMesh>(Component);
		ASSERT_TRUE(AsDependency && AsSleepable);
		EXPECT_NE(static_cast<void*>(AsDependency), static_cast<void*>(AsSleepable)) << "each interface has its own part";
		EXPECT_EQ(AsDependency->_getUObject(), Component);
		EXPECT_EQ(AsSleepable->_getUObject(), Component);
		EXPECT_EQ(TScriptInterface<ISleepableSkeletalMesh>(AsSleepable).GetObject(), Component);
	}
}

TEST_F(VELAnimationBudgetAllocatorTest, FunctionsChangeNothingWhateverTheyAreGiven)
{
	ExpectFunction(Budgeted(), {"ForceTickPoseAndRefreshBones", Callable, {{"deltaTime", "float", InParam}}});
	ExpectFunction(Budgeted(), {"SetAnimationDependency", Callable, {{"meshDependency", "USkeletalMeshComponent*", InParam}}});
	EXPECT_EQ(FunctionNames(Budgeted()), (TArray<FString>{"ForceTickPoseAndRefreshBones", "SetAnimationDependency"}));
	FProperty* Mesh = Budgeted()->FindFunctionByName("SetAnimationDependency")->ChildProperties;
	EXPECT_TRUE(Mesh->HasAllPropertyFlags(CPF_InstancedReference)) << "from the component class";
	EXPECT_FALSE(Mesh->HasAnyPropertyFlags(CPF_PersistentInstance)) << "not declared Instanced";
	EXPECT_EQ(Mesh->GetMetaData("EditInline"), "true");

	UObject* Component = NewObject<UObject>(nullptr, Budgeted());
	UObject* Strategy = NewObject<UObject>(Component, ClassNamed("SimpleAnimBudgeterSignificanceStrategy"));
	ValueOf<UObject*>(Component, "_animBudgeterSignificanceStrategy") = Strategy;
	ValueOf<bool>(Component, "_autoComputeSignificance") = false;
	for (float Delta : {0.0f, -1.0f, 1.0e9f})
	{
		FParameterRecord Call(Budgeted()->FindFunctionByName("ForceTickPoseAndRefreshBones"));
		Call.Param<float>("deltaTime") = Delta;
		Call.Call(Component);
	}
	UObject* OtherMesh = NewObject<UObject>(nullptr, USkeletalMeshComponent::StaticClass());
	for (UObject* Dependency : {OtherMesh, static_cast<UObject*>(nullptr), Component})
	{
		FParameterRecord Call(Budgeted()->FindFunctionByName("SetAnimationDependency"));
		Call.Param<UObject*>("meshDependency") = Dependency;
		Call.Call(Component);
	}
	ExpectValues(Component, {{"_autoRegisterToAnimBudgeter", "true"}, {"_autoComputeSignificance", "false"}, {"_significanceStrategy", "null"}});
	EXPECT_EQ(ValueOf<UObject*>(Component, "_animBudgeterSignificanceStrategy"), Strategy);
}

TEST_F(VELAnimationBudgetAllocatorTest, APlacedBudgetedActorHoldsAPlainSkeletalMesh)
{
	UClass* ActorClass = ClassNamed("SkeletalMeshActorBudgeted");
	for (UObject* Actor : {ActorClass->GetDefaultObject(), NewObject<UObject>(nullptr, ActorClass)})
	{
		UObject* Mesh = FindProperty<FObjectProperty>(ActorClass, "SkeletalMeshComponent")->GetPropertyValue_InContainer(Actor);
		ASSERT_TRUE(Mesh);
		EXPECT_EQ(Mesh->GetOuter(), Actor);
		EXPECT_EQ(Mesh->GetClass(), USkeletalMeshComponent::StaticClass());
		EXPECT_FALSE(Mesh->IsA(Budgeted()));
	}
}

// The allocator keeps the world subsystem's behaviour: every world makes its own.
TEST_F(VELAnimationBudgetAllocatorTest, EveryWorldMakesItsOwnAllocator)
{
	ExpectOnePerWorld(ClassNamed("VELAnimationBudgetAllocator"));
}

TEST_F(VELAnimationBudgetAllocatorTest, ExportsWhatOtherModulesBuildOn)
{
	ExpectExports("VELAnimationBudgetAllocator", {
		{"_ZN33UVELSkeletalMeshComponentBudgetedC1Ev", "UVELSkeletalMeshComponentBudgeted::UVELSkeletalMeshComponentBudgeted()"},
		{"_ZN33UVELSkeletalMeshComponentBudgeted21GetPrivateStaticClassEv", "UVELSkeletalMeshComponentBudgeted::GetPrivateStaticClass()"},
		{"_Z52Z_Construct_UClass_UVELSkeletalMeshComponentBudgetedv", "Z_Construct_UClass_UVELSkeletalMeshComponentBudgeted()"},
		{"_Z63Z_Construct_UClass_UVELSkeletalMeshComponentBudgeted_NoRegisterv", "Z_Construct_UClass_UVELSkeletalMeshComponentBudgeted_NoRegister()"},
		{"_ZN28UVELAnimationBudgetAllocatorC1Ev", "UVELAnimationBudgetAllocator::UVELAnimationBudgetAllocator()"},
		{"_ZN26ASkeletalMeshActorBudgetedC1Ev", "ASkeletalMeshActorBudgeted::ASkeletalMeshActorBudgeted()"},
		{"_ZN33UAnimBudgeterSignificanceStrategyC1Ev", "UAnimBudgeterSignificanceStrategy::UAnimBudgeterSignificanceStrategy()"},
		{"_ZN39USimpleAnimBudgeterSignificanceStrategyC1Ev", "USimpleAnimBudgeterSignificanceStrategy::USimpleAnimBudgeterSignificanceStrategy()"},
		{"_Z58Z_Construct_UClass_USimpleAnimBudgeterSignificanceStrategyv", "Z_Construct_UClass_USimpleAnimBudgeterSignificanceStrategy()"},
		{"_ZN26FSkeletalMeshComponentDataC1Ev", "FSkeletalMeshComponentData::FSkeletalMeshComponentData()"},
		{"_ZN26FSkeletalMeshComponentData12StaticStructEv", "FSkeletalMeshComponentData::StaticStruct()"},
		{"_ZN33FRootPrerequisiteRegisteredHandleC1Ev", "FRootPrerequisiteRegisteredHandle::FRootPrerequisiteRegisteredHandle()"},
		{"_ZN36FVELAnimBudgetAllocatorComponentDataC1Ev", "FVELAnimBudgetAllocatorComponentData::FVELAnimBudgetAllocatorComponentData()"},
	});
}
