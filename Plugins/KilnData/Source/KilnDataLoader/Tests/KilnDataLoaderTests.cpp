/*
 * Checks the loader module through its reflected types, which are looked up by name without
 * including any of the module's headers. The first test covers type counts, class flags and
 * exports, the second the loader subsystem's maps, and the third the two structs. Names are
 * written without their C++ prefix, as the engine registers them, so renaming a type or member in
 * a header means changing the strings here too.
 */
#include "ModuleTest.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

namespace
{
	using KilnDataLoaderTest = TModuleTest<"KilnDataLoader">;

	UClass* ClassNamed(const char* Name)
	{
		return Types("KilnDataLoader").Class(Name);
	}
	UScriptStruct* StructNamed(const char* Name)
	{
		return Types("KilnDataLoader").Struct(Name);
	}
}

TEST_F(KilnDataLoaderTest, RegistersSubsystemsRuntimeDataTablesAndTheirSource)
{
	// The four classes are the two subsystems, the registry source and the data table; the two
	// structures are the working template and the runtime property. A new reflected type in the
	// module changes these counts.
	ExpectGameModule("KilnDataLoader", {.Classes = 4, .Structures = 2, .Enumerations = 1});
	ExpectEnumerators(Types().Enum("EKilnDataLoaderState"), {{"NotReady", 0}, {"DataUnloaded", 1}, {"LoadingData", 2}, {"DataLoaded", 3}});
	ExpectExportedBlueprintClass(ClassNamed("KilnDataLoaderSubsystem"), "/Script/Engine.EngineSubsystem");
	ExpectExportedBlueprintClass(ClassNamed("KilnDataProcessorSubsystem"), "/Script/Engine.EngineSubsystem");
	// ChildProperties lists only what a class declares itself, so null means it adds no property
	// to its base.
	EXPECT_EQ(ClassNamed("KilnDataProcessorSubsystem")->ChildProperties, nullptr);
	for (const char* Name : {"KilnDataLoaderSubsystem", "KilnDataProcessorSubsystem"}) ExpectOnePerEngine(ClassNamed(Name));

	UClass* Source = ClassNamed("KilnDataDynamicRuntimeDataRegistrySource");
	ExpectExportedBlueprintClass(Source, "/Script/KilnDataRegistry.KilnMetaDataRegistrySourceDataTable");
	EXPECT_TRUE(Source->HasAllClassFlags(CLASS_EditInlineNew | CLASS_CollapseCategories | CLASS_DefaultToInstanced))
		<< "made inline in a registry's sources";
	EXPECT_EQ(Source->ChildProperties, nullptr);

	UClass* Table = ClassNamed("KilnDynamicRuntimeDataDataTable");
	EXPECT_EQ(Table->GetSuperClass()->GetPathName(), "/Script/Engine.DataTable");
	// Masks out three flags and expects exactly one of them: the class is MinimalAPI, and neither
	// exported whole nor abstract.
	EXPECT_EQ(Table->ClassFlags & (CLASS_MinimalAPI | CLASS_RequiredAPI | CLASS_Abstract), CLASS_MinimalAPI);
	EXPECT_EQ(Table->GetMetaData("AutoExpandCategories"), "DataTable,ImportOptions") << "as its base gives";
	EXPECT_EQ(Table->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(Table->ChildProperties, nullptr);
	// Children heads the list of a class's own functions, so null means that neither class
	// declares a UFUNCTION.
	for (UClass* Class : {Source, Table}) EXPECT_EQ(Class->Children, nullptr) << *Class->GetName();

	ExpectExports("KilnDataLoader",
		{
			"Z_Construct_UClass_UKilnDataLoaderSubsystem_NoRegister()",
		});
}

TEST_F(KilnDataLoaderTest, LoaderSubsystemStartsWithFourEmptyMaps)
{
	UClass* Loader = ClassNamed("KilnDataLoaderSubsystem");
	ExpectOwnProperties(Loader,
		{
			{"WorkingDataFiles", "TMap<FDataRegistryId, FKilnDataWorkingTemplate>",
				EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember, "KilnDataLoaderSubsystem"},
			{"AllDataTableSources", "TMap<FDataRegistryType, UDataTable*>", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember,
				"KilnDataLoaderSubsystem"},
			{"AllDynamicRuntimeDataProperties", "TMap<FDataRegistryId, FKilnDynamicRuntimeDataProperty>",
				EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember, "KilnDataLoaderSubsystem"},
			{"OverriddenDataTables", "TMap<FSoftObjectPath, UDataTable*>", EditInstanceOnlyTransient | ProtectedMember,
				"KilnDataLoaderSubsystem"},
		});
	ExpectDefaults(Loader,
		{{"WorkingDataFiles", "[]"}, {"AllDataTableSources", "[]"}, {"AllDynamicRuntimeDataProperties", "[]"},
			{"OverriddenDataTables", "[]"}});
	// The key is compared with the registered struct itself, which is stricter than the type's
	// name in the list above.
	EXPECT_EQ(CastField<FStructProperty>(FindProperty<FMapProperty>(Loader, "OverriddenDataTables")->KeyProp)->Struct,
		Types("CoreUObject").Struct("SoftObjectPath"));
}

TEST_F(KilnDataLoaderTest, WorkingTemplatesAndRuntimeDataStartClean)
{
	UScriptStruct* Template = StructNamed("KilnDataWorkingTemplate");
	ExpectOwnProperties(Template,
		{
			{"AssociatedTemplate", "FKilnDataWeakPtr", EditAnywhereBlueprintReadWrite | PublicMember, "KilnDataWorkingTemplate"},
			{"AssociatedRegistry", "UKilnDataRegistry*", EditAnywhereBlueprintReadWrite | PublicMember, "KilnDataWorkingTemplate"},
			{"PropertyData", "TArray<FKilnPropertyData>", EditAnywhereBlueprintReadWrite | PublicMember, "KilnDataWorkingTemplate"},
			{"bSourceDataDirty", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "KilnDataWorkingTemplate"},
		});
	UScriptStruct* Runtime = StructNamed("KilnDynamicRuntimeDataProperty");
	ExpectOwnProperties(Runtime,
		{
			{"UnmodifiedData", "FInstancedStruct", EditAnywhere | PublicMember, "KilnDynamicRuntimeDataProperty"},
			{"Properties", "TArray<FKilnPropertyData>", EditAnywhereBlueprintReadWrite | PublicMember, "KilnDynamicRuntimeDataProperty"},
			{"bDirty", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "KilnDynamicRuntimeDataProperty"},
		});
	EXPECT_EQ(FindProperty<FStructProperty>(Runtime, "UnmodifiedData")->Struct, Types("CoreUObject").Struct("InstancedStruct"));
	// An array property describes its element type in Inner, so the element struct is checked
	// there. It belongs to another module, KilnDataUtils.
	EXPECT_EQ(CastField<FStructProperty>(FindProperty<FArrayProperty>(Runtime, "Properties")->Inner)->Struct,
		Types("KilnDataUtils").Struct("KilnPropertyData"));
	for (UScriptStruct* Struct : {Template, Runtime})
	{
		ExpectBlueprintStruct(Struct);
		FStructValue Value(Struct);
		ExpectEmptyOwnValues(Struct, Value.Get());
	}
	// A native bool takes a whole byte. A bitfield such as uint8 bFlag : 1 would fail here,
	// because reflection has to reach it through a mask.
	EXPECT_TRUE(FindProperty<FBoolProperty>(Template, "bSourceDataDirty")->IsNativeBool());
	EXPECT_TRUE(FindProperty<FBoolProperty>(Runtime, "bDirty")->IsNativeBool());
	ExpectDefaults(Runtime, {{"UnmodifiedData", "{}"}, {"Properties", "[]"}, {"bDirty", "false"}});
}
