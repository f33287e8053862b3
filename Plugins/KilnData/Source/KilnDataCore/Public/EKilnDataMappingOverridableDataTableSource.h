#pragma once

#include "CoreMinimal.h"
#include "EKilnDataMappingOverridableDataTableSource.generated.h"

// Where an overridden data table's content comes from. Unscoped: its entries
// are global names.
UENUM(BlueprintType)
enum EKilnDataMappingOverridableDataTableSource
{
	File,
	DataTable,
};
