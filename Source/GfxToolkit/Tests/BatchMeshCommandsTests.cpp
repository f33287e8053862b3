// The batch mesh commands, the material helper, their data and the components
// that the material helper leaves alone.
#include "FunctionTestSupport.h"
#include "GameplayTagContainer.h"
#include "MaterialHelperUnaffectedNiagaraComponent.h"
#include "MaterialHelperUnaffectedStaticMeshComponent.h"
#include "TypeTestSupport.h"
#include <functional>

using namespace ReflectionTest;

namespace
{
	// The flags of a plain public BlueprintCallable function. Native and Final come from the
	// header tool, since these are C++ functions and not Blueprint events.
	constexpr EFunctionFlags Callable = FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable;
	constexpr EPropertyFlags EditPublic = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;
	// EditInstanceOnly is stored as two flags: CPF_Edit, and CPF_DisableEditOnTemplate, which
	// blocks editing on class defaults. The access specifier is left out so that each table can
	// add its own.
	constexpr EPropertyFlags InstanceOnlyTransient = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnTemplate | CPF_Transient;

	UClass* GfxClass(const char* Name) { return Find<UClass>(FString("/Script/GfxToolkit.").Append(Name).View()); }
	UScriptStruct* GfxStruct(const char* Name) { return Find<UScriptStruct>(FString("/Script/GfxToolkit.").Append(Name).View()); }

	// Reads or writes a reflected member by adding the property's offset to the container's
	// address. Nothing checks T against the real property type, so the caller has to pick a type
	// of the same layout. The const_cast lets one helper serve both const defaults and objects
	// that the test fills in.
	template <typename T>
	T& Value(const void* Container, const UStruct* Owner, const char* Name)
	{
		return *FindProperty(Owner, Name)->ContainerPtrToValuePtr<T>(const_cast<void*>(Container));
	}

	// Whether a scene component is visible, read through its reflected bit.
	bool IsVisible(const UObject* Component)
	{
		// bVisible is a one-bit field in the engine, so it has no address of its own; the
		// property's mask has to pick the bit out of its byte.
		const FBoolProperty* Visible = FindProperty<FBoolProperty>(Find<UClass>("/Script/Engine.SceneComponent"), "bVisible");
		return Visible->GetPropertyValue_InContainer(Component);
	}
}

// The lookups go by script path, so the module has to be loaded before a test body starts. SetUp
// runs before each test, which lets any one of them be run alone.
class GfxBatchCommandsTest : public ::testing::Test
{
protected:
	void SetUp() override { LoadModule("GfxToolkit"); }
};

