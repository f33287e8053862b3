#include "ModuleTest.h"

using namespace ReflectionTest;

using AkAudio = TModuleTest<"AkAudio">;

TEST_F(AkAudio, RegistersTheAudioComponentAsAnInstancedSceneComponent)
{
	EXPECT_EQ(CountPackage("/Script/AkAudio"), (FPackageCounts{.Classes = 3, .Enumerations = 1, .DelegateSignatures = 1}));
	UClass* Component = Types().Class("AkComponent");
	ExpectExportedBlueprintClass(Component, "/Script/Engine.SceneComponent");
	EXPECT_TRUE(Component->HasAnyClassFlags(CLASS_DefaultToInstanced)) << "references to it are instanced";
	EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent"));
	ExpectExports("AkAudio", {"Z_Construct_UClass_UAkComponent_NoRegister()"});
}

// Events and banks are assets; a bank's callback hears the outcome. The zero value
// claims nothing, so a result left at zero never reads as a success.
TEST_F(AkAudio, RegistersTheAssetsAndTheBankCallback)
{
	for (const char* Name : {"AkAudioEvent", "AkAudioBank"})
	{
		UClass* Asset = Types().Class(Name);
		EXPECT_EQ(Asset->GetSuperClass(), UObject::StaticClass()) << Name;
		EXPECT_TRUE(NewObject<UObject>(nullptr, Asset)) << Name;
	}
	UEnum* Result = Types().Enum("EAkResult");
	ExpectEnumerators(Result, {{"NothingDone", 0}, {"Success", 1}, {"Fail", 2}, {"Cancelled", 3}});

	UDelegateFunction* Callback = Types().Delegate("OnAkBankCallback");
	EXPECT_EQ(Callback->NumParms, 1);
	const FEnumProperty* Param = CastField<FEnumProperty>(Callback->ChildProperties);
	ASSERT_TRUE(Param);
	EXPECT_EQ(Param->GetEnum(), Result);
}
