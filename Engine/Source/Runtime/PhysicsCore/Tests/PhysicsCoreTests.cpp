/*
 * Checks that the PhysicsCore package registers one class, a concrete native one directly below
 * UObject that Blueprints can use as a variable type and derive from, and that an instance of it
 * can be made.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

using PhysicsCore = TModuleTest<"PhysicsCore">;

TEST_F(PhysicsCore, PhysicalMaterialsAreBlueprintableAssets)
{
	EXPECT_EQ(CountPackage("/Script/PhysicsCore"), (FPackageCounts{.Classes = 1}));
	UClass* Material = Types().Class("PhysicalMaterial");
	EXPECT_EQ(Material->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Material->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI));
	EXPECT_FALSE(Material->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_EQ(Material->GetMetaData("BlueprintType").View(), "true");
	EXPECT_EQ(Material->GetMetaData("IsBlueprintBase").View(), "true");
	EXPECT_TRUE(NewObject<UObject>(nullptr, Material));
}
