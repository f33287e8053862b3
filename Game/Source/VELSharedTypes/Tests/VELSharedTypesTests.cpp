/*
 * Checks through reflection that the module registers its types and that the entries other modules
 * depend on keep their names and values.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

using VELSharedTypes = TModuleTest<"VELSharedTypes">;

TEST_F(VELSharedTypes, RegistersTheEnumerationsThatTheSystemTakes)
{
	// The counts cover the whole module, so adding or removing a type means changing them here.
	ExpectGameModule("VELSharedTypes", {.Classes = 1, .Structures = 1, .Enumerations = 46});
	for (const char* Name : {"EEmblemQuality", "EInventoryItemType", "EItemRarity", "EItemSourceTag", "EItemAvailability",
			 "EDisabledItemOption", "ETimedEffectMeterState"})
	{
		EXPECT_EQ(Types().Enum(Name)->MetaData.Get("BlueprintType"), "true") << Name;
	}
	// The entry is 0x100000000, or 4294967296; cut to 32 bits it would read 0, the same as None.
	EXPECT_EQ(Types().Enum("ECustomizationSpecialProperty")->GetValueByName("Collaboration"), int64(1) << 32)
		<< "values beyond 32 bits survive registration";
}

// The character modules rely only on each enumeration's entry of value 0, their default.
TEST_F(VELSharedTypes, CharacterEnumerationsStartAtNone)
{
	for (const char* Name : {"EAttackSubstate", "EAttackType", "EDirectionalInputKey", "EInteractionAnimation"})
	{
		UEnum* Enum = Types().Enum(Name);
		// Index and value are checked apart, because an entry can come first and still carry
		// another number.
		EXPECT_EQ(Enum->GetNameStringByIndex(0), "None") << Name;
		EXPECT_EQ(Enum->GetValueByIndex(0), 0) << Name;
		EXPECT_EQ(Enum->MetaData.Get("BlueprintType"), "true") << Name;
	}
}

// The view models start some fields at entries other than the first, by value.
TEST_F(VELSharedTypes, EntriesThatViewModelsStartAtExist)
{
	const struct
	{
		const char* Enum;
		int64 Value;
		const char* Entry;
	} Cases[] = {
		{"EItemRarity", 16, "Artifact"},
		{"EGameType", 20, "Unknown"},
		{"EGameState", 5, "InGame"},
		{"EAimingCrosshairState", 1, "Idle"},
		{"EQuestProgressionType", 1, "Cumulative"},
		{"ENarrativeCollectionObjectPreviewMenu", 1, "Collectible"},
	};
	for (const auto& Case : Cases)
	{
		UEnum* Enum = Types().Enum(Case.Enum);
		// Looks up by value, not position: Unknown is the ninth entry of EGameType, at index 8,
		// but its value is 20.
		EXPECT_EQ(Enum->GetNameStringByValue(Case.Value), Case.Entry) << Case.Enum;
		EXPECT_EQ(Enum->GetIndexByValue(0), 0) << Case.Enum << " starts at 0";
	}
	// Reflection names leave out the F prefix of the C++ struct.
	EXPECT_NE(Types().Struct("KillerAttributes"), nullptr);
}
