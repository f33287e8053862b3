#include "ModuleTest.h"
#include "Subsystems/Subsystem.h"

using namespace ReflectionTest;

class FeatureFlagsTest : public TModuleTest<"FeatureFlags">
{
protected:
	static UClass* Manager() { return Types().Class("FeatureFlagsManager"); }
};

TEST_F(FeatureFlagsTest, RegistersAnEmptyGameInstanceSubsystem)
{
	ExpectGameModule("FeatureFlags", {.Classes = 1});
	ExpectExportedBlueprintClass(Manager(), "/Script/Engine.GameInstanceSubsystem");
	EXPECT_EQ(Manager()->ChildProperties, nullptr);
	EXPECT_EQ(Manager()->Children, nullptr);
}

TEST_F(FeatureFlagsTest, EveryGameInstanceGetsAManager)
{
	UObject* Instance = NewObject<UObject>(nullptr, Manager());
	ASSERT_TRUE(Instance);
	EXPECT_TRUE(static_cast<USubsystem*>(Instance)->ShouldCreateSubsystem(nullptr));
	Instance->ConditionalBeginDestroy();
}

TEST_F(FeatureFlagsTest, ExportsTheClass)
{
	ExpectExports("FeatureFlags", {
		{"_ZN20UFeatureFlagsManagerC1Ev", "UFeatureFlagsManager::UFeatureFlagsManager()"},
		{"_ZN20UFeatureFlagsManager21GetPrivateStaticClassEv", "UFeatureFlagsManager::GetPrivateStaticClass()"},
	});
}
