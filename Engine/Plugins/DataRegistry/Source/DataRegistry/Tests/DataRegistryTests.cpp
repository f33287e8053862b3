#include "DataRegistryId.h"
#include "ModuleTest.h"

using namespace ReflectionTest;

using DataRegistryTest = TModuleTest<"DataRegistry">;

TEST_F(DataRegistryTest, RegistersIdsTypesAndTheSourceChain)
{
	EXPECT_EQ(CountPackage("/Script/DataRegistry"), (FPackageCounts{.Classes = 3, .Structures = 2}));
	ExpectDefaults(Types().Struct("DataRegistryId"), {{"RegistryType", R"({"Name":"None"})"}, {"ItemName", R"("None")"}});

	UClass* Source = Types().Class("DataRegistrySource");
	EXPECT_TRUE(Source->HasAnyClassFlags(CLASS_Abstract));
	UClass* DataTableSource = Types().Class("MetaDataRegistrySource_DataTable");
	EXPECT_EQ(DataTableSource->GetSuperClass(), Source);
	EXPECT_FALSE(DataTableSource->HasAnyClassFlags(CLASS_Abstract));

	// A registry owns its sources, so classes derived from it hold instanced references.
	UClass* Registry = Types().Class("DataRegistry");
	EXPECT_TRUE(Registry->HasAnyClassFlags(CLASS_HasInstancedReference));
	EXPECT_TRUE(FindProperty<FProperty>(Registry, "DataSources")->HasAnyPropertyFlags(CPF_ContainsInstancedReference));
}

// Ids and types are set elements and map keys: equal values hash alike, and ids
// of the same item name in two registries stay apart.
TEST_F(DataRegistryTest, IdsCompareAndHashByRegistryAndItem)
{
	UScriptStruct* Id = Types().Struct("DataRegistryId");
	const FDataRegistryId Sword(FDataRegistryType("Weapons"), "Sword");
	const FDataRegistryId SameSword(FDataRegistryType("Weapons"), "Sword");
	const FDataRegistryId OtherRegistry(FDataRegistryType("Trophies"), "Sword");
	EXPECT_TRUE(Id->CompareScriptStruct(&Sword, &SameSword));
	EXPECT_FALSE(Id->CompareScriptStruct(&Sword, &OtherRegistry));
	EXPECT_EQ(Id->GetStructTypeHash(&Sword), Id->GetStructTypeHash(&SameSword));
	EXPECT_NE(Id->GetStructTypeHash(&Sword), Id->GetStructTypeHash(&OtherRegistry));
	EXPECT_TRUE(Sword.IsValid());
	EXPECT_FALSE(FDataRegistryId().IsValid());

	UScriptStruct* Type = Types().Struct("DataRegistryType");
	EXPECT_TRUE(Type->GetCppStructOps()->HasGetTypeHash());
	EXPECT_TRUE(Id->GetCppStructOps()->HasGetTypeHash());
}
