#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PounceAttackHittingSubstate.generated.h"

// A pounce while it hits.
UCLASS(BlueprintType, Blueprintable)
class VELATTACK_API UPounceAttackHittingSubstate : public UObject
{
	GENERATED_BODY()
};
