/*
 * Checks the module's settings, assets, mapping records and enumerations through reflection,
 * mostly by comparing field types and default values as text. The types are found by name, without
 * including their headers. The last test fills a template through reflection and copies it, to
 * show that a polymorphic structure survives the engine's structure copy.
 */
#include "DataRegistryType.h"
#include "ModuleTest.h"

using namespace ReflectionTest;

namespace
{
	using KilnDataCoreTest = TModuleTest<"KilnDataCore">;

	// Takes the reflected name without its U prefix.
	UClass* ClassNamed(const char* Name)
	{
		return Types("KilnDataCore").Class(Name);
	}
	UScriptStruct* StructNamed(const char* Name)
	{
		return Types("KilnDataCore").Struct(Name);
	}
}

TEST_F(KilnDataCoreTest, RegistersSettingsAssetsMappingRecordsAndTheirEnumerations)
{
	ExpectGameModule("KilnDataCore", {.Classes = 3, .Structures = 7, .Enumerations = 2, .Interfaces = 1});
	ExpectExportedBlueprintClass(ClassNamed("KilnDataCoreSettings"), "/Script/DeveloperSettings.DeveloperSettings");
	ExpectExportedBlueprintClass(ClassNamed("KilnDataMappingSettingsDataAsset"), "/Script/Engine.DataAsset");
	ExpectExportedBlueprintClass(ClassNamed("KilnMappingTemplateDataAsset"), "/Script/KilnDataRegistry.KilnStructDataAssetBase");
	UClass* Overridable = Types().Interface("KilnDataOverridableDataTableInterface");
	// The interface must be exported from the module as a whole, so that classes elsewhere can
	// implement it.
	EXPECT_TRUE(Overridable->HasAllClassFlags(CLASS_Interface | CLASS_RequiredAPI));
	EXPECT_EQ(Overridable->Children, nullptr) << "asks nothing of its implementers";
	EXPECT_FALSE(Overridable->HasMetaData("IsBlueprintBase"));

	ExpectEnumerators(Types().Enum("EKilnMappingTemplateStartupPhase"), {{"None", 0}, {"PIE", 1}, {"Runtime", 2}, {"CommandLine", 3}});
	// Unscoped: the entries register under their own names.
	UEnum* Source = Types().Enum("EKilnDataMappingOverridableDataTableSource");
	// Regular is the form of a plain enum, as opposed to a namespaced one or an enum class, whose
	// entries are registered with the enumeration's name in front.
	EXPECT_EQ(Source->CppForm, UEnum::ECppForm::Regular);
	// Two entries are declared and the third is the _MAX entry that reflection adds. Stopping here
	// keeps the lookups by index within range.
	ASSERT_EQ(Source->NumEnums(), 3);
	EXPECT_EQ(Source->GetNameByIndex(0), FName("File"));
	EXPECT_EQ(Source->GetNameByIndex(1), FName("DataTable"));
	EXPECT_EQ(Source->GetNameByIndex(2), FName("EKilnDataMappingOverridableDataTableSource_MAX"));
	// The bare name is enough to find the entry, which a scoped enumeration would register as
	// Type::Entry.
	EXPECT_EQ(Source->GetValueByName("DataTable"), 1);
}

// The settings are not configuration: their values are the class defaults.
TEST_F(KilnDataCoreTest, SettingsAndAssetsStartEmpty)
{
	UClass* Settings = ClassNamed("KilnDataCoreSettings");
	ExpectOwnProperties(Settings,
		{
			{"BackendDataDirectoryCSV", "TArray<FDirectoryPath>", EditAnywhereBlueprintReadWrite | PublicMember, "KilnDataCoreSettings"},
			{"MappingTemplatesDataRegistryType", "FDataRegistryType", EditAnywhereBlueprintReadWrite | PublicMember,
				"KilnDataCoreSettings"},
		});
	// Without these flags the class does not take its values from a configuration file.
	EXPECT_FALSE(Settings->HasAnyClassFlags(CLASS_Config | CLASS_DefaultConfig));
	// A registry type that was never set is written with the name None.
	ExpectDefaults(Settings, {{"BackendDataDirectoryCSV", "[]"}, {"MappingTemplatesDataRegistryType", R"({"Name":"None"})"}});

	UClass* MappingSettings = ClassNamed("KilnDataMappingSettingsDataAsset");
	ExpectOwnProperties(MappingSettings,
		{{"MappingTemplateApplicationPerDataVersion", "TMap<FName, FKilnDataMappingTemplateApplication>",
			EditAnywhereBlueprintReadWrite | PublicMember, "KilnDataMappingSettingsDataAsset"}});
	ExpectDefaults(MappingSettings, {{"MappingTemplateApplicationPerDataVersion", "[]"}});

	UClass* TemplateAsset = ClassNamed("KilnMappingTemplateDataAsset");
	ExpectOwnProperties(TemplateAsset,
		{{"Data", "FKilnMappingTemplateData", EditAnywhereBlueprintReadWrite | PublicMember, "KilnMappingTemplateDataAsset"}});
	ExpectDefaults(TemplateAsset, {{"Data", R"({"DataRegistryType":{"Name":"None"},"Mappings":[]})"}});
}

