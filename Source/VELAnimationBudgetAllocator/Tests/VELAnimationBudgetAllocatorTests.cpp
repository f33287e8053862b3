/*
 * Checks the module through the engine's reflection data: which classes and structures it
 * registers, their flags, metadata and defaults, what its functions leave untouched, and which
 * symbols it exports. Types are looked up by name at run time, so the strategies and the budgeted
 * component need no header here. Most checks start from the fixture's lookup helpers and pass
 * expectation tables to shared support functions. Where defaults matter, the class default object
 * and a new instance go through the same loop.
 */
#include "AnimationDependency.h"
#include "Components/SkeletalMeshComponent.h"
#include "ModuleTest.h"
#include "SleepableSkeletalMesh.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

class VELAnimationBudgetAllocatorTest : public TModuleTest<"VELAnimationBudgetAllocator">
{
protected:
	// Reflection stores names without the C++ prefix, so UVELAnimationBudgetAllocator is looked up
	// as VELAnimationBudgetAllocator.
	static UClass* ClassNamed(const char* Name) { return Types().Class(Name); }
	static UClass* Budgeted() { return ClassNamed("VELSkeletalMeshComponentBudgeted"); }
};

TEST_F(VELAnimationBudgetAllocatorTest, RegistersFiveClassesAndThreeStructures)
{
	// The five classes are the allocator, the budgeted actor, the budgeted component and the two
	// strategies; the three structures are those in the loop near the end of this test. A new
	// reflected type in the module has to raise these counts.
	ExpectGameModule("VELAnimationBudgetAllocator", {.Classes = 5, .Structures = 3});

	ExpectExportedBlueprintClass(ClassNamed("VELAnimationBudgetAllocator"), "/Script/Engine.WorldSubsystem");
	ExpectExportedBlueprintClass(ClassNamed("SkeletalMeshActorBudgeted"), "/Script/Engine.SkeletalMeshActor");
	UClass* Component = Budgeted();
	ExpectExportedBlueprintClass(Component, "/Script/AnimationBudgetAllocator.SkeletalMeshComponentBudgeted");
	// The component's own UCLASS line states neither flag, and HasAllClassFlags needs both bits,
	// so losing either one fails.
	EXPECT_TRUE(Component->HasAllClassFlags(CLASS_EditInlineNew | CLASS_DefaultToInstanced)) << "from the engine bases";
	EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent"));
	EXPECT_EQ(CountPackage("/Script/AnimationBudgetAllocator"), (FPackageCounts{.Classes = 1})) << "the plug-in's budgeted base alone";
	UClass* PluginBase = Component->GetSuperClass();
	EXPECT_EQ(PluginBase->GetSuperClass()->GetPathName(), "/Script/Engine.SkeletalMeshComponent");
	EXPECT_FALSE(PluginBase->HasAnyClassFlags(CLASS_Abstract));
	// The header tool merges hidden categories down the class chain, so equal strings here mean
	// that the component's list is the inherited one. The next line then pins the exact text,
	// order included.
	EXPECT_EQ(PluginBase->GetMetaData("HideCategories"), Component->GetMetaData("HideCategories")) << "neither adds a hidden category";
	EXPECT_EQ(Component->GetMetaData("HideCategories"), "Object Mesh|SkeletalAsset Object Mobility Trigger");

	struct FStrategyCase
	{
		const char* Name;
		const char* Super;
		// The exact bits expected after masking, not a minimum set.
		EClassFlags Flags;
	};
	const FStrategyCase Strategies[] = {
		{"AnimBudgeterSignificanceStrategy", "/Script/CoreUObject.Object", CLASS_Abstract | CLASS_EditInlineNew},
		{"SimpleAnimBudgeterSignificanceStrategy", "/Script/VELAnimationBudgetAllocator.AnimBudgeterSignificanceStrategy",
			CLASS_EditInlineNew},
	};
	for (const FStrategyCase& Case : Strategies)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Strategy = ClassNamed(Case.Name);
		EXPECT_EQ(Strategy->GetSuperClass()->GetPathName(), Case.Super);
		// The mask keeps four flags and the comparison is exact, so flags missing from the table
		// are proved absent. For the simple strategy only CLASS_EditInlineNew may remain, which
		// means it is not abstract and has neither CLASS_RequiredAPI nor CLASS_MinimalAPI.
		EXPECT_EQ(Strategy->ClassFlags & (CLASS_Abstract | CLASS_EditInlineNew | CLASS_RequiredAPI | CLASS_MinimalAPI), Case.Flags)
			<< "not exported whole";
		EXPECT_EQ(Strategy->GetMetaData("IsBlueprintBase"), "true");
		EXPECT_EQ(Strategy->GetMetaData("BlueprintType"), "true");
		// Inherited from UObject, whose config file is Engine; a config specifier on the strategy
		// itself would change it.
		EXPECT_EQ(Strategy->ClassConfigName, FName("Engine"));
	}
	for (const char* Name : {"AnimBudgeterSignificanceStrategy", "SimpleAnimBudgeterSignificanceStrategy", "VELAnimationBudgetAllocator",
			 "SkeletalMeshActorBudgeted"})
	{
		// Children heads the list of functions declared by the class itself, so inherited
		// functions do not disturb the null check. The budgeted component is left out because it
		// declares two.
		EXPECT_EQ(ClassNamed(Name)->Children, nullptr) << Name << " declares no function";
	}
	for (const char* Name : {"VELAnimationBudgetAllocator", "SkeletalMeshActorBudgeted", "AnimBudgeterSignificanceStrategy"})
	{
		// ChildProperties likewise covers the class's own properties only. The simple strategy is
		// not in this list, since it declares _tickEvenIfNotRendered.
		EXPECT_EQ(ClassNamed(Name)->ChildProperties, nullptr) << Name << " declares no property";
	}
	for (const char* Name : {"VELAnimBudgetAllocatorComponentData", "RootPrerequisiteRegisteredHandle", "SkeletalMeshComponentData"})
	{
		ExpectBlueprintStruct(Types().Struct(Name));
	}
	// The other two structures hold one property each, checked in the next test.
	EXPECT_EQ(Types().Struct("VELAnimBudgetAllocatorComponentData")->ChildProperties, nullptr);
}

