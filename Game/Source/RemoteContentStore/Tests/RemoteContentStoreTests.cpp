/*
 * Checks that the module registers its one structure and that Blueprints can use it.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

using RemoteContentStore = TModuleTest<"RemoteContentStore">;

TEST_F(RemoteContentStore, RegistersItsSoftPointerStructure)
{
	ExpectGameModule("RemoteContentStore", {.Structures = 1});
	ExpectBlueprintStruct(Types().Struct("SoftRemoteContentStoreObjectPtr"));
}
