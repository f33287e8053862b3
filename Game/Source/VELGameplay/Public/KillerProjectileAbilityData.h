#pragma once

#include "CoreMinimal.h"
#include "KillerAbilityData.h"
#include "KillerProjectileAbilityData.generated.h"

// The tunable values of a killer's projectile ability.
UCLASS(BlueprintType, Blueprintable)
class VELGAMEPLAY_API UKillerProjectileAbilityData : public UKillerAbilityData
{
	GENERATED_BODY()
};
