#include "Engine/DataTable.h"

UDataTable::UDataTable(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}
