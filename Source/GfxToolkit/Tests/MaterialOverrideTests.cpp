// The material override service: subsystem, settings, async action, variant rows.
#include "Engine/DeveloperSettings.h"
#include "FunctionTestSupport.h"
#include "GameplayTagContainer.h"
#include "Subsystems/EngineSubsystem.h"
#include "TypeTestSupport.h"

using namespace ReflectionTest;

namespace
{
	// These flags go on every row of the subsystem's function table. The async factory is expected
	// to have the same set plus FUNC_Static.
	constexpr EFunctionFlags Callable = FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable;
	constexpr EPropertyFlags EditPublic = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;

	// Reflection paths drop the C++ prefix letter, so "MaterialOverrideSubsystem" becomes
	// "/Script/GfxToolkit.MaterialOverrideSubsystem". The temporary string lives until the end of
	// the full expression, so the view stays valid during the lookup.
	UClass* GfxClass(const char* Name) { return Find<UClass>(FString("/Script/GfxToolkit.").Append(Name).View()); }
	UScriptStruct* GfxStruct(const char* Name) { return Find<UScriptStruct>(FString("/Script/GfxToolkit.").Append(Name).View()); }

	// Reads a reflected property by adding its offset to Container. T is not checked against the
	// property, so it must match the real storage type, and Owner must be the type that Container
	// was laid out with. Name has to exist on Owner because the result is dereferenced at once.
	// The const_cast lets callers pass const defaults, yet the returned reference is writable.
	template <typename T>
	T& Value(const void* Container, const UStruct* Owner, const char* Name)
	{
		return *FindProperty(Owner, Name)->ContainerPtrToValuePtr<T>(const_cast<void*>(Container));
	}
}

class GfxMaterialOverrideTest : public ::testing::Test
{
protected:
	// GoogleTest builds a new fixture for each test, so this runs before every one of them. The
	// module has to be loaded first because the tests find their types by /Script/GfxToolkit path.
	void SetUp() override { LoadModule("GfxToolkit"); }
};

TEST_F(GfxMaterialOverrideTest, ServiceClassesDeriveFromTheirEngineBases)
{
	ExpectExportedBlueprintClass(GfxClass("MaterialOverrideSubsystem"), "/Script/Engine.EngineSubsystem");
	ExpectExportedBlueprintClass(GfxClass("AsyncAction_OverrideMaterial"), "/Script/Engine.BlueprintAsyncActionBase");
	// ChildProperties lists a class's own reflected properties without inherited ones, so null
	// means the subsystem declares none. A plain C++ member would not show up here.
	EXPECT_EQ(GfxClass("MaterialOverrideSubsystem")->ChildProperties, nullptr);
	// The static_cast does no runtime check; it relies on the engine subsystem base expected
	// above.
	auto* Subsystem = static_cast<USubsystem*>(NewObject<UObject>(nullptr, GfxClass("MaterialOverrideSubsystem")));
	ASSERT_TRUE(Subsystem);
	EXPECT_TRUE(Subsystem->ShouldCreateSubsystem(nullptr)) << "always created";

	UClass* Settings = GfxClass("MaterialOverrideSettings");
	ASSERT_TRUE(Settings);
	EXPECT_EQ(Settings->GetSuperClass()->GetPathName(), "/Script/DeveloperSettings.DeveloperSettings");
	// HasAnyClassFlags is true if a single bit of the mask is set, so one false result shows that
	// all five flags are clear.
	EXPECT_FALSE(Settings->HasAnyClassFlags(CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI | CLASS_Config | CLASS_DefaultConfig));
	EXPECT_EQ(Settings->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(Settings->GetMetaData("BlueprintType"), "true");
	// Children holds the functions a class declares itself, so null means the settings add none of
	// their own.
	EXPECT_EQ(Settings->Children, nullptr);
	// Names are matched as text, including the spelling "Tranlsucent", so a rename has to be made
	// in the class and in this row together.
	ExpectOwnProperties(Settings, {
		{"PrioritiesTable", "TSoftObjectPtr<UDataTable>", EditPublic, "MaterialOverrideSettings"},
		{"OverlayMaterialDataOpaque", "TSoftObjectPtr<UMaterialOverlayData>", EditPublic, "MaterialOverrideSettings"},
		{"OverlayMaterialDataMasked", "TSoftObjectPtr<UMaterialOverlayData>", EditPublic, "MaterialOverrideSettings"},
		{"OverlayMaterialDataTranlsucent", "TSoftObjectPtr<UMaterialOverlayData>", EditPublic, "MaterialOverrideSettings"},
	});
	// Walks just the properties declared by the settings class. Each one is read as
	// FSoftObjectPtr, the untyped form behind TSoftObjectPtr, so adding a property of another kind
	// would make the read below invalid.
	for (FProperty* Property = Settings->ChildProperties; Property; Property = static_cast<FProperty*>(Property->Next))
	{
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_Config)) << *Property->GetName();
		EXPECT_TRUE(Value<FSoftObjectPtr>(Settings->GetDefaultObject(), Settings, *Property->GetName()).IsNull()) << *Property->GetName();
	}
	// The settings page keeps the base's naming.
	const auto* Page = static_cast<const UDeveloperSettings*>(Settings->GetDefaultObject());
	EXPECT_EQ(Page->GetContainerName(), FName("Project"));
	EXPECT_EQ(Page->GetCategoryName(), FName("Game"));
	EXPECT_EQ(Page->GetSectionName(), FName("MaterialOverrideSettings"));
}

