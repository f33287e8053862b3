#pragma once

#include "CoreMinimal.h"
#include "KilnPreloadTarget.h"
#include "UObject/SoftObjectPtr.h"
#include "KilnDataSoftOverridableDataTablePtr.generated.h"

class UDataTable;

// A data table that the back end can override, preloaded by the data registry.
USTRUCT(BlueprintType)
struct KILNDATABACKEND_API FKilnDataSoftOverridableDataTablePtr : public FKilnPreloadTarget
{
	GENERATED_BODY()

	FKilnDataSoftOverridableDataTablePtr();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSoftObjectPtr<UDataTable> DataTable;
};
