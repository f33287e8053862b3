#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(RemoteContentStore, RegistersItsSoftPointerStructure)
{
	LoadModule("RemoteContentStore");
	ExpectGameModule("RemoteContentStore", {.Structures = 1});
	ExpectBlueprintStruct(Find<UScriptStruct>("/Script/RemoteContentStore.SoftRemoteContentStoreObjectPtr"));
}
