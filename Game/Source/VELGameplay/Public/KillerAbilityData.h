#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "KillerAbilityData.generated.h"

// The tunable values of a killer ability.
UCLASS(BlueprintType, Blueprintable)
class VELGAMEPLAY_API UKillerAbilityData : public UDataAsset
{
	GENERATED_BODY()
};