TEST_F(GfxMaterialOverrideTest, AsyncActionHoldsAnUnboundCompletionAndAnInstancedMesh)
{
	UClass* Action = GfxClass("AsyncAction_OverrideMaterial");
	// The Completed row lists just its access flag, and the MeshComponent row leaves out the
	// instancing flags; both are checked separately below.
	ExpectOwnProperties(Action, {
		{"Completed", "FOnMaterialOverrideCompleted", CPF_NativeAccessSpecifierPublic, "AsyncAction_OverrideMaterial"},
		{"MeshComponent", "UMeshComponent*", EditPublic | CPF_DisableEditOnTemplate | CPF_Transient, "AsyncAction_OverrideMaterial"},
	});
	FMulticastDelegateProperty* Completed = FindProperty<FMulticastDelegateProperty>(Action, "Completed");
	ASSERT_TRUE(Completed);
	EXPECT_TRUE(Completed->HasAllPropertyFlags(CPF_BlueprintAssignable));
	FProperty* Mesh = FindProperty(Action, "MeshComponent");
	EXPECT_TRUE(Mesh->HasAllPropertyFlags(CPF_InstancedReference | CPF_ExportObject | CPF_PersistentInstance)) << "declared Instanced";
	EXPECT_EQ(Mesh->GetMetaData("EditInline"), "true");

	UFunction* Signature = Find<UFunction>("/Script/GfxToolkit.OnMaterialOverrideCompleted__DelegateSignature");
	ASSERT_TRUE(Signature);
	EXPECT_EQ(Completed->SignatureFunction, Signature);
	// A delegate declared inside the class would have the class itself as its outer. Here both
	// share one outer, the package.
	EXPECT_EQ(Signature->GetOuter(), Action->GetOuter()) << "declared at file scope";
	EXPECT_EQ(UE::FunctionFlagNames(Signature->FunctionFlags), UE::FunctionFlagNames(FUNC_MulticastDelegate | FUNC_Public | FUNC_Delegate));
	// This has to be a fatal assert: the lines below follow First->Next without a null check,
	// which needs two parameters to exist.
	ASSERT_EQ(Signature->NumParms, 2);
	const FProperty* First = Signature->ChildProperties;
	const FProperty* Second = static_cast<const FProperty*>(First->Next);
	EXPECT_EQ(First->GetFName(), FName("mesh"));
	EXPECT_EQ(First->GetCPPType(), "UMeshComponent*");
	EXPECT_EQ(Second->GetFName(), FName("bSuccess"));
	EXPECT_EQ(Second->GetCPPType(), "bool");

	// New instances take their initial values from the class default object, so both are checked:
	// the defaults and an object built from them.
	for (const UObject* Instance : {Action->GetDefaultObject(), NewObject<UObject>(nullptr, Action)})
	{
		EXPECT_FALSE(Value<FMulticastScriptDelegate>(Instance, Action, "Completed").IsBound());
		EXPECT_EQ(Value<UObject*>(Instance, Action, "MeshComponent"), nullptr);
	}
	EXPECT_EQ(Action->FindFunctionByName("Activate"), nullptr) << "the base's activation is kept";
}

