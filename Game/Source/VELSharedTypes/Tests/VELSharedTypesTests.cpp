#include "ModuleTest.h"

using namespace ReflectionTest;

using VELSharedTypes = TModuleTest<"VELSharedTypes">;

TEST_F(VELSharedTypes, RegistersTheEnumerationsThatTheSystemTakes)
{
	ExpectGameModule("VELSharedTypes", {.Enumerations = 8});
	for (const char* Name : {"EEmblemQuality", "EInventoryItemType", "EItemRarity", "EItemSourceTag", "EItemAvailability", "EDisabledItemOption", "ETimedEffectMeterState"})
	{
		EXPECT_EQ(Types().Enum(Name)->MetaData.Get("BlueprintType"), "true") << Name;
	}
	EXPECT_EQ(Types().Enum("ECustomizationSpecialProperty")->GetValueByName("Collaboration"), int64(1) << 32) << "values beyond 32 bits survive registration";
}
