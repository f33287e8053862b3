#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "VELTunablesDataTable.generated.h"

// The data table of tunables rows.
UCLASS(BlueprintType, Blueprintable)
class TABLEROWKIT_API UVELTunablesDataTable : public UDataTable
{
	GENERATED_BODY()

public:
	UVELTunablesDataTable();
};
