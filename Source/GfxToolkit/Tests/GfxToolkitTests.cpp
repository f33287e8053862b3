// The module's types as the editor sees them: the package and its exports; batch
// mesh commands, the material helper and the components it leaves alone; cloned
// meshes and aura clones; the material override service; capture spawners, the
// cull-distance volume, the light timeline, outlines, clipping and frustum
// components and the custom-colour expressions.
#include "AuraCloneInterface.h"
#include "Components/ActorComponent.h"
#include "Engine/DeveloperSettings.h"
#include "GameplayTagContainer.h"
#include "MaterialHelperUnaffectedNiagaraComponent.h"
#include "MaterialHelperUnaffectedStaticMeshComponent.h"
#include "Materials/MaterialExpressionCustomOutput.h"
#include "ModuleTest.h"
#include "PerPlatformProperties.h"
#include "SubsystemTestSupport.h"
#include <functional>
#include <limits>

using namespace ReflectionTest;

namespace
{
	// Inputs for the float setters. The properties they are compared with start at 1.0 or 0.0, so
	// -1, 1e9 and NaN would each show up if stored. Zero would show up against a default of 1.0.
	const float AnyFloats[] = {-1.0f, 0.0f, 1.0e9f, std::numeric_limits<float>::quiet_NaN()};
	// The text of a zero vector as the value checks compare it. The match is on text, so the
	// member order and the ".0" matter.
	const char* const Zero = R"({"X":0.0,"Y":0.0,"Z":0.0})";

	UClass* GfxClass(const char* Name)
	{
		return Types("GfxToolkit").Class(Name);
	}
	UScriptStruct* GfxStruct(const char* Name)
	{
		return Types("GfxToolkit").Struct(Name);
	}

	// A component class of the module: exported whole, Blueprintable, spawnable from
	// Blueprints, instanced per actor and configured like its engine base.
	void ExpectComponentClass(UClass* Class, std::string_view SuperPath, const char* HideCategories, bool bOwnEditInlineNew = false)
	{
		// A fatal check in a helper returns from the helper only; the calling test goes on with
		// its next statement.
		ASSERT_TRUE(Class);
		SCOPED_TRACE(*Class->GetName());
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), SuperPath);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI | CLASS_DefaultToInstanced));
		// Compared for equality and not just tested, so a class that gains EditInlineNew fails
		// too. The cull-distance volume passes true because its own UCLASS line asks for the flag,
		// which its scene component base does not supply.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_EditInlineNew), bOwnEditInlineNew);
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_MinimalAPI | CLASS_Transient));
		// The config name is inherited from the engine's component base, so a class that declared
		// a config file of its own would fail here.
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), HideCategories);
		EXPECT_TRUE(Class->HasMetaData("BlueprintSpawnableComponent"));
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		// False means that the default object must not be created on demand, so this checks that
		// registration has already made it.
		EXPECT_TRUE(Class->GetDefaultObject(false));
	}

	// A reference to a component: instanced and edited inline, as the engine derives
	// for component classes whether or not the declaration says Instanced.
	void ExpectInstancedReference(const UStruct* Owner, const char* Name)
	{
		const FProperty* Property = FindProperty(Owner, Name);
		ASSERT_TRUE(Property);
		// For a container, the flag is read from the element property. An array or a set is
		// unwrapped to its element first; a plain reference passes through both lines unchanged.
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property)) Property = Array->Inner;
		if (const FSetProperty* Set = CastField<FSetProperty>(Property)) Property = Set->ElementProp;
		EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_InstancedReference)) << Name;
		// The metadata is looked up on the property as declared, not on the unwrapped element,
		// because EditInline is stored on the container.
		EXPECT_EQ(FindProperty(Owner, Name)->GetMetaData("EditInline").View(), "true") << Name;
	}

	// One row for each aura clone class. Two of the clone tests run over the table, so a new clone
	// class needs just one more row to be covered by both.
	struct FAuraCloneCase
	{
		const char* Name;
		const char* Super;
		const char* HideCategories;
	};
	const FAuraCloneCase AuraClones[] = {
		{"SkeletalMeshAuraCloneComponent", "/Script/Engine.SkeletalMeshComponent", "Object Mesh|SkeletalAsset Object Mobility Trigger"},
		{"StaticMeshAuraCloneComponent", "/Script/Engine.StaticMeshComponent", "Object Activation Components|Activation Trigger"},
		{"SplineMeshAuraCloneComponent", "/Script/Engine.SplineMeshComponent", "Physics Object Activation Components|Activation Trigger"},
	};

	// Returns a reference to the stored pointer, so callers can assign the material as well as
	// read it.
	UObject*& AuraMaterialOf(UObject* Component)
	{
		return ValueOf<UObject*>(Component, "AuraMaterial");
	}

	// Whether a scene component is visible, read through its reflected bit.
	bool IsVisible(const UObject* Component)
	{
		// Going through the value's text avoids having to deal with the single bit in which the
		// engine stores visibility.
		return ValueText(Component, "bVisible") == "true";
	}
}

// One fixture, its cases grouped by area.
using GfxToolkitTest = TModuleTest<"GfxToolkit">;
using GfxBatchCommandsTest = GfxToolkitTest;
using GfxCloneTest = GfxToolkitTest;
using GfxMaterialOverrideTest = GfxToolkitTest;
using GfxRenderingTest = GfxToolkitTest;

// The counts cover the whole module, so adding or removing a reflected type, delegate signature or
// interface means adjusting the matching number here.
TEST_F(GfxToolkitTest, PackageHoldsEveryTypeOfTheModule)
{
	ExpectGameModule("GfxToolkit", {.Classes = 28, .Structures = 8, .Enumerations = 1, .DelegateSignatures = 2, .Interfaces = 2});
}

// Entries are written as demangled signatures. A const on a by-value parameter is not part of a
// signature, so AddGroup shows a plain FMaterialNamedGroup although its parameter is declared
// const, while a reference keeps its "const&".
TEST_F(GfxToolkitTest, ExportsTheCommandClassesAndOnlyTheConstructionOfOverlayDataAndSettings)
{
	ExpectExports("GfxToolkit",
		{
			"UBatchMeshCommands::AddGroup(FMaterialNamedGroup)",
			"UMaterialHelper::SetSceneComponentVisibility(USceneComponent*, bool, bool)",
			"UMeshCloningFactory::UMeshCloningFactory()",
			"IAuraCloneInterface::_getUObject() const",
			"USplineMeshAuraCloneComponent::GetAuraMaterial() const",
			"UMaterialOverrideSubsystem::SetOverrideMaterialsAdvanced(UMeshComponent*, FGameplayTag, bool, "
			"EMaterialOverrideParameterCopyType)",
			"UAsyncAction_OverrideMaterial::AsyncOverrideMaterial(UObject*, UMeshComponent*, FGameplayTag, bool)",
			"FOnMaterialOverrideCompleted_DelegateWrapper(FMulticastScriptDelegate const&, UMeshComponent*, bool)",
			"FMaterialHelperVariantGroup::FMaterialHelperVariantGroup()",
			"UEnum* StaticEnum<EMaterialOverrideParameterCopyType>()",
			"UMaterialOverlayData::UMaterialOverlayData()",
			"UMaterialOverrideSettings::UMaterialOverrideSettings()",
		});

	// The class accessor is the sign that a whole class is exported. With just the constructor
	// exported, another module can link against the construction but not against
	// GetPrivateStaticClass.
	ExpectNotExported(
		"GfxToolkit", {"UMaterialOverlayData::GetPrivateStaticClass()", "UMaterialOverrideSettings::GetPrivateStaticClass()"});
}

// The suite name is an alias of GfxToolkitTest: the test output is grouped by area while the
// fixture stays the same. The table compares each class with its parent, its flags and its hidden
// categories.
TEST_F(GfxBatchCommandsTest, ComponentClassesKeepTheFlagsAndHiddenCategoriesOfTheirBases)
{
	struct FComponentCase
	{
		const char* Name;
		const char* Super;
		const char* HideCategories;
		EClassFlags Flags; // among Transient, NotPlaceable, EditInlineNew
	};
	// Transient is repeated in the row of ClonedMeshComponentTranslucentOutline because the flag
	// is inherited from ClonedMeshComponent. EditInlineNew in the last two rows likewise comes
	// from the Niagara and static mesh bases.
	const FComponentCase Cases[] = {
		{"BatchMeshCommands", "/Script/Engine.SceneComponent", "Trigger PhysicsVolume", CLASS_None},
		{"MaterialHelper", "/Script/GfxToolkit.BatchMeshCommands", "Trigger PhysicsVolume", CLASS_None},
		{"MeshCloningFactory", "/Script/GfxToolkit.BatchMeshCommands", "Trigger PhysicsVolume", CLASS_Transient | CLASS_NotPlaceable},
		{"ClonedMeshComponent", "/Script/GfxToolkit.BatchMeshCommands", "Trigger PhysicsVolume", CLASS_Transient},
		{"ClonedMeshComponentTranslucentOutline", "/Script/GfxToolkit.ClonedMeshComponent", "Trigger PhysicsVolume", CLASS_Transient},
		{"MaterialHelperUnaffectedNiagaraComponent", "/Script/Niagara.NiagaraComponent", "Object Physics Collision Mobility VirtualTexture",
			CLASS_EditInlineNew},
		{"MaterialHelperUnaffectedStaticMeshComponent", "/Script/Engine.StaticMeshComponent",
			"Object Activation Components|Activation Trigger", CLASS_EditInlineNew},
	};
	for (const FComponentCase& Case : Cases)
	{
		UClass* Class = GfxClass(Case.Name);
		// Adds the class name to each failure below, since the checks in the loop share the same
		// source lines for all rows.
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI | CLASS_DefaultToInstanced | CLASS_Config));
		// An exact comparison under a mask of five flags. A row with CLASS_None requires all five
		// to be absent, and Abstract or MinimalAPI would fail any row because no row lists them.
		EXPECT_EQ(Class->ClassFlags & (CLASS_Transient | CLASS_NotPlaceable | CLASS_EditInlineNew | CLASS_Abstract | CLASS_MinimalAPI),
			Case.Flags);
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), Case.HideCategories);
		EXPECT_TRUE(Class->HasMetaData("BlueprintSpawnableComponent"));
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		// Visibility is read from a new instance and not from the class, which also shows that
		// each of these classes can be constructed.
		UObject* Instance = NewObject<UObject>(nullptr, Class);
		EXPECT_TRUE(IsVisible(Instance)) << "the scene component's defaults stay";
	}
	for (const char* Name : {"MaterialHelper", "MeshCloningFactory", "ClonedMeshComponentTranslucentOutline",
			 "MaterialHelperUnaffectedNiagaraComponent", "MaterialHelperUnaffectedStaticMeshComponent"})
	{
		// Own properties only; inherited ones are not in this list. The classes named here are
		// defined by their base and their flags alone.
		EXPECT_EQ(GfxClass(Name)->ChildProperties, nullptr) << Name;
	}
	for (const char* Name : {"MeshCloningFactory", "ClonedMeshComponent", "ClonedMeshComponentTranslucentOutline"})
	{
		EXPECT_EQ(GfxClass(Name)->Children, nullptr) << Name << " adds no function";
		// Both lookups have to end at the same function object, which is so only if the derived
		// class inherits the command instead of declaring it again.
		EXPECT_EQ(GfxClass(Name)->FindFunctionByName("AddGroup"), GfxClass("BatchMeshCommands")->FindFunctionByName("AddGroup"));
	}
}