// Walks a table of component classes and compares flags, metadata and visibility with the expected
// row, then checks which classes add no properties or functions of their own.
TEST_F(GfxBatchCommandsTest, ComponentClassesKeepTheFlagsAndHiddenCategoriesOfTheirBases)
{
	struct FComponentCase
	{
		const char* Name;
		const char* Super;
		const char* HideCategories;
		// Compared exactly under a mask, so CLASS_None means that none of the masked flags may be
		// set.
		EClassFlags Flags; // among Transient, NotPlaceable, EditInlineNew
	};
	const FComponentCase Cases[] = {
		{"BatchMeshCommands", "/Script/Engine.SceneComponent", "Trigger PhysicsVolume", CLASS_None},
		{"MaterialHelper", "/Script/GfxToolkit.BatchMeshCommands", "Trigger PhysicsVolume", CLASS_None},
		{"MeshCloningFactory", "/Script/GfxToolkit.BatchMeshCommands", "Trigger PhysicsVolume", CLASS_Transient | CLASS_NotPlaceable},
		{"ClonedMeshComponent", "/Script/GfxToolkit.BatchMeshCommands", "Trigger PhysicsVolume", CLASS_Transient},
		{"ClonedMeshComponentTranslucentOutline", "/Script/GfxToolkit.ClonedMeshComponent", "Trigger PhysicsVolume", CLASS_Transient},
		{"MaterialHelperUnaffectedNiagaraComponent", "/Script/Niagara.NiagaraComponent", "Object Physics Collision Mobility VirtualTexture", CLASS_EditInlineNew},
		{"MaterialHelperUnaffectedStaticMeshComponent", "/Script/Engine.StaticMeshComponent", "Object Activation Components|Activation Trigger",
			CLASS_EditInlineNew},
	};
	for (const FComponentCase& Case : Cases)
	{
		UClass* Class = GfxClass(Case.Name);
		// A fatal check, because the lines below dereference the class; a missing class would
		// otherwise crash the run instead of failing the test.
		ASSERT_TRUE(Class);
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI | CLASS_DefaultToInstanced | CLASS_Config));
		// The mask keeps five flags and the comparison is exact, so an extra flag fails as well as
		// a missing one. MeshCloningFactory, for example, must give Transient and NotPlaceable and
		// nothing else; Abstract and MinimalAPI appear in no row, so they must be absent
		// throughout.
		EXPECT_EQ(Class->ClassFlags & (CLASS_Transient | CLASS_NotPlaceable | CLASS_EditInlineNew | CLASS_Abstract | CLASS_MinimalAPI), Case.Flags);
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), Case.HideCategories);
		EXPECT_TRUE(Class->HasMetaData("BlueprintSpawnableComponent"));
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		UObject* Instance = NewObject<UObject>(nullptr, Class);
		ASSERT_TRUE(Instance);
		EXPECT_TRUE(IsVisible(Instance)) << "the scene component's defaults stay";
	}
	for (const char* Name : {"MaterialHelper", "MeshCloningFactory", "ClonedMeshComponentTranslucentOutline", "MaterialHelperUnaffectedNiagaraComponent",
			 "MaterialHelperUnaffectedStaticMeshComponent"})
	{
		// ChildProperties lists what a class declares itself, not what it inherits, so null means
		// that the class adds no property.
		EXPECT_EQ(GfxClass(Name)->ChildProperties, nullptr) << Name;
	}
	for (const char* Name : {"MeshCloningFactory", "ClonedMeshComponent", "ClonedMeshComponentTranslucentOutline"})
	{
		EXPECT_EQ(GfxClass(Name)->Children, nullptr) << Name << " adds no function";
		// The lookup climbs to the base class. Getting the same function object from both classes
		// shows that the command is inherited and not declared again.
		EXPECT_EQ(GfxClass(Name)->FindFunctionByName("AddGroup"), GfxClass("BatchMeshCommands")->FindFunctionByName("AddGroup"));
	}
}

