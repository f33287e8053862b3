/*
 * Checks the module's nine record structures through reflection: the type and flags of their
 * fields, their starting values, and what survives saving, loading and text export. Structures are
 * looked up by name and most values are compared as text, so a renamed field or a changed type
 * fails here. The last test also works through the C++ types, which lets it fill nested records
 * directly before comparing them with loaded and pasted copies.
 */
#include "ModuleTest.h"
#include "RankDefinitionData.h"
#include "SerializationTestSupport.h"

using namespace ReflectionTest;

namespace
{
	using BucketCommandTest = TModuleTest<"BucketCommand">;

	// Takes the reflected name, which drops the C++ prefix: "RankGroups" finds FRankGroups.
	UScriptStruct* StructNamed(const char* Name)
	{
		return Types("BucketCommand").Struct(Name);
	}
}

TEST_F(BucketCommandTest, RegistersNineRecordsOfPublicEditableFields)
{
	ExpectGameModule("BucketCommand", {.Structures = 9});
	// Structure names are reflected names without the F, while field types are C++ spellings that
	// keep it, as in "RankGroups" beside "TArray<FRankGroupData>".
	const struct
	{
		const char* Struct;
		std::vector<std::pair<const char*, const char*>> Properties; // name, C++ type
	} Records[] = {
		{"RankDefinitionData",
			{{"RankThreshold", "FRankThresholdsData"}, {"RankGroupDefinition", "FRankGroups"}, {"GlobalData", "FRankGlobalData"}}},
		{"RankThresholdsData",
			{{"PipsRequired", "TArray<int32>"}, {"ResetStartingPips", "TArray<int32>"}, {"ResetStartingPips_IsSet", "bool"}}},
		{"RankGroups", {{"KillerRankGroup", "TArray<FRankGroupData>"}, {"SurvivorRankGroup", "TArray<FRankGroupData>"}}},
		{"RankGroupData", {{"EmblemThreshold", "TArray<double>"}, {"RankThreshold", "int32"}}},
		{"RankGlobalData",
			{{"NoPipLossRankThreshold", "int32"}, {"NoRankLossThreshold", "int32"}, {"BaseTrialPips", "int32"}, {"MaxPips", "int32"},
				{"NoPositivePipGameTypes", "TArray<FString>"}, {"NoPositivePipGameTypes_IsSet", "bool"},
				{"RankResetDates", "TArray<FRankResetDateData>"}}},
		{"RankResetDateData", {{"StartYear", "int32"}, {"StartMonth", "int32"}, {"ResetDay", "int32"}, {"ResetHour", "int32"}}},
		{"EmblemTunableData", {{"EmblemValues", "TArray<FEmblemTunableItem>"}, {"EmblemThresholds", "TMap<FString, FEmblemThreshold>"}}},
		{"EmblemTunableItem", {{"Id", "FString"}, {"Value", "double"}}},
		{"EmblemThreshold", {{"Thresholds", "TArray<int32>"}}},
	};
	for (const auto& Record : Records)
	{
		std::vector<FExpectedProperty> Expected;
		for (const auto& [Name, CppType] : Record.Properties)
			Expected.push_back({Name, CppType, EditAnywhereBlueprintReadWrite | PublicMember, Record.Struct});
		UScriptStruct* Struct = StructNamed(Record.Struct);
		ExpectOwnProperties(Struct, Expected);
		ExpectBlueprintStruct(Struct);
		for (const FExpectedProperty& Property : Expected)
		{
			// The suffix alone decides the expectation: a field ending in _IsSet must carry
			// SkipSerialization and a field without it must not. A new presence flag declared
			// without that specifier fails here under its own name.
			const bool bCompanion = std::string_view(Property.Name).ends_with("_IsSet");
			EXPECT_EQ(FindProperty(Struct, Property.Name)->HasAnyPropertyFlags(CPF_SkipSerialization), bCompanion) << Property.Name;
		}
	}

	// The table above compares type names; these checks look at the property classes behind them.
	// The two similar fields differ on purpose of type: EmblemThreshold in a rank group holds
	// doubles, while Thresholds in FEmblemThreshold holds int32 values.
	FMapProperty* Thresholds = FindProperty<FMapProperty>(StructNamed("EmblemTunableData"), "EmblemThresholds");
	EXPECT_TRUE(CastField<FStrProperty>(Thresholds->KeyProp));
	EXPECT_EQ(CastField<FStructProperty>(Thresholds->ValueProp)->Struct, StructNamed("EmblemThreshold"));
	EXPECT_TRUE(CastField<FDoubleProperty>(FindProperty(StructNamed("EmblemTunableItem"), "Value")));
	EXPECT_TRUE(CastField<FDoubleProperty>(FindProperty<FArrayProperty>(StructNamed("RankGroupData"), "EmblemThreshold")->Inner));
	EXPECT_TRUE(CastField<FIntProperty>(FindProperty<FArrayProperty>(StructNamed("EmblemThreshold"), "Thresholds")->Inner));
}

