#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MatchmakingMonitor.generated.h"

// Follows the local player's matchmaking for the screens that show it.
UCLASS(BlueprintType, Blueprintable)
class VELUIPRESENTERS_API UMatchmakingMonitor : public UObject
{
	GENERATED_BODY()

public:
	UMatchmakingMonitor();
};
