/*
 * Checks the encoder setting as a piece of content: which fields it has, what they start with, and
 * that they survive saving and loading. Fields are reached by name through reflection; the class
 * header is included so that one test can call the base class's functions directly. The tests
 * share nothing but the class lookup, and each creates the objects it changes.
 */
#include "KilnCommandLineEncoder.h"
#include "ModuleTest.h"
#include "SerializationTestSupport.h"

using namespace ReflectionTest;

class KilnMovieRenderPipelineTest : public TModuleTest<"KilnMovieRenderPipeline">
{
protected:
	static UClass* Encoder() { return Types().Class("KilnCommandLineEncoder"); }
};

TEST_F(KilnMovieRenderPipelineTest, RegistersTheEncoderSettingAlone)
{
	ExpectGameModule("KilnMovieRenderPipeline", {.Classes = 1});
	ExpectExportedBlueprintClass(Encoder(), "/Script/MovieRenderPipelineCore.MoviePipelineSetting");
	EXPECT_FALSE(Encoder()->HasAnyClassFlags(CLASS_Config | CLASS_DefaultConfig)) << "values come from jobs, not configuration files";
	EXPECT_EQ(Encoder()->Children, nullptr);
}

// Public, editable, Blueprint-visible and saved, under the class's category only; the
// three switches are full booleans.
TEST_F(KilnMovieRenderPipelineTest, EveryFieldIsSavedContentWithOnlyItsCategory)
{
	const std::pair<const char*, const char*> Fields[] = {
		{"EncoderExecutablePath", "FFilePath"},
		{"VideoCodec", "FString"},
		{"AudioCodec", "FString"},
		{"OutputFileExtension", "FString"},
		{"CommandLineFormat", "FString"},
		{"VideoInputStringFormat", "FString"},
		{"AudioInputStringFormat", "FString"},
		{"EncodeQualitySettings", "FString"},
		{"AddtionalCommandLineArgs", "FString"},
		{"bDeleteSourceFiles", "bool"},
		{"bSkipEncodeOnRenderCanceled", "bool"},
		{"bWriteEachFrameDuration", "bool"},
	};
	std::vector<FExpectedProperty> Properties;
	// One pass builds the expected list, since the twelve fields share their flags and category,
	// and checks on the way what that list does not hold.
	for (const auto& [Name, Type] : Fields)
	{
		Properties.push_back({Name, Type, EditAnywhereBlueprintReadWrite | PublicMember, "KilnCommandLineEncoder"});
		const FProperty* Property = PropertyOf(Encoder(), Name);
		EXPECT_EQ(Property->MetaData.GetNum(), 2) << Name << ": its category and header, no tooltip, filter or display name";
		// The cast gives null for a field that is not a bool, so only the three switches are
		// tested.
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property)) { EXPECT_TRUE(Bool->IsNativeBool()) << Name; }
	}
	ExpectOwnProperties(Encoder(), Properties);
	// Compares with the struct registered by the Engine module, so another struct of the same name
	// would not do.
	EXPECT_EQ(FindProperty<FStructProperty>(Encoder(), "EncoderExecutablePath")->Struct, Types("Engine").Struct("FilePath"));
}

// Only the quality arguments and the three switches have values of their own; the
// base keeps the setting enabled.
TEST_F(KilnMovieRenderPipelineTest, ANewSettingHasTheQualityArgumentsAndTheThreeSwitchesOn)
{
	// The list reaches beyond the class's own fields: bEnabled is inherited, which is why it is
	// missing from the table of twelve above.
	const std::vector<FExpectedValue> Defaults = {
		{"EncoderExecutablePath", R"({"FilePath":""})"},
		{"VideoCodec", R"("")"},
		{"AudioCodec", R"("")"},
		{"OutputFileExtension", R"("")"},
		{"CommandLineFormat", R"("")"},
		{"VideoInputStringFormat", R"("")"},
		{"AudioInputStringFormat", R"("")"},
		{"EncodeQualitySettings", R"("-crf 16")"},
		{"AddtionalCommandLineArgs", R"("")"},
		{"bDeleteSourceFiles", "true"},
		{"bSkipEncodeOnRenderCanceled", "true"},
		{"bWriteEachFrameDuration", "true"},
		{"bEnabled", "true"},
	};
	ExpectDefaults(Encoder(), Defaults);
	ExpectValues(NewObject<UObject>(nullptr, Encoder()), Defaults);
}

