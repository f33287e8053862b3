#pragma once

#include "CoreMinimal.h"
#include "VELTableRowBaseWithId.h"
#include "VELExcludableTableRowWithId.generated.h"

// Row base with an identifier and an inclusion version; it is not an FVELExcludableTableRow.
USTRUCT(BlueprintType)
struct FVELExcludableTableRowWithId : public FVELTableRowBaseWithId
{
	GENERATED_BODY()

	TABLEROWKIT_API FVELExcludableTableRowWithId();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELExcludableTableRowWithId")
	FString InclusionVersion;
};
