#pragma once

#include "CoreMinimal.h"
#include "KilnDataBackendCheatsTickFunction.generated.h"

class UKilnDataBackendCheats;

// The cheat extension's system tick: names the extension it belongs to.
USTRUCT(BlueprintType)
struct KILNDATABACKEND_API FKilnDataBackendCheatsTickFunction
{
	GENERATED_BODY()

	FKilnDataBackendCheatsTickFunction();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	UKilnDataBackendCheats* Target;
};
