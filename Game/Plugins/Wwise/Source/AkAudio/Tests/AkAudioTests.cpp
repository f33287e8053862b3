#include "ModuleTest.h"

using namespace ReflectionTest;

using AkAudio = TModuleTest<"AkAudio">;

TEST_F(AkAudio, RegistersTheAudioComponentAsAnInstancedSceneComponent)
{
	EXPECT_EQ(CountPackage("/Script/AkAudio"), (FPackageCounts{.Classes = 1}));
	UClass* Component = Types().Class("AkComponent");
	ExpectExportedBlueprintClass(Component, "/Script/Engine.SceneComponent");
	EXPECT_TRUE(Component->HasAnyClassFlags(CLASS_DefaultToInstanced)) << "references to it are instanced";
	EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent"));
	ExpectExports("AkAudio", {{"_Z42Z_Construct_UClass_UAkComponent_NoRegisterv", "Z_Construct_UClass_UAkComponent_NoRegister()"}});
}
