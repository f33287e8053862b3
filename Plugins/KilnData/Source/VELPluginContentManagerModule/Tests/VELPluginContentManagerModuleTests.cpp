/*
 * Checks the module through reflection, naming the class by string instead of including its
 * header, then checks which symbols it exports.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

using VELPluginContentManagerTest = TModuleTest<"VELPluginContentManagerModule">;

TEST_F(VELPluginContentManagerTest, RegistersAnEmptyManagerReachableOnlyByReflection)
{
	ExpectGameModule("VELPluginContentManagerModule", {.Classes = 1});
	UClass* Manager = Types().Class("VELPluginContentManager");
	EXPECT_EQ(Manager->GetSuperClass(), UObject::StaticClass());
	EXPECT_EQ(Manager->ChildProperties, nullptr);
	EXPECT_EQ(Manager->Children, nullptr);
	// The API macro sits on the constructor and not on the class, so neither API flag may be set.
	EXPECT_FALSE(Manager->HasAnyClassFlags(CLASS_Abstract | CLASS_EditInlineNew | CLASS_RequiredAPI | CLASS_MinimalAPI));
	EXPECT_EQ(Manager->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(Manager->GetMetaData("BlueprintType"), "true");
	// With a null outer the engine creates the object in the transient package.
	EXPECT_TRUE(NewObject<UObject>(nullptr, Manager));

	ExpectExports("VELPluginContentManagerModule", {"UVELPluginContentManager::UVELPluginContentManager()"});
	ExpectNotExported("VELPluginContentManagerModule", {"UVELPluginContentManager::GetPrivateStaticClass()"});
}
