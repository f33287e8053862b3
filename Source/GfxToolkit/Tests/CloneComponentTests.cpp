// Cloned mesh components and aura clones.
#include "AuraCloneInterface.h"
#include "FunctionTestSupport.h"
#include "TypeTestSupport.h"

using namespace ReflectionTest;

namespace
{
	constexpr EFunctionFlags Callable = FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable;
	constexpr EPropertyFlags InstanceOnlyTransient = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnTemplate | CPF_Transient;

	UClass* GfxClass(const char* Name) { return Find<UClass>(FString("/Script/GfxToolkit.").Append(Name).View()); }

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

	// Returns a reference to the stored pointer, so one helper serves both to read the material
	// and to assign it. The class of the component passed in is used for the lookup, because each
	// aura clone declares the property itself.
	UObject*& AuraMaterialOf(UObject* Component)
	{
		return *FindProperty(Component->GetClass(), "AuraMaterial")->ContainerPtrToValuePtr<UObject*>(Component);
	}
}

class GfxCloneTest : public ::testing::Test
{
protected:
	void SetUp() override { LoadModule("GfxToolkit"); }
};

// Checks the two lookup maps, original to clone and clone to original, first by their declaration
// and then by their contents after the batch commands have run.
TEST_F(GfxCloneTest, ClonedMeshComponentKeepsInstancedMapsBothWaysThatStartEmpty)
{
	UClass* Cloned = GfxClass("ClonedMeshComponent");
	constexpr EPropertyFlags MapFlags = InstanceOnlyTransient | CPF_NativeAccessSpecifierPrivate;
	ExpectOwnProperties(Cloned, {
		{"_originalToClone", "TMap<USceneComponent*, UMeshComponent*>", MapFlags, "ClonedMeshComponent", true},
		{"_cloneToOriginal", "TMap<UMeshComponent*, USceneComponent*>", MapFlags, "ClonedMeshComponent", true},
	});
	for (const char* Name : {"_originalToClone", "_cloneToOriginal"})
	{
		FMapProperty* Map = FindProperty<FMapProperty>(Cloned, Name);
		ASSERT_TRUE(Map);
		EXPECT_TRUE(Map->HasAllPropertyFlags(CPF_InstancedReference | CPF_ContainsInstancedReference | CPF_PersistentInstance)) << Name;
		// Keys and values are checked one by one, because both sides hold components and each side
		// has its own property object with its own flags. The map's flags alone would not show
		// that both are instanced.
		EXPECT_TRUE(Map->KeyProp->HasAllPropertyFlags(CPF_InstancedReference | CPF_PersistentInstance)) << Name << " keys";
		EXPECT_TRUE(Map->ValueProp->HasAllPropertyFlags(CPF_InstancedReference | CPF_PersistentInstance)) << Name << " values";
		EXPECT_EQ(Map->GetMetaData("EditInline"), "true");
	}

	// Every batch command leaves a new component without clones.
	UObject* Component = NewObject<UObject>(nullptr, GfxClass("ClonedMeshComponentTranslucentOutline"));
	// Children is a linked list of the functions that the class declares, so a command added later
	// is covered without a change here. The calls pass the parameters as the record creates them.
	for (UField* Command = GfxClass("BatchMeshCommands")->Children; Command; Command = Command->Next)
	{
		FParameterRecord Call(static_cast<UFunction*>(Command));
		Call.Call(Component);
	}
	for (const char* Name : {"_originalToClone", "_cloneToOriginal"})
	{
		FMapProperty* Map = FindProperty<FMapProperty>(Cloned, Name);
		EXPECT_EQ(FScriptMapHelper(Map, Map->ContainerPtrToValuePtr<void>(Component)).Num(), 0) << Name;
		// The defaults are read too, so a command that wrote to shared state instead of the
		// component would be noticed.
		EXPECT_EQ(FScriptMapHelper(Map, Map->ContainerPtrToValuePtr<void>(Cloned->GetDefaultObject())).Num(), 0) << Name;
	}
}

// Runs the same checks on three clone classes with different engine bases, since each of them has
// to repeat the material, the accessors and the interface for itself.
TEST_F(GfxCloneTest, AuraClonesCarryOneTransientMaterialAndTheMarkerInterface)
{
	UClass* Marker = GfxClass("AuraCloneInterface");
	ASSERT_TRUE(Marker);
	EXPECT_TRUE(Marker->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_Native | CLASS_RequiredAPI));
	EXPECT_EQ(Marker->Children, nullptr);
	for (const FAuraCloneCase& Case : AuraClones)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = GfxClass(Case.Name);
		ASSERT_TRUE(Class);
		ExpectExportedBlueprintClass(Class, Case.Super);
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), Case.HideCategories);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_EditInlineNew | CLASS_DefaultToInstanced));
		EXPECT_TRUE(Class->HasMetaData("BlueprintSpawnableComponent"));
		// Fatal, because the next line reads entry 0.
		ASSERT_EQ(Class->Interfaces.Num(), 1);
		EXPECT_EQ(Class->Interfaces[0].Class, Marker);
		ExpectOwnProperties(Class, {{"AuraMaterial", "UMaterialInterface*", InstanceOnlyTransient | CPF_NativeAccessSpecifierPublic, Case.Name}});
		EXPECT_EQ(AuraMaterialOf(Class->GetDefaultObject()), nullptr);

		ExpectFunction(Class, {"GetAuraMaterial", Callable | FUNC_BlueprintPure | FUNC_Const, {{"ReturnValue", "UMaterialInterface*", ReturnParam}}});
		ExpectFunction(Class, {"SetAuraMaterial", Callable, {{"NewAuraMaterial", "UMaterialInterface*", InParam}}});
		EXPECT_EQ(FunctionNames(Class), (TArray<FString>{"GetAuraMaterial", "SetAuraMaterial"}));

		UObject* Component = NewObject<UObject>(nullptr, Class);
		auto* Native = static_cast<IAuraCloneInterface*>(Component->GetInterfaceAddress(Marker));
		ASSERT_TRUE(Native);
		EXPECT_EQ(Native->_getUObject(), Component);
	}
	// A plain struct with the interface but no object behind it: the interface's own _getUObject
	// has to answer null.
	struct FBareAuraClone : IAuraCloneInterface
	{
	};
	EXPECT_EQ(FBareAuraClone()._getUObject(), nullptr);
}

// The material is written straight into the property, past the setter, so that the stored pointer
// is known before each call. The setter is then tried with a different material and with null, and
// the pointer is compared after each.
TEST_F(GfxCloneTest, AuraMaterialAccessorsNeitherReadNorWriteTheMaterial)
{
	UObject* Material = NewObject<UObject>(nullptr, Find<UClass>("/Script/Engine.MaterialInstanceDynamic"));
	UObject* Other = NewObject<UObject>(nullptr, Find<UClass>("/Script/Engine.MaterialInstanceConstant"));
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
