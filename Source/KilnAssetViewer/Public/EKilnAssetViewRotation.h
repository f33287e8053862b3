#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EKilnAssetViewRotation.generated.h"

// The direction in which a socket turns its subject.
UENUM(BlueprintType)
enum class EKilnAssetViewRotation : uint8
{
	Clockwise,
	CounterClockwise,
};