TEST_F(KilnDataCoreTest, MappingRecordsStartEmptyAndOverridesComeFromFiles)
{
	// Structure names are given without the F prefix, while the field types keep theirs.
	const struct
	{
		const char* Struct;
		std::vector<std::pair<const char*, const char*>> Properties; // name, C++ type
	} Records[] = {
		{"KilnDataMappingTemplateApplication",
			{{"Data", "TMap<FDataRegistryId, FKilnDataMappingConfiguration>"},
				{"MappingTemplatesConfiguration", "TMap<FDataRegistryId, FFilePath>"},
				{"DataTableOverrides", "TMap<TSoftObjectPtr<UDataTable>, FKilnDataMappingOverridableDataTable>"}}},
		{"KilnDataMappingConfiguration", {{"LinkedDataFile", "FFilePath"}}},
		{"KilnDataMappingOverridableDataTable",
			{{"Source", "TEnumAsByte<EKilnDataMappingOverridableDataTableSource>"}, {"OverrideFilePath", "FFilePath"},
				{"OverrideDataTable", "TSoftObjectPtr<UDataTable>"}}},
		{"KilnMappingTemplateData", {{"DataRegistryType", "FDataRegistryType"}, {"Mappings", "TArray<FKilnPropertyMappingData>"}}},
		{"KilnPropertyMappingData", {{"Alias", "FName"}, {"PropertyPath", "FKilnDataPropertyPath"}}},
		{"KilnDataPropertyPath", {{"PropertyPath", "TArray<FKilnDataPropertyPathSegment>"}, {"BaseStruct", "UScriptStruct*"}}},
		{"KilnDataPropertyPathSegment", {{"SegmentName", "FString"}, {"InstancedStruct", "UStruct*"}}},
	};
	// Builds a default value of each record and expects its fields to be empty. Source passes with
	// File, whose value is 0, so putting another entry first in that enumeration would change what
	// a new override means.
	for (const auto& Record : Records)
	{
		UScriptStruct* Struct = StructNamed(Record.Struct);
		std::vector<FExpectedProperty> Expected;
		for (const auto& [Name, CppType] : Record.Properties)
			Expected.push_back({Name, CppType, EditAnywhereBlueprintReadWrite | PublicMember, Record.Struct});
		ExpectOwnProperties(Struct, Expected);
		FStructValue Value(Struct);
		ExpectEmptyOwnValues(Struct, Value.Get());
	}
	// KilnMappingTemplateData is left out of this list because it has a base structure, which is
	// checked on its own below.
	for (const char* Name : {"KilnDataMappingTemplateApplication", "KilnDataMappingConfiguration", "KilnDataMappingOverridableDataTable",
			 "KilnPropertyMappingData", "KilnDataPropertyPath", "KilnDataPropertyPathSegment"})
	{
		ExpectBlueprintStruct(StructNamed(Name));
	}
	ExpectBlueprintStruct(StructNamed("KilnMappingTemplateData"), Types("KilnDataRegistry").Struct("KilnDefinitionDataBase"));
	ExpectDefaults(StructNamed("KilnDataMappingOverridableDataTable"),
		{{"Source", R"("File")"}, {"OverrideFilePath", R"({"FilePath":""})"}, {"OverrideDataTable", "null"}});
	// BaseStruct accepts structures alone, whereas a segment's InstancedStruct accepts any
	// UStruct, the common base of script structures and classes.
	EXPECT_EQ(
		FindProperty<FObjectProperty>(StructNamed("KilnDataPropertyPath"), "BaseStruct")->PropertyClass, UScriptStruct::StaticClass());
	EXPECT_EQ(FindProperty<FObjectProperty>(StructNamed("KilnDataPropertyPathSegment"), "InstancedStruct")->PropertyClass,
		UStruct::StaticClass());
}

// Template data is polymorphic definition data: a copy keeps its type's virtual
// table along with the registry type and the mappings with their paths.
TEST_F(KilnDataCoreTest, CopiedTemplateDataKeepsItsTypeAndMappings)
{
	UScriptStruct* Template = StructNamed("KilnMappingTemplateData");
	// The virtual table pointer gives the type at least pointer alignment, so its size must be a
	// whole number of pointers.
	EXPECT_EQ(Template->GetPropertiesSize() % int32(sizeof(void*)), 0);
	// Both values are constructed before the copy, so Copy already has a virtual table pointer
	// that the copy must leave intact.
	FStructValue Original(Template), Copy(Template);
	ValueOf<FDataRegistryType>(Template, Original.Get(), "DataRegistryType") = FDataRegistryType("Perks");
	FArrayProperty* Mappings = FindProperty<FArrayProperty>(Template, "Mappings");
	// The helper edits the array without knowing its element type at compile time; it needs the
	// address of the array inside the record, not that of the record.
	FScriptArrayHelper Added(Mappings, Mappings->ContainerPtrToValuePtr<void>(Original.Get()));
	// Adds one default mapping and returns its index. Its path is left alone, which is why the
	// copy is expected to show an empty path and a null BaseStruct.
	const int32 Index = Added.AddValue();
	UScriptStruct* Mapping = StructNamed("KilnPropertyMappingData");
	ValueOf<FName>(Mapping, Added.GetRawPtr(Index), "Alias") = "Cooldown";

	// Copies through the reflected structure, as the engine does when it knows a record just by
	// its UScriptStruct.
	Template->CopyScriptStruct(Copy.Get(), Original.Get());
	EXPECT_EQ(ValueText(Template, Copy.Get(), "DataRegistryType"), R"({"Name":"Perks"})");
	EXPECT_EQ(
		ValueText(Template, Copy.Get(), "Mappings"), R"([{"Alias":"Cooldown","PropertyPath":{"PropertyPath":[],"BaseStruct":null}}])");
	// Reads the first pointer-sized word of the object, where the common ABIs keep the virtual
	// table pointer of such a type. Equal words in both objects mean that virtual calls on the
	// copy, its destructor included, reach the same functions as on the original.
	void* const VirtualTable = *static_cast<void**>(Original.Get());
	EXPECT_NE(VirtualTable, nullptr);
	EXPECT_EQ(*static_cast<void**>(Copy.Get()), VirtualTable);
}
