#include "ModuleTest.h"

using namespace ReflectionTest;

using KilnDataUtilsTest = TModuleTest<"KilnDataUtils">;

TEST_F(KilnDataUtilsTest, RegistersOnlyThePropertyDataRecord)
{
	ExpectGameModule("KilnDataUtils", {.Structures = 1});
	UScriptStruct* PropertyData = Types().Struct("KilnPropertyData");
	ExpectBlueprintStruct(PropertyData);
	constexpr EPropertyFlags Edit = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;
	ExpectOwnProperties(PropertyData, {
		{"RegistryId", "FDataRegistryId", Edit, "KilnPropertyData"},
		{"Alias", "FName", Edit, "KilnPropertyData"},
		{"Data", "FString", Edit, "KilnPropertyData"},
	});
	ExpectDefaults(PropertyData, {{"RegistryId", R"({"RegistryType":{"Name":"None"},"ItemName":"None"})"}, {"Alias", R"("None")"}, {"Data", R"("")"}});
	ExpectExports("KilnDataUtils", {
		"Z_Construct_UScriptStruct_FKilnPropertyData()",
		"FKilnPropertyData::FKilnPropertyData()",
		"FKilnPropertyData::StaticStruct()",
	});
}
