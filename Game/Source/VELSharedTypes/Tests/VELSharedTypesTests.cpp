#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(VELSharedTypes, RegistersTheEnumerationsThatTheSystemTakes)
{
	LoadModule("VELSharedTypes");
	ExpectGameModule("VELSharedTypes", {.Classes = 1, .Enumerations = 12});
	for (const char* Name : {"EEmblemQuality", "EInventoryItemType", "EItemRarity", "EItemSourceTag", "EItemAvailability", "EDisabledItemOption", "ETimedEffectMeterState"})
	{
		UEnum* Enum = Find<UEnum>(FString("/Script/VELSharedTypes.").Append(Name).View());
		ASSERT_TRUE(Enum) << Name;
		EXPECT_EQ(Enum->MetaData.Get("BlueprintType"), "true") << Name;
	}
	UEnum* Special = Find<UEnum>("/Script/VELSharedTypes.ECustomizationSpecialProperty");
	ASSERT_TRUE(Special);
	EXPECT_EQ(Special->GetValueByName("Collaboration"), int64(1) << 32) << "values beyond 32 bits survive registration";
}

// The character modules rely only on each enumeration's entry of value 0, their default.
TEST(VELSharedTypes, CharacterEnumerationsStartAtNone)
{
	LoadModule("VELSharedTypes");
	for (const char* Name : {"EAttackSubstate", "EAttackType", "EDirectionalInputKey", "EInteractionAnimation"})
	{
		UEnum* Enum = Find<UEnum>(FString("/Script/VELSharedTypes.").Append(Name).View());
		ASSERT_TRUE(Enum) << Name;
		EXPECT_EQ(Enum->GetNameStringByIndex(0), "None") << Name;
		EXPECT_EQ(Enum->GetValueByIndex(0), 0) << Name;
		EXPECT_EQ(Enum->MetaData.Get("BlueprintType"), "true") << Name;
	}
}
