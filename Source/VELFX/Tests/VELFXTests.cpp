/*
 * Checks the effects module mostly through reflection, the same route Blueprint takes. Shared
 * tables describe the registry's signatures and the instance's flags, and the fixture looks up the
 * types under test. The tests move from registration and class flags to property layout, default
 * values and function signatures, then call the registry through parameter records, and finally
 * compare the exported symbols. A change to a header's members, their order or their specifiers
 * therefore usually needs a matching change here.
 */
#include "Components/SceneComponent.h"
#include "GameplayTagContainer.h"
#include "ModuleTest.h"
#include "VELFXAttachParams.h"

using namespace ReflectionTest;

namespace
{
	// Parameters used by several rows of the function table. Reflection takes names from the
	// declaration, so renaming a parameter in the header breaks its rows even though C++ callers
	// would not notice.
	const FExpectedParam System{"system", "UVELFXInstance*", InParam};
	const FExpectedParam Component{"component", "UNiagaraComponent*", InParam};
	// Reflection counts a const reference as an out parameter, so each row that uses Tag or Tags
	// also carries FUNC_HasOutParms.
	const FExpectedParam Tag{"tag", "FGameplayTag", ConstRefParam};
	const FExpectedParam Tags{"tags", "FGameplayTagContainer", ConstRefParam};
	// A function's result is stored as a parameter named ReturnValue. That is why results stand in
	// the parameter lists, and why a void function has no such entry.
	const FExpectedParam ReturnBool{"ReturnValue", "bool", ReturnParam};
	const FExpectedParam ReturnInt{"ReturnValue", "int32", ReturnParam};
	const FExpectedParam ReturnComponent{"ReturnValue", "UNiagaraComponent*", ReturnParam};
	const FExpectedParam ReturnComponents{"ReturnValue", "TArray<UNiagaraComponent*>", ReturnParam};

	// The registry's functions in declaration order.
	const std::vector<FExpectedFunction> RegistryFunctions = {
		{"AddFXTag", BlueprintCallable | FUNC_Public | FUNC_HasOutParms, {Tag}},
		{"AppendFXTags", BlueprintCallable | FUNC_Public | FUNC_HasOutParms, {Tags}},
		{"ContainsFXComponent", BlueprintPure | FUNC_Const | FUNC_Public, {System, Component, ReturnBool}},
		{"ContainsFXComponentSlow", BlueprintPure | FUNC_Const | FUNC_Public | FUNC_HasOutParms,
			{Component, {"outSystem", "UVELFXInstance*", OutParam}, ReturnBool}},
		{"ContainsFXSystem", BlueprintPure | FUNC_Const | FUNC_Public, {System, ReturnBool}},
		{"DestroyAllFXComponents", BlueprintCallable | FUNC_Public, {}},
		{"DestroyFXComponent", BlueprintCallable | FUNC_Public, {System}},
		{"FindFXSystemForComponent", BlueprintPure | FUNC_Const | FUNC_Public,
			{Component, {"ReturnValue", "UVELFXInstance*", ReturnParam}}},
		{"GetAllFXComponents", BlueprintPure | FUNC_Const | FUNC_Public, {ReturnComponents}},
		{"GetAllFXSystems", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "TArray<UVELFXInstance*>", ReturnParam}}},
		{"GetFXComponentNum", BlueprintPure | FUNC_Const | FUNC_Public, {System, ReturnInt}},
		{"GetFXComponents", BlueprintPure | FUNC_Const | FUNC_Public, {System, ReturnComponents}},
		{"GetFXSystemNum", BlueprintPure | FUNC_Const | FUNC_Public, {ReturnInt}},
		{"GetFXTags", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "FGameplayTagContainer", ReturnParam}}},
		{"GetFXVisibility", BlueprintPure | FUNC_Const | FUNC_Public, {ReturnBool}},
		{"GetTotalFXComponentNum", BlueprintPure | FUNC_Const | FUNC_Public, {ReturnInt}},
		{"HasFXSystems", BlueprintPure | FUNC_Const | FUNC_Public, {ReturnBool}},
		{"IsSystemVisibilityLocked", BlueprintPure | FUNC_Const | FUNC_Public, {System, ReturnBool}},
		{"IsSystemVisible", BlueprintPure | FUNC_Const | FUNC_Public, {System, ReturnBool}},
		{"LockAndSetSystemVisibility", BlueprintCallable | FUNC_Public, {System, {"visibility", "bool", InParam}}},
		{"LockSystemVisibility", BlueprintCallable | FUNC_Public, {System}},
		{"RemoveFXTag", BlueprintCallable | FUNC_Public | FUNC_HasOutParms, {Tag}},
		{"RemoveFXTags", BlueprintCallable | FUNC_Public | FUNC_HasOutParms, {Tags}},
		{"SetFXTags", BlueprintCallable | FUNC_Public | FUNC_HasOutParms, {Tags}},
		{"SetFXVisibility", BlueprintCallable | FUNC_Public, {{"visible", "bool", ConstParam}}},
		{"SpawnFXComponent", BlueprintCallable | FUNC_Public, {System, {"worldContext", "UObject*", InParam}, ReturnComponent}},
		{"SpawnFXComponentAttached", BlueprintCallable | FUNC_Public | FUNC_HasOutParms,
			{System, {"params", "FVELFXAttachParams", ConstRefParam}, ReturnComponent}},
		{"UnlockSystemVisibility", BlueprintCallable | FUNC_Public, {System}},
	};

	// Keep the declaration order: the layout test doubles the expected mask for each name, so
	// CastShadow must come first with mask 1 and the sixth name ends at 32.
	const char* const InstanceFlags[] = {"CastShadow", "ReceivesDecals", "OverrideCastShadow", "OverrideReceivesDecals",
		"OverrideTranslucencySortPriority", "OverrideTranslucencySortDistanceOffset"};
}

