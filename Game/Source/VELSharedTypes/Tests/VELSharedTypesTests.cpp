#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(VELSharedTypes, RegistersTheEnumerationsThatTheSystemTakes)
{
	LoadModule("VELSharedTypes");
	ExpectGameModule("VELSharedTypes", {.Enumerations = 8});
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