TEST_F(GfxMaterialOverrideTest, VariantRowsAndTheParameterCopyType)
{
	UScriptStruct* Group = GfxStruct("MaterialHelperVariantGroup");
	UScriptStruct* Priority = GfxStruct("VariantPriority");
	ExpectBlueprintStruct(Group, Find<UScriptStruct>("/Script/TableRowKit.VELTableRowBase"));
	ExpectBlueprintStruct(Priority, Find<UScriptStruct>("/Script/Engine.TableRowBase"));
	ExpectOwnProperties(Group, {
		{"VariantMaps", "TMap<TSoftObjectPtr<UMaterialInterface>, TSoftObjectPtr<UMaterialInterface>>", EditPublic, "MaterialHelperVariantGroup"},
	});
	ExpectOwnProperties(Priority, {{"Variant", "FGameplayTag", EditPublic, "VariantPriority"}});
	FMapProperty* Maps = FindProperty<FMapProperty>(Group, "VariantMaps");
	ASSERT_TRUE(Maps);
	// CastField gives null on a type mismatch, so this passes only if key and value are both soft
	// object properties.
	EXPECT_TRUE(CastField<FSoftObjectProperty>(Maps->KeyProp) && CastField<FSoftObjectProperty>(Maps->ValueProp));
	EXPECT_FALSE(Maps->KeyProp->HasAnyPropertyFlags(CPF_InstancedReference)) << "soft references are not instanced";

	FStructValue Row(Group);
	// The helper needs the address of the map inside the row, not of the row itself. It points
	// into Row's memory, so Row must outlive it.
	FScriptMapHelper RowMaps(Maps, Maps->ContainerPtrToValuePtr<void>(Row.Get()));
	EXPECT_EQ(RowMaps.Num(), 0);
	FStructValue Variant(Priority);
	EXPECT_FALSE(Value<FGameplayTag>(Variant.Get(), Priority, "Variant").IsValid());

	UEnum* CopyType = Find<UEnum>("/Script/GfxToolkit.EMaterialOverrideParameterCopyType");
	// The numbers matter as well as the names, since the last test passes the copy type as raw
	// values 0 to 3.
	ExpectEnumerators(CopyType, {{"ChildOverrideOnly", 0}, {"HierarchyQuickParamOnly", 1}, {"HierarchyAll", 2}, {"NoOverride", 3}});
	EXPECT_EQ(CopyType->CppForm, UEnum::ECppForm::EnumClass);
	EXPECT_EQ(CopyType->GetMetaData("BlueprintType"), "true");
	FProperty* Param = FindProperty(GfxClass("MaterialOverrideSubsystem")->FindFunctionByName("SetOverrideMaterialsAdvanced"), "parameterCopyType");
	// One byte is also what lets the last test fill this parameter through Param<uint8>.
	EXPECT_EQ(Param->ElementSize, 1) << "travels as one byte";
}

TEST_F(GfxMaterialOverrideTest, CommandsRegisterAlphabeticallyWithTheirDeclaredParameters)
{
	UClass* Subsystem = GfxClass("MaterialOverrideSubsystem");
	// Keep the rows in alphabetical order, because their names are also compared as a sequence
	// below. SetOverlayMaterial comes before SetOverrideMaterials since "l" sorts before "r".
	const std::vector<FExpectedFunction> Expected = {
		{"AddNewVariantPairToLibrary", Callable,
			{{"variantName", "FGameplayTag", InParam}, {"src", "TSoftObjectPtr<UMaterialInterface>", InParam}, {"dst", "TSoftObjectPtr<UMaterialInterface>", InParam}}},
		{"RemoveMaterialVariantOverride", Callable, {{"mesh", "UMeshComponent*", InParam}, {"variantName", "FGameplayTag", InParam}}},
		{"RemoveOverlayMaterial", Callable, {{"mesh", "UMeshComponent*", InParam}, {"overlayName", "FGameplayTag", InParam}}},
		{"RemoveVariantsWithNameFromLibrary", Callable, {{"variantName", "FGameplayTag", InParam}}},
		{"SetOverlayMaterial", Callable, {{"mesh", "UMeshComponent*", InParam}, {"overlay", "UMaterialOverlayData*", InParam}}},
		{"SetOverrideMaterials", Callable, {{"mesh", "UMeshComponent*", InParam}, {"variantName", "FGameplayTag", InParam}, {"ReturnValue", "bool", ReturnParam}}},
		{"SetOverrideMaterialsAdvanced", Callable,
			{{"mesh", "UMeshComponent*", InParam}, {"variantName", "FGameplayTag", InParam}, {"bCopyPhysicalMaterial", "bool", InParam},
				{"parameterCopyType", "EMaterialOverrideParameterCopyType", InParam}, {"ReturnValue", "bool", ReturnParam}}},
	};
	TArray<FString> Names;
	for (const FExpectedFunction& Function : Expected)
	{
		ExpectFunction(Subsystem, Function);
		Names.Add(Function.Name);
	}
	// Comparing the whole list catches what the per-function checks cannot: an extra function, or
	// the right ones in another order.
	EXPECT_EQ(FunctionNames(Subsystem), Names);

	UClass* Action = GfxClass("AsyncAction_OverrideMaterial");
	ExpectFunction(Action, {"AsyncOverrideMaterial", Callable | FUNC_Static,
		{{"WorldContextObject", "UObject*", InParam}, {"Mesh", "UMeshComponent*", InParam}, {"Group", "FGameplayTag", InParam},
			{"copyPhysicalMaterial", "bool", InParam}, {"ReturnValue", "UAsyncAction_OverrideMaterial*", ReturnParam}}});
	EXPECT_EQ(FunctionNames(Action), (TArray<FString>{"AsyncOverrideMaterial"}));
	UFunction* Factory = Action->FindFunctionByName("AsyncOverrideMaterial");
	// With no WorldContext metadata, the Blueprint node shows WorldContextObject as an ordinary
	// pin for the caller to fill.
	EXPECT_FALSE(Factory->HasMetaData("WorldContext"));
	EXPECT_FALSE(Factory->HasMetaData("BlueprintInternalUseOnly"));
}