// Ties the tests to the VELFX module. The helpers look types up by reflected name, which drops the
// U or F prefix of the C++ name.
class VELFXTest : public TModuleTest<"VELFX">
{
protected:
	static UClass* Instance() { return Types().Class("VELFXInstance"); }
	static UClass* Registry() { return Types().Class("VELFXRegistryComponent"); }
	static UScriptStruct* AttachParams() { return Types().Struct("VELFXAttachParams"); }
};

// Covers what the module registers: the counts, the enum's values, each class's parent, flags and
// metadata, and the parents of the structs.
TEST_F(VELFXTest, RegistersTheRegistryTheInstanceAndTheirValues)
{
	// The three structures are the attach parameters, the parameter store and the editor record. A
	// type added to the module has to raise its count here.
	ExpectGameModule("VELFX", {.Classes = 2, .Structures = 3, .Enumerations = 1});
	ExpectEnumerators(Types().Enum("EVELFXAttachMethod"), {{"Relative", 0}, {"Absolute", 1}, {"Snap", 2}});

	// One row for each class, so that both go through the same checks with their own parent and
	// flags.
	struct FClassCase
	{
		UClass* Class;
		const char* Super;
		EClassFlags Flags;
	};
	// The registry's UCLASS line names neither DefaultToInstanced nor Config; both flags come down
	// from UActorComponent. The instance derives from UObject and has neither.
	for (const FClassCase& Case : {FClassCase{Instance(), "/Script/CoreUObject.Object", CLASS_Native | CLASS_MinimalAPI},
			 FClassCase{
				 Registry(), "/Script/Engine.ActorComponent", CLASS_Native | CLASS_MinimalAPI | CLASS_DefaultToInstanced | CLASS_Config}})
	{
		// Ends the test on a missing class, because the lines below dereference the pointer.
		ASSERT_TRUE(Case.Class);
		SCOPED_TRACE(*Case.Class->GetName());
		EXPECT_EQ(Case.Class->GetSuperClass()->GetPathName(), Case.Super);
		// Only the eight flags in the mask are compared, so other flags the engine sets do not
		// matter. An unwanted flag within the mask, such as CLASS_Abstract, still fails. Comparing
		// names instead of numbers makes a failure readable.
		EXPECT_EQ(UE::ClassFlagNames(Case.Class->ClassFlags &
					  (CLASS_Native | CLASS_MinimalAPI | CLASS_RequiredAPI | CLASS_Abstract | CLASS_DefaultToInstanced |
						  CLASS_EditInlineNew | CLASS_Config | CLASS_Transient)),
			UE::ClassFlagNames(Case.Flags));
		// The instance reports Engine as well, although its flags lack CLASS_Config.
		EXPECT_EQ(Case.Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Case.Class->GetMetaData("BlueprintType"), "true");
		EXPECT_EQ(Case.Class->GetMetaData("IsBlueprintBase"), "true");
	}
	// The meta specifier is on the registry alone: it lets a component be added in the Blueprint
	// editor, and the instance is no component.
	EXPECT_TRUE(Registry()->HasMetaData("BlueprintSpawnableComponent"));
	EXPECT_FALSE(Instance()->HasMetaData("BlueprintSpawnableComponent"));
	EXPECT_EQ(Instance()->Children, nullptr) << "the instance declares no function";

	// The store's parent lives in another module, so its struct is looked up through the Niagara
	// types. The null ChildProperties then shows that the store adds no property to what it
	// inherits.
	UScriptStruct* Store = Types().Struct("VELFXParameterStore");
	ExpectBlueprintStruct(Store, Types("Niagara").Struct("NiagaraParameterStore"));
	EXPECT_EQ(Store->ChildProperties, nullptr);
	ExpectBlueprintStruct(AttachParams());
	ExpectBlueprintStruct(Types().Struct("VELFXRegistryEditorSystemInfo"));
}

