#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(AkAudio, RegistersTheAudioComponentAsAnInstancedSceneComponent)
{
	LoadModule("AkAudio");
	EXPECT_EQ(CountPackage("/Script/AkAudio"), (FPackageCounts{.Classes = 3, .Enumerations = 1, .DelegateSignatures = 1}));
	UClass* Component = Find<UClass>("/Script/AkAudio.AkComponent");
	ExpectExportedBlueprintClass(Component, "/Script/Engine.SceneComponent");
	EXPECT_TRUE(Component->HasAnyClassFlags(CLASS_DefaultToInstanced)) << "references to it are instanced";
	EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent"));
	ExpectExports("AkAudio", {{"_Z42Z_Construct_UClass_UAkComponent_NoRegisterv", "Z_Construct_UClass_UAkComponent_NoRegister()"}});
}

// Events and banks are assets; a bank's callback hears the outcome, and success is 0.
TEST(AkAudio, RegistersTheAssetsAndTheBankCallback)
{
	LoadModule("AkAudio");
	for (const char* Path : {"/Script/AkAudio.AkAudioEvent", "/Script/AkAudio.AkAudioBank"})
	{
		UClass* Asset = Find<UClass>(Path);
		ASSERT_TRUE(Asset) << Path;
		EXPECT_EQ(Asset->GetSuperClass(), UObject::StaticClass()) << Path;
		EXPECT_TRUE(NewObject<UObject>(nullptr, Asset)) << Path;
	}
	UEnum* Result = Find<UEnum>("/Script/AkAudio.EAkResult");
	ASSERT_TRUE(Result);
	EXPECT_EQ(Result->GetNameStringByValue(0), FString("Success"));

	UFunction* Callback = Find<UFunction>("/Script/AkAudio.OnAkBankCallback__DelegateSignature");
	ASSERT_TRUE(Callback);
	EXPECT_EQ(Callback->NumParms, 1);
	const FEnumProperty* Param = CastField<FEnumProperty>(Callback->ChildProperties);
	ASSERT_TRUE(Param);
	EXPECT_EQ(Param->GetEnum(), Result);
}
