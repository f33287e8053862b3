#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PounceAttackOpenSubstate.generated.h"

// The opening of a pounce.
UCLASS(BlueprintType, Blueprintable)
class VELATTACK_API UPounceAttackOpenSubstate : public UObject
{
	GENERATED_BODY()
};
