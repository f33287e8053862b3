/*
 * Declares a record that holds both possible origins of an override, a path and a table, beside
 * the choice between them.
 */
#pragma once

#include "CoreMinimal.h"
#include "EKilnDataMappingOverridableDataTableSource.h"
#include "Engine/EngineTypes.h"
#include "UObject/SoftObjectPtr.h"
#include "KilnDataMappingOverridableDataTable.generated.h"

class UDataTable;

// Where a data table's override comes from: a file or another data table.
USTRUCT(BlueprintType)
struct KILNDATACORE_API FKilnDataMappingOverridableDataTable
{
	GENERATED_BODY()

	FKilnDataMappingOverridableDataTable();

	// TEnumAsByte stores the unscoped enumeration in one byte, as it declares no underlying type.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TEnumAsByte<EKilnDataMappingOverridableDataTableSource> Source;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FFilePath OverrideFilePath;

	// A soft reference does not load the table by itself.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSoftObjectPtr<UDataTable> OverrideDataTable;
};
