#pragma once

#include "CoreMinimal.h"
#include "SpeedBasedNetSyncedValue.generated.h"

// A value that moves at a speed, with the time of its last update, so that each
// machine can advance it between updates.
USTRUCT(BlueprintType)
struct FSpeedBasedNetSyncedValue
{
	GENERATED_BODY()

	NETTOOLKIT_API FSpeedBasedNetSyncedValue();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SpeedBasedNetSyncedValue", meta = (AllowPrivateAccess = "TRUE"))
	float _replicatedValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SpeedBasedNetSyncedValue", meta = (AllowPrivateAccess = "TRUE"))
	float _replicatedSpeed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SpeedBasedNetSyncedValue", meta = (AllowPrivateAccess = "TRUE"))
	float _replicatedLastUpdateTimestamp;
};
