#include "ModuleTest.h"

using namespace ReflectionTest;

using VELSharedTypes = TModuleTest<"VELSharedTypes">;

TEST_F(VELSharedTypes, RegistersTheEnumerationsThatTheSystemTakes)
{
	ExpectGameModule("VELSharedTypes", {.Classes = 1, .Enumerations = 15});
	for (const char* Name : {"EEmblemQuality", "EInventoryItemType", "EItemRarity", "EItemSourceTag", "EItemAvailability", "EDisabledItemOption", "ETimedEffectMeterState"})
	{
		EXPECT_EQ(Types().Enum(Name)->MetaData.Get("BlueprintType"), "true") << Name;
	}
	EXPECT_EQ(Types().Enum("ECustomizationSpecialProperty")->GetValueByName("Collaboration"), int64(1) << 32) << "values beyond 32 bits survive registration";
}

// The character modules rely only on each enumeration's entry of value 0, their default.
TEST_F(VELSharedTypes, CharacterEnumerationsStartAtNone)
{
	for (const char* Name : {"EAttackSubstate", "EAttackType", "EDirectionalInputKey", "EInteractionAnimation"})
	{
		UEnum* Enum = Types().Enum(Name);
		EXPECT_EQ(Enum->GetNameStringByIndex(0), "None") << Name;
		EXPECT_EQ(Enum->GetValueByIndex(0), 0) << Name;
		EXPECT_EQ(Enum->MetaData.Get("BlueprintType"), "true") << Name;
	}
}