// Compares the declared properties of the command component, its three data structs and the
// overlay asset with tables of name, C++ type, flags and category.
TEST_F(GfxBatchCommandsTest, CommandStateAndDataTypesDeclareTheirProperties)
{
	UClass* Commands = GfxClass("BatchMeshCommands");
	ExpectOwnProperties(Commands, {
		{"Groups", "TArray<FMaterialNamedGroup>", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierProtected, "BatchMeshCommands"},
		{"TargetMeshes", "TArray<FMaterialHelperOriginalMeshState>", InstanceOnlyTransient | CPF_NativeAccessSpecifierProtected, "BatchMeshCommands"},
		{"_materialGroupName", "FString", InstanceOnlyTransient | CPF_NativeAccessSpecifierPrivate, "BatchMeshCommands", true},
	});
	UScriptStruct* MeshState = GfxStruct("MaterialHelperOriginalMeshState");
	// The two aura links differ from the two material arrays in having no CPF_BlueprintVisible:
	// they can be edited on an instance but are not exposed to Blueprints.
	ExpectOwnProperties(MeshState, {
		{"_originalMaterials", "TArray<UMaterialInterface*>", InstanceOnlyTransient | CPF_NativeAccessSpecifierPublic, "MaterialHelperOriginalMeshState"},
		{"_originalDynamicMaterials", "TArray<UMaterialInterface*>", InstanceOnlyTransient | CPF_NativeAccessSpecifierPublic, "MaterialHelperOriginalMeshState"},
		{"_sourceMeshOfAuraClone", "TWeakObjectPtr<UMeshComponent>", CPF_Edit | CPF_DisableEditOnTemplate | CPF_Transient | CPF_NativeAccessSpecifierPrivate,
			"MaterialHelperOriginalMeshState"},
		{"_auraCloneOfSourceMesh", "TWeakObjectPtr<UMeshComponent>", CPF_Edit | CPF_DisableEditOnTemplate | CPF_Transient | CPF_NativeAccessSpecifierPrivate,
			"MaterialHelperOriginalMeshState"},
	});
	for (const char* Name : {"_sourceMeshOfAuraClone", "_auraCloneOfSourceMesh"})
	{
		// The typed lookup also checks the kind of property: a link that became a strong pointer
		// would not be found as a weak one.
		const FProperty* Link = FindProperty<FWeakObjectProperty>(MeshState, Name);
		ASSERT_TRUE(Link);
		EXPECT_TRUE(Link->HasAllPropertyFlags(CPF_InstancedReference)) << "derived from the component class";
		EXPECT_EQ(Link->GetMetaData("EditInline").View(), "true");
	}
	ExpectOwnProperties(GfxStruct("MaterialNamedGroup"), {
		{"GroupName", "FString", EditPublic, "MaterialNamedGroup"},
		{"Maps", "TArray<FMaterialMap>", EditPublic, "MaterialNamedGroup"},
	});
	ExpectOwnProperties(GfxStruct("MaterialMap"), {
		{"SrcMaterial", "UMaterialInterface*", EditPublic, "MaterialMap"},
		{"DstMaterial", "UMaterialInterface*", EditPublic, "MaterialMap"},
	});
	for (const char* Name : {"MaterialHelperOriginalMeshState", "MaterialNamedGroup", "MaterialMap"}) ExpectBlueprintStruct(GfxStruct(Name));

	UClass* Overlay = GfxClass("MaterialOverlayData");
	ASSERT_TRUE(Overlay);
	EXPECT_EQ(Overlay->GetSuperClass()->GetPathName(), "/Script/Engine.DataAsset");
	EXPECT_FALSE(Overlay->HasAnyClassFlags(CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI)) << "only its constructor is exported";
	EXPECT_EQ(Overlay->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(Overlay->GetMetaData("BlueprintType"), "true");
	ExpectOwnProperties(Overlay, {
		{"overlayName", "FGameplayTag", EditPublic, "MaterialOverlayData"},
		{"baseOverlayMaterial", "UMaterialInterface*", EditPublic, "MaterialOverlayData"},
		{"OverlayMaterialMaxDrawDistance", "float", EditPublic, "MaterialOverlayData"},
	});
}

// Checks the initial state twice over where it matters: on class defaults, and on newly made
// values that have to start out the same.
TEST_F(GfxBatchCommandsTest, NewCommandsAndDataStartEmpty)
{
	UClass* Commands = GfxClass("BatchMeshCommands");
	for (const UObject* Defaults : {GfxClass("BatchMeshCommands")->GetDefaultObject(), GfxClass("MaterialHelper")->GetDefaultObject()})
	{
		// Both arrays hold structs, but only the element count is read, and that does not depend
		// on the element type, so TArray<uint8> is enough here. Reading elements this way would be
		// wrong.
		EXPECT_EQ(Value<TArray<uint8>>(Defaults, Commands, "Groups").Num(), 0);
		EXPECT_EQ(Value<TArray<uint8>>(Defaults, Commands, "TargetMeshes").Num(), 0);
		EXPECT_EQ(Value<FString>(Defaults, Commands, "_materialGroupName"), "");
	}

	UScriptStruct* MeshState = GfxStruct("MaterialHelperOriginalMeshState");
	FStructValue State(MeshState);
	EXPECT_EQ(Value<TArray<UObject*>>(State.Get(), MeshState, "_originalMaterials").Num(), 0);
	EXPECT_EQ(Value<TArray<UObject*>>(State.Get(), MeshState, "_originalDynamicMaterials").Num(), 0);
	// An unset weak pointer is invalid from the start, so no object has to be made and destroyed
	// to test this.
	EXPECT_FALSE(Value<FWeakObjectPtr>(State.Get(), MeshState, "_sourceMeshOfAuraClone").IsValid());
	EXPECT_FALSE(Value<FWeakObjectPtr>(State.Get(), MeshState, "_auraCloneOfSourceMesh").IsValid());

	UScriptStruct* Group = GfxStruct("MaterialNamedGroup");
	FStructValue NewGroup(Group);
	EXPECT_EQ(Value<FString>(NewGroup.Get(), Group, "GroupName"), "");
	EXPECT_EQ(Value<TArray<uint8>>(NewGroup.Get(), Group, "Maps").Num(), 0);

	UScriptStruct* Map = GfxStruct("MaterialMap");
	FStructValue NewMap(Map);
	EXPECT_EQ(Value<UObject*>(NewMap.Get(), Map, "SrcMaterial"), nullptr);
	EXPECT_EQ(Value<UObject*>(NewMap.Get(), Map, "DstMaterial"), nullptr);

	UClass* Overlay = GfxClass("MaterialOverlayData");
	// A new object takes its initial values from the class defaults, so both have to give the same
	// answers.
	for (const UObject* Data : {Overlay->GetDefaultObject(), NewObject<UObject>(nullptr, Overlay)})
	{
		EXPECT_FALSE(Value<FGameplayTag>(Data, Overlay, "overlayName").IsValid());
		EXPECT_EQ(Value<UObject*>(Data, Overlay, "baseOverlayMaterial"), nullptr);
		EXPECT_EQ(Value<float>(Data, Overlay, "OverlayMaterialMaxDrawDistance"), 0.0f);
	}
}

// The table has to stay in alphabetical order, because its names are collected and compared as a
// list. SetRenderInCustomColourNoDepth comes before SetRenderInCustomDepth, since the names first
// differ at C against D.
TEST_F(GfxBatchCommandsTest, CommandsRegisterAlphabeticallyWithTheirDeclaredParameters)
{
	const std::vector<FExpectedFunction> Expected = {
		{"AddGroup", Callable, {{"group", "FMaterialNamedGroup", ConstParam}}},
		{"BatchSetComponentTickEnabled", Callable, {{"enabled", "bool", InParam}}},
		{"BatchSetSkipComponentAndChildrenTransformUpdate", Callable, {{"skip", "bool", InParam}}},
		{"BatchSetVisibility", Callable, {{"bNewVisibility", "bool", InParam}, {"bPropagateToChildren", "bool", InParam}}},
		{"CopyFirstScalarParameter", Callable | FUNC_HasOutParms,
			{{"parameterName", "FName", ConstParam}, {"outValue", "float", OutParam}, {"ReturnValue", "bool", ReturnParam}}},
		{"RemoveOverlay", Callable, {{"overlayName", "FGameplayTag", InParam}}},
		{"ResetMaterials", Callable, {}},
		{"SetAllToSameMaterial", Callable, {{"materialInterface", "UMaterialInterface*", InParam}}},
		{"SetCastCinematicShadows", Callable, {{"castCinematicShadows", "bool", InParam}}},
		{"SetColourParameter", Callable, {{"parameterName", "FName", ConstParam}, {"newValue", "FLinearColor", ConstParam}}},
		{"SetCustomDepthStencilValue", Callable, {{"stencilValue", "int32", InParam}}},
		{"SetLightingChannelForAllMeshes", Callable, {{"lightingChannels", "FLightingChannels", InParam}}},
		{"SetMaterial", Callable, {{"groupName", "FString", ConstParam}}},
		{"SetOverlay", Callable, {{"overlayData", "UMaterialOverlayData*", InParam}}},
		{"SetOverlayScalarParameter", Callable, {{"tag", "FGameplayTag", InParam}, {"parameterName", "FName", ConstParam}, {"newValue", "float", ConstParam}}},
		{"SetOverlayTextureParameter", Callable,
			{{"tag", "FGameplayTag", InParam}, {"parameterName", "FName", ConstParam}, {"newTexture", "UTexture*", InParam}}},
		{"SetOverlayVectorParameter", Callable, {{"tag", "FGameplayTag", InParam}, {"parameterName", "FName", ConstParam}, {"newValue", "FVector", ConstParam}}},
		{"SetReceivesDecals", Callable, {{"receivesDecals", "bool", InParam}}},
		{"SetRenderInCustomColourNoDepth", Callable, {{"renderInCustomColour", "bool", InParam}}},
		{"SetRenderInCustomDepth", Callable, {{"renderInCustomDepth", "bool", InParam}}},
		{"SetRenderInMainPass", Callable, {{"inRenderInMainPass", "bool", InParam}}},
		{"SetScalarParameter", Callable, {{"parameterName", "FName", ConstParam}, {"newValue", "float", ConstParam}}},
		{"SetStencilIntegerScalarParameter", Callable, {{"parameterName", "FName", ConstParam}, {"newValue", "int32", ConstParam}}},
		{"SetTextureParameter", Callable, {{"parameterName", "FName", ConstParam}, {"newTexture", "UTexture*", InParam}}},
		{"SetVectorParameter", Callable, {{"parameterName", "FName", ConstParam}, {"newValue", "FVector", ConstParam}}},
		{"UpdateMaterials", Callable, {}},
	};
	UClass* Commands = GfxClass("BatchMeshCommands");
	TArray<FString> Names;
	for (const FExpectedFunction& Function : Expected)
	{
		ExpectFunction(Commands, Function);
		Names.Add(Function.Name);
	}
	// Comparing the whole list also catches a command that was added to the class but not to the
	// table, which the checks inside the loop would miss.
	EXPECT_EQ(FunctionNames(Commands), Names);

	UClass* Helper = GfxClass("MaterialHelper");
	ExpectFunction(Helper, {"RefreshMesh", Callable, {{"mc", "UMeshComponent*", InParam}}});
	ExpectFunction(Helper, {"RefreshMeshes", Callable, {}});
	ExpectFunction(Helper, {"SetSceneComponentVisibility", Callable | FUNC_Static,
		{{"inSceneComponent", "USceneComponent*", InParam}, {"newVisibility", "bool", ConstParam}, {"propagateToChildren", "bool", ConstParam}}});
	EXPECT_EQ(FunctionNames(Helper), (TArray<FString>{"RefreshMesh", "RefreshMeshes", "SetSceneComponentVisibility"}));
	for (const char* Component : {"mc", "inSceneComponent"})
	{
		// Picks the function from the first letter of the parameter name: "mc" belongs to
		// RefreshMesh, and "inSceneComponent" to the visibility setter. A third name starting with
		// m would need another way to choose.
		UFunction* Function = Helper->FindFunctionByName(Component[0] == 'm' ? "RefreshMesh" : "SetSceneComponentVisibility");
		EXPECT_TRUE(FindProperty(Function, Component)->HasAllPropertyFlags(CPF_InstancedReference | CPF_ExportObject)) << Component;
	}
}

// The output starts at 42.5 and the return value at true, neither of which is a zero value. An
// output that was cleared and a return value that was never written would therefore both show up.
TEST_F(GfxBatchCommandsTest, CopyFirstScalarParameterAnswersFalseAndLeavesTheOutputAlone)
{
	UObject* Helper = NewObject<UObject>(nullptr, GfxClass("MaterialHelper"));
	UFunction* Copy = Helper->GetClass()->FindFunctionByName("CopyFirstScalarParameter");
	ASSERT_TRUE(Copy);
	for (const char* Name : {"Opacity", "None", "EmissiveStrength"})
	{
		FParameterRecord Call(Copy);
		Call.Param<FName>("parameterName") = FName(Name);
		Call.Param<float>("outValue") = 42.5f;
		Call.Param<bool>("ReturnValue") = true;
		Call.Call(Helper);
		EXPECT_FALSE(Call.Param<bool>("ReturnValue")) << Name;
		EXPECT_EQ(Call.Param<float>("outValue"), 42.5f) << Name;
	}
}

// Fills in one target by hand, runs a series of commands on the helper and then compares its
// groups, targets and visibility with the state before.
TEST_F(GfxBatchCommandsTest, CommandsLeaveTargetsGroupsAndVisibilityAsTheyWere)
{
	UClass* Commands = GfxClass("BatchMeshCommands");
	UObject* Helper = NewObject<UObject>(nullptr, GfxClass("MaterialHelper"));
	UObject* Material = NewObject<UObject>(nullptr, Find<UClass>("/Script/Engine.MaterialInstanceDynamic"));

	// One target mesh that had one material, as an editor would fill it in.
	FArrayProperty* Targets = FindProperty<FArrayProperty>(Commands, "TargetMeshes");
	// The helper edits the array through its property, so the test needs no C++ definition of the
	// element struct.
	FScriptArrayHelper TargetList(Targets, Targets->ContainerPtrToValuePtr<void>(Helper));
	// AddValue appends an initialised element and returns its index, here 0. The raw address holds
	// only until the array grows again, which is why the element is fetched afresh for the check
	// at the end.
	void* Target = TargetList.GetRawPtr(TargetList.AddValue());
	UScriptStruct* MeshState = GfxStruct("MaterialHelperOriginalMeshState");
	Value<TArray<UObject*>>(Target, MeshState, "_originalMaterials").Add(Material);

	UFunction* AddGroup = Commands->FindFunctionByName("AddGroup");
	{
		FParameterRecord Call(AddGroup);
		UScriptStruct* Group = GfxStruct("MaterialNamedGroup");
		// Two offsets are added here: that of the struct parameter within the call's parameter
		// block, then that of GroupName within the struct.
		Value<FString>(FindProperty(AddGroup, "group")->ContainerPtrToValuePtr<void>(Call.Get()), Group, "GroupName") = TEXT("Burnt");
		Call.Call(Helper);
	}
	// Makes a new parameter record for each call, so that no argument is carried over from one
	// command to the next.
	const auto Invoke = [Helper](const char* Name, const std::function<void(FParameterRecord&)>& Fill) {
		FParameterRecord Call(Helper->GetClass()->FindFunctionByName(Name));
		Fill(Call);
		Call.Call(Helper);
	};
	// Names the group that was just passed to AddGroup, so the two commands are tried as a pair.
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

	EXPECT_EQ(FScriptArrayHelper(FindProperty<FArrayProperty>(Commands, "Groups"), FindProperty(Commands, "Groups")->ContainerPtrToValuePtr<void>(Helper)).Num(), 0)
		<< "AddGroup keeps nothing";
	// Fatal, because the next line takes the address of element 0.
	ASSERT_EQ(TargetList.Num(), 1);
	EXPECT_EQ(Value<TArray<UObject*>>(TargetList.GetRawPtr(0), MeshState, "_originalMaterials"), (TArray<UObject*>{Material}));
	EXPECT_EQ(Value<FString>(Helper, Commands, "_materialGroupName"), "");
	EXPECT_TRUE(IsVisible(Helper));

	// The static visibility setter ignores its component, also a missing one.
	UObject* Mesh = NewObject<UObject>(nullptr, GfxClass("MaterialHelperUnaffectedStaticMeshComponent"));
	UFunction* SetVisibility = GfxClass("MaterialHelper")->FindFunctionByName("SetSceneComponentVisibility");
	// The null pointer needs the cast so that both list elements have the same type.
	for (UObject* Component : {Mesh, static_cast<UObject*>(nullptr)})
	{
		for (bool bVisible : {false, true})
		{
			FParameterRecord Call(SetVisibility);
			Call.Param<UObject*>("inSceneComponent") = Component;
			Call.Param<bool>("newVisibility") = bVisible;
			Call.Param<bool>("propagateToChildren") = false;
			// A static function has no instance of its own; the reflection system runs it on the
			// class default object.
			Call.CallOnDefaultObject();
		}
	}
	EXPECT_TRUE(IsVisible(Mesh));
}

// Follows the marker interface from a component back to the object that implements it, and then
// tries the interface on a struct that is no UObject.
TEST_F(GfxBatchCommandsTest, UnaffectedComponentsReachThemselvesThroughTheMarkerInterface)
{
	UClass* Marker = GfxClass("MaterialHelperUnaffectedComponentInterface");
	ASSERT_TRUE(Marker);
	EXPECT_EQ(Marker->GetSuperClass(), UInterface::StaticClass());
	EXPECT_TRUE(Marker->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_Native | CLASS_RequiredAPI));
	EXPECT_EQ(Marker->Children, nullptr);
	for (const char* Name : {"MaterialHelperUnaffectedNiagaraComponent", "MaterialHelperUnaffectedStaticMeshComponent"})
	{
		UClass* Class = GfxClass(Name);
		ASSERT_EQ(Class->Interfaces.Num(), 1) << Name;
		EXPECT_EQ(Class->Interfaces[0].Class, Marker);
		UObject* Component = NewObject<UObject>(nullptr, Class);
		// The interface is a second base, so its address differs from that of the object.
		// GetInterfaceAddress adds the offset and returns void*, which makes the static_cast
		// correct only for exactly this interface type.
		auto* Native = static_cast<IMaterialHelperUnaffectedComponentInterface*>(Component->GetInterfaceAddress(Marker));
		ASSERT_TRUE(Native) << Name;
		EXPECT_EQ(Native->_getUObject(), Component) << Name;
	}
	EXPECT_FALSE(GfxClass("MaterialHelper")->ImplementsInterface(Marker)) << "the helper itself is affected";

	// Overrides nothing, so the call reaches the interface's own _getUObject, which has no object
	// to return.
	struct FBareMarker : IMaterialHelperUnaffectedComponentInterface
	{
	};
	EXPECT_EQ(FBareMarker()._getUObject(), nullptr);
}
