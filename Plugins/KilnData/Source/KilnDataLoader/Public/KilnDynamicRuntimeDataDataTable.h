#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "KilnDynamicRuntimeDataDataTable.generated.h"

// A data table of data built at run time.
UCLASS(MinimalAPI, BlueprintType, Blueprintable)
class UKilnDynamicRuntimeDataDataTable : public UDataTable
{
	GENERATED_BODY()

public:
	UKilnDynamicRuntimeDataDataTable();
};
