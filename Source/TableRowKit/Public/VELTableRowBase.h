#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "VELTableRowBase.generated.h"

// Base of the game's data-table rows.
USTRUCT(BlueprintType)
struct FVELTableRowBase : public FTableRowBase
{
	GENERATED_BODY()

	TABLEROWKIT_API FVELTableRowBase();
};
