/*
 * Pins the reflected names and values of the module's two flag enumerations, their absence from
 * Blueprints and their exported accessors.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

using ProviderFlagsTest = TModuleTest<"ProviderFlags">;

TEST_F(ProviderFlagsTest, FlagsKeepTheirBitsAndGaps)
{
	ExpectGameModule("ProviderFlags", {.Enumerations = 2});
	// The gaps count as well: 2, 256 and 512 are unused here. Closing one by renumbering would
	// change the meaning of any mask already stored.
	ExpectEnumerators(Types().Enum("EPlatformFlag"),
		{
			{"None", 0},
			{"Android", 1},
			{"IOS", 4},
			{"Switch", 8},
			{"PS4", 16},
			{"Steam", 32},
			{"WinGDK", 64},
			{"Xbox", 128},
			{"PS5", 1024},
			{"XSX", 2048},
			{"Epic", 4096},
		});
	// Steam, WinGDK and Xbox have the same bits as in EPlatformFlag, but Epic is 32768 here and
	// 4096 there, so the masks are not interchangeable.
	ExpectEnumerators(Types().Enum("EProviderFlag"),
		{
			{"None", 0},
			{"Google", 1},
			{"Facebook", 4},
			{"Nintendo", 8},
			{"PSN", 16},
			{"Steam", 32},
			{"WinGDK", 64},
			{"Xbox", 128},
			{"Apple", 256},
			{"Halcyon", 512},
			{"QPX3", 16384},
			{"Epic", 32768},
		});
}

TEST_F(ProviderFlagsTest, FlagsAreNotOfferedToBlueprints)
{
	for (const char* Name : {"EPlatformFlag", "EProviderFlag"})
	{
		UEnum* Enum = Types().Enum(Name);
		EXPECT_EQ(Enum->CppForm, UEnum::ECppForm::EnumClass) << Name;
		EXPECT_FALSE(Enum->HasMetaData("BlueprintType")) << Name;
		EXPECT_FALSE(Enum->HasMetaData("Bitflags")) << Name;
	}
}

TEST_F(ProviderFlagsTest, ExportsTheEnumerationAccessors)
{
	ExpectExports("ProviderFlags",
		{
			"UEnum* StaticEnum<EPlatformFlag>()",
			"UEnum* StaticEnum<EProviderFlag>()",
			"Z_Construct_UEnum_ProviderFlags_EPlatformFlag()",
			"Z_Construct_UEnum_ProviderFlags_EProviderFlag()",
		});
}
