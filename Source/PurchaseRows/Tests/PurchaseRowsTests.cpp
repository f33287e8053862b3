/*
 * Checks the module's one row structure through reflection: its bases, its single property and
 * default, its use in a data table and its exports.
 */
#include "Engine/DataTable.h"
#include "ModuleTest.h"

using namespace ReflectionTest;

class PurchaseRowsTest : public TModuleTest<"PurchaseRows">
{
protected:
	static UScriptStruct* Row() { return Types().Struct("PurchasableOperationData"); }
};

TEST_F(PurchaseRowsTest, RegistersOneRowOnTheGamesRowBase)
{
	ExpectDefaultModule("PurchaseRows", {.Structures = 1});
	ExpectBlueprintStruct(Row(), Types("TableRowKit").Struct("VELTableRowBase"));
	// The direct parent comes from TableRowKit; this looks further up, to the engine base that a
	// data table's row type derives from.
	EXPECT_TRUE(Row()->IsChildOf(Types("Engine").Struct("TableRowBase")));
	ExpectOwnProperties(Row(), {{"Id", "FName", EditAnywhereBlueprintReadWrite | PublicMember, "PurchasableOperationData"}});
	ExpectDefaults(Row(), {{"Id", R"("None")"}});
}

// Tables name their rows themselves: the Id is an ordinary column, which rows may share.
TEST_F(PurchaseRowsTest, ATableOfOperationsShowsTheIdAsItsOneColumn)
{
	UDataTable* Table = NewObject<UDataTable>();
	// No row is added, so the column list can only come from the row structure.
	Table->RowStruct = Row();
	EXPECT_EQ(Table->GetColumnNames(), (TArray<FName>{"Id"}));

	// Two rows, each given the same Id as the editor sets a field: both keep it.
	FStructValue First(Row());
	FStructValue Second(Row());
	const FProperty* Id = PropertyOf(Row(), "Id");
	for (void* Each : {First.Get(), Second.Get()})
	{
		FString Error;
		// The property parses the text and writes the name at its own offset inside the row; a
		// null result means the text was refused.
		EXPECT_TRUE(Id->ImportText_Direct("UnlockPerkSlot", Id->ContainerPtrToValuePtr<void>(Each), Error)) << *Error;
		ExpectValues(Row(), Each, {{"Id", R"("UnlockPerkSlot")"}});
	}
	// The rows are separate memory, so equality here is by value.
	EXPECT_TRUE(Row()->CompareScriptStruct(First.Get(), Second.Get()));
}

TEST_F(PurchaseRowsTest, ExportsTheRowsConstructionAndRegistration)
{
	ExpectExports("PurchaseRows",
		{
			"FPurchasableOperationData::FPurchasableOperationData()",
			"FPurchasableOperationData::StaticStruct()",
			"Z_Construct_UScriptStruct_FPurchasableOperationData()",
		});
}
