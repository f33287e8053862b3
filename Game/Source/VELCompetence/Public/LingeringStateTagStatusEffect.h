#pragma once

#include "CoreMinimal.h"
#include "StatusEffect.h"
#include "LingeringStateTagStatusEffect.generated.h"

// Keeps a state tag on its player for a while after its cause ends.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELCOMPETENCE_API ULingeringStateTagStatusEffect : public UStatusEffect
{
	GENERATED_BODY()
};
