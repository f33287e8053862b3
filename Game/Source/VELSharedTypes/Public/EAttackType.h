#pragma once

#include "CoreMinimal.h"
#include "EAttackType.generated.h"

// The kind of attack a killer makes.
UENUM(BlueprintType)
enum class EAttackType : uint8
{
	None,
	Basic,
	Lunge,
	Special,
};
