/*
 * Checks the two bug reporter classes from outside, through reflection: classes are found by
 * registered name and fields are read and written by name, so no header of the module is included.
 * The first tests fix the shape of the classes and the values of a new settings object. Later ones
 * fill an object, save it to bytes and load those bytes into another. Each test makes its own
 * objects, so the tests can run in any order.
 */
#include "ModuleTest.h"
#include "SerializationTestSupport.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

class KilnBugReporterTest : public TModuleTest<"KilnBugReporter">
{
protected:
	// Registered names drop the C++ prefix, so UKilnBugReporterSettings is looked up as
	// KilnBugReporterSettings.
	static UClass* Settings() { return Types().Class("KilnBugReporterSettings"); }
	static UClass* Subsystem() { return Types().Class("KilnBugReporterSubsystem"); }
};

TEST_F(KilnBugReporterTest, RegistersThePlainSettingsObjectAndTheSubsystem)
{
	ExpectDefaultModule("KilnBugReporter", {.Classes = 2});
	ExpectExportedBlueprintClass(Subsystem(), "/Script/Engine.GameInstanceSubsystem");
	// ChildProperties heads the list of a class's own fields and Children that of its functions,
	// so two nulls mean the subsystem adds neither.
	EXPECT_EQ(Subsystem()->ChildProperties, nullptr);
	EXPECT_EQ(Subsystem()->Children, nullptr);

	// Not a developer-settings class, and not exported as a whole.
	UClass* Class = Settings();
	EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native));
	// The API macro sits on the settings constructor and not on the class, which is why
	// CLASS_RequiredAPI is absent. The call is true if even one flag of the mask is set, so all
	// three must be missing.
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI));
	EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
	EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
	EXPECT_EQ(Class->Children, nullptr);
}

// Every value is public and editable, the shortcut key only in the details view;
// nothing is configured, and nothing is built in: a new object is switched off,
// with five empty strings and no key.
TEST_F(KilnBugReporterTest, SettingsStartEmptyAndDisabledWithoutConfiguration)
{
	ExpectOwnProperties(Settings(),
		{
			{"MasterEnabled", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "KilnBugReporterSettings"},
			{"ApiEndpoint", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "KilnBugReporterSettings"},
			{"ShippingBuildProjectId", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "KilnBugReporterSettings"},
			{"ShippingBuildProjectToken", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "KilnBugReporterSettings"},
			{"InternalTestProjectId", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "KilnBugReporterSettings"},
			{"InternalTestProjectToken", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "KilnBugReporterSettings"},
			{"ShortcutKey", "FKey", EditAnywhere | PublicMember, "KilnBugReporterSettings"},
			{"EnableLogging", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "KilnBugReporterSettings"},
		});
	for (const char* Name : {"MasterEnabled", "EnableLogging"})
	{
		// A native bool fills its own storage, unlike a one-bit bitfield. ValueOf<bool> in the
		// saving test takes a reference to the whole value, which a bitfield could not give.
		EXPECT_TRUE(FindProperty<FBoolProperty>(Settings(), Name)->IsNativeBool()) << Name;
	}
	EXPECT_EQ(FindProperty<FStructProperty>(Settings(), "ShortcutKey")->Struct, Types("InputCore").Struct("Key"));
	EXPECT_FALSE(Settings()->HasAnyClassFlags(CLASS_Config | CLASS_DefaultConfig | CLASS_PerObjectConfig));
	// The name is inherited from UObject and does not make the class read a file; the flags tested
	// just above decide that.
	EXPECT_EQ(Settings()->ClassConfigName, FName("Engine"));

	// Values are compared in their text form, where strings keep their quotes and a struct lists
	// its fields; raw literals save escaping them.
	const std::vector<FExpectedValue> Empty = {
		{"MasterEnabled", "false"},
		{"ApiEndpoint", R"("")"},
		{"ShippingBuildProjectId", R"("")"},
		{"ShippingBuildProjectToken", R"("")"},
		{"InternalTestProjectId", R"("")"},
		{"InternalTestProjectToken", R"("")"},
		{"ShortcutKey", R"({"KeyName":"None"})"},
		{"EnableLogging", "false"},
	};
	ExpectDefaults(Settings(), Empty);
	ExpectValues(NewObject<UObject>(nullptr, Settings()), Empty);
}

