// Data tables: the columns the editor shows for a row structure.
#include "Engine/DataTable.h"
#include "EngineFixtureModule.h"

TEST(DataTable, ColumnsAreTheRowStructuresPropertiesWithItsBasesFirst)
{
	LoadEngineFixtures();
	UDataTable* Table = NewObject<UDataTable>();
	// A new table starts without a row structure, and asking for its columns must then give an
	// empty list.
	EXPECT_EQ(Table->RowStruct, nullptr);
	EXPECT_TRUE(Table->GetColumnNames().IsEmpty()) << "no row structure, no column";

	Table->RowStruct = FindObject<UScriptStruct>(nullptr, TEXT("/Script/EngineFixtures.FixtureWeightedTableRow"));
	ASSERT_TRUE(Table->RowStruct);
	// Array equality also compares order, so this fails if inherited columns move behind the
	// structure's own.
	EXPECT_EQ(Table->GetColumnNames(), (TArray<FName>{"Label", "Count", "Weight"})) << "the engine's row base adds none";
}
