#pragma once

#include "CoreMinimal.h"
#include "StatusEffect.h"
#include "ActivateOnEventTimedStatusEffect.generated.h"

// A status effect that a game event starts for a time.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELCOMPETENCE_API UActivateOnEventTimedStatusEffect : public UStatusEffect
{
	GENERATED_BODY()
};