TEST_F(BucketCommandTest, RecordsStartEmptyWithTheirOptionalsAbsent)
{
	// A nested record is compared as one piece of text, so a single string covers its fields. The
	// two raw strings for GlobalData are adjacent literals, which the compiler joins into one.
	ExpectDefaults(StructNamed("RankDefinitionData"),
		{
			{"RankThreshold", R"({"PipsRequired":[],"ResetStartingPips":[],"ResetStartingPips_IsSet":false})"},
			{"RankGroupDefinition", R"({"KillerRankGroup":[],"SurvivorRankGroup":[]})"},
			{"GlobalData",
				R"({"NoPipLossRankThreshold":0,"NoRankLossThreshold":0,"BaseTrialPips":0,"MaxPips":0,"NoPositivePipGameTypes":[],)"
				R"("NoPositivePipGameTypes_IsSet":false,"RankResetDates":[]})"},
		});
	// An empty map is written as [], just like an empty array.
	ExpectDefaults(StructNamed("EmblemTunableData"), {{"EmblemValues", "[]"}, {"EmblemThresholds", "[]"}});
	for (const char* Name : {"RankGroupData", "RankResetDateData", "EmblemTunableItem", "EmblemThreshold"})
	{
		FStructValue Value(StructNamed(Name));
		ExpectEmptyOwnValues(StructNamed(Name), Value.Get());
	}
}

// The presence flags are skipped by property serialisation, so a saved record
// loads with its optional arrays but says they are absent; text export, which the
// editor copies and pastes with, still carries them.
TEST_F(BucketCommandTest, PresenceFlagsAreNotSavedButAreExported)
{
	UScriptStruct* Definition = StructNamed("RankDefinitionData");
	FStructValue Saved(Definition);
	// A typed view of the memory that Saved owns, so the assignments below fill the value that is
	// saved later.
	FRankDefinitionData& Record = *Saved.As<FRankDefinitionData>();
	Record.RankThreshold.PipsRequired = {3, 4, 5};
	Record.RankThreshold.ResetStartingPips = {1, 2};
	// Both flags are set to true so that the false found after loading shows that they were left
	// out of the bytes.
	Record.RankThreshold.ResetStartingPips_IsSet = true;
	Record.GlobalData.NoPositivePipGameTypes = {"Custom"};
	Record.GlobalData.NoPositivePipGameTypes_IsSet = true;
	Record.GlobalData.MaxPips = 20;

	// Saves the inner record by itself to list the names written: the flag is missing although it
	// is true at this point.
	const TArray<uint8> Bytes = SaveStruct(StructNamed("RankThresholdsData"), &Record.RankThreshold);
	EXPECT_EQ(SavedPropertyNames(Bytes), (TArray<FString>{"PipsRequired", "ResetStartingPips"}));

	// Saves and loads the outer record, so the skipping is also checked for nested structures.
	// Loaded starts with its flags false, and loading leaves them so while the arrays come back
	// filled.
	FStructValue Loaded(Definition);
	LoadStruct(Definition, Loaded.Get(), SaveStruct(Definition, Saved.Get()));
	ExpectValues(StructNamed("RankThresholdsData"), &Loaded.As<FRankDefinitionData>()->RankThreshold,
		{
			{"PipsRequired", "[3,4,5]"},
			{"ResetStartingPips", "[1,2]"},
			{"ResetStartingPips_IsSet", "false"},
		});
	ExpectValues(StructNamed("RankGlobalData"), &Loaded.As<FRankDefinitionData>()->GlobalData,
		{
			{"MaxPips", "20"},
			{"NoPositivePipGameTypes", R"(["Custom"])"},
			{"NoPositivePipGameTypes_IsSet", "false"},
		});

	FString Exported;
	// Export takes the address of the property's value, not of the record that contains it.
	FindProperty(Definition, "RankThreshold")->ExportTextItem_Direct(Exported, &Record.RankThreshold);
	EXPECT_EQ(Exported, "(PipsRequired=(3,4,5),ResetStartingPips=(1,2),ResetStartingPips_IsSet=True)");
	FString Error;
	// A lone thresholds record can receive the text because import also writes straight to the
	// address of the value.
	FStructValue Pasted(StructNamed("RankThresholdsData"));
	// Stops the test on failure, since the check below would otherwise read a value that was never
	// filled in.
	ASSERT_TRUE(FindProperty(Definition, "RankThreshold")->ImportText_Direct(Exported.View(), Pasted.Get(), Error)) << *Error;
	EXPECT_EQ(ValueText(StructNamed("RankThresholdsData"), Pasted.Get(), "ResetStartingPips_IsSet"), "true");
}
