#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PounceAttackSuccessSubstate.generated.h"

// A pounce that struck its survivor.
UCLASS(BlueprintType, Blueprintable)
class VELATTACK_API UPounceAttackSuccessSubstate : public UObject
{
	GENERATED_BODY()
};
