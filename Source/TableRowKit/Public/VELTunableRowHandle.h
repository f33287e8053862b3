#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "VELTunableRowHandle.generated.h"

// A tunable value: a row of a tunables table, with the value to use without one.
USTRUCT(BlueprintType)
struct FVELTunableRowHandle
{
	GENERATED_BODY()

	TABLEROWKIT_API FVELTunableRowHandle();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELTunableRowHandle", meta = (AllowPrivateAccess = "TRUE"))
	FDataTableRowHandle _dataTableRowHandle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELTunableRowHandle", meta = (AllowPrivateAccess = "TRUE"))
	float _defaultValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELTunableRowHandle", meta = (AllowPrivateAccess = "TRUE"))
	bool _isOptional;
};
