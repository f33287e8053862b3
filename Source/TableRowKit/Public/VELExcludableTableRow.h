#pragma once

#include "CoreMinimal.h"
#include "VELTableRowBase.h"
#include "VELExcludableTableRow.generated.h"

// Row base with the inclusion version that decides whether the row is in the game.
USTRUCT(BlueprintType)
struct FVELExcludableTableRow : public FVELTableRowBase
{
	GENERATED_BODY()

	TABLEROWKIT_API FVELExcludableTableRow();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELExcludableTableRow")
	FString InclusionVersion;
};