TEST_F(VELAnimationBudgetAllocatorTest, PropertiesCarryTheirTypesFlagsAndMetadata)
{
	// Each row gives name, C++ type, flags and category. The closing true goes with the private
	// members, which need AllowPrivateAccess; the public structure fields below leave it out.
	ExpectOwnProperties(Budgeted(),
		{
			{"_autoRegisterToAnimBudgeter", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "VELSkeletalMeshComponentBudgeted",
				true},
			{"_autoComputeSignificance", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "VELSkeletalMeshComponentBudgeted", true},
			{"_significanceStrategy", "USignificanceStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember,
				"VELSkeletalMeshComponentBudgeted", true},
			{"_animBudgeterSignificanceStrategy", "UAnimBudgeterSignificanceStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember,
				"VELSkeletalMeshComponentBudgeted", true},
		});
	ExpectOwnProperties(ClassNamed("SimpleAnimBudgeterSignificanceStrategy"),
		{
			{"_tickEvenIfNotRendered", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "SimpleAnimBudgeterSignificanceStrategy",
				true},
		});
	ExpectOwnProperties(Types().Struct("RootPrerequisiteRegisteredHandle"),
		{
			{"RootPrerequisite", "USkeletalMeshComponentBudgeted*", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
				"RootPrerequisiteRegisteredHandle"},
		});
	ExpectOwnProperties(Types().Struct("SkeletalMeshComponentData"),
		{
			{"SkeletalMeshComponent", "UVELSkeletalMeshComponentBudgeted*", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
				"SkeletalMeshComponentData"},
		});

	// The instanced bit is compared separately from the rows above. It is expected on the strategy
	// slots and also on the component pointers inside the two structures.
	ExpectPropertyFlags(Budgeted(),
		{
			{"_significanceStrategy", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember},
			{"_animBudgeterSignificanceStrategy", EditAnywhereBlueprintReadWrite | Instanced | PrivateMember},
		});
	ExpectPropertyFlags(Types().Struct("RootPrerequisiteRegisteredHandle"),
		{{"RootPrerequisite", EditInstanceOnlyBlueprintReadWriteTransient | Instanced | PublicMember}});
	ExpectPropertyFlags(Types().Struct("SkeletalMeshComponentData"),
		{{"SkeletalMeshComponent", EditInstanceOnlyBlueprintReadWriteTransient | Instanced | PublicMember}});
	const FProperty* Instances[] = {
		FindProperty(Budgeted(), "_significanceStrategy"),
		FindProperty(Budgeted(), "_animBudgeterSignificanceStrategy"),
		FindProperty(Types().Struct("RootPrerequisiteRegisteredHandle"), "RootPrerequisite"),
		FindProperty(Types().Struct("SkeletalMeshComponentData"), "SkeletalMeshComponent"),
	};
	// The editor uses EditInline to show the object's own properties inside the slot, so all four
	// instanced pointers must carry it.
	for (const FProperty* Property : Instances) EXPECT_EQ(Property->GetMetaData("EditInline"), "true") << *Property->GetName();
	for (const char* Name : {"_autoRegisterToAnimBudgeter", "_autoComputeSignificance"})
	{
		// IsNativeBool is true for a real bool and false for a bitfield, which would share its
		// byte with neighbours and need a mask to read.
		EXPECT_TRUE(FindProperty<FBoolProperty>(Budgeted(), Name)->IsNativeBool()) << Name << ": a full byte";
	}
}

