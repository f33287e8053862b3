/*
 * Pairs a table row handle with a float and a flag. The members are private in C++, and
 * AllowPrivateAccess is what lets the header tool accept BlueprintReadWrite on them; without it
 * the build stops.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "VELTunableRowHandleOverride.generated.h"

// A replacement value for one tunable.
USTRUCT(BlueprintType)
struct FVELTunableRowHandleOverride
{
	GENERATED_BODY()

	TABLEROWKIT_API FVELTunableRowHandleOverride();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELTunableRowHandleOverride", meta = (AllowPrivateAccess = "TRUE"))
	FDataTableRowHandle _dataTableRowHandle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELTunableRowHandleOverride", meta = (AllowPrivateAccess = "TRUE"))
	float _overrideValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELTunableRowHandleOverride", meta = (AllowPrivateAccess = "TRUE"))
	bool _isExportedToBackend;
};