TEST_F(GfxBatchCommandsTest, CommandStateAndDataTypesDeclareTheirProperties)
{
	UClass* Commands = GfxClass("BatchMeshCommands");
	// The trailing true goes with members that are private and yet Blueprint-visible. In a header
	// such a member carries AllowPrivateAccess, as _replacementMaterials does in the stencil
	// strategy. Protected and public members do not need it.
	ExpectOwnProperties(Commands,
		{
			{"Groups", "TArray<FMaterialNamedGroup>", EditAnywhereBlueprintReadWrite | ProtectedMember, "BatchMeshCommands"},
			{"TargetMeshes", "TArray<FMaterialHelperOriginalMeshState>", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember,
				"BatchMeshCommands"},
			{"_materialGroupName", "FString", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "BatchMeshCommands", true},
		});
	UScriptStruct* MeshState = GfxStruct("MaterialHelperOriginalMeshState");
	// The two weak links are private without the trailing true: they are not visible to
	// Blueprints, so no access exception is needed.
	ExpectOwnProperties(MeshState,
		{
			{"_originalMaterials", "TArray<UMaterialInterface*>", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
				"MaterialHelperOriginalMeshState"},
			{"_originalDynamicMaterials", "TArray<UMaterialInterface*>", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
				"MaterialHelperOriginalMeshState"},
			{"_sourceMeshOfAuraClone", "TWeakObjectPtr<UMeshComponent>", EditInstanceOnlyTransient | PrivateMember,
				"MaterialHelperOriginalMeshState"},
			{"_auraCloneOfSourceMesh", "TWeakObjectPtr<UMeshComponent>", EditInstanceOnlyTransient | PrivateMember,
				"MaterialHelperOriginalMeshState"},
		});
	for (const char* Name : {"_sourceMeshOfAuraClone", "_auraCloneOfSourceMesh"})
	{
		const FProperty* Link = FindProperty<FWeakObjectProperty>(MeshState, Name);
		// The declaration does not have to say Instanced. The header tool adds the flag when the
		// referenced class is DefaultToInstanced, as components are, and it does so for weak
		// pointers too.
		EXPECT_TRUE(Link->HasAllPropertyFlags(CPF_InstancedReference)) << "derived from the component class";
		EXPECT_EQ(Link->GetMetaData("EditInline").View(), "true");
	}
	ExpectOwnProperties(GfxStruct("MaterialNamedGroup"),
		{
			{"GroupName", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "MaterialNamedGroup"},
			{"Maps", "TArray<FMaterialMap>", EditAnywhereBlueprintReadWrite | PublicMember, "MaterialNamedGroup"},
		});
	// A source and a destination material; MaterialNamedGroup above holds a list of these under
	// one name.
	ExpectOwnProperties(GfxStruct("MaterialMap"),
		{
			{"SrcMaterial", "UMaterialInterface*", EditAnywhereBlueprintReadWrite | PublicMember, "MaterialMap"},
			{"DstMaterial", "UMaterialInterface*", EditAnywhereBlueprintReadWrite | PublicMember, "MaterialMap"},
		});
	for (const char* Name : {"MaterialHelperOriginalMeshState", "MaterialNamedGroup", "MaterialMap"})
		ExpectBlueprintStruct(GfxStruct(Name));

	UClass* Overlay = GfxClass("MaterialOverlayData");
	EXPECT_EQ(Overlay->GetSuperClass()->GetPathName(), "/Script/Engine.DataAsset");
	// Neither API flag may be set: RequiredAPI would mean that the whole class is exported, and
	// MinimalAPI that its class accessor is.
	EXPECT_FALSE(Overlay->HasAnyClassFlags(CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI)) << "only its constructor is exported";
	EXPECT_EQ(Overlay->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(Overlay->GetMetaData("BlueprintType"), "true");
	ExpectOwnProperties(Overlay,
		{
			{"overlayName", "FGameplayTag", EditAnywhereBlueprintReadWrite | PublicMember, "MaterialOverlayData"},
			{"baseOverlayMaterial", "UMaterialInterface*", EditAnywhereBlueprintReadWrite | PublicMember, "MaterialOverlayData"},
			{"OverlayMaterialMaxDrawDistance", "float", EditAnywhereBlueprintReadWrite | PublicMember, "MaterialOverlayData"},
		});
}

TEST_F(GfxBatchCommandsTest, NewCommandsAndDataStartEmpty)
{
	// The properties belong to the base class, and MaterialHelper is checked as well because its
	// constructor could have changed the inherited values.
	for (UClass* Class : {GfxClass("BatchMeshCommands"), GfxClass("MaterialHelper")})
	{
		// R"("")" is a raw string holding two quote characters, the text of an empty string. An
		// expectation of nothing at all would be a different text.
		ExpectDefaults(Class, {{"Groups", "[]"}, {"TargetMeshes", "[]"}, {"_materialGroupName", R"("")"}});
	}
	ExpectDefaults(GfxStruct("MaterialHelperOriginalMeshState"),
		{
			{"_originalMaterials", "[]"},
			{"_originalDynamicMaterials", "[]"},
			{"_sourceMeshOfAuraClone", "null"},
			{"_auraCloneOfSourceMesh", "null"},
		});
	ExpectDefaults(GfxStruct("MaterialNamedGroup"), {{"GroupName", R"("")"}, {"Maps", "[]"}});
	ExpectDefaults(GfxStruct("MaterialMap"), {{"SrcMaterial", "null"}, {"DstMaterial", "null"}});

	UClass* Overlay = GfxClass("MaterialOverlayData");
	// A new object copies the class defaults, so the same three values are expected of both.
	for (const UObject* Data : {Overlay->GetDefaultObject(), NewObject<UObject>(nullptr, Overlay)})
	{
		// An unset gameplay tag is one whose name is None, which is why its text is not null.
		ExpectValues(
			Data, {{"overlayName", R"({"TagName":"None"})"}, {"baseOverlayMaterial", "null"}, {"OverlayMaterialMaxDrawDistance", "0.0"}});
	}
}

TEST_F(GfxBatchCommandsTest, CommandsRegisterAlphabeticallyWithTheirDeclaredParameters)
{
	// Keep the table alphabetical, because the functions are expected in that order. The flags
	// follow from the parameters: CopyFirstScalarParameter has HasOutParms for its outValue, and
	// the two vector setters have it because reflection treats a parameter passed by reference as
	// an out parameter, const or not.
	const std::vector<FExpectedFunction> Expected = {
		{"AddGroup", BlueprintCallable | FUNC_Public, {{"group", "FMaterialNamedGroup", ConstParam}}},
		{"BatchSetComponentTickEnabled", BlueprintCallable | FUNC_Public, {{"enabled", "bool", InParam}}},
		{"BatchSetSkipComponentAndChildrenTransformUpdate", BlueprintCallable | FUNC_Public, {{"skip", "bool", InParam}}},
		{"BatchSetVisibility", BlueprintCallable | FUNC_Public,
			{{"bNewVisibility", "bool", InParam}, {"bPropagateToChildren", "bool", InParam}}},
		{"CopyFirstScalarParameter", BlueprintCallable | FUNC_Public | FUNC_HasOutParms,
			{{"parameterName", "FName", ConstParam}, {"outValue", "float", OutParam}, {"ReturnValue", "bool", ReturnParam}}},
		{"RemoveOverlay", BlueprintCallable | FUNC_Public, {{"overlayName", "FGameplayTag", InParam}}},
		{"ResetMaterials", BlueprintCallable | FUNC_Public, {}},
		{"SetAllToSameMaterial", BlueprintCallable | FUNC_Public, {{"materialInterface", "UMaterialInterface*", InParam}}},
		{"SetCastCinematicShadows", BlueprintCallable | FUNC_Public, {{"castCinematicShadows", "bool", InParam}}},
		{"SetColourParameter", BlueprintCallable | FUNC_Public,
			{{"parameterName", "FName", ConstParam}, {"newValue", "FLinearColor", ConstParam}}},
		{"SetCustomDepthStencilValue", BlueprintCallable | FUNC_Public, {{"stencilValue", "int32", InParam}}},
		{"SetLightingChannelForAllMeshes", BlueprintCallable | FUNC_Public, {{"lightingChannels", "FLightingChannels", InParam}}},
		{"SetMaterial", BlueprintCallable | FUNC_Public, {{"groupName", "FString", InParam}}},
		{"SetOverlay", BlueprintCallable | FUNC_Public, {{"overlayData", "UMaterialOverlayData*", ConstParam}}},
		{"SetOverlayScalarParameter", BlueprintCallable | FUNC_Public,
			{{"tag", "FGameplayTag", InParam}, {"parameterName", "FName", ConstParam}, {"newValue", "float", ConstParam}}},
		{"SetOverlayTextureParameter", BlueprintCallable | FUNC_Public,
			{{"tag", "FGameplayTag", InParam}, {"parameterName", "FName", ConstParam}, {"newTexture", "UTexture*", InParam}}},
		{"SetOverlayVectorParameter", BlueprintCallable | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
			{{"tag", "FGameplayTag", InParam}, {"parameterName", "FName", ConstParam}, {"newValue", "FVector", ConstRefParam}}},
		{"SetReceivesDecals", BlueprintCallable | FUNC_Public, {{"receivesDecals", "bool", InParam}}},
		{"SetRenderInCustomColourNoDepth", BlueprintCallable | FUNC_Public, {{"renderInCustomColour", "bool", InParam}}},
		{"SetRenderInCustomDepth", BlueprintCallable | FUNC_Public, {{"renderInCustomDepth", "bool", InParam}}},
		{"SetRenderInMainPass", BlueprintCallable | FUNC_Public, {{"inRenderInMainPass", "bool", InParam}}},
		{"SetScalarParameter", BlueprintCallable | FUNC_Public,
			{{"parameterName", "FName", ConstParam}, {"newValue", "float", ConstParam}}},
		{"SetStencilIntegerScalarParameter", BlueprintCallable | FUNC_Public,
			{{"parameterName", "FName", ConstParam}, {"newValue", "int32", InParam}}},
		{"SetTextureParameter", BlueprintCallable | FUNC_Public,
			{{"parameterName", "FName", ConstParam}, {"newTexture", "UTexture*", InParam}}},
		{"SetVectorParameter", BlueprintCallable | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
			{{"parameterName", "FName", ConstParam}, {"newValue", "FVector", ConstRefParam}}},
		{"UpdateMaterials", BlueprintCallable | FUNC_Public, {}},
	};
	UClass* Commands = GfxClass("BatchMeshCommands");
	ExpectFunctions(Commands, Expected);

	UClass* Helper = GfxClass("MaterialHelper");
	ExpectFunction(Helper, {"RefreshMesh", BlueprintCallable | FUNC_Public, {{"mc", "UMeshComponent*", InParam}}});
	ExpectFunction(Helper, {"RefreshMeshes", BlueprintCallable | FUNC_Public, {}});
	ExpectFunction(Helper,
		{"SetSceneComponentVisibility", BlueprintCallable | FUNC_Static | FUNC_Public,
			{{"inSceneComponent", "USceneComponent*", InParam}, {"newVisibility", "bool", ConstParam},
				{"propagateToChildren", "bool", ConstParam}}});
	// The helper's own three functions; the inherited batch commands do not appear in this list,
	// as they belong to the base class.
	EXPECT_EQ(FunctionNames(Helper), (TArray<FString>{"RefreshMesh", "RefreshMeshes", "SetSceneComponentVisibility"}));
	for (const char* Component : {"mc", "inSceneComponent"})
	{
		// The first letter tells the two parameters apart: 'm' for "mc" in RefreshMesh, 'i' for
		// "inSceneComponent" in the visibility setter.
		UFunction* Function = Helper->FindFunctionByName(Component[0] == 'm' ? "RefreshMesh" : "SetSceneComponentVisibility");
		// Instanced, but the component handed in stays its owner's: nothing exports it with the call.
		EXPECT_TRUE(FindProperty(Function, Component)->HasAllPropertyFlags(CPF_InstancedReference)) << Component;
		// CPF_ExportObject goes with an explicit Instanced declaration, as on the async action's
		// MeshComponent. The derived CPF_InstancedReference on its own does not bring it along.
		EXPECT_FALSE(FindProperty(Function, Component)->HasAnyPropertyFlags(CPF_ExportObject)) << Component;
	}
}

TEST_F(GfxBatchCommandsTest, CopyFirstScalarParameterAnswersFalseAndLeavesTheOutputAlone)
{
	// MaterialHelper stands in for the base component here; the command is looked up through its
	// class and found in the base.
	UObject* Helper = NewObject<UObject>(nullptr, GfxClass("MaterialHelper"));
	UFunction* Copy = FunctionOf(Helper->GetClass(), "CopyFirstScalarParameter");
	// "None" is the empty name, tried next to two ordinary parameter names.
	for (const char* Name : {"Opacity", "None", "EmissiveStrength"})
	{
		FParameterRecord Call(Copy);
		Call.Param<FName>("parameterName") = FName(Name);
		// 42.5 is neither zero nor a likely default, so an output that was cleared would be seen.
		// The return value starts at true for the same reason: a false afterwards must have been
		// written by the call.
		Call.Param<float>("outValue") = 42.5f;
		Call.Param<bool>("ReturnValue") = true;
		Call.Call(Helper);
		EXPECT_FALSE(Call.Param<bool>("ReturnValue")) << Name;
		EXPECT_EQ(Call.Param<float>("outValue"), 42.5f) << Name;
	}
}

// Sets up one target mesh, runs the group, material and visibility commands on it, and compares
// the helper with its earlier state.
TEST_F(GfxBatchCommandsTest, CommandsLeaveTargetsGroupsAndVisibilityAsTheyWere)
{
	UClass* Commands = GfxClass("BatchMeshCommands");
	UObject* Helper = NewObject<UObject>(nullptr, GfxClass("MaterialHelper"));
	UObject* Material = NewObject<UObject>(nullptr, Types("Engine").Class("MaterialInstanceDynamic"));

	// One target mesh that had one material, as an editor would fill it in.
	FArrayProperty* Targets = FindProperty<FArrayProperty>(Commands, "TargetMeshes");
	// Works on the array in place through its property, so the element struct is never needed as a
	// C++ type.
	FScriptArrayHelper TargetList(Targets, Targets->ContainerPtrToValuePtr<void>(Helper));
	// The new element has index 0. Its address is valid until the array is next resized, so the
	// check after the commands asks for the address again instead of using this one.
	void* Target = TargetList.GetRawPtr(TargetList.AddValue());
	UScriptStruct* MeshState = GfxStruct("MaterialHelperOriginalMeshState");
	// Read as an array of UObject pointers although it is declared with UMaterialInterface
	// pointers; both hold plain object pointers of the same size.
	ValueOf<TArray<UObject*>>(MeshState, Target, "_originalMaterials").Add(Material);

	UFunction* AddGroup = Commands->FindFunctionByName("AddGroup");
	{
		FParameterRecord Call(AddGroup);
		UScriptStruct* Group = GfxStruct("MaterialNamedGroup");
		// The parameter is itself a struct, so the address is found in two steps: the group within
		// the parameter block, then GroupName within the group.
		ValueOf<FString>(Group, FindProperty(AddGroup, "group")->ContainerPtrToValuePtr<void>(Call.Get()), "GroupName") = TEXT("Burnt");
		Call.Call(Helper);
	}
	// Each call gets its own parameter record, filled by the caller just before the call.
	// Arguments can therefore not leak from one command into the next.
	const auto Invoke = [Helper](const char* Name, const std::function<void(FParameterRecord&)>& Fill) {
		FParameterRecord Call(Helper->GetClass()->FindFunctionByName(Name));
		Fill(Call);
		Call.Call(Helper);
	};
	// Uses the group name that went to AddGroup above, so a group kept there would be the one
	// selected here.
	Invoke("SetMaterial", [](FParameterRecord& Call) { Call.Param<FString>("groupName") = TEXT("Burnt"); });
	Invoke("SetAllToSameMaterial", [Material](FParameterRecord& Call) { Call.Param<UObject*>("materialInterface") = Material; });
	Invoke("ResetMaterials", [](FParameterRecord&) {});
	Invoke("UpdateMaterials", [](FParameterRecord&) {});
	for (bool bVisible : {false, true})
	{
		Invoke("BatchSetVisibility", [bVisible](FParameterRecord& Call) {
			Call.Param<bool>("bNewVisibility") = bVisible;
			Call.Param<bool>("bPropagateToChildren") = true;
		});
	}

	// Groups and _materialGroupName are compared as text; TargetMeshes is left out because the
	// test itself added an element to it.
	ExpectValues(Helper, {{"Groups", "[]"}, {"_materialGroupName", R"("")"}}); // AddGroup keeps nothing
	// Must hold before element 0 is read, so a command that emptied the list ends the test here.
	ASSERT_EQ(TargetList.Num(), 1);
	EXPECT_EQ(ValueOf<TArray<UObject*>>(MeshState, TargetList.GetRawPtr(0), "_originalMaterials"), (TArray<UObject*>{Material}));
	EXPECT_TRUE(IsVisible(Helper));

	// The static visibility setter ignores its component, also a missing one.
	UObject* Mesh = NewObject<UObject>(nullptr, GfxClass("MaterialHelperUnaffectedStaticMeshComponent"));
	UFunction* SetVisibility = GfxClass("MaterialHelper")->FindFunctionByName("SetSceneComponentVisibility");
	// The component is handed over as a parameter, so null is a legal argument for the reflected
	// call; the cast gives both list elements one type.
	for (UObject* Component : {Mesh, static_cast<UObject*>(nullptr)})
	{
		for (bool bVisible : {false, true})
		{
			FParameterRecord Call(SetVisibility);
			Call.Param<UObject*>("inSceneComponent") = Component;
			Call.Param<bool>("newVisibility") = bVisible;
			Call.Param<bool>("propagateToChildren") = false;
			// There is no object to call a static function on, so the class default object takes
			// that place.
			Call.CallOnDefaultObject();
		}
	}
	EXPECT_TRUE(IsVisible(Mesh));
}

TEST_F(GfxBatchCommandsTest, UnaffectedComponentsReachThemselvesThroughTheMarkerInterface)
{
	// The lookup is by interface name; the class it returns is the reflected half of the
	// interface, while the native half is the I-prefixed type used below.
	UClass* Marker = Types().Interface("MaterialHelperUnaffectedComponentInterface");
	EXPECT_EQ(Marker->GetSuperClass(), UInterface::StaticClass());
	EXPECT_TRUE(Marker->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_Native | CLASS_RequiredAPI));
	EXPECT_EQ(Marker->Children, nullptr);
	for (const char* Name : {"MaterialHelperUnaffectedNiagaraComponent", "MaterialHelperUnaffectedStaticMeshComponent"})
	{
		UClass* Class = GfxClass(Name);
		// Ends the test if the count is wrong, since the next line indexes the array.
		ASSERT_EQ(Class->Interfaces.Num(), 1) << Name;
		EXPECT_EQ(Class->Interfaces[0].Class, Marker);
		UObject* Component = NewObject<UObject>(nullptr, Class);
		// The address of the interface part within the component is not the address of the
		// component itself. The call returns void*, so the cast has to name the same interface
		// that Marker stands for.
		auto* Native = static_cast<IMaterialHelperUnaffectedComponentInterface*>(Component->GetInterfaceAddress(Marker));
		ASSERT_TRUE(Native) << Name;
		// Comes back from the interface part to the object, which is what lets code that holds
		// just the interface pointer reach the component.
		EXPECT_EQ(Native->_getUObject(), Component) << Name;
	}
	EXPECT_FALSE(GfxClass("MaterialHelper")->ImplementsInterface(Marker)) << "the helper itself is affected";

	// Implements the interface without being a UObject and overrides nothing, so the answer comes
	// from the interface's own version.
	struct FBareMarker : IMaterialHelperUnaffectedComponentInterface
	{
	};
	EXPECT_EQ(FBareMarker()._getUObject(), nullptr);
}