// The setting answers what its base answers: valid on the primary configuration,
// not per shot, in the "Settings" group.
TEST_F(KilnMovieRenderPipelineTest, TheSettingKeepsItsBasesAnswers)
{
	// The static_cast is unchecked and relies on the superclass confirmed in the first test. Calls
	// through the base pointer are still virtual, so an override added to the encoder class would
	// show up here.
	const UMoviePipelineSetting* Setting = static_cast<const UMoviePipelineSetting*>(NewObject<UObject>(nullptr, Encoder()));
	EXPECT_TRUE(Setting->IsValidOnPrimary());
	EXPECT_FALSE(Setting->IsValidOnShots());
	EXPECT_TRUE(Setting->CanBeDisabled());
	EXPECT_EQ(Setting->GetCategoryText().ToString(), "Settings");
	EXPECT_EQ(Setting->GetDisplayText().ToString(), "KilnCommandLineEncoder");
	EXPECT_TRUE(Setting->GetFooterText().IsEmpty());
}

// Saved under the field's own spelling and loaded back; whatever the fields hold,
// nothing runs: the values are only carried.
TEST_F(KilnMovieRenderPipelineTest, SavedArgumentsLoadBackUnderTheirExactFieldName)
{
	UObject* Job = NewObject<UObject>(nullptr, Encoder());
	ValueOf<FString>(Job, "AddtionalCommandLineArgs") = "-movflags +faststart; echo carried as text";
	ValueOf<FString>(Job, "CommandLineFormat") = "{Executable} -i {VideoInputs} {Quality} {AdditionalArgs} {Output}";
	// The default is true, so only false makes this field differ and be saved.
	ValueOf<bool>(Job, "bDeleteSourceFiles") = false;
	const TArray<uint8> Saved = SaveObject(Job, true);
	// Fields are written in the order of their declaration, not of assignment: CommandLineFormat
	// was set second but comes first.
	EXPECT_EQ(SavedPropertyNames(Saved), (TArray<FString>{"CommandLineFormat", "AddtionalCommandLineArgs", "bDeleteSourceFiles"}));

	UObject* Loaded = NewObject<UObject>(nullptr, Encoder());
	LoadObject(Loaded, Saved);
	// EncodeQualitySettings was never saved, so its value here comes from the constructor of the
	// loaded object. Changing that default would therefore also change existing content that left
	// the field alone.
	ExpectValues(Loaded,
		{
			{"AddtionalCommandLineArgs", R"("-movflags +faststart; echo carried as text")"},
			{"CommandLineFormat", R"("{Executable} -i {VideoInputs} {Quality} {AdditionalArgs} {Output}")"},
			{"bDeleteSourceFiles", "false"},
			{"EncodeQualitySettings", R"("-crf 16")"},
		});
}

TEST_F(KilnMovieRenderPipelineTest, ExportsTheSettingWhole)
{
	// The macro on the class exports each constructor, including the FVTableHelper one that the
	// engine's generated code adds.
	ExpectExports("KilnMovieRenderPipeline",
		{
			"UKilnCommandLineEncoder::UKilnCommandLineEncoder()",
			"UKilnCommandLineEncoder::UKilnCommandLineEncoder(FVTableHelper&)",
			"UKilnCommandLineEncoder::GetPrivateStaticClass()",
			"Z_Construct_UClass_UKilnCommandLineEncoder()",
		});
}
