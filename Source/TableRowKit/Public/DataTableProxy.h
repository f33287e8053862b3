/*
 * Wraps a soft pointer, which refers to the table by path and so does not by itself keep it
 * loaded.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "UObject/SoftObjectPtr.h"
#include "DataTableProxy.generated.h"

// A soft reference to one data-table asset.
USTRUCT(BlueprintType)
struct FDataTableProxy
{
	GENERATED_BODY()

	TABLEROWKIT_API FDataTableProxy();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DataTableProxy")
	TSoftObjectPtr<UDataTable> AssetPtr;
};
