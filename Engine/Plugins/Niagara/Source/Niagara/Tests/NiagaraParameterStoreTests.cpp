/*
 * Checks that the parameter store is registered as a structure with no super and no reflected
 * properties.
 */
#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(NiagaraParameterStore, IsARegisteredBaseStructure)
{
	// The lookup below goes by path and needs the module's types registered first.
	LoadModule("Niagara");
	UScriptStruct* Store = Find<UScriptStruct>("/Script/Niagara.NiagaraParameterStore");
	ASSERT_TRUE(Store);
	EXPECT_EQ(Store->GetSuperStruct(), nullptr);
	EXPECT_EQ(Store->ChildProperties, nullptr);
	EXPECT_TRUE(Store->GetCppStructOps()) << "derived stores of other libraries construct, copy and destroy through it";
}
