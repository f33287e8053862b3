/*
 * Checks the reflected classes and structure of the Niagara module: their supers, flags, metadata
 * and lack of reflected members, and that both classes can be instanced.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

using NiagaraTest = TModuleTest<"Niagara">;

TEST_F(NiagaraTest, RegistersTheEffectComponentAndTheSystemAsset)
{
	UClass* Component = Types().Class("NiagaraComponent");
	EXPECT_EQ(Component->GetSuperClass()->GetPathName(), "/Script/Engine.FXSystemComponent");
	EXPECT_EQ(Component->GetMetaData("HideCategories"), "Object Physics Collision Mobility VirtualTexture")
		<< "own first, then the primitive's";
	// The mask includes CLASS_Abstract but the expected value does not, so this also proves that
	// the component is not abstract.
	EXPECT_EQ(Component->ClassFlags & (CLASS_Abstract | CLASS_EditInlineNew | CLASS_DefaultToInstanced | CLASS_RequiredAPI),
		CLASS_EditInlineNew | CLASS_DefaultToInstanced | CLASS_RequiredAPI);
	// The component's UCLASS names no config file, so this name is inherited.
	EXPECT_EQ(Component->ClassConfigName, FName("Engine"));
	EXPECT_EQ(Component->GetMetaData("BlueprintSpawnableComponent"), "");
	EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent"));
	EXPECT_EQ(Component->GetMetaData("IsBlueprintBase"), "true");

	UClass* System = Types().Class("NiagaraSystem");
	EXPECT_EQ(System->GetSuperClass(), UObject::StaticClass());
	// MinimalAPI must stand alone: the class exports only chosen members, here its constructor, so
	// CLASS_RequiredAPI must be absent.
	EXPECT_EQ(System->ClassFlags & (CLASS_Abstract | CLASS_MinimalAPI | CLASS_RequiredAPI), CLASS_MinimalAPI);
	EXPECT_EQ(System->GetMetaData("BlueprintType"), "true");

	for (UClass* Class : {Component, System})
	{
		EXPECT_EQ(Class->ChildProperties, nullptr);
		EXPECT_EQ(Class->Children, nullptr);
		EXPECT_TRUE(NewObject<UObject>(nullptr, Class)) << *Class->GetName() << " is instanced";
	}
}

TEST_F(NiagaraTest, ParameterStoreIsARegisteredBaseStructure)
{
	UScriptStruct* Store = Types().Struct("NiagaraParameterStore");
	EXPECT_EQ(Store->GetSuperStruct(), nullptr);
	EXPECT_EQ(Store->ChildProperties, nullptr);
	// The store has a virtual destructor and no reflected properties, so its C++ operations are
	// what construct, copy and destroy it properly.
	EXPECT_TRUE(Store->GetCppStructOps()) << "derived stores of other libraries construct, copy and destroy through it";
}
