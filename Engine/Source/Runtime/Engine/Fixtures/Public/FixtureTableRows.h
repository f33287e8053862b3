#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "FixtureTableRows.generated.h"

// A data-table row with columns of its own.
USTRUCT()
struct FFixtureTableRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "FixtureTableRow")
	FName Label;

	UPROPERTY(EditAnywhere, Category = "FixtureTableRow")
	int32 Count = 0;
};

// A row that adds a column to its base's.
USTRUCT()
struct FFixtureWeightedTableRow : public FFixtureTableRow
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "FixtureWeightedTableRow")
	float Weight = 0.0f;
};
