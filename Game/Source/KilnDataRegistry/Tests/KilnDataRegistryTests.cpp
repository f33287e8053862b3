/*
 * Checks the module through its reflection data: how many types it registers, which engine classes
 * they extend, and how the two base structures are laid out.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

using KilnDataRegistryTest = TModuleTest<"KilnDataRegistry">;

TEST_F(KilnDataRegistryTest, RegistersTheTypesTheDataModulesBuildOn)
{
	ExpectGameModule("KilnDataRegistry", {.Classes = 3, .Structures = 2});
	EXPECT_EQ(Types().Class("KilnDataRegistry")->GetSuperClass()->GetPathName(), "/Script/DataRegistry.DataRegistry");
	// UKilnDataRegistry declares no properties, so this flag has to come down from UDataRegistry.
	EXPECT_TRUE(Types().Class("KilnDataRegistry")->HasAnyClassFlags(CLASS_HasInstancedReference));
	EXPECT_EQ(Types().Class("KilnStructDataAssetBase")->GetSuperClass()->GetPathName(), "/Script/Engine.DataAsset");
	EXPECT_EQ(Types().Class("KilnMetaDataRegistrySourceDataTable")->GetSuperClass()->GetPathName(),
		"/Script/DataRegistry.MetaDataRegistrySource_DataTable");

	// Derived structures rely on the bases' layouts: the preload target adds no
	// data, the definition data only its virtual table.
	UScriptStruct* PreloadTarget = Types().Struct("KilnPreloadTarget");
	UScriptStruct* DefinitionData = Types().Struct("KilnDefinitionDataBase");
	for (UScriptStruct* Struct : {PreloadTarget, DefinitionData})
	{
		// ChildProperties lists the fields a structure declares itself, so null means that it has
		// no reflected ones.
		EXPECT_EQ(Struct->ChildProperties, nullptr) << *Struct->GetName();
		EXPECT_TRUE(Struct->GetCppStructOps()) << *Struct->GetName();
	}
	// An empty C++ structure still occupies one byte, hence 1 and not 0.
	EXPECT_EQ(PreloadTarget->GetPropertiesSize(), 1);
	// Just the virtual-table pointer: 8 bytes on a 64-bit target.
	EXPECT_EQ(DefinitionData->GetPropertiesSize(), int32(sizeof(void*)));
}
