/*
 * Adds a name stored inside the row, apart from the row name under which a data table keys it.
 */
#pragma once

#include "CoreMinimal.h"
#include "VELTableRowBase.h"
#include "VELTableRowBaseWithId.generated.h"

// Row base with an identifier.
USTRUCT(BlueprintType)
struct FVELTableRowBaseWithId : public FVELTableRowBase
{
	GENERATED_BODY()

	TABLEROWKIT_API FVELTableRowBaseWithId();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELTableRowBaseWithId")
	FName Id;
};
