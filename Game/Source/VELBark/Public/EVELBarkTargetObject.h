#pragma once

#include "CoreMinimal.h"
#include "EVELBarkTargetObject.generated.h"

// The object a voice line is aimed at.
UENUM(BlueprintType)
enum class EVELBarkTargetObject : uint8
{
	Self,
	Instigator,
	Target,
};
