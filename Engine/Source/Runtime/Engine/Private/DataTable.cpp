/*
 * Derives a table's column names from the properties of its row struct.
 */
#include "Engine/DataTable.h"
#include "UObject/UnrealType.h"

UDataTable::UDataTable(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer), RowStruct(nullptr) {}

TArray<FName> UDataTable::GetColumnNames() const
{
	TArray<const UStruct*> Chain;
	// Inserting at the front puts base structs first, so FFixtureWeightedTableRow lists Label and
	// Count before Weight. A null RowStruct gives no columns.
	for (const UStruct* Struct = RowStruct; Struct; Struct = Struct->GetSuperStruct()) Chain.Insert(Struct, 0);
	TArray<FName> Columns;
	for (const UStruct* Struct : Chain)
	{
		// The false leaves out inherited properties, which would otherwise appear again for each
		// derived struct.
		for (TFieldIterator<FProperty> Property(Struct, false); Property; ++Property) Columns.Add(Property->GetFName());
	}
	return Columns;
}
