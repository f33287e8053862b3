/*
 * Checks through reflection that the module registers one Blueprint struct, with three own
 * properties, their defaults and its exported symbols.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

using KilnDataUtilsTest = TModuleTest<"KilnDataUtils">;

TEST_F(KilnDataUtilsTest, RegistersOnlyThePropertyDataRecord)
{
	ExpectGameModule("KilnDataUtils", {.Structures = 1});
	UScriptStruct* PropertyData = Types().Struct("KilnPropertyData");
	ExpectBlueprintStruct(PropertyData);
	ExpectOwnProperties(PropertyData,
		{
			{"RegistryId", "FDataRegistryId", EditAnywhereBlueprintReadWrite | PublicMember, "KilnPropertyData"},
			{"Alias", "FName", EditAnywhereBlueprintReadWrite | PublicMember, "KilnPropertyData"},
			{"Data", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "KilnPropertyData"},
		});
	// RegistryId and Alias are expected as None because the struct's constructor assigns Data
	// alone and leaves the other two to their own default constructors.
	ExpectDefaults(
		PropertyData, {{"RegistryId", R"({"RegistryType":{"Name":"None"},"ItemName":"None"})"}, {"Alias", R"("None")"}, {"Data", R"("")"}});
	ExpectExports("KilnDataUtils",
		{
			"Z_Construct_UScriptStruct_FKilnPropertyData()",
			"FKilnPropertyData::FKilnPropertyData()",
			"FKilnPropertyData::StaticStruct()",
		});
}
