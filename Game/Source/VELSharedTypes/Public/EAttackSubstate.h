#pragma once

#include "CoreMinimal.h"
#include "EAttackSubstate.generated.h"

// Where an attack stands, from its opening to its outcome.
UENUM(BlueprintType)
enum class EAttackSubstate : uint8
{
	None,
	Open,
	Hitting,
	Miss,
	Obstruct,
	Success,
};