// Also covers the editor record, the module's other small value struct.
TEST_F(VELFXTest, AttachParamsHoldAnInstancedTargetAndThreeByteMethods)
{
	ExpectOwnProperties(AttachParams(),
		{
			{"Target", "USceneComponent*", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXAttachParams"},
			{"PointName", "FName", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXAttachParams"},
			{"LocationMethod", "EVELFXAttachMethod", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXAttachParams"},
			{"RotationMethod", "EVELFXAttachMethod", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXAttachParams"},
			{"ScaleMethod", "EVELFXAttachMethod", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXAttachParams"},
		});
	// The Instanced specifier expands to these three property flags and the EditInline metadata.
	// Dropping it from the header would fail each of these checks.
	FProperty* Target = FindProperty(AttachParams(), "Target");
	EXPECT_TRUE(HasFlags(Target, CPF_InstancedReference | CPF_ExportObject | CPF_PersistentInstance));
	EXPECT_EQ(Target->GetMetaData("EditInline"), "true");
	// One instanced member is enough to set this on the struct.
	EXPECT_TRUE(AttachParams()->StructFlags & STRUCT_HasInstancedReference);
	// The enum's uint8 base gives each method one byte; a wider base would change the struct's
	// layout.
	for (const char* Method : {"LocationMethod", "RotationMethod", "ScaleMethod"})
		EXPECT_EQ(FindProperty(AttachParams(), Method)->ElementSize, 1) << Method;

	// Expected values are JSON text, hence the raw strings: a name or enumerator keeps its quotes,
	// as in "None", while a null pointer is the bare word null.
	ExpectDefaults(AttachParams(),
		{
			{"Target", "null"},
			{"PointName", R"("None")"},
			{"LocationMethod", R"("Relative")"},
			{"RotationMethod", R"("Relative")"},
			{"ScaleMethod", R"("Relative")"},
		});

	UScriptStruct* Info = Types().Struct("VELFXRegistryEditorSystemInfo");
	ExpectOwnProperties(Info,
		{
			{"NumberOfInstances", "int32", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXRegistryEditorSystemInfo"},
			{"IsVisible", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXRegistryEditorSystemInfo"},
		});
	// A plain bool member is a native bool that fills its own byte, unlike the instance's flags,
	// which are single bits.
	EXPECT_TRUE(FindProperty<FBoolProperty>(Info, "IsVisible")->IsNativeBool());
	ExpectDefaults(Info, {{"NumberOfInstances", "0"}, {"IsVisible", "false"}});
}

// Compares the nine ordinary properties and the six flags with the class, 15 rows in all, then
// checks the bit layout of the flags.
TEST_F(VELFXTest, InstanceFlagsShareOneByteInDeclarationOrder)
{
	UClass* Class = Instance();
	std::vector<FExpectedProperty> Expected = {
		{"System", "UNiagaraSystem*", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXInstance"},
		{"Location", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXInstance"},
		{"Rotation", "FRotator", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXInstance"},
		{"Scale", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXInstance"},
		{"InclusionTags", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXInstance"},
		{"ExclusionTags", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXInstance"},
		{"UserParameters", "FVELFXParameterStore", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXInstance"},
		{"TranslucentSortPriority", "int32", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXInstance"},
		{"TranslucencySortDistanceOffset", "float", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXInstance"},
	};
	// The rows say uint8, the declared type of the bitfields, although the engine represents each
	// one as an FBoolProperty, which the lookup in the next loop relies on.
	for (const char* Flag : InstanceFlags)
		Expected.push_back({Flag, "uint8", EditAnywhereBlueprintReadWrite | PublicMember, "VELFXInstance"});
	ExpectOwnProperties(Class, Expected);

	// The first flag sets the reference offset. Its own comparison in the loop holds trivially,
	// and the other five show that the byte is shared.
	const int32 SharedByte = FindProperty(Class, InstanceFlags[0])->GetOffset_ForInternal();
	uint8 Mask = 1;
	for (const char* Flag : InstanceFlags)
	{
		FBoolProperty* Bit = FindProperty<FBoolProperty>(Class, Flag);
		EXPECT_EQ(Bit->GetOffset_ForInternal(), SharedByte) << Flag;
		EXPECT_EQ(Bit->GetFieldMask(), Mask) << Flag;
		// The mask runs 1, 2, 4, 8, 16, 32 over the six flags. A uint8 has room for two more
		// before the shift would leave 0.
		Mask <<= 1;
	}
}

TEST_F(VELFXTest, NewInstancesHaveZeroScaleAndEveryFlagClear)
{
	UObject* Fresh = NewObject<UObject>(nullptr, Instance());
	// The class default object shows what construction leaves behind, and the new object shows
	// that initialising from it keeps the same values.
	for (UObject* Object : {Instance()->GetDefaultObject(), Fresh})
	{
		// The zero Scale is deliberate in this list: the constructor does not set it.
		// UserParameters is not among the compared values.
		std::vector<FExpectedValue> Expected = {
			{"System", "null"},
			{"Location", R"({"X":0.0,"Y":0.0,"Z":0.0})"},
			{"Rotation", R"({"Pitch":0.0,"Yaw":0.0,"Roll":0.0})"},
			{"Scale", R"({"X":0.0,"Y":0.0,"Z":0.0})"},
			{"InclusionTags", R"({"GameplayTags":[]})"},
			{"ExclusionTags", R"({"GameplayTags":[]})"},
			{"TranslucentSortPriority", "0"},
			{"TranslucencySortDistanceOffset", "0.0"},
		};
		for (const char* Flag : InstanceFlags) Expected.push_back({Flag, "false"});
		ExpectValues(Object, Expected);
	}
	// Begins destruction only after the comparisons have read the object. The class default object
	// is left alone because it belongs to the class.
	Fresh->ConditionalBeginDestroy();
}

// Compares the registry's single property and its whole function table, then looks closer at how
// component pointers are flagged.
TEST_F(VELFXTest, RegistryDeclaresItsDefaultTagsAndTwentyEightFunctions)
{
	ExpectOwnProperties(Registry(),
		{
			{"_defaultTags", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember, "VELFXRegistryComponent", true},
		});
	ExpectDefaults(Registry(), {{"_defaultTags", R"({"GameplayTags":[]})"}});

	ExpectFunctions(Registry(), RegistryFunctions);

	// Niagara components are instanced by default: parameters, results and array elements say so.
	const std::pair<const char*, const char*> ComponentReferences[] = {
		{"ContainsFXComponent", "component"}, {"SpawnFXComponent", "ReturnValue"}, {"GetAllFXComponents", "ReturnValue"}};
	// The three pairs cover one case each: a pointer passed in, a pointer returned, and an array
	// of pointers returned.
	for (const auto& [FunctionName, ParamName] : ComponentReferences)
	{
		SCOPED_TRACE(FunctionName);
		const FProperty* Param = FindProperty(FunctionOf(Registry(), FunctionName), ParamName);
		// Read from the parameter itself, before any array element is picked, since the metadata
		// sits on the outer property.
		EXPECT_EQ(Param->GetMetaData("EditInline"), "true");
		// CastField gives null for a property that is not an array. The flags are therefore read
		// from the element for GetAllFXComponents and from the parameter itself for the other two.
		const FArrayProperty* Array = CastField<FArrayProperty>(Param);
		EXPECT_TRUE(HasFlags(Array ? Array->Inner : Param, CPF_InstancedReference));
		// A component handed back is exported with its holder; one handed in is not.
		EXPECT_EQ(HasFlags(Array ? Array->Inner : Param, CPF_ExportObject), std::string_view(ParamName) == "ReturnValue");
	}
}

// Issues tag, spawn, lock and visibility calls first and then asks the queries on the same
// objects. The order matters: asked beforehand, empty answers would say nothing about the effect
// of those calls.
TEST_F(VELFXTest, EveryQueryAnswersEmptyWhateverWasCalledBefore)
{
	UObject* Component = NewObject<UObject>(nullptr, Registry());
	UObject* Effect = NewObject<UObject>(nullptr, Instance());
	UObject* Niagara = NewObject<UObject>(nullptr, Types("Niagara").Class("NiagaraComponent"));
	USceneComponent* Target = NewObject<USceneComponent>();
	// Looks up a registry function by name, lets the caller fill its parameters, and invokes it on
	// Component. Arguments have to be written before the call, and any result is dropped with the
	// record.
	const auto Run = [&](const char* Name, auto&& Fill) {
		FParameterRecord Call(Registry()->FindFunctionByName(Name));
		Fill(Call);
		Call.Call(Component);
	};
	// Serves twice: as the argument of the tag commands, and later as the old content of the
	// GetFXTags result.
	FGameplayTagContainer Some;
	Some.AddTag(FGameplayTag(FName("FX.Burning")));
	Run("AddFXTag", [](FParameterRecord& Call) { Call.Param<FGameplayTag>("tag") = FGameplayTag(FName("FX.Aura")); });
	for (const char* Name : {"AppendFXTags", "SetFXTags"})
		Run(Name, [&](FParameterRecord& Call) { Call.Param<FGameplayTagContainer>("tags") = Some; });
	// Writes the private property through reflection, so the later GetFXTags check covers default
	// tags as well as added ones.
	ValueOf<FGameplayTagContainer>(Component, "_defaultTags").AddTag(FGameplayTag(FName("FX.Default")));
	ExpectPlaceholderResult(Component, "SpawnFXComponent", [&](FParameterRecord& Call) {
		Call.Param<UObject*>("system") = Effect;
		Call.Param<UObject*>("worldContext") = Component;
	});
	// Passes true for the same Effect that IsSystemVisible and IsSystemVisibilityLocked are asked
	// about below, so a stored value would show up in their answers.
	Run("LockAndSetSystemVisibility", [&](FParameterRecord& Call) {
		Call.Param<UObject*>("system") = Effect;
		Call.Param<bool>("visibility") = true;
	});
	Run("SetFXVisibility", [](FParameterRecord& Call) { Call.Param<bool>("visible") = true; });

	// These six queries take no argument, so the name alone is enough.
	for (const char* Name :
		{"HasFXSystems", "GetFXSystemNum", "GetTotalFXComponentNum", "GetFXVisibility", "GetAllFXSystems", "GetAllFXComponents"})
	{
		ExpectPlaceholderResult(Component, Name);
	}
	// These five take only an effect, and they get the one already passed to the spawn and lock
	// calls.
	for (const char* Name : {"ContainsFXSystem", "GetFXComponentNum", "GetFXComponents", "IsSystemVisible", "IsSystemVisibilityLocked"})
	{
		ExpectPlaceholderResult(Component, Name, [&](FParameterRecord& Call) { Call.Param<UObject*>("system") = Effect; });
	}
	ExpectPlaceholderResult(Component, "ContainsFXComponent", [&](FParameterRecord& Call) {
		Call.Param<UObject*>("system") = Effect;
		Call.Param<UObject*>("component") = Niagara;
	});
	ExpectPlaceholderResult(
		Component, "FindFXSystemForComponent", [&](FParameterRecord& Call) { Call.Param<UObject*>("component") = Niagara; });
	ExpectPlaceholderResult(Component, "SpawnFXComponentAttached", [&](FParameterRecord& Call) {
		Call.Param<UObject*>("system") = Effect;
		// Params refers to the struct inside the record, so the assignments below change the
		// argument itself. A copy would leave the call with the old values.
		FVELFXAttachParams& Params = Call.Param<FVELFXAttachParams>("params");
		Params.Target = Target;
		Params.PointName = FName("Socket_Hand");
		Params.LocationMethod = EVELFXAttachMethod::Snap;
	});

	FParameterRecord GetTags(Registry()->FindFunctionByName("GetFXTags"));
	// Fills the result with a tag before the call. An empty container afterwards shows that the
	// function replaced it, not merely that it started empty.
	GetTags.Param<FGameplayTagContainer>("ReturnValue") = Some;
	GetTags.Call(Component);
	EXPECT_TRUE(GetTags.Param<FGameplayTagContainer>("ReturnValue").IsEmpty()) << "neither the added nor the default tags show";

	// The slow lookup leaves the caller's variable as it was.
	FParameterRecord Slow(Registry()->FindFunctionByName("ContainsFXComponentSlow"));
	Slow.Param<UObject*>("component") = Niagara;
	// Effect acts as a marker here: the same pointer has to come back once the lookup fails.
	Slow.Param<UObject*>("outSystem") = Effect;
	// Starts the result at true, so the false checked below can only come from the call.
	Slow.Param<bool>("ReturnValue") = true;
	Slow.Call(Component);
	EXPECT_FALSE(Slow.Param<bool>("ReturnValue"));
	EXPECT_EQ(Slow.Param<UObject*>("outSystem"), Effect);

	// The cast gives the braced list a single element type; with a USceneComponent pointer among
	// UObject pointers the loop would not compile.
	for (UObject* Object : {Component, Effect, Niagara, static_cast<UObject*>(Target)}) Object->ConditionalBeginDestroy();
}

// Guards the link surface that other modules can build against, which is much smaller than the
// reflected one.
TEST_F(VELFXTest, ExportsOnlyConstructionOfTheMinimalClassesAndValues)
{
	// Besides the members marked VELFX_API, the list holds functions generated for reflection,
	// such as StaticStruct and StaticEnum. Adding the macro to a method adds a symbol to be listed
	// here.
	ExpectExports("VELFX",
		{
			"UVELFXInstance::UVELFXInstance()",
			"UVELFXInstance::UVELFXInstance(FVTableHelper&)",
			"UVELFXInstance::~UVELFXInstance()",
			"UVELFXInstance::GetPrivateStaticClass()",
			"UVELFXRegistryComponent::UVELFXRegistryComponent()",
			"UVELFXRegistryComponent::UVELFXRegistryComponent(FVTableHelper&)",
			"UVELFXRegistryComponent::~UVELFXRegistryComponent()",
			"FVELFXAttachParams::FVELFXAttachParams()",
			"FVELFXAttachParams::StaticStruct()",
			"FVELFXRegistryEditorSystemInfo::FVELFXRegistryEditorSystemInfo()",
			"FVELFXParameterStore::FVELFXParameterStore()",
			"FVELFXParameterStore::StaticStruct()",
			"UEnum* StaticEnum<EVELFXAttachMethod>()",
			"Z_Construct_UEnum_VELFX_EVELFXAttachMethod()",
		});
	// One command and one query stand for the registry methods without VELFX_API, which reflection
	// can call but other modules cannot link.
	ExpectNotExported("VELFX", {"UVELFXRegistryComponent::AddFXTag(FGameplayTag const&)", "UVELFXRegistryComponent::HasFXSystems() const"});
}
