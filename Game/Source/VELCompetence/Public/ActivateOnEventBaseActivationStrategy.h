#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ActivateOnEventBaseActivationStrategy.generated.h"

// Decides which game events start a timed status effect.
UCLASS(BlueprintType, Blueprintable, EditInlineNew)
class VELCOMPETENCE_API UActivateOnEventBaseActivationStrategy : public UObject
{
	GENERATED_BODY()
};