TEST_F(GfxCloneTest, ClonedMeshComponentKeepsInstancedMapsBothWaysThatStartEmpty)
{
	UClass* Cloned = GfxClass("ClonedMeshComponent");
	ExpectOwnProperties(Cloned,
		{
			{"_originalToClone", "TMap<USceneComponent*, UMeshComponent*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"ClonedMeshComponent", true},
			{"_cloneToOriginal", "TMap<UMeshComponent*, USceneComponent*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"ClonedMeshComponent", true},
		});
	// Components on both sides: keys and values are owned.
	constexpr EPropertyFlags OwningMap = EditInstanceOnlyBlueprintReadWriteTransient | InstancedContainer | PrivateMember;
	// The names with ".key" and ".value" address the inner properties of the map, which have flags
	// of their own. Both sides carry the instanced flags because both hold components.
	ExpectPropertyFlags(Cloned,
		{
			{"_originalToClone", OwningMap},
			{"_originalToClone.key", CPF_Edit | Instanced},
			{"_originalToClone.value", CPF_Edit | Instanced},
			{"_cloneToOriginal", OwningMap},
			{"_cloneToOriginal.key", CPF_Edit | Instanced},
			{"_cloneToOriginal.value", CPF_Edit | Instanced},
		});
	for (const char* Name : {"_originalToClone", "_cloneToOriginal"})
	{
		// EditInline sits on the map property itself, not on its key or value.
		EXPECT_EQ(FindProperty(Cloned, Name)->GetMetaData("EditInline"), "true") << Name;
	}

	// Every batch command leaves a new component without clones.
	UObject* Component = NewObject<UObject>(nullptr, GfxClass("ClonedMeshComponentTranslucentOutline"));
	// Walks the linked list of functions that BatchMeshCommands declares, so the loop follows the
	// class when commands are added. The derived component can take these calls because it
	// inherits the commands.
	for (UField* Command = GfxClass("BatchMeshCommands")->Children; Command; Command = Command->Next)
	{
		FParameterRecord Call(static_cast<UFunction*>(Command));
		Call.Call(Component);
	}
	ExpectValues(Component, {{"_originalToClone", "[]"}, {"_cloneToOriginal", "[]"}});
	// Checks the class defaults after the calls as well, in case a command had written to them and
	// not to the component.
	ExpectDefaults(Cloned, {{"_originalToClone", "[]"}, {"_cloneToOriginal", "[]"}});
}

// The three clone classes share no base of this module, so the interface, the property and the
// accessors are checked on each one in full.
TEST_F(GfxCloneTest, AuraClonesCarryOneTransientMaterialAndTheMarkerInterface)
{
	UClass* Marker = Types().Interface("AuraCloneInterface");
	EXPECT_TRUE(Marker->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_Native | CLASS_RequiredAPI));
	EXPECT_EQ(Marker->Children, nullptr);
	for (const FAuraCloneCase& Case : AuraClones)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = GfxClass(Case.Name);
		ExpectExportedBlueprintClass(Class, Case.Super);
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), Case.HideCategories);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_EditInlineNew | CLASS_DefaultToInstanced));
		EXPECT_TRUE(Class->HasMetaData("BlueprintSpawnableComponent"));
		// Guards the index in the next line.
		ASSERT_EQ(Class->Interfaces.Num(), 1);
		EXPECT_EQ(Class->Interfaces[0].Class, Marker);
		// The category equals the class name, so Case.Name serves for both.
		ExpectOwnProperties(
			Class, {{"AuraMaterial", "UMaterialInterface*", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, Case.Name}});
		ExpectDefaults(Class, {{"AuraMaterial", "null"}});

		ExpectFunction(
			Class, {"GetAuraMaterial", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "UMaterialInterface*", ReturnParam}}});
		// The getter above is Pure and Const, the setter neither: a pure node has no execution pin
		// in a Blueprint graph, which does not suit a call made for its effect.
		ExpectFunction(Class, {"SetAuraMaterial", BlueprintCallable | FUNC_Public, {{"NewAuraMaterial", "UMaterialInterface*", InParam}}});
		EXPECT_EQ(FunctionNames(Class), (TArray<FString>{"GetAuraMaterial", "SetAuraMaterial"}));

		UObject* Component = NewObject<UObject>(nullptr, Class);
		// The cast from void* is valid only because Marker is the class of this very interface;
		// with another marker the pointer would be misread.
		auto* Native = static_cast<IAuraCloneInterface*>(Component->GetInterfaceAddress(Marker));
		ASSERT_TRUE(Native);
		EXPECT_EQ(Native->_getUObject(), Component);
	}
	struct FBareAuraClone : IAuraCloneInterface
	{
	};
	EXPECT_EQ(FBareAuraClone()._getUObject(), nullptr);
}