TEST_F(VELAnimationBudgetAllocatorTest, StrategySlotsTakeOnlyTheirOwnFamily)
{
	// This family lives in another module, so the lookup names that module instead of using the
	// fixture's own.
	UClass* SignificanceStrategy = Types("RelevanceKit").Class("SignificanceStrategy");
	UClass* BudgeterStrategy = ClassNamed("AnimBudgeterSignificanceStrategy");
	FObjectProperty* Significance = FindProperty<FObjectProperty>(Budgeted(), "_significanceStrategy");
	FObjectProperty* Budgeter = FindProperty<FObjectProperty>(Budgeted(), "_animBudgeterSignificanceStrategy");
	// PropertyClass bounds what a slot accepts: a value must be of this class or a child of it.
	EXPECT_EQ(Significance->PropertyClass, SignificanceStrategy);
	EXPECT_EQ(Budgeter->PropertyClass, BudgeterStrategy);

	UClass* Simple = ClassNamed("SimpleAnimBudgeterSignificanceStrategy");
	UClass* Linear = Types("RelevanceKit").Class("LinearSignificanceStrategy");
	// Both directions are checked for each strategy. Simple fits the budgeter slot and not the
	// significance slot, Linear the reverse, so the two families cannot be swapped.
	EXPECT_TRUE(Simple->IsChildOf(BudgeterStrategy));
	EXPECT_FALSE(Simple->IsChildOf(SignificanceStrategy));
	EXPECT_TRUE(Linear->IsChildOf(SignificanceStrategy));
	EXPECT_FALSE(Linear->IsChildOf(BudgeterStrategy));
	EXPECT_EQ(StaticConstructObject_Internal(BudgeterStrategy, nullptr, NAME_None), nullptr) << "abstract: never offered";
	ExpectDefaults(Simple, {{"_tickEvenIfNotRendered", "false"}});
}

TEST_F(VELAnimationBudgetAllocatorTest, ANewComponentRegistersAndRatesItselfWithNoStrategy)
{
	// A new object takes its starting values from the class default object, so the two must agree;
	// testing both catches a constructor and a template that differ.
	for (UObject* Component : {Budgeted()->GetDefaultObject(), NewObject<UObject>(nullptr, Budgeted())})
	{
		ExpectValues(Component,
			{
				{"_autoRegisterToAnimBudgeter", "true"},
				{"_autoComputeSignificance", "true"},
				{"_significanceStrategy", "null"},
				{"_animBudgeterSignificanceStrategy", "null"},
			});
		// The static cast is valid because both objects are of the budgeted class, which descends
		// from UActorComponent.
		EXPECT_FALSE(static_cast<UActorComponent*>(Component)->GetIsReplicated());
	}
	ExpectDefaults(Types().Struct("RootPrerequisiteRegisteredHandle"), {{"RootPrerequisite", "null"}});
	ExpectDefaults(Types().Struct("SkeletalMeshComponentData"), {{"SkeletalMeshComponent", "null"}});
}

