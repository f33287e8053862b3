#pragma once

#include "CoreMinimal.h"
#include "MMRScoreEventConditionBase.h"
#include "MMRScoreEventCondition_DuringEndGame.generated.h"

// Passes an event that happens during the end game.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreEventCondition_DuringEndGame : public UMMRScoreEventConditionBase
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreEventCondition_DuringEndGame();
};