// Assigns one material directly and then calls the setter with a second material and with null.
// The stored pointer is compared after each call, so the two cases cannot hide each other.
TEST_F(GfxCloneTest, AuraMaterialAccessorsNeitherReadNorWriteTheMaterial)
{
	UObject* Material = NewObject<UObject>(nullptr, Types("Engine").Class("MaterialInstanceDynamic"));
	UObject* Other = NewObject<UObject>(nullptr, Types("Engine").Class("MaterialInstanceConstant"));
	for (const FAuraCloneCase& Case : AuraClones)
	{
		SCOPED_TRACE(Case.Name);
		UObject* Component = NewObject<UObject>(nullptr, GfxClass(Case.Name));
		AuraMaterialOf(Component) = Material; // as set in the editor
		for (UObject* NewMaterial : {Other, static_cast<UObject*>(nullptr)})
		{
			FParameterRecord Set(Component->FindFunctionChecked("SetAuraMaterial"));
			Set.Param<UObject*>("NewAuraMaterial") = NewMaterial;
			Set.Call(Component);
			EXPECT_EQ(AuraMaterialOf(Component), Material);
			ExpectPlaceholderResult(Component, "GetAuraMaterial");
		}
	}
}

// Checks the three service classes: a subsystem without properties, an async action and a settings
// object whose flags and page names are pinned down.
TEST_F(GfxMaterialOverrideTest, ServiceClassesDeriveFromTheirEngineBases)
{
	ExpectExportedBlueprintClass(GfxClass("MaterialOverrideSubsystem"), "/Script/Engine.EngineSubsystem");
	ExpectExportedBlueprintClass(GfxClass("AsyncAction_OverrideMaterial"), "/Script/Engine.BlueprintAsyncActionBase");
	EXPECT_EQ(GfxClass("MaterialOverrideSubsystem")->ChildProperties, nullptr);
	ExpectOnePerEngine(GfxClass("MaterialOverrideSubsystem"));

	UClass* Settings = GfxClass("MaterialOverrideSettings");
	EXPECT_EQ(Settings->GetSuperClass()->GetPathName(), "/Script/DeveloperSettings.DeveloperSettings");
	// CLASS_Config and CLASS_DefaultConfig are in the mask, so the settings class may not name a
	// config file.
	EXPECT_FALSE(Settings->HasAnyClassFlags(CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI | CLASS_Config | CLASS_DefaultConfig));
	EXPECT_EQ(Settings->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(Settings->GetMetaData("BlueprintType"), "true");
	EXPECT_EQ(Settings->Children, nullptr);
	// The property names are the reflected ones and have to be matched letter by letter,
	// "Tranlsucent" included, because saved values are found by name.
	ExpectOwnProperties(Settings,
		{
			{"PrioritiesTable", "TSoftObjectPtr<UDataTable>", EditAnywhereBlueprintReadWrite | PublicMember, "MaterialOverrideSettings"},
			{"OverlayMaterialDataOpaque", "TSoftObjectPtr<UMaterialOverlayData>", EditAnywhereBlueprintReadWrite | PublicMember,
				"MaterialOverrideSettings"},
			{"OverlayMaterialDataMasked", "TSoftObjectPtr<UMaterialOverlayData>", EditAnywhereBlueprintReadWrite | PublicMember,
				"MaterialOverrideSettings"},
			{"OverlayMaterialDataTranlsucent", "TSoftObjectPtr<UMaterialOverlayData>", EditAnywhereBlueprintReadWrite | PublicMember,
				"MaterialOverrideSettings"},
		});
	// Unset soft references count as null; no asset has to be loaded to check this.
	ExpectDefaults(Settings,
		{
			{"PrioritiesTable", "null"},
			{"OverlayMaterialDataOpaque", "null"},
			{"OverlayMaterialDataMasked", "null"},
			{"OverlayMaterialDataTranlsucent", "null"},
		});
	// The settings page keeps the base's naming.
	const auto* Page = static_cast<const UDeveloperSettings*>(Settings->GetDefaultObject());
	// A settings page is placed by container, category and section. The section is the class's own
	// name without its prefix, so renaming the class would move the page.
	EXPECT_EQ(Page->GetContainerName(), FName("Project"));
	EXPECT_EQ(Page->GetCategoryName(), FName("Game"));
	EXPECT_EQ(Page->GetSectionName(), FName("MaterialOverrideSettings"));
}

TEST_F(GfxMaterialOverrideTest, AsyncActionHoldsAnUnboundCompletionAndAnInstancedMesh)
{
	UClass* Action = GfxClass("AsyncAction_OverrideMaterial");
	// Completed is listed with its declared flags; the assignable flag itself is checked
	// separately below.
	ExpectOwnProperties(Action,
		{
			{"Completed", "FOnMaterialOverrideCompleted", BlueprintAssignableDeclared | PublicMember, "AsyncAction_OverrideMaterial"},
			{"MeshComponent", "UMeshComponent*", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
				"AsyncAction_OverrideMaterial"},
		});
	FMulticastDelegateProperty* Completed = FindProperty<FMulticastDelegateProperty>(Action, "Completed");
	EXPECT_TRUE(Completed->HasAllPropertyFlags(CPF_BlueprintAssignable));
	FProperty* Mesh = FindProperty(Action, "MeshComponent");
	// These three flags together are the mark of an explicit Instanced. A component reference
	// without the keyword gets CPF_InstancedReference but not the other two.
	EXPECT_TRUE(Mesh->HasAllPropertyFlags(CPF_InstancedReference | CPF_ExportObject | CPF_PersistentInstance)) << "declared Instanced";
	EXPECT_EQ(Mesh->GetMetaData("EditInline"), "true");

	UFunction* Signature = Types().Delegate("OnMaterialOverrideCompleted");
	// Compared by pointer: the property and the lookup by name have to arrive at one and the same
	// signature function.
	EXPECT_EQ(Completed->SignatureFunction, Signature);
	// The signature has the same outer as the class, the package, and so is no member of the
	// class.
	EXPECT_EQ(Signature->GetOuter(), Action->GetOuter()) << "declared at file scope";
	// The flags are turned into names first, so a mismatch is reported as readable flag names and
	// not as two numbers.
	EXPECT_EQ(UE::FunctionFlagNames(Signature->FunctionFlags), UE::FunctionFlagNames(FUNC_MulticastDelegate | FUNC_Public | FUNC_Delegate));
	ASSERT_EQ(Signature->NumParms, 2);
	const FProperty* First = Signature->ChildProperties;
	// The parameters form a linked list in declaration order. Next is typed as the general field
	// class, hence the cast, and the count was checked above so that both links exist.
	const FProperty* Second = static_cast<const FProperty*>(First->Next);
	EXPECT_EQ(First->GetFName(), FName("mesh"));
	EXPECT_EQ(First->GetCPPType(), "UMeshComponent*");
	EXPECT_EQ(Second->GetFName(), FName("bSuccess"));
	EXPECT_EQ(Second->GetCPPType(), "bool");

	for (const UObject* Instance : {Action->GetDefaultObject(), NewObject<UObject>(nullptr, Action)})
	{
		// Read as a delegate here and as text in the next line; the two views have to agree that
		// nothing is bound.
		EXPECT_FALSE(ValueOf<FMulticastScriptDelegate>(Instance, "Completed").IsBound());
		ExpectValues(Instance, {{"Completed", "[]"}, {"MeshComponent", "null"}});
	}
	EXPECT_EQ(Action->FindFunctionByName("Activate"), nullptr) << "the base's activation is kept";
}

TEST_F(GfxMaterialOverrideTest, VariantRowsAndTheParameterCopyType)
{
	UScriptStruct* Group = GfxStruct("MaterialHelperVariantGroup");
	UScriptStruct* Priority = GfxStruct("VariantPriority");
	// The two row types have different parents: the variant group derives from the row base of
	// another module, the priority directly from the engine's.
	ExpectBlueprintStruct(Group, Types("TableRowKit").Struct("VELTableRowBase"));
	ExpectBlueprintStruct(Priority, Types("Engine").Struct("TableRowBase"));
	ExpectOwnProperties(Group,
		{
			{"VariantMaps", "TMap<TSoftObjectPtr<UMaterialInterface>, TSoftObjectPtr<UMaterialInterface>>",
				EditAnywhereBlueprintReadWrite | PublicMember, "MaterialHelperVariantGroup"},
		});
	ExpectOwnProperties(Priority, {{"Variant", "FGameplayTag", EditAnywhereBlueprintReadWrite | PublicMember, "VariantPriority"}});
	FMapProperty* Maps = FindProperty<FMapProperty>(Group, "VariantMaps");
	// Both casts have to succeed; CastField returns null for a property of another kind.
	EXPECT_TRUE(CastField<FSoftObjectProperty>(Maps->KeyProp) && CastField<FSoftObjectProperty>(Maps->ValueProp));
	EXPECT_FALSE(Maps->KeyProp->HasAnyPropertyFlags(CPF_InstancedReference)) << "soft references are not instanced";

	ExpectDefaults(Group, {{"VariantMaps", "[]"}});
	ExpectDefaults(Priority, {{"Variant", R"({"TagName":"None"})"}});

	UEnum* CopyType = Types().Enum("EMaterialOverrideParameterCopyType");
	// Checks names together with values. The numbers matter because the enum travels through
	// reflected calls as a plain byte.
	ExpectEnumerators(CopyType, {{"ChildOverrideOnly", 0}, {"HierarchyQuickParamOnly", 1}, {"HierarchyAll", 2}, {"NoOverride", 3}});
	EXPECT_EQ(CopyType->CppForm, UEnum::ECppForm::EnumClass);
	EXPECT_EQ(CopyType->GetMetaData("BlueprintType"), "true");
	FProperty* Param =
		FindProperty(GfxClass("MaterialOverrideSubsystem")->FindFunctionByName("SetOverrideMaterialsAdvanced"), "parameterCopyType");
	// One byte is what lets the override test below write the parameter as uint8.
	EXPECT_EQ(Param->ElementSize, 1) << "travels as one byte";
}

// The table is in alphabetical order, as for the batch commands. Removing an entry and adding one
// are different calls for the library and for a mesh: the library functions take no mesh.
TEST_F(GfxMaterialOverrideTest, CommandsRegisterAlphabeticallyWithTheirDeclaredParameters)
{
	UClass* Subsystem = GfxClass("MaterialOverrideSubsystem");
	const std::vector<FExpectedFunction> Expected = {
		{"AddNewVariantPairToLibrary", BlueprintCallable | FUNC_Public,
			{{"variantName", "FGameplayTag", InParam}, {"src", "TSoftObjectPtr<UMaterialInterface>", InParam},
				{"dst", "TSoftObjectPtr<UMaterialInterface>", InParam}}},
		{"RemoveMaterialVariantOverride", BlueprintCallable | FUNC_Public,
			{{"mesh", "UMeshComponent*", InParam}, {"variantName", "FGameplayTag", InParam}}},
		{"RemoveOverlayMaterial", BlueprintCallable | FUNC_Public,
			{{"mesh", "UMeshComponent*", InParam}, {"overlayName", "FGameplayTag", InParam}}},
		{"RemoveVariantsWithNameFromLibrary", BlueprintCallable | FUNC_Public, {{"variantName", "FGameplayTag", InParam}}},
		{"SetOverlayMaterial", BlueprintCallable | FUNC_Public,
			{{"mesh", "UMeshComponent*", InParam}, {"overlay", "UMaterialOverlayData*", ConstParam}}},
		{"SetOverrideMaterials", BlueprintCallable | FUNC_Public,
			{{"mesh", "UMeshComponent*", InParam}, {"variantName", "FGameplayTag", InParam}, {"ReturnValue", "bool", ReturnParam}}},
		{"SetOverrideMaterialsAdvanced", BlueprintCallable | FUNC_Public,
			{{"mesh", "UMeshComponent*", InParam}, {"variantName", "FGameplayTag", InParam}, {"bCopyPhysicalMaterial", "bool", InParam},
				{"parameterCopyType", "EMaterialOverrideParameterCopyType", InParam}, {"ReturnValue", "bool", ReturnParam}}},
	};
	ExpectFunctions(Subsystem, Expected);

	UClass* Action = GfxClass("AsyncAction_OverrideMaterial");
	// Static, and it returns its own class: the action is made by this function and not by the
	// caller.
	ExpectFunction(Action,
		{"AsyncOverrideMaterial", BlueprintCallable | FUNC_Static | FUNC_Public,
			{{"WorldContextObject", "UObject*", InParam}, {"Mesh", "UMeshComponent*", InParam}, {"Group", "FGameplayTag", InParam},
				{"copyPhysicalMaterial", "bool", InParam}, {"ReturnValue", "UAsyncAction_OverrideMaterial*", ReturnParam}}});
	EXPECT_EQ(FunctionNames(Action), (TArray<FString>{"AsyncOverrideMaterial"}));
	UFunction* Factory = Action->FindFunctionByName("AsyncOverrideMaterial");
	// WorldContext would tie the first parameter to the calling graph, and
	// BlueprintInternalUseOnly would hide the function from the node menu; neither is set.
	EXPECT_FALSE(Factory->HasMetaData("WorldContext"));
	EXPECT_FALSE(Factory->HasMetaData("BlueprintInternalUseOnly"));
}

// Registers a variant pair first, then asks for that same tag, so the calls are made with a name
// the library has been given. Each target is tried with the simple and the advanced call.
TEST_F(GfxMaterialOverrideTest, OverridesFailForEveryInputAndTheLibraryKeepsNothing)
{
	UObject* Subsystem = NewObject<UObject>(nullptr, GfxClass("MaterialOverrideSubsystem"));
	UObject* Mesh = NewObject<UObject>(nullptr, GfxClass("StaticMeshAuraCloneComponent"));
	UObject* Material = NewObject<UObject>(nullptr, Types("Engine").Class("MaterialInstanceConstant"));
	const FGameplayTag Tag = FGameplayTag(FName("Cosmetic.Variant.Gold"));
	{
		FParameterRecord Add(Subsystem->FindFunctionChecked("AddNewVariantPairToLibrary"));
		Add.Param<FGameplayTag>("variantName") = Tag;
		// A soft pointer made from a path does not load anything, so these two assets need not
		// exist.
		Add.Param<FSoftObjectPtr>("src") = FSoftObjectPtr(FSoftObjectPath(FString("/Game/Materials/M_Base.M_Base")));
		Add.Param<FSoftObjectPtr>("dst") = FSoftObjectPtr(FSoftObjectPath(FString("/Game/Materials/M_Gold.M_Gold")));
		Add.Call(Subsystem);
	}
	for (UObject* Target : {Mesh, static_cast<UObject*>(nullptr)})
	{
		ExpectPlaceholderResult(Subsystem, "SetOverrideMaterials", [&](FParameterRecord& Call) {
			Call.Param<UObject*>("mesh") = Target;
			Call.Param<FGameplayTag>("variantName") = Tag;
		});
		// 0 to 3 are the four values of EMaterialOverrideParameterCopyType, from ChildOverrideOnly
		// to NoOverride.
		for (uint8 CopyType : {0, 1, 2, 3})
		{
			ExpectPlaceholderResult(Subsystem, "SetOverrideMaterialsAdvanced", [&](FParameterRecord& Call) {
				Call.Param<UObject*>("mesh") = Target;
				Call.Param<FGameplayTag>("variantName") = Tag;
				Call.Param<bool>("bCopyPhysicalMaterial") = true;
				Call.Param<uint8>("parameterCopyType") = CopyType;
			});
		}
	}
	// A reference to the mesh's own member, not a copy. The comparison after the call therefore
	// sees the current value without looking the property up again.
	UObject*& AuraMaterial = ValueOf<UObject*>(Mesh, "AuraMaterial");
	AuraMaterial = Material;
	ExpectPlaceholderResult(Subsystem, "SetOverrideMaterials", [&](FParameterRecord& Call) { Call.Param<UObject*>("mesh") = Mesh; });
	EXPECT_EQ(AuraMaterial, Material);

	UObject* ActionDefaults = GfxClass("AsyncAction_OverrideMaterial")->GetDefaultObject();
	// The factory function is static, so it is called through the default object of the action
	// class.
	ExpectPlaceholderResult(ActionDefaults, "AsyncOverrideMaterial", [&](FParameterRecord& Call) {
		Call.Param<UObject*>("WorldContextObject") = Subsystem;
		Call.Param<UObject*>("Mesh") = Mesh;
		Call.Param<FGameplayTag>("Group") = Tag;
		Call.Param<bool>("copyPhysicalMaterial") = true;
	});
}

// Checks the base spawner and its box and sphere variants together: first the class, then the
// properties each one declares, then the defaults.
TEST_F(GfxRenderingTest, ReflectionCaptureSpawnersHoldCaptureSettingsAndTransientSpawnedLists)
{
	UClass* Spawner = Types().Class("VELReflectionCaptureSpawnerComponent");
	UClass* Box = Types().Class("VELBoxReflectionCaptureSpawnerComponent");
	UClass* Sphere = Types().Class("VELSphereReflectionCaptureSpawnerComponent");
	ExpectComponentClass(Spawner, "/Script/Engine.SceneComponent", "Trigger PhysicsVolume");
	ExpectComponentClass(Box, "/Script/GfxToolkit.VELReflectionCaptureSpawnerComponent", "Trigger PhysicsVolume");
	ExpectComponentClass(Sphere, "/Script/GfxToolkit.VELReflectionCaptureSpawnerComponent", "Trigger PhysicsVolume");

	const char* Category = "VELReflectionCaptureSpawnerComponent";
	// The eight settings are public and editable, while the two spawned lists are protected and
	// transient. Only the properties of the base are listed; the variants are compared with their
	// own tables.
	ExpectOwnProperties(Spawner,
		{
			{"ReflectionSourceType", "EReflectionSourceType", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"Cubemap", "UTextureCube*", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"SourceCubemapAngle", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"Brightness", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"ContributionFactor", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"IBLMultiplicator", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"bCanBeTinted", "bool", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"CaptureOffset", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"SpawnedReflectionCaptures", "TArray<AReflectionCapture*>", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember,
				Category},
			{"SpawnedReflectionCaptureComponents", "TArray<UReflectionCaptureComponent*>",
				EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember, Category},
		});
	ExpectOwnProperties(Box,
		{
			{"InfluenceBox", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "VELBoxReflectionCaptureSpawnerComponent"},
			{"BoxTransitionDistance", "float", EditAnywhereBlueprintReadWrite | PublicMember, "VELBoxReflectionCaptureSpawnerComponent"},
			{"PreviewInfluenceBox", "UBoxComponent*", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
				"VELBoxReflectionCaptureSpawnerComponent"},
			{"PreviewCaptureBox", "UBoxComponent*", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
				"VELBoxReflectionCaptureSpawnerComponent"},
		});
	ExpectOwnProperties(Sphere,
		{
			{"InfluenceRadius", "float", EditAnywhereBlueprintReadWrite | PublicMember, "VELSphereReflectionCaptureSpawnerComponent"},
			{"PreviewInfluenceRadius", "UDrawSphereComponent*", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
				"VELSphereReflectionCaptureSpawnerComponent"},
		});
	ExpectInstancedReference(Spawner, "SpawnedReflectionCaptureComponents");
	ExpectInstancedReference(Box, "PreviewInfluenceBox");
	ExpectInstancedReference(Box, "PreviewCaptureBox");
	ExpectInstancedReference(Sphere, "PreviewInfluenceRadius");
	// The Inner property is checked because the flag would sit on the element. Actors are not
	// DefaultToInstanced in the way components are, so nothing derives the flag for them.
	EXPECT_FALSE(FindProperty<FArrayProperty>(Spawner, "SpawnedReflectionCaptures")->Inner->HasAnyPropertyFlags(CPF_InstancedReference))
		<< "actors are not instanced";
	EXPECT_EQ(FindProperty<FEnumProperty>(Spawner, "ReflectionSourceType")->ElementSize, 1);
	// True for a real bool and false for a one-bit field, so this fixes how the member is declared
	// and thus how it can be addressed.
	EXPECT_TRUE(FindProperty<FBoolProperty>(Spawner, "bCanBeTinted")->IsNativeBool());

	// Each variant's defaults on top of the base's, with nothing spawned and no preview shapes.
	for (UClass* Class : {Spawner, Box, Sphere})
	{
		ExpectDefaults(Class,
			{
				{"ReflectionSourceType", R"("CapturedScene")"},
				{"Cubemap", "null"},
				{"SourceCubemapAngle", "0.0"},
				{"Brightness", "1.0"},
				{"ContributionFactor", "0.0"},
				{"IBLMultiplicator", "1.0"},
				{"bCanBeTinted", "true"},
				{"CaptureOffset", Zero},
				{"SpawnedReflectionCaptures", "[]"},
				{"SpawnedReflectionCaptureComponents", "[]"},
			});
	}
	// The values that the variants add: a zero extent with a transition distance of 100 for the
	// box, and a radius of 3000 for the sphere.
	ExpectDefaults(
		Box, {{"InfluenceBox", Zero}, {"BoxTransitionDistance", "100.0"}, {"PreviewInfluenceBox", "null"}, {"PreviewCaptureBox", "null"}});
	ExpectDefaults(Sphere, {{"InfluenceRadius", "3000.0"}, {"PreviewInfluenceRadius", "null"}});
}

TEST_F(GfxRenderingTest, CaptureSettersLeaveEveryStoredValueAlone)
{
	UClass* Spawner = Types().Class("VELReflectionCaptureSpawnerComponent");
	// Ties each setter to its parameter and to the property of the same name, so that one loop can
	// check the signatures and another can make the calls.
	const struct
	{
		const char* Function;
		const char* Param;
		const char* Property;
	} Setters[] = {
		{"SetBrightness", "brightnessNew", "Brightness"},
		{"SetContributionFactor", "contributionFactorNew", "ContributionFactor"},
		{"SetIBLMultiplicator", "IBLMultiplicatorNew", "IBLMultiplicator"},
	};
	for (const auto& Setter : Setters)
		ExpectFunction(Spawner, {Setter.Function, BlueprintCallable | FUNC_Public, {{Setter.Param, "float", InParam}}});
	EXPECT_EQ(FunctionNames(Spawner), (TArray<FString>{"SetBrightness", "SetContributionFactor", "SetIBLMultiplicator"}));
	// Null shows that the variants declare no functions, so the calls on the box below go through
	// the inherited ones.
	EXPECT_EQ(Types().Class("VELBoxReflectionCaptureSpawnerComponent")->Children, nullptr);
	EXPECT_EQ(Types().Class("VELSphereReflectionCaptureSpawnerComponent")->Children, nullptr);

	// Called on a placed box spawner, which inherits the setters.
	UObject* Placed = NewObject<UObject>(nullptr, Types().Class("VELBoxReflectionCaptureSpawnerComponent"));
	for (const auto& Setter : Setters)
	{
		for (float Value : AnyFloats)
		{
			// The function is found on the base class and called on a box spawner, which is valid
			// because the box derives from it.
			FParameterRecord Call(Spawner->FindFunctionByName(Setter.Function));
			Call.Param<float>(Setter.Param) = Value;
			Call.Call(Placed);
		}
	}
	// Checked once, after all twelve calls: three setters with four values each.
	ExpectValues(Placed, {{"Brightness", "1.0"}, {"ContributionFactor", "0.0"}, {"IBLMultiplicator", "1.0"}});
	// Starts the destruction of the object by hand, and does nothing if that has already begun.
	Placed->ConditionalBeginDestroy();
}

// Covers the volume and then its pair struct, including one pair added the way the editor adds it.
TEST_F(GfxRenderingTest, CullDistanceVolumeIsAnEnabledBoundedBoxWithNoPairs)
{
	UClass* Volume = Types().Class("VELCullDistanceVolumeComponent");
	// The last argument says that EditInlineNew is expected, because this class asks for it in its
	// own declaration.
	ExpectComponentClass(Volume, "/Script/Engine.SceneComponent", "Trigger PhysicsVolume", true);
	EXPECT_EQ(Volume->Children, nullptr) << "declares no function";
	ExpectOwnProperties(Volume,
		{
			{"CullDistances", "TArray<FVELCullDistanceSizePair>", EditAnywhereBlueprintReadWrite | PublicMember,
				"VELCullDistanceVolumeComponent"},
			{"InfluenceBox", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "VELCullDistanceVolumeComponent"},
			{"Enabled", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "VELCullDistanceVolumeComponent"},
			{"Unbound", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "VELCullDistanceVolumeComponent"},
			{"_previewInfluenceBox", "UBoxComponent*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"VELCullDistanceVolumeComponent", true},
		});
	// The preview box is private, but the reference is still instanced, just as for the public
	// previews of the capture spawners.
	ExpectInstancedReference(Volume, "_previewInfluenceBox");
	EXPECT_TRUE(FindProperty<FBoolProperty>(Volume, "Enabled")->IsNativeBool());
	EXPECT_TRUE(FindProperty<FBoolProperty>(Volume, "Unbound")->IsNativeBool());

	// A new volume is enabled and bounded, but its box has zero extent and its list is empty.
	ExpectDefaults(Volume,
		{{"CullDistances", "[]"}, {"InfluenceBox", Zero}, {"Enabled", "true"}, {"Unbound", "false"}, {"_previewInfluenceBox", "null"}});

	// A pair added in the editor: zero size and distance, no platform overrides, edited only in the details panel.
	UScriptStruct* Pair = Types().Struct("VELCullDistanceSizePair");
	ExpectBlueprintStruct(Pair);
	// EditAnywhere without BlueprintReadWrite, unlike the other structs here: a pair can be edited
	// in the details panel, but its members are not visible to Blueprints.
	ExpectOwnProperties(Pair,
		{
			{"Size", "FPerPlatformFloat", EditAnywhere | PublicMember, "VELCullDistanceSizePair"},
			{"CullDistance", "FPerPlatformFloat", EditAnywhere | PublicMember, "VELCullDistanceSizePair"},
		});
	FArrayProperty* Pairs = FindProperty<FArrayProperty>(Volume, "CullDistances");
	UObject* Placed = NewObject<UObject>(nullptr, Volume);
	FScriptArrayHelper Added(Pairs, Pairs->ContainerPtrToValuePtr<void>(Placed));
	// Treats the new element as an array of two values. That works because the struct consists of
	// exactly two FPerPlatformFloat members: Values[0] is Size and Values[1] is CullDistance.
	// Adding a member or changing a type in the struct would break this reading.
	const auto* Values = static_cast<const FPerPlatformFloat*>(static_cast<void*>(Added.GetRawPtr(Added.AddValue())));
	for (int32 Member : {0, 1})
	{
		EXPECT_EQ(Values[Member].Default, 0.0f);
		// The map holds values per platform; while it is empty, Default applies.
		EXPECT_TRUE(Values[Member].PerPlatform.IsEmpty());
	}
	Placed->ConditionalBeginDestroy();
}

// Checks the timeline component, the two structs its lists are made of and the delegate for its
// end.
TEST_F(GfxRenderingTest, LightTimelineDrivesTransientListsOfLightsAndMaterialParameters)
{
	UClass* Timeline = Types().Class("LightIntensityTimelineComponent");
	ExpectComponentClass(Timeline, "/Script/Engine.ActorComponent", "");
	const char* Category = "LightIntensityTimelineComponent";
	// The two lists are transient and editable on instances only, whereas the curve, the lengths
	// and the switches are saved settings.
	ExpectOwnProperties(Timeline,
		{
			{"lights", "TArray<FLightUpdate>", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, Category},
			{"materialHelpers", "TArray<FLightMaterialUpdate>", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, Category},
			{"intensityCurve", "UCurveFloat*", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"randomizeStart", "bool", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"randomizeLength", "bool", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"minLength", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"maxLength", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"normalizeCurve", "bool", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"startTicking", "bool", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"inputLightUnit", "ELightUnits", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"OnTimelineFinished", "FOnLightTimelineFinished", BlueprintAssignableDeclared | PublicMember, Category},
		});
	EXPECT_TRUE(FindProperty(Timeline, "OnTimelineFinished")->HasAllPropertyFlags(CPF_BlueprintAssignable));
	// The engine enum is stored in one byte.
	EXPECT_EQ(FindProperty<FEnumProperty>(Timeline, "inputLightUnit")->ElementSize, 1);
	for (const char* Name : {"randomizeStart", "randomizeLength", "normalizeCurve", "startTicking"})
	{
		EXPECT_TRUE(FindProperty<FBoolProperty>(Timeline, Name)->IsNativeBool()) << Name;
	}

	// The random start is on and the random length off; the length limits are 0.5 and 2.0, the
	// very values the test of the calls compares against later.
	ExpectDefaults(Timeline,
		{
			{"lights", "[]"},
			{"materialHelpers", "[]"},
			{"intensityCurve", "null"},
			{"randomizeStart", "true"},
			{"randomizeLength", "false"},
			{"minLength", "0.5"},
			{"maxLength", "2.0"},
			{"normalizeCurve", "false"},
			{"startTicking", "true"},
			{"inputLightUnit", R"("Unitless")"},
		});
	EXPECT_FALSE(ValueOf<FMulticastScriptDelegate>(Timeline->GetDefaultObject(), "OnTimelineFinished").IsBound());
	// The property has to refer to the signature that the module registers under this name.
	EXPECT_EQ(FindProperty<FMulticastDelegateProperty>(Timeline, "OnTimelineFinished")->SignatureFunction,
		Types().Delegate("OnLightTimelineFinished"));

	UScriptStruct* Light = Types().Struct("LightUpdate");
	UScriptStruct* Material = Types().Struct("LightMaterialUpdate");
	ExpectBlueprintStruct(Light);
	ExpectBlueprintStruct(Material);
	ExpectOwnProperties(Light,
		{
			{"light", "ULightComponent*", EditAnywhereBlueprintReadWrite | PublicMember, "LightUpdate"},
			{"multiplier", "float", EditAnywhereBlueprintReadWrite | PublicMember, "LightUpdate"},
		});
	ExpectOwnProperties(Material,
		{
			{"material", "UMaterialHelper*", EditAnywhereBlueprintReadWrite | PublicMember, "LightMaterialUpdate"},
			{"propertyName", "FName", EditAnywhereBlueprintReadWrite | PublicMember, "LightMaterialUpdate"},
			{"multiplier", "float", EditAnywhereBlueprintReadWrite | PublicMember, "LightMaterialUpdate"},
		});
	// Neither struct needs to say Instanced for this: a light and a material helper are both
	// components, and the flag follows from their class.
	ExpectInstancedReference(Light, "light");
	ExpectInstancedReference(Material, "material");
	// The multiplier of a new entry is 0.0 and not 1.0, so an entry made without setting it scales
	// to nothing.
	ExpectDefaults(Light, {{"light", "null"}, {"multiplier", "0.0"}});
	ExpectDefaults(Material, {{"material", "null"}, {"propertyName", R"("None")"}, {"multiplier", "0.0"}});

	UFunction* Finished = Types().Delegate("OnLightTimelineFinished");
	EXPECT_EQ(UE::FunctionFlagNames(Finished->FunctionFlags), UE::FunctionFlagNames(FUNC_MulticastDelegate | FUNC_Public | FUNC_Delegate));
	// No parameters: a listener learns that a timeline has ended, but not which one.
	EXPECT_EQ(Finished->NumParms, 0);
}

// Cosmetic functions are not run on a dedicated server, and each entry of the table carries that
// flag. The rest of the test makes the calls and compares the component with its defaults.
TEST_F(GfxRenderingTest, LightTimelineCallsAreCosmeticAndChangeNothing)
{
	UClass* Timeline = Types().Class("LightIntensityTimelineComponent");
	const std::vector<FExpectedFunction> Expected = {
		{"AddLight", BlueprintCallableCosmetic | FUNC_Public, {{"light", "ULightComponent*", InParam}, {"multiplier", "float", InParam}}},
		{"AddMaterialHelper", BlueprintCallableCosmetic | FUNC_Public,
			{{"matHelper", "UMaterialHelper*", InParam}, {"propName", "FName", InParam}, {"multiplier", "float", InParam}}},
		{"DeactivateTick", BlueprintCallableCosmetic | FUNC_Public, {}},
		{"RegisterForTick", BlueprintCallableCosmetic | FUNC_Public, {}},
		{"Reset", BlueprintCallableCosmetic | FUNC_Public, {}},
		{"SetLightCurve", BlueprintCallableCosmetic | FUNC_Public, {{"lightcurve", "UCurveFloat*", InParam}}},
		{"SetLightToMaxValue", BlueprintCallableCosmetic | FUNC_Public, {}},
		{"SetMaxLength", BlueprintCallableCosmetic | FUNC_Public, {{"newMaxValue", "float", InParam}}},
		{"SetMinLength", BlueprintCallableCosmetic | FUNC_Public, {{"newMinValue", "float", InParam}}},
		{"SetRandomizeLength", BlueprintCallableCosmetic | FUNC_Public, {{"isRandom", "bool", InParam}}},
	};
	ExpectFunctions(Timeline, Expected);
	for (const char* Name : {"AddLight", "AddMaterialHelper"})
	{
		// The head of the parameter list, that is the first parameter, which in both functions is
		// the component.
		const FProperty* Component = Timeline->FindFunctionByName(Name)->ChildProperties;
		EXPECT_EQ(Component->GetMetaData("EditInline").View(), "true") << Name << " takes a component";
		EXPECT_TRUE(Component->HasAllPropertyFlags(CPF_InstancedReference)) << Name;
	}

	// Every call with null, None, inverted or negative arguments: lists, lengths, curve and tick stay as they were.
	UObject* Placed = NewObject<UObject>(nullptr, Timeline);
	UObject* Curve = NewObject<UObject>(nullptr, Types("Engine").Class("CurveFloat"));
	UObject* Helper = NewObject<UObject>(nullptr, Types().Class("MaterialHelper"));
	// Remembered before the calls and compared at the end, so the test does not rest on whether a
	// new component starts active.
	const bool bWasActive = static_cast<UActorComponent*>(Placed)->IsActive();
	for (float Value : {-1.0f, 0.0f, 5.0f})
	{
		FParameterRecord Minimum(Timeline->FindFunctionByName("SetMinLength"));
		Minimum.Param<float>("newMinValue") = Value;
		Minimum.Call(Placed);
		FParameterRecord Maximum(Timeline->FindFunctionByName("SetMaxLength"));
		// The sign is turned round, so the pair is sometimes inverted: -1 gives a minimum of -1
		// and a maximum of 1, but 5 gives a minimum of 5 and a maximum of -5.
		Maximum.Param<float>("newMaxValue") = -Value;
		Maximum.Call(Placed);
	}
	FParameterRecord AddLight(Timeline->FindFunctionByName("AddLight"));
	// The light parameter is not set, which makes this the call without a light.
	AddLight.Param<float>("multiplier") = 2.0f;
	AddLight.Call(Placed);
	for (UObject* Argument : {static_cast<UObject*>(nullptr), Helper})
	{
		FParameterRecord AddHelper(Timeline->FindFunctionByName("AddMaterialHelper"));
		AddHelper.Param<UObject*>("matHelper") = Argument;
		// Null is paired with the empty name and the helper with a real one, so the two rounds
		// cover the emptiest and the complete set of arguments.
		AddHelper.Param<FName>("propName") = Argument ? FName("Intensity") : FName();
		AddHelper.Param<float>("multiplier") = 2.0f;
		AddHelper.Call(Placed);
	}
	// True comes first because the default is false, and so the first round is the one that asks
	// for a change.
	for (bool bRandom : {true, false})
	{
		FParameterRecord Call(Timeline->FindFunctionByName("SetRandomizeLength"));
		Call.Param<bool>("isRandom") = bRandom;
		Call.Call(Placed);
	}
	FParameterRecord SetCurve(Timeline->FindFunctionByName("SetLightCurve"));
	SetCurve.Param<UObject*>("lightcurve") = Curve;
	SetCurve.Call(Placed);
	// These four take no parameters. They run last, after the curve and the lengths have been
	// passed in, and the state is compared once they are through.
	for (const char* Name : {"RegisterForTick", "DeactivateTick", "Reset", "SetLightToMaxValue"})
	{
		FParameterRecord Call(Timeline->FindFunctionByName(Name));
		Call.Call(Placed);
	}
	// Both lists, the curve, the random length and the two limits are compared with the values a
	// new component has.
	ExpectValues(Placed,
		{{"lights", "[]"}, {"materialHelpers", "[]"}, {"intensityCurve", "null"}, {"randomizeLength", "false"}, {"minLength", "0.5"},
			{"maxLength", "2.0"}});
	EXPECT_EQ(static_cast<UActorComponent*>(Placed)->IsActive(), bWasActive);
	for (UObject* Object : {Placed, Curve, Helper}) Object->ConditionalBeginDestroy();
}

// Two parts: the outline component with its four transient references, then the render strategies
// with their lists of batch commands.
TEST_F(GfxRenderingTest, OutlinesKeepTransientClonesAndBatchCommands)
{
	UClass* Outline = Types().Class("OuterlineComponent");
	ExpectComponentClass(Outline, "/Script/Engine.SceneComponent", "Trigger PhysicsVolume");
	// The two source materials are protected and saved; what is derived from them is private and
	// transient. The trailing true marks the private members, which are Blueprint-visible all the
	// same.
	ExpectOwnProperties(Outline,
		{
			{"CloneCustomDepthMaterial", "UMaterialInterface*", EditAnywhereBlueprintReadWrite | ProtectedMember, "OuterlineComponent"},
			{"CloneTranslucentMaterial", "UMaterialInterface*", EditAnywhereBlueprintReadWrite | ProtectedMember, "OuterlineComponent"},
			{"_cloneCustomDepthMaterialDynamic", "UMaterialInstanceDynamic*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"OuterlineComponent", true},
			{"_cloneTranslucentMaterialDynamic", "UMaterialInstanceDynamic*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"OuterlineComponent", true},
			{"_customDepthSkeletalMesh", "USkeletalMeshComponent*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"OuterlineComponent", true},
			{"_overlaySkeletalMesh", "USkeletalMeshComponent*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"OuterlineComponent", true},
		});
	// The two skeletal meshes are components and so are instanced. The dynamic materials next to
	// them in the table are not checked for it, since materials are not components.
	ExpectInstancedReference(Outline, "_customDepthSkeletalMesh");
	ExpectInstancedReference(Outline, "_overlaySkeletalMesh");
	ExpectFunction(Outline, {"SetIntensity", BlueprintCallable | FUNC_Public, {{"intensity", "float", InParam}}});

	UObject* Placed = NewObject<UObject>(nullptr, Outline);
	// NaN is among the values, so an intensity that reached a comparison inside the component
	// would also be tried with an input that equals nothing.
	for (float Value : AnyFloats)
	{
		FParameterRecord Call(Outline->FindFunctionByName("SetIntensity"));
		Call.Param<float>("intensity") = Value;
		Call.Call(Placed);
	}
	ExpectValues(Placed,
		{
			{"CloneCustomDepthMaterial", "null"},
			{"CloneTranslucentMaterial", "null"},
			{"_cloneCustomDepthMaterialDynamic", "null"},
			{"_cloneTranslucentMaterialDynamic", "null"},
			{"_customDepthSkeletalMesh", "null"},
			{"_overlaySkeletalMesh", "null"},
		});
	Placed->ConditionalBeginDestroy();

	UClass* Base = Types().Class("BaseOutlineRenderStrategy");
	UClass* Stencil = Types().Class("StencilOutlineRenderStrategy");
	ExpectExportedBlueprintClass(Base, "/Script/CoreUObject.Object");
	ExpectExportedBlueprintClass(Stencil, "/Script/GfxToolkit.BaseOutlineRenderStrategy");
	// The strategies are plain objects and not components, so this flag would have to be asked
	// for; its absence means they cannot be created inline in a details panel.
	EXPECT_FALSE(Base->HasAnyClassFlags(CLASS_EditInlineNew));
	ExpectOwnProperties(Base,
		{
			{"_batchCommands", "TArray<UBatchMeshCommands*>", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember,
				"BaseOutlineRenderStrategy"},
		});
	ExpectOwnProperties(Stencil,
		{
			{"_replacementMaterials", "TArray<UMaterialInterface*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"StencilOutlineRenderStrategy", true},
			{"_translucentCopies", "TArray<UBatchMeshCommands*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"StencilOutlineRenderStrategy", true},
		});
	// The batch commands are components, so both lists are instanced, the inherited one and the
	// one that the stencil strategy adds.
	ExpectInstancedReference(Base, "_batchCommands");
	ExpectInstancedReference(Stencil, "_translucentCopies");
	// A list of materials is a list of references to assets, which must stay shared and not be
	// copied with the strategy.
	EXPECT_FALSE(FindProperty<FArrayProperty>(Stencil, "_replacementMaterials")->Inner->HasAnyPropertyFlags(CPF_InstancedReference));
	ExpectFunction(
		Stencil, {"EnableCopyStencilToCustomStencil", BlueprintCallable | FUNC_Static | FUNC_Public, {{"enabled", "bool", InParam}}});
	EXPECT_EQ(Base->Children, nullptr);

	// Made before the calls, so that it could be reached by a change to objects that already
	// exist.
	UObject* Strategy = NewObject<UObject>(nullptr, Stencil);
	for (bool bEnabled : {true, false})
	{
		FParameterRecord Call(Stencil->FindFunctionByName("EnableCopyStencilToCustomStencil"));
		Call.Param<bool>("enabled") = bEnabled;
		Call.CallOnDefaultObject();
	}
	// A static function can reach only shared state: the defaults and the objects already made from them.
	for (UObject* Object : {Strategy, Stencil->GetDefaultObject()})
	{
		// The first list belongs to the base class and the other two to the stencil strategy; they
		// are looked up together through the object.
		ExpectValues(Object, {{"_batchCommands", "[]"}, {"_replacementMaterials", "[]"}, {"_translucentCopies", "[]"}});
	}
	Strategy->ConditionalBeginDestroy();
}

// Gathers the smaller types in one test: two actor components, the function library and the pair
// of alternating colours.
TEST_F(GfxRenderingTest, SmallRenderingTypesHoldTheirDefaults)
{
	ExpectComponentClass(Types().Class("ClippableProviderComponent"), "/Script/Engine.ActorComponent", "");
	ExpectComponentClass(Types().Class("InFrustumComponent"), "/Script/Engine.ActorComponent", "");
	ExpectExportedBlueprintClass(Types().Class("GfxToolkit"), "/Script/Engine.BlueprintFunctionLibrary");
	// Neither has a property of its own, so there is no state to compare for them.
	for (const char* Name : {"InFrustumComponent", "GfxToolkit"}) EXPECT_EQ(Types().Class(Name)->ChildProperties, nullptr) << Name;
	EXPECT_EQ(Types().Class("InFrustumComponent")->Children, nullptr);

	UClass* Clippable = Types().Class("ClippableProviderComponent");
	// A set, unlike the arrays elsewhere in the module, so one primitive can be in it only once.
	// Private, but editable and visible to Blueprints.
	ExpectOwnProperties(Clippable,
		{
			{"_ignoredPrimitives", "TSet<UPrimitiveComponent*>", EditAnywhereBlueprintReadWrite | PrivateMember,
				"ClippableProviderComponent", true},
		});
	// The helper unwraps the set to its element property before it looks for the flag.
	ExpectInstancedReference(Clippable, "_ignoredPrimitives");

	// Not exported whole: the class flags say so, and nothing but its construction leaves the library.
	UClass* Alternating = Types().Class("AlternatingColor");
	EXPECT_EQ(Alternating->GetSuperClass(), UObject::StaticClass());
	EXPECT_FALSE(Alternating->HasAnyClassFlags(CLASS_RequiredAPI | CLASS_MinimalAPI | CLASS_Abstract));
	EXPECT_EQ(Alternating->GetMetaData("IsBlueprintBase").View(), "true");
	EXPECT_EQ(Alternating->GetMetaData("BlueprintType").View(), "true");
	// The three members are private, and each carries the trailing true because Blueprints can
	// still read and write them.
	ExpectOwnProperties(Alternating,
		{
			{"FirstColor", "FLinearColor", EditAnywhereBlueprintReadWrite | PrivateMember, "AlternatingColor", true},
			{"SecondColor", "FLinearColor", EditAnywhereBlueprintReadWrite | PrivateMember, "AlternatingColor", true},
			{"ColorChangePeriod", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "AlternatingColor", true},
		});
	UObject* Colors = NewObject<UObject>(nullptr, Alternating);
	// Alpha is 0 as well, so an unset colour is transparent and not opaque black.
	const char* const TransparentBlack = R"({"R":0.0,"G":0.0,"B":0.0,"A":0.0})";
	ExpectValues(Colors, {{"FirstColor", TransparentBlack}, {"SecondColor", TransparentBlack}, {"ColorChangePeriod", "1.0"}});
	Colors->ConditionalBeginDestroy();
}

TEST_F(GfxRenderingTest, IgnoredPrimitivesAndEffectsStayAsTheyWere)
{
	UClass* Clippable = Types().Class("ClippableProviderComponent");
	// The array is passed by const reference here and by value in the setter below. Reflection
	// counts a reference as an out parameter, so HasOutParms is expected here and not there.
	ExpectFunction(Clippable,
		{"AddIgnoredPrimitives", BlueprintCallable | FUNC_Public | FUNC_HasOutParms,
			{{"ignoredPrimitives", "TArray<UPrimitiveComponent*>", ConstRefParam}}});
	ExpectFunction(Clippable,
		{"SetIgnoredPrimitives", BlueprintCallable | FUNC_Public, {{"ignoredPrimitives", "TArray<UPrimitiveComponent*>", ConstParam}}});
	EXPECT_EQ(FunctionNames(Clippable), (TArray<FString>{"AddIgnoredPrimitives", "SetIgnoredPrimitives"}));
	ExpectFunction(Types().Class("GfxToolkit"),
		{"ActivateVFX", BlueprintCallable | FUNC_Static | FUNC_Public,
			{{"skeletalMeshComponent", "USkeletalMeshComponent*", InParam}, {"active", "bool", InParam}}});

	for (const char* Name : {"AddIgnoredPrimitives", "SetIgnoredPrimitives"})
	{
		SCOPED_TRACE(Name);
		const FProperty* Param = Clippable->FindFunctionByName(Name)->ChildProperties;
		// A const on the parameter is not visible from the reflected type, so it is recorded as
		// metadata.
		EXPECT_TRUE(Param->HasMetaData("NativeConst")) << "the native parameter is const";
		EXPECT_EQ(Param->GetMetaData("EditInline").View(), "true");
	}
	EXPECT_EQ(Types().Class("GfxToolkit")->FindFunctionByName("ActivateVFX")->ChildProperties->GetMetaData("EditInline").View(), "true");

	UObject* Component = NewObject<UObject>(nullptr, Clippable);
	UObject* Primitive = NewObject<UObject>(nullptr, Types("Engine").Class("StaticMeshComponent"));
	// An empty array, two nulls, and the same primitive twice. The last two are the inputs that a
	// set treats specially, as equal entries fall together.
	const TArray<TArray<UObject*>> Arguments = {{}, {nullptr, nullptr}, {Primitive, Primitive}};
	for (const char* Name : {"AddIgnoredPrimitives", "SetIgnoredPrimitives"})
	{
		for (const TArray<UObject*>& Argument : Arguments)
		{
			// A new record for each call, so the array passed in before is gone.
			FParameterRecord Call(Clippable->FindFunctionByName(Name));
			Call.Param<TArray<UObject*>>("ignoredPrimitives") = Argument;
			Call.Call(Component);
			EXPECT_EQ(ValueText(Component, "_ignoredPrimitives"), "[]") << Name << " with " << Argument.Num() << " entries";
			// The parameter is inspected after the call as well: for the function that takes a
			// reference, a change made through it would show up here.
			EXPECT_EQ(Call.Param<TArray<UObject*>>("ignoredPrimitives").Num(), Argument.Num()) << "the caller's array is left alone";
		}
	}
	// With no mesh or a skeletal mesh, either way, the library changes neither the mesh nor itself.
	UObject* Skeletal = NewObject<UObject>(nullptr, Types("Engine").Class("SkeletalMeshComponent"));
	UObject* Library = Types().Class("GfxToolkit")->GetDefaultObject();
	// The text of all values of the mesh and of the library object, taken before the first call.
	// Each later state is compared with this one, so a change is reported for the call that made
	// it.
	const std::vector<std::vector<std::string>> Before = {AllValues(Skeletal), AllValues(Library)};
	for (UObject* Mesh : {static_cast<UObject*>(nullptr), Skeletal})
	{
		for (bool bActive : {false, true})
		{
			FParameterRecord Call(Types().Class("GfxToolkit")->FindFunctionByName("ActivateVFX"));
			Call.Param<UObject*>("skeletalMeshComponent") = Mesh;
			Call.Param<bool>("active") = bActive;
			Call.CallOnDefaultObject();
			// The extra parentheses are needed because a comma inside the braces would otherwise
			// split the macro's arguments.
			EXPECT_EQ((std::vector<std::vector<std::string>>{AllValues(Skeletal), AllValues(Library)}), Before)
				<< (Mesh ? "a mesh, " : "no mesh, ") << bActive;
		}
	}
	// Everything that was created here is taken down, but not the library object, which is the
	// class default and belongs to its class.
	Skeletal->ConditionalBeginDestroy();
	Primitive->ConditionalBeginDestroy();
	Component->ConditionalBeginDestroy();
}

// Checks the classes of the two expressions and then asks the objects themselves for what a
// material compiler needs: function name, outputs and inputs.
TEST_F(GfxRenderingTest, CustomColorExpressionsNameTheirOwnOutputFunctions)
{
	UClass* Output = Types().Class("MaterialExpressionKILNCustomColorOutput");
	UClass* Sampler = Types().Class("MaterialExpressionKILNCustomColorSampler");
	for (UClass* Class : {Output, Sampler})
	{
		SCOPED_TRACE(*Class->GetName());
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), "/Script/Engine.MaterialExpressionCustomOutput");
		// Six flags are masked and three of them must be set. Abstract and the two API flags are
		// in the mask only so that their presence fails the test.
		EXPECT_EQ(Class->ClassFlags &
				(CLASS_Config | CLASS_Optional | CLASS_CollapseCategories | CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI),
			CLASS_Config | CLASS_Optional | CLASS_CollapseCategories);
		EXPECT_EQ(Class->ClassConfigName, FName("MaterialExpressions"));
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), "Object Object");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		// The overrides of the expressions are C++ virtual functions, which reflection does not
		// list.
		EXPECT_EQ(Class->Children, nullptr) << "declares no function";
	}
	ExpectOwnProperties(Output, {{"Input", "FExpressionInput", EditAnywhere | PublicMember, "MaterialExpressionKILNCustomColorOutput"}});
	EXPECT_EQ(Sampler->ChildProperties, nullptr);

	// What material compilation asks of a custom output: each answers without failing, under a name of its own.
	auto* OutputExpression = static_cast<UMaterialExpressionCustomOutput*>(NewObject<UObject>(nullptr, Output));
	auto* SamplerExpression = static_cast<UMaterialExpressionCustomOutput*>(NewObject<UObject>(nullptr, Sampler));
	// The two names have to differ, because a material may use both expressions and each name
	// becomes a function in the generated shader code.
	EXPECT_EQ(OutputExpression->GetFunctionName(), "GetKILNCustomColorOutput");
	EXPECT_EQ(SamplerExpression->GetFunctionName(), "GetKILNCustomColorSampler");
	EXPECT_EQ(OutputExpression->GetDisplayName(), OutputExpression->GetFunctionName());
	EXPECT_EQ(OutputExpression->GetNumOutputs(), 1);
	EXPECT_EQ(SamplerExpression->GetNumOutputs(), 1);

	// The output's one input is its empty Input property; the sampler has none.
	const TArray<FExpressionInput*> Inputs = OutputExpression->GetInputs();
	// Fatal, because the lines below read Inputs[0].
	ASSERT_EQ(Inputs.Num(), 1);
	// Compares addresses: the pointer has to lead to the Input member within the object, so a
	// connection made through GetInputs ends up in the saved property.
	EXPECT_EQ(static_cast<void*>(Inputs[0]), FindProperty(Output, "Input")->ContainerPtrToValuePtr<void>(OutputExpression));
	EXPECT_EQ(Inputs[0]->Expression, nullptr);
	EXPECT_EQ(Inputs[0]->OutputIndex, 0);
	// The remaining checks describe an unconnected input: no expression, output 0, no name and no
	// channel mask.
	EXPECT_TRUE(Inputs[0]->InputName.IsNone());
	EXPECT_EQ(Inputs[0]->Mask, 0);
	EXPECT_EQ(SamplerExpression->GetInputs().Num(), 0);
	OutputExpression->ConditionalBeginDestroy();
	SamplerExpression->ConditionalBeginDestroy();
}

// Spot checks on the exported symbols of the rendering types. For the classes exported whole, an
// ordinary member function or the class accessor is listed; for the colour and the two
// expressions, just the constructor and the registration functions.
TEST_F(GfxRenderingTest, ExportsItsClassesButOnlyTheConstructionOfColoursAndExpressions)
{
	ExpectExports("GfxToolkit",
		{
			"UVELReflectionCaptureSpawnerComponent::UVELReflectionCaptureSpawnerComponent()",
			"UVELReflectionCaptureSpawnerComponent::SetBrightness(float)",
			"UVELBoxReflectionCaptureSpawnerComponent::GetPrivateStaticClass()",
			"UVELSphereReflectionCaptureSpawnerComponent::UVELSphereReflectionCaptureSpawnerComponent()",
			"UVELCullDistanceVolumeComponent::UVELCullDistanceVolumeComponent()",
			"FVELCullDistanceSizePair::StaticStruct()",
			"ULightIntensityTimelineComponent::AddLight(ULightComponent*, float)",
			"FLightUpdate::FLightUpdate()",
			"FLightMaterialUpdate::FLightMaterialUpdate()",
			"FOnLightTimelineFinished_DelegateWrapper(FMulticastScriptDelegate const&)",
			"UOuterlineComponent::SetIntensity(float)",
			"UStencilOutlineRenderStrategy::EnableCopyStencilToCustomStencil(bool)",
			"UBaseOutlineRenderStrategy::UBaseOutlineRenderStrategy()",
			"UClippableProviderComponent::AddIgnoredPrimitives(TArray<UPrimitiveComponent*> const&)",
			"UInFrustumComponent::UInFrustumComponent()",
			"UGfxToolkit::ActivateVFX(USkeletalMeshComponent*, bool)",
			"UAlternatingColor::UAlternatingColor()",
			"Z_Construct_UClass_UAlternatingColor()",
			"UMaterialExpressionKILNCustomColorOutput::UMaterialExpressionKILNCustomColorOutput()",
			"Z_Construct_UClass_UMaterialExpressionKILNCustomColorOutput()",
			"UMaterialExpressionKILNCustomColorSampler::UMaterialExpressionKILNCustomColorSampler()",
			"Z_Construct_UClass_UMaterialExpressionKILNCustomColorSampler_NoRegister()",
		});

	// The rest of those three classes stays inside the library.
	ExpectNotExported("GfxToolkit",
		{"UAlternatingColor::GetPrivateStaticClass()", "UMaterialExpressionKILNCustomColorOutput::GetFunctionName() const",
			"UMaterialExpressionKILNCustomColorSampler::GetPrivateStaticClass()"});
}
