/*
 * Checks the reflected shape of the KilnDynamicContent module and which of its data survives
 * saving. Types and properties are looked up by their reflected names, without the U or F prefix,
 * so no header of the module is included. The first tests compare registered types, flags and
 * defaults with tables. The later ones fill objects and records with non-default values, save them
 * and look at what was written, then follow the metadata asset's actions through loading and
 * duplication.
 */
#include "ModuleTest.h"
#include "SubsystemTestSupport.h"
#include "SerializationTestSupport.h"

using namespace ReflectionTest;

namespace
{
	using KilnDynamicContentTest = TModuleTest<"KilnDynamicContent">;

	UClass* ClassNamed(const char* Name)
	{
		return Types("KilnDynamicContent").Class(Name);
	}
	UScriptStruct* StructNamed(const char* Name)
	{
		return Types("KilnDynamicContent").Struct(Name);
	}
}

TEST_F(KilnDynamicContentTest, RegistersSettingsSourcesInstallersAndRecords)
{
	// The counts cover the whole module, so a new type fails here until its count is raised. The
	// ten classes include the three abstract bases.
	ExpectGameModule("KilnDynamicContent", {.Classes = 10, .Structures = 7, .Enumerations = 1});
	// The numbers are spelled out so that reordering or inserting an enumerator fails, even when
	// all the names are still present.
	ExpectEnumerators(Types().Enum("EKilnDynamicContentErrorCode"),
		{{"Success", 0}, {"NoContentSource", 1}, {"UnableToDownloadContent", 2}, {"UnableToDeserializeManifest", 3},
			{"UnableToRegisterToAssetManager", 4}, {"UnableToMountPlugin", 5}, {"UnableToMountPak", 6}, {"NoInstallActionAsset", 7},
			{"MissingLocalizedTextFile", 8}, {"UnableToParseLocalizedTextFile", 9}, {"ForcedFailure", 10}});

	// Pairs each class with the path of its direct parent. The configurable failure action is
	// concrete too, but it is checked in the table below instead.
	const std::pair<const char*, const char*> Concrete[] = {
		{"KilnDynamicContentSettings", "/Script/DeveloperSettings.DeveloperSettings"},
		{"KilnDynamicContentSubsystem", "/Script/Engine.GameInstanceSubsystem"},
		{"KilnDynamicContentSource_Disabled", "/Script/KilnDynamicContent.KilnDynamicContentSource"},
		{"KilnDynamicContentSource_Local", "/Script/KilnDynamicContent.KilnDynamicContentSource"},
		{"KilnDynamicContentInstaller", "/Script/CoreUObject.Object"},
		{"KilnDynamicContentMetadataDataAsset", "/Script/Engine.DataAsset"},
	};
	for (const auto& [Name, Super] : Concrete) ExpectExportedBlueprintClass(ClassNamed(Name), Super);
	const struct
	{
		const char* Name;
		EClassFlags Flags; // among abstract and edit-inline-new
	} Flagged[] = {
		{"KilnDynamicContentSource", CLASS_Abstract},
		{"KilnDynamicContentUtil", CLASS_Abstract},
		{"KilnDynamicContentInstallAction", CLASS_Abstract | CLASS_EditInlineNew},
		{"KilnDynamicContentInstallAction_ConfigurableFailure", CLASS_EditInlineNew},
		{"KilnDynamicContentSource_Disabled", CLASS_None},
		{"KilnDynamicContentSource_Local", CLASS_None},
	};
	for (const auto& Each : Flagged)
	{
		UClass* Class = ClassNamed(Each.Name);
		// Masking leaves just the two flags of interest, and equality then proves absence as well
		// as presence. The failure action must show EditInlineNew alone, although its parent also
		// has Abstract; the disabled and local sources must show neither.
		EXPECT_EQ(Class->ClassFlags & (CLASS_Abstract | CLASS_EditInlineNew), Each.Flags) << Each.Name;
		// This flag comes from the module's API macro on the class declaration, which exports the
		// class to other modules.
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_RequiredAPI)) << Each.Name;
		EXPECT_EQ(Class->Children, nullptr) << Each.Name << " declares no function";
	}
	// A null list means that the class adds no property of its own; inherited ones would not
	// appear in it.
	EXPECT_EQ(ClassNamed("KilnDynamicContentInstallAction_ConfigurableFailure")->ChildProperties, nullptr);
	// The engine's subsystem base names GameInstance as the required outer, and this class must
	// keep that without stating it again.
	EXPECT_EQ(ClassNamed("KilnDynamicContentSubsystem")->ClassWithin, Types("Engine").Class("GameInstance")) << "inherited, not redeclared";
}

