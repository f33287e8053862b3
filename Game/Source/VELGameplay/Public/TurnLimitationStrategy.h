#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "TurnLimitationStrategy.generated.h"

// Limits how fast its owner may turn.
UCLASS(BlueprintType, Blueprintable, EditInlineNew)
class VELGAMEPLAY_API UTurnLimitationStrategy : public UObject
{
	GENERATED_BODY()
};
