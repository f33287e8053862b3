/*
 * Checks that the FeatureFlags module registers one subsystem class without reflected members,
 * that each game instance gets one, and that the class is exported.
 */
#include "ModuleTest.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

class FeatureFlagsTest : public TModuleTest<"FeatureFlags">
{
protected:
	// Looks the class up by its reflected name, without the U prefix.
	static UClass* Manager() { return Types().Class("FeatureFlagsManager"); }
};

TEST_F(FeatureFlagsTest, RegistersAnEmptyGameInstanceSubsystem)
{
	ExpectGameModule("FeatureFlags", {.Classes = 1});
	ExpectExportedBlueprintClass(Manager(), "/Script/Engine.GameInstanceSubsystem");
	// ChildProperties lists reflected properties and Children reflected functions, so both must be
	// null for an empty class.
	EXPECT_EQ(Manager()->ChildProperties, nullptr);
	EXPECT_EQ(Manager()->Children, nullptr);
}

TEST_F(FeatureFlagsTest, EveryGameInstanceGetsAManager)
{
	ExpectOnePerGameInstance(Manager());
}

TEST_F(FeatureFlagsTest, ExportsTheClass)
{
	ExpectExports("FeatureFlags",
		{
			"UFeatureFlagsManager::UFeatureFlagsManager()",
			"UFeatureFlagsManager::GetPrivateStaticClass()",
		});
}