TEST_F(KilnDynamicContentTest, SettingsLiveInTheClassDefaultsNotInAConfigurationFile)
{
	UClass* Settings = ClassNamed("KilnDynamicContentSettings");
	ExpectOwnProperties(Settings,
		{
			{"bShouldDeleteDeprecatedContent", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "KilnDynamicContentSettings"},
			{"ContentSource", "TSoftClassPtr<UKilnDynamicContentSource>", EditAnywhereBlueprintReadWrite | PublicMember,
				"KilnDynamicContentSettings"},
			{"Util", "TSoftClassPtr<UKilnDynamicContentUtil>", EditAnywhereBlueprintReadWrite | PublicMember, "KilnDynamicContentSettings"},
			{"RelativeInstallationFolder", "FString", EditAnywhereBlueprintReadWrite | ProtectedMember, "KilnDynamicContentSettings"},
		});
	// Both class pickers start null, so neither a source nor a utility class is chosen by default.
	ExpectDefaults(Settings,
		{
			{"bShouldDeleteDeprecatedContent", "true"},
			{"ContentSource", "null"},
			{"Util", "null"},
			{"RelativeInstallationFolder", R"("DynamicContent")"},
		});
	// Neither flag may be set: a config specifier on the class would make this fail.
	EXPECT_FALSE(Settings->HasAnyClassFlags(CLASS_Config | CLASS_DefaultConfig));
	EXPECT_EQ(Settings->ClassConfigName, FName("Engine")) << "the inherited default, never read";
	// True for a plain bool member; a bit-field flag would share its byte and report false.
	EXPECT_TRUE(FindProperty<FBoolProperty>(Settings, "bShouldDeleteDeprecatedContent")->IsNativeBool());
	// The meta class limits what the editor offers to subclasses of the source, or of the utility
	// class in the next check.
	EXPECT_EQ(FindProperty<FSoftClassProperty>(Settings, "ContentSource")->MetaClass, ClassNamed("KilnDynamicContentSource"));
	EXPECT_EQ(FindProperty<FSoftClassProperty>(Settings, "Util")->MetaClass, ClassNamed("KilnDynamicContentUtil"));
}

