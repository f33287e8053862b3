#pragma once

#include "CoreMinimal.h"
#include "YawAndPitchRotator_NetQuantize32.generated.h"

// The yaw and pitch of a rotation, named for 32-bit replication; the whole rotator travels.
USTRUCT(BlueprintType)
struct FYawAndPitchRotator_NetQuantize32
{
	GENERATED_BODY()

	NETTOOLKIT_API FYawAndPitchRotator_NetQuantize32();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "YawAndPitchRotator_NetQuantize32", meta = (AllowPrivateAccess = "TRUE"))
	FRotator _value;
};