TEST_F(VELAnimationBudgetAllocatorTest, BothInterfacesLeadBackToTheComponent)
{
	UClass* Dependency = UAnimationDependency::StaticClass();
	UClass* Sleepable = USleepableSkeletalMesh::StaticClass();
	// An assertion rather than an expectation, because the next lines index entries 0 and 1.
	ASSERT_EQ(Budgeted()->Interfaces.Num(), 2);
	// The header lists IAnimationDependency before ISleepableSkeletalMesh, and reordering those
	// bases would swap these entries.
	EXPECT_EQ(Budgeted()->Interfaces[0].Class, Dependency) << "in the order of the native bases";
	EXPECT_EQ(Budgeted()->Interfaces[1].Class, Sleepable);
	// K2 marks an interface implemented in a Blueprint; both here come from C++, so neither entry
	// may have it set.
	EXPECT_FALSE(Budgeted()->Interfaces[0].bImplementedByK2 || Budgeted()->Interfaces[1].bImplementedByK2);

	for (UObject* Component : {Budgeted()->GetDefaultObject(), NewObject<UObject>(nullptr, Budgeted())})
	{
		// Cast to an interface finds it in the class's interface table and applies the stored
		// pointer offset. A wrong offset would give a non-null but misplaced pointer, which the
		// round trips below expose.
		IAnimationDependency* AsDependency = Cast<IAnimationDependency>(Component);
		ISleepableSkeletalMesh* AsSleepable = Cast<ISleepableSkeletalMesh>(Component);
		ASSERT_TRUE(AsDependency && AsSleepable);
		// Going through void* compares the raw addresses, since pointers to two unrelated
		// interface types cannot be compared directly.
		EXPECT_NE(static_cast<void*>(AsDependency), static_cast<void*>(AsSleepable)) << "each interface has its own part";
		// The way back is a virtual call on the interface part, and it must return the very object
		// that was cast.
		EXPECT_EQ(AsDependency->_getUObject(), Component);
		EXPECT_EQ(AsSleepable->_getUObject(), Component);
		EXPECT_EQ(TScriptInterface<ISleepableSkeletalMesh>(AsSleepable).GetObject(), Component);
	}
}

TEST_F(VELAnimationBudgetAllocatorTest, FunctionsChangeNothingWhateverTheyAreGiven)
{
	ExpectFunction(Budgeted(), {"ForceTickPoseAndRefreshBones", BlueprintCallable | FUNC_Public, {{"deltaTime", "float", InParam}}});
	ExpectFunction(
		Budgeted(), {"SetAnimationDependency", BlueprintCallable | FUNC_Public, {{"meshDependency", "USkeletalMeshComponent*", InParam}}});
	// The array comparison is ordered and complete, so a third function declared on the component
	// fails here.
	EXPECT_EQ(FunctionNames(Budgeted()), (TArray<FString>{"ForceTickPoseAndRefreshBones", "SetAnimationDependency"}));
	// The first entry of a function's property list is its first parameter, and this function has
	// just one and returns nothing.
	FProperty* Mesh = Budgeted()->FindFunctionByName("SetAnimationDependency")->ChildProperties;
	// The two flags have different sources. CPF_InstancedReference follows from pointing at a
	// class that is instanced by default, while CPF_PersistentInstance needs the Instanced
	// specifier on the declaration itself.
	EXPECT_TRUE(Mesh->HasAllPropertyFlags(CPF_InstancedReference)) << "from the component class";
	EXPECT_FALSE(Mesh->HasAnyPropertyFlags(CPF_PersistentInstance)) << "not declared Instanced";
	EXPECT_EQ(Mesh->GetMetaData("EditInline"), "true");

	UObject* Component = NewObject<UObject>(nullptr, Budgeted());
	UObject* Strategy = NewObject<UObject>(Component, ClassNamed("SimpleAnimBudgeterSignificanceStrategy"));
	// Two properties are moved off their defaults before the calls: the strategy from null to an
	// object and _autoComputeSignificance from true to false. A call that reset the component to
	// its defaults would therefore show.
	ValueOf<UObject*>(Component, "_animBudgeterSignificanceStrategy") = Strategy;
	ValueOf<bool>(Component, "_autoComputeSignificance") = false;
	// Zero, a negative step and a huge step cover the edges of deltaTime.
	for (float Delta : {0.0f, -1.0f, 1.0e9f})
	{
		// Each pass builds a new parameter record, so no value from an earlier call carries over.
		FParameterRecord Call(Budgeted()->FindFunctionByName("ForceTickPoseAndRefreshBones"));
		Call.Param<float>("deltaTime") = Delta;
		Call.Call(Component);
	}
	UObject* OtherMesh = NewObject<UObject>(nullptr, USkeletalMeshComponent::StaticClass());
	// Another mesh, no mesh and the component itself as its own dependency. The cast on nullptr is
	// needed because the braced list must deduce a single element type.
	for (UObject* Dependency : {OtherMesh, static_cast<UObject*>(nullptr), Component})
	{
		FParameterRecord Call(Budgeted()->FindFunctionByName("SetAnimationDependency"));
		Call.Param<UObject*>("meshDependency") = Dependency;
		Call.Call(Component);
	}
	ExpectValues(
		Component, {{"_autoRegisterToAnimBudgeter", "true"}, {"_autoComputeSignificance", "false"}, {"_significanceStrategy", "null"}});
	// Compared by pointer, so replacing the strategy with an equal copy would fail too.
	EXPECT_EQ(ValueOf<UObject*>(Component, "_animBudgeterSignificanceStrategy"), Strategy);
}

