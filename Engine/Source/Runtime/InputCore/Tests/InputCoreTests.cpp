/*
 * Checks that the InputCore module registers a single structure, the key, and that it starts unset
 * and can be copied and compared through reflection.
 */
#include "InputCoreTypes.h"
#include "ModuleTest.h"

using namespace ReflectionTest;

using InputCore = TModuleTest<"InputCore">;

TEST_F(InputCore, KeysAreNamedAndStartAsNoKey)
{
	EXPECT_EQ(CountPackage("/Script/InputCore"), (FPackageCounts{.Structures = 1}));
	UScriptStruct* Key = Types().Struct("Key");
	ExpectBlueprintStruct(Key);
	ExpectOwnProperties(Key, {{"KeyName", "FName", EditAnywhere | PrivateMember, "Input"}});
	ExpectDefaults(Key, {{"KeyName", R"("None")"}});

	FStructValue Source(Key);
	FStructValue Copy(Key);
	EXPECT_FALSE(Source.As<FKey>()->IsValid()) << "no key";
	*Source.As<FKey>() = FKey(FName("SpaceBar"));
	// The copy goes through the reflected structure, not C++ assignment, and Copy still holds no
	// key until this call.
	Key->CopyScriptStruct(Copy.Get(), Source.Get());
	EXPECT_EQ(Copy.As<FKey>()->GetFName(), FName("SpaceBar"));
	EXPECT_TRUE(Key->CompareScriptStruct(Copy.Get(), Source.Get()));
}
