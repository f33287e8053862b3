#pragma once

#include "CoreMinimal.h"
#include "StatusEffect.h"
#include "KillerInstinctStatusEffect.generated.h"

// Reveals survivors to the killer by killer instinct.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELCOMPETENCE_API UKillerInstinctStatusEffect : public UStatusEffect
{
	GENERATED_BODY()
};
