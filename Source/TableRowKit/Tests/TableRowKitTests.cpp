/*
 * Checks the module's types through the reflection registry instead of their headers: inheritance,
 * properties, default values, a save and load, and the engine's row callbacks. Types are looked up
 * by their registered names, which leave out the C++ prefix. Since the module's headers are not
 * included, a field is reached by its property name, which also works for private members.
 */
#include "Engine/DataTable.h"
#include "ModuleTest.h"
#include "SerializationTestSupport.h"

using namespace ReflectionTest;

using TableRowKitTest = TModuleTest<"TableRowKit">;

// The eight structures are five row types, two tunable handles and the table proxy; a new
// reflected type in the module changes these counts.
TEST_F(TableRowKitTest, PackageHoldsTheModuleTypes)
{
	ExpectGameModule("TableRowKit", {.Classes = 4, .Structures = 8});
}

TEST_F(TableRowKitTest, RowStructuresDeriveFromTheirBases)
{
	struct FCase
	{
		const char* Struct;
		const char* Super;
	};
	const FCase Cases[] = {
		{"VELTableRowBase", "/Script/Engine.TableRowBase"},
		{"VELTableRowBaseWithId", "/Script/TableRowKit.VELTableRowBase"},
		{"VELExcludableTableRow", "/Script/TableRowKit.VELTableRowBase"},
		{"VELExcludableTableRowWithId", "/Script/TableRowKit.VELTableRowBaseWithId"},
		{"VELTunableRowBase", "/Script/TableRowKit.VELTableRowBase"},
	};
	for (const FCase& Case : Cases)
	{
		UScriptStruct* Struct = Types().Struct(Case.Struct);
		// A missing base ends the test here, before the next line would dereference a null
		// pointer.
		ASSERT_TRUE(Struct->GetSuperStruct()) << Case.Struct;
		EXPECT_EQ(Struct->GetSuperStruct()->GetPathName(), Case.Super) << Case.Struct;
		EXPECT_EQ(Struct->GetMetaData("BlueprintType"), "true") << Case.Struct;
	}
	// Both structures have an InclusionVersion, but the one with an identifier gets its base from
	// the identifier branch. Code that accepts an FVELExcludableTableRow therefore cannot take it.
	EXPECT_FALSE(Types().Struct("VELExcludableTableRowWithId")->IsChildOf(Types().Struct("VELExcludableTableRow")));
	// These three stand alone with no base, so they cannot serve as data-table rows themselves.
	for (const char* Name : {"VELTunableRowHandle", "VELTunableRowHandleOverride", "DataTableProxy"})
	{
		EXPECT_EQ(Types().Struct(Name)->GetSuperStruct(), nullptr) << Name;
	}
}

TEST_F(TableRowKitTest, PropertiesCarryTheirTypesFlagsAndMetadata)
{
	const struct
	{
		UStruct* Owner;
		// The trailing true marks the private members whose declaration carries
		// AllowPrivateAccess; public and protected ones leave it out.
		std::vector<FExpectedProperty> Properties;
	} Owners[] = {
		{Types().Struct("VELTableRowBaseWithId"),
			{{"Id", "FName", EditAnywhereBlueprintReadWrite | PublicMember, "VELTableRowBaseWithId"}}},
		{Types().Struct("VELExcludableTableRow"),
			{{"InclusionVersion", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "VELExcludableTableRow"}}},
		{Types().Struct("VELExcludableTableRowWithId"),
			{{"InclusionVersion", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "VELExcludableTableRowWithId"}}},
		{Types().Struct("DataTableProxy"),
			{{"AssetPtr", "TSoftObjectPtr<UDataTable>", EditAnywhereBlueprintReadWrite | ProtectedMember, "DataTableProxy"}}},
		{Types().Struct("VELTunableRowHandle"),
			{{"_dataTableRowHandle", "FDataTableRowHandle", EditAnywhereBlueprintReadWrite | PrivateMember, "VELTunableRowHandle", true},
				{"_defaultValue", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "VELTunableRowHandle", true},
				{"_isOptional", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "VELTunableRowHandle", true}}},
		{Types().Struct("VELTunableRowHandleOverride"),
			{{"_dataTableRowHandle", "FDataTableRowHandle", EditAnywhereBlueprintReadWrite | PrivateMember, "VELTunableRowHandleOverride",
				 true},
				{"_overrideValue", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "VELTunableRowHandleOverride", true},
				{"_isExportedToBackend", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "VELTunableRowHandleOverride", true}}},
		{Types().Class("VELTunablesDeveloperSettings"),
			{{"Priorities", "TArray<FGameplayTag>", EditAnywhere | ProtectedMember, "VELTunablesDeveloperSettings"}}},
		{Types().Class("VELTunableOverrides"),
			{{"_overrides", "TArray<FVELTunableRowHandleOverride>", EditAnywhereBlueprintReadWrite | PrivateMember, "VELTunableOverrides",
				true}}},
	};
	// A structure is listed with just the fields it declares. Id therefore appears under
	// VELTableRowBaseWithId and not under VELExcludableTableRowWithId, which inherits it.
	for (const auto& Owner : Owners) ExpectOwnProperties(Owner.Owner, Owner.Properties);
	EXPECT_TRUE(FindProperty<FBoolProperty>(Types().Struct("VELTunableRowHandle"), "_isOptional")->IsNativeBool())
		<< "a full byte, not a bit field";
}

