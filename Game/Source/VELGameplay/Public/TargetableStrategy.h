#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "TargetableStrategy.generated.h"

// Decides whether a targetable component can be chosen.
UCLASS(BlueprintType, Blueprintable)
class VELGAMEPLAY_API UTargetableStrategy : public UObject
{
	GENERATED_BODY()
};