// The run-time owners hold transient state only: new ones are empty and saving
// one writes nothing of it.
TEST_F(KilnDynamicContentTest, RunTimeObjectsStartEmptyAndSaveNothing)
{
	UClass* Subsystem = ClassNamed("KilnDynamicContentSubsystem");
	ExpectOwnProperties(Subsystem,
		{
			{"ContentSourceInstance", "UKilnDynamicContentSource*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnDynamicContentSubsystem", true},
			{"RequiredManifestCollection", "FKilnDynamicContentManifestCollection",
				EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnDynamicContentSubsystem", true},
			{"LocalManifestCollection", "FKilnDynamicContentManifestCollection",
				EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnDynamicContentSubsystem", true},
			{"FailedManifestCollection", "FKilnDynamicContentManifestCollection",
				EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnDynamicContentSubsystem", true},
			{"InstalledManifestIds", "TArray<FString>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnDynamicContentSubsystem", true},
			{"StaticalizedPluginNames", "TArray<FString>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnDynamicContentSubsystem", true},
		});
	UClass* Installer = ClassNamed("KilnDynamicContentInstaller");
	ExpectOwnProperties(Installer,
		{
			{"PluginFilename", "FString", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnDynamicContentInstaller", true},
			{"Actions", "TArray<UKilnDynamicContentInstallAction*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnDynamicContentInstaller", true},
			{"InstallationFolder", "FString", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnDynamicContentInstaller",
				true},
			{"IsStaticalised", "bool", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnDynamicContentInstaller", true},
		});
	ExpectOwnProperties(ClassNamed("KilnDynamicContentSource"),
		{{"CachedManifestCollection", "FKilnDynamicContentManifestCollection",
			EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember, "KilnDynamicContentSource"}});
	// Unlike the manifest cache inherited from its base, the directory path is not transient, so a
	// local source can save it.
	ExpectOwnProperties(ClassNamed("KilnDynamicContentSource_Local"),
		{{"LocalDirectoryPath", "FString", EditAnywhereBlueprintReadWrite | PrivateMember, "KilnDynamicContentSource_Local", true}});
	// The inherited cache is listed along with the own path, which shows that the base's default
	// reaches the subclass.
	ExpectDefaults(ClassNamed("KilnDynamicContentSource_Local"),
		{{"LocalDirectoryPath", R"("")"}, {"CachedManifestCollection", R"({"Manifests":[]})"}});
	ExpectDefaults(ClassNamed("KilnDynamicContentSource_Disabled"), {{"CachedManifestCollection", R"({"Manifests":[]})"}});

	// Each game instance makes its own, its collections empty.
	ExpectOnePerGameInstance(Subsystem, [Subsystem](UGameInstanceSubsystem* Made) { ExpectEmptyOwnValues(Subsystem, Made); });
	// Both classes go through the same cycle: check that a new object is empty, fill it, save it,
	// and expect no saved names.
	for (UClass* Class : {Subsystem, Installer})
	{
		SCOPED_TRACE(*Class->GetName());
		UObject* Object = NewObject<UObject>(nullptr, Class);
		ExpectEmptyOwnValues(Class, Object);
		// ChildProperties links the properties declared by this class itself, so the loop does not
		// touch inherited ones. Next is typed as the more general field, hence the cast.
		for (const FProperty* Property = Class->ChildProperties; Property; Property = static_cast<const FProperty*>(Property->Next))
		{
			// Saving normally skips values equal to the defaults. Changing every property first
			// means that an empty result can come only from the transient flags, not from
			// unchanged values.
			SetNonDefault(Property, Property->ContainerPtrToValuePtr<void>(Object), Object);
		}
		EXPECT_TRUE(SavedPropertyNames(SaveObject(Object)).IsEmpty());
	}
	// The flag is tested on the array's element property, because that is where an instanced
	// reference would be marked.
	EXPECT_FALSE(FindProperty<FArrayProperty>(Installer, "Actions")->Inner->HasAnyPropertyFlags(CPF_InstancedReference))
		<< "plain references";
}

// One table drives the checks for all seven records. The saved flag selects both the expected
// property flags and the expected outcome of saving, so a record cannot pass one with the wrong
// setting for the other.
TEST_F(KilnDynamicContentTest, ManifestsAreRunTimeRecordsWhileBuildAndTextRecordsAreSaved)
{
	const struct
	{
		const char* Struct;
		std::vector<std::pair<const char*, const char*>> Properties; // name, C++ type
		bool bSaved;
	} Records[] = {
		{"KilnDynamicContentManifest",
			{{"DynamicContentId", "FString"}, {"PluginFilename", "FString"}, {"ContentFiles", "TArray<FString>"},
				{"Files", "TArray<FKilnDynamicContentManifestFile>"}, {"IsStaticalised", "bool"}, {"VersionNumber", "int32"},
				{"BytesDownloaded", "int32"}},
			false},
		{"KilnDynamicContentManifestFile", {{"Filename", "FString"}, {"Hash", "FString"}, {"URL", "FString"}}, false},
		{"KilnDynamicContentManifestCollection", {{"Manifests", "TArray<FKilnDynamicContentManifest>"}}, false},
		{"KilnDynamicContentBuildParams", {{"BuildId", "FString"}, {"PlatformId", "FString"}}, true},
		{"KilnDynamicContentSourceString", {{"Culture", "FString"}, {"SourceString", "FString"}}, true},
		{"KilnDynamicContentLocalizedText",
			{{"Namespace", "FString"}, {"Key", "FString"}, {"Translations", "TArray<FKilnDynamicContentSourceString>"}}, true},
		{"KilnDynamicContentLocalizedTextArray", {{"AllLocalizedText", "TArray<FKilnDynamicContentLocalizedText>"}}, true},
	};
	for (const auto& Record : Records)
	{
		SCOPED_TRACE(Record.Struct);
		UScriptStruct* Struct = StructNamed(Record.Struct);
		// A manifest, marked false, must be instance-only and transient; build parameters, marked
		// true, must be editable anywhere and have no transient flag.
		const EPropertyFlags Flags =
			(Record.bSaved ? EditAnywhereBlueprintReadWrite : EditInstanceOnlyBlueprintReadWriteTransient) | PublicMember;
		std::vector<FExpectedProperty> Expected;
		TArray<FString> Names;
		for (const auto& [Name, CppType] : Record.Properties)
		{
			Expected.push_back({Name, CppType, Flags, Record.Struct});
			// Names are collected in table order, which follows the declaration order, because the
			// array comparison after saving depends on order.
			Names.Add(Name);
		}
		ExpectOwnProperties(Struct, Expected);
		ExpectBlueprintStruct(Struct);

		FStructValue Value(Struct);
		// This must run before the loop below changes the values, as it checks what the
		// constructor left.
		ExpectEmptyOwnValues(Struct, Value.Get());
		for (const FProperty* Property = Struct->ChildProperties; Property; Property = static_cast<const FProperty*>(Property->Next))
		{
			SetNonDefault(Property, Property->ContainerPtrToValuePtr<void>(Value.Get()), nullptr);
		}
		// For build parameters this expects BuildId, then PlatformId; for a manifest file it
		// expects an empty list, although Filename, Hash and URL were all changed.
		EXPECT_EQ(SavedPropertyNames(SaveStruct(Struct, Value.Get())), Record.bSaved ? Names : TArray<FString>());
	}
}

// The metadata asset owns its install actions: they are created inline, saved
// and duplicated with it.
TEST_F(KilnDynamicContentTest, MetadataAssetOwnsItsInstancedInstallActions)
{
	UClass* Asset = ClassNamed("KilnDynamicContentMetadataDataAsset");
	EXPECT_TRUE(Asset->HasAnyClassFlags(CLASS_HasInstancedReference));
	ExpectOwnProperties(Asset,
		{{"InstallActions", "TArray<UKilnDynamicContentInstallAction*>", EditAnywhereBlueprintReadWrite | PublicMember,
			"KilnDynamicContentMetadataDataAsset"}});
	// The array and its elements carry different flags: the container is marked as containing
	// instanced references, while the element itself is the instanced one.
	ExpectPropertyFlags(Asset,
		{{"InstallActions", EditAnywhereBlueprintReadWrite | InstancedContainer | PublicMember}, {"InstallActions.element", Instanced}});
	EXPECT_EQ(FindProperty(Asset, "InstallActions")->GetMetaData("EditInline"), "true");
	ExpectDefaults(Asset, {{"InstallActions", "[]"}});

	UObject* Metadata = NewObject<UObject>(CreatePackage("/Game/DynamicContent/Metadata"), Asset, "Metadata");
	UClass* Failure = ClassNamed("KilnDynamicContentInstallAction_ConfigurableFailure");
	// The asset is passed as the outer, which makes the action its subobject; that is what lets
	// saving and duplication carry the action along.
	UObject* Action = NewObject<UObject>(Metadata, Failure, "Failure");
	ValueOf<TArray<UObject*>>(Metadata, "InstallActions").Add(Action);

	// The target lives in another package, so it can have the same object name as the original
	// without colliding with it.
	UObject* Loaded = NewObject<UObject>(CreatePackage("/Game/DynamicContent/Loaded"), Asset, "Metadata");
	LoadObject(Loaded, SaveObject(Metadata));
	UObject* Duplicate = DuplicateObject(Metadata, CreatePackage("/Game/DynamicContent/Copy"));
	for (UObject* Copy : {Loaded, Duplicate})
	{
		const TArray<UObject*>& Copied = ValueOf<TArray<UObject*>>(Copy, "InstallActions");
		// The assertion ends the test on a wrong count, so the lines below never index an empty
		// array.
		ASSERT_EQ(Copied.Num(), 1);
		EXPECT_NE(Copied[0], Action) << "a new action of its own";
		EXPECT_EQ(Copied[0]->GetClass(), Failure);
		// A distinct object is not enough: its outer must be the copy, or the new asset would
		// refer to an action that belongs elsewhere.
		EXPECT_EQ(Copied[0]->GetOuter(), Copy);
	}
}
