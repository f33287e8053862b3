#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PounceAttackObstructSubstate.generated.h"

// A pounce that struck an obstacle.
UCLASS(BlueprintType, Blueprintable)
class VELATTACK_API UPounceAttackObstructSubstate : public UObject
{
	GENERATED_BODY()
};