TEST_F(TableRowKitTest, StructureDefaults)
{
	// Defaults are compared as JSON text and include inherited fields: Id comes from the base, and
	// an unset name prints as "None".
	ExpectDefaults(Types().Struct("VELExcludableTableRowWithId"), {{"Id", R"("None")"}, {"InclusionVersion", R"("")"}});
	ExpectDefaults(Types().Struct("VELTunableRowHandle"),
		{
			{"_dataTableRowHandle", R"({"DataTable":null,"RowName":"None"})"},
			{"_defaultValue", "0.0"},
			{"_isOptional", "false"},
		});
	ExpectDefaults(Types().Struct("VELTunableRowHandleOverride"), {{"_overrideValue", "0.0"}, {"_isExportedToBackend", "false"}});
	ExpectDefaults(Types().Struct("DataTableProxy"), {{"AssetPtr", "null"}});
}

// The guide's example of a test that makes, saves and loads a value through the registry.
TEST_F(TableRowKitTest, AValueSavesAndLoadsThroughTheRegistry)
{
	const UScriptStruct* Handle = Types().Struct("VELTunableRowHandle");
	FStructValue Value(Handle);
	// 2.5 differs from the constructed default of 0.0, so the final check can pass only if the
	// load really wrote the field. It is also exact in binary floating point, which makes plain
	// equality sound.
	ValueOf<float>(Handle, Value.Get(), "_defaultValue") = 2.5f;
	FStructValue Loaded(Handle);
	LoadStruct(Handle, Loaded.Get(), SaveStruct(Handle, Value.Get()));
	EXPECT_EQ(ValueOf<float>(Handle, Loaded.Get(), "_defaultValue"), 2.5f);
}

TEST_F(TableRowKitTest, RowsValidateAsTheirEngineBaseThroughItsPointer)
{
	for (const char* Name :
		{"VELTableRowBase", "VELTableRowBaseWithId", "VELExcludableTableRow", "VELExcludableTableRowWithId", "VELTunableRowBase"})
	{
		FStructValue Row(Types().Struct(Name));
		// Calling through the engine base uses virtual dispatch, the way the engine reaches a row
		// whose concrete type it does not know.
		FTableRowBase* Base = Row.As<FTableRowBase>();
		TArray<FText> Errors;
		EXPECT_EQ(Base->IsDataValid(Errors), EDataValidationResult::NotValidated) << Name;
		// Pins the number behind NotValidated as well as its name, so reordering the enumeration
		// would fail here.
		EXPECT_EQ(int(Base->IsDataValid(Errors)), 2) << Name;
		EXPECT_TRUE(Errors.IsEmpty()) << Name;
		TArray<FString> Problems;
		// The table argument is null, so a row type that overrides these callbacks and reads the
		// table would break this test.
		Base->OnPostDataImport(nullptr, "Row", Problems);
		Base->OnDataTableChanged(nullptr, "Row");
		EXPECT_TRUE(Problems.IsEmpty()) << Name;
	}
}

TEST_F(TableRowKitTest, ClassesFlagsDefaultsAndInheritedMetadata)
{
	UClass* Utilities = Types().Class("DataTableExclusionUtilities");
	EXPECT_TRUE(Utilities->HasAllClassFlags(CLASS_Abstract | CLASS_Native | CLASS_RequiredAPI));
	EXPECT_EQ(Utilities->GetSuperClass(), UObject::StaticClass());
	EXPECT_EQ(Utilities->ClassConfigName, FName("Engine"));
	EXPECT_EQ(Utilities->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(Utilities->GetMetaData("BlueprintType"), "true");
	// Asks for an instance directly; the abstract flag makes the engine refuse and hand back null.
	EXPECT_EQ(StaticConstructObject_Internal(Utilities, nullptr, NAME_None), nullptr) << "abstract: cannot be instanced";

	UClass* Settings = Types().Class("VELTunablesDeveloperSettings");
	EXPECT_EQ(Settings->GetSuperClass()->GetPathName(), "/Script/DeveloperSettings.DeveloperSettings");
	// The UCLASS line names no config file, so the config flags are absent while the config name
	// is still the inherited Engine.
	EXPECT_FALSE(Settings->HasAnyClassFlags(CLASS_Abstract | CLASS_Config | CLASS_DefaultConfig));
	EXPECT_EQ(Settings->ClassConfigName, FName("Engine"));
	ExpectDefaults(Settings, {{"Priorities", "[]"}});

	UClass* Overrides = Types().Class("VELTunableOverrides");
	EXPECT_EQ(Overrides->GetSuperClass()->GetPathName(), "/Script/Engine.DataAsset");
	// The abstract flag is not passed down to derived classes, so this asset type can be created
	// although UDataAsset cannot.
	EXPECT_FALSE(Overrides->HasAnyClassFlags(CLASS_Abstract)) << "its base is abstract, it is not";
	ExpectDefaults(Overrides, {{"_overrides", "[]"}});

	UClass* Tunables = Types().Class("VELTunablesDataTable");
	EXPECT_EQ(Tunables->GetSuperClass()->GetPathName(), "/Script/Engine.DataTable");
	// The class declares no such specifier; the value comes down from UDataTable's own metadata.
	EXPECT_EQ(Tunables->GetMetaData("AutoExpandCategories"), "DataTable,ImportOptions");
	// This list holds only what the class itself declares, so it is null even though UDataTable
	// has properties.
	EXPECT_EQ(Tunables->ChildProperties, nullptr);
	EXPECT_EQ(Tunables->Children, nullptr) << "no functions of its own";
}

// Its result, like every placeholder's, is checked by the registry sweep.
TEST_F(TableRowKitTest, GetInclusionVersionsTakesNothingAndAnswersStrings)
{
	ExpectFunction(Types().Class("DataTableExclusionUtilities"),
		{"GetInclusionVersions", BlueprintCallable | FUNC_Static | FUNC_Public, {{"ReturnValue", "TArray<FString>", ReturnParam}}});
}