// The details panel masks the two tokens and nothing else; their flags and saving
// stay as declared (above).
TEST_F(KilnBugReporterTest, TheDetailsPanelMasksTheTwoTokensOnly)
{
	// Passing false leaves inherited fields out. A further masked field would fail here until
	// bToken names it too.
	for (TFieldIterator<FProperty> It(Settings(), false); It; ++It)
	{
		const bool bToken = It->GetFName() == FName("ShippingBuildProjectToken") || It->GetFName() == FName("InternalTestProjectToken");
		// A missing key reads as empty text, so one comparison covers both the masked and the
		// plain fields.
		EXPECT_EQ(It->GetMetaData("PasswordField"), bToken ? "true" : "") << *It->GetName();
	}
}

// What a deployment enters is saved with its content under the same names, and
// comes back on loading; a fresh object still starts empty.
TEST_F(KilnBugReporterTest, EnteredValuesAreSavedWithTheContentThatHoldsThem)
{
	UObject* Entered = NewObject<UObject>(nullptr, Settings());
	ValueOf<bool>(Entered, "MasterEnabled") = true;
	ValueOf<FString>(Entered, "ApiEndpoint") = "https://reports.example.invalid/api";
	ValueOf<FString>(Entered, "ShippingBuildProjectToken") = "shipping-token";
	ValueOf<FString>(Entered, "InternalTestProjectToken") = "internal-token";
	const TArray<uint8> Saved = SaveObject(Entered, true);
	// Only fields that differ from the class defaults are written, so the untouched project ids,
	// shortcut key and logging switch do not appear among the four names.
	EXPECT_EQ(SavedPropertyNames(Saved),
		(TArray<FString>{"MasterEnabled", "ApiEndpoint", "ShippingBuildProjectToken", "InternalTestProjectToken"}));

	UObject* Loaded = NewObject<UObject>(nullptr, Settings());
	LoadObject(Loaded, Saved);
	ExpectValues(Loaded,
		{
			{"MasterEnabled", "true"},
			{"ApiEndpoint", R"("https://reports.example.invalid/api")"},
			{"ShippingBuildProjectToken", R"("shipping-token")"},
			{"InternalTestProjectToken", R"("internal-token")"},
			{"ShippingBuildProjectId", R"("")"},
		});
	// A third object, made after loading, shows that the load changed its target alone and not the
	// defaults new objects start from.
	ExpectValues(NewObject<UObject>(nullptr, Settings()), {{"ShippingBuildProjectToken", R"("")"}, {"InternalTestProjectToken", R"("")"}});
}

TEST_F(KilnBugReporterTest, EveryGameInstanceMakesItsOwnReporterSubsystem)
{
	ExpectOnePerGameInstance(Subsystem());
}

TEST_F(KilnBugReporterTest, ExportsTheSubsystemWholeAndOnlyTheSettingsConstruction)
{
	ExpectExports("KilnBugReporter",
		{
			"UKilnBugReporterSubsystem::UKilnBugReporterSubsystem()",
			"UKilnBugReporterSubsystem::GetPrivateStaticClass()",
			"UKilnBugReporterSettings::UKilnBugReporterSettings()",
			"Z_Construct_UClass_UKilnBugReporterSettings()",
		});
	// StaticClass() goes through this function, so another module can link the settings
	// constructor but not a direct StaticClass() call on the settings class.
	ExpectNotExported("KilnBugReporter", {"UKilnBugReporterSettings::GetPrivateStaticClass()"});
}
