#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(AkAudio, RegistersTheAudioComponentAsAnInstancedSceneComponent)
{
	LoadModule("AkAudio");
	EXPECT_EQ(CountPackage("/Script/AkAudio"), (FPackageCounts{.Classes = 1}));
	UClass* Component = Find<UClass>("/Script/AkAudio.AkComponent");
	ExpectExportedBlueprintClass(Component, "/Script/Engine.SceneComponent");
	EXPECT_TRUE(Component->HasAnyClassFlags(CLASS_DefaultToInstanced)) << "references to it are instanced";
	EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent"));
	ExpectExports("AkAudio", {{"_Z42Z_Construct_UClass_UAkComponent_NoRegisterv", "Z_Construct_UClass_UAkComponent_NoRegister()"}});
}