TEST_F(GfxMaterialOverrideTest, OverridesFailForEveryInputAndTheLibraryKeepsNothing)
{
	UObject* Subsystem = NewObject<UObject>(nullptr, GfxClass("MaterialOverrideSubsystem"));
	UObject* Mesh = NewObject<UObject>(nullptr, GfxClass("StaticMeshAuraCloneComponent"));
	UObject* Material = NewObject<UObject>(nullptr, Find<UClass>("/Script/Engine.MaterialInstanceConstant"));
	const FGameplayTag Tag = FGameplayTag(FName("Cosmetic.Variant.Gold"));
	{
		// Registers a pair under the same tag that the loop below uses, so the results there
		// cannot be put down to a tag the library was never given.
		FParameterRecord Add(Subsystem->FindFunctionChecked("AddNewVariantPairToLibrary"));
		Add.Param<FGameplayTag>("variantName") = Tag;
		// Soft paths take the form package, dot, object name. Building one does not load the
		// asset.
		Add.Param<FSoftObjectPtr>("src") = FSoftObjectPtr(FSoftObjectPath(FString("/Game/Materials/M_Base.M_Base")));
		Add.Param<FSoftObjectPtr>("dst") = FSoftObjectPtr(FSoftObjectPath(FString("/Game/Materials/M_Gold.M_Gold")));
		Add.Call(Subsystem);
	}
	// The cast gives both list elements the type UObject*, which the braced list needs to deduce
	// its type. Each target gets one simple call and four advanced ones, ten calls in total.
	for (UObject* Target : {Mesh, static_cast<UObject*>(nullptr)})
	{
		ExpectPlaceholderResult(Subsystem, "SetOverrideMaterials", [&](FParameterRecord& Call) {
			Call.Param<UObject*>("mesh") = Target;
			Call.Param<FGameplayTag>("variantName") = Tag;
		});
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
	// Binds a reference to the component's own storage rather than a copy, so the comparison after
	// the call sees any write made to the property.
	UObject*& AuraMaterial = *FindProperty(Mesh->GetClass(), "AuraMaterial")->ContainerPtrToValuePtr<UObject*>(Mesh);
	AuraMaterial = Material;
	// Sets just the mesh and leaves variantName as the record starts it, which covers a call with
	// no tag chosen.
	ExpectPlaceholderResult(Subsystem, "SetOverrideMaterials", [&](FParameterRecord& Call) { Call.Param<UObject*>("mesh") = Mesh; });
	EXPECT_EQ(AuraMaterial, Material);

	// A static function still needs an object to be called on through reflection, and the class
	// default object serves without creating an action.
	UObject* ActionDefaults = GfxClass("AsyncAction_OverrideMaterial")->GetDefaultObject();
	ExpectPlaceholderResult(ActionDefaults, "AsyncOverrideMaterial", [&](FParameterRecord& Call) {
		Call.Param<UObject*>("WorldContextObject") = Subsystem;
		Call.Param<UObject*>("Mesh") = Mesh;
		Call.Param<FGameplayTag>("Group") = Tag;
		Call.Param<bool>("copyPhysicalMaterial") = true;
	});
}
