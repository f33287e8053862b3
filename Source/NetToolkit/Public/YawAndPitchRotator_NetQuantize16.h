#pragma once

#include "CoreMinimal.h"
#include "YawAndPitchRotator_NetQuantize16.generated.h"

// The yaw and pitch of a rotation, named for 16-bit replication; the whole rotator travels.
USTRUCT(BlueprintType)
struct FYawAndPitchRotator_NetQuantize16
{
	GENERATED_BODY()

	NETTOOLKIT_API FYawAndPitchRotator_NetQuantize16();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "YawAndPitchRotator_NetQuantize16", meta = (AllowPrivateAccess = "TRUE"))
	FRotator _value;
};
