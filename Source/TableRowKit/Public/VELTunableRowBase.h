#pragma once

#include "CoreMinimal.h"
#include "VELTableRowBase.h"
#include "VELTunableRowBase.generated.h"

// Base of the rows of tunables data tables.
USTRUCT(BlueprintType)
struct FVELTunableRowBase : public FVELTableRowBase
{
	GENERATED_BODY()

	TABLEROWKIT_API FVELTunableRowBase();
};