TEST_F(VELAnimationBudgetAllocatorTest, APlacedBudgetedActorHoldsAPlainSkeletalMesh)
{
	UClass* ActorClass = ClassNamed("SkeletalMeshActorBudgeted");
	for (UObject* Actor : {ActorClass->GetDefaultObject(), NewObject<UObject>(nullptr, ActorClass)})
	{
		// The budgeted actor declares no property of its own, so this lookup finds the one
		// inherited from the engine's skeletal mesh actor.
		UObject* Mesh = FindProperty<FObjectProperty>(ActorClass, "SkeletalMeshComponent")->GetPropertyValue_InContainer(Actor);
		ASSERT_TRUE(Mesh);
		// The mesh must belong to this actor; an instance still pointing at the default object's
		// mesh would fail.
		EXPECT_EQ(Mesh->GetOuter(), Actor);
		// Exact class equality, which a subclass of the engine component would not pass.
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
	// A class that is not exported whole has to export each needed symbol by itself. Other modules
	// link to the constructor when they derive from a class, to GetPrivateStaticClass through the
	// inline StaticClass, and to the Z_Construct functions from their generated reflection code.
	ExpectExports("VELAnimationBudgetAllocator",
		{
			"UVELSkeletalMeshComponentBudgeted::UVELSkeletalMeshComponentBudgeted()",
			"UVELSkeletalMeshComponentBudgeted::GetPrivateStaticClass()",
			"Z_Construct_UClass_UVELSkeletalMeshComponentBudgeted()",
			"Z_Construct_UClass_UVELSkeletalMeshComponentBudgeted_NoRegister()",
			"UVELAnimationBudgetAllocator::UVELAnimationBudgetAllocator()",
			"ASkeletalMeshActorBudgeted::ASkeletalMeshActorBudgeted()",
			"UAnimBudgeterSignificanceStrategy::UAnimBudgeterSignificanceStrategy()",
			"USimpleAnimBudgeterSignificanceStrategy::USimpleAnimBudgeterSignificanceStrategy()",
			"Z_Construct_UClass_USimpleAnimBudgeterSignificanceStrategy()",
			"FSkeletalMeshComponentData::FSkeletalMeshComponentData()",
			"FSkeletalMeshComponentData::StaticStruct()",
			"FRootPrerequisiteRegisteredHandle::FRootPrerequisiteRegisteredHandle()",
			"FVELAnimBudgetAllocatorComponentData::FVELAnimBudgetAllocatorComponentData()",
		});
}
