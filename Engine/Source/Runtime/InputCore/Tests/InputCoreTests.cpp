#include "InputCoreTypes.h"
#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(InputCore, KeysAreNamedAndStartAsNoKey)
{
	LoadModule("InputCore");
	EXPECT_EQ(CountPackage("/Script/InputCore"), (FPackageCounts{.Structures = 1}));
	UScriptStruct* Key = Find<UScriptStruct>("/Script/InputCore.Key");
	ExpectBlueprintStruct(Key);
	ExpectOwnProperties(Key, {{"KeyName", "FName", CPF_Edit | CPF_NativeAccessSpecifierPrivate, "Input"}});

	FStructValue Source(Key);
	FStructValue Copy(Key);
	EXPECT_FALSE(Source.As<FKey>()->IsValid()) << "no key";
	*Source.As<FKey>() = FKey(FName("SpaceBar"));
	Key->CopyScriptStruct(Copy.Get(), Source.Get());
	EXPECT_EQ(Copy.As<FKey>()->GetFName(), FName("SpaceBar"));
	EXPECT_TRUE(Key->CompareScriptStruct(Copy.Get(), Source.Get()));
}
