#pragma once

#include "CoreMinimal.h"
#include "BaseModifierCondition.h"
#include "EventDrivenModifierCondition.generated.h"

// A modifier condition that game events decide.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class COMPETENCE_API UEventDrivenModifierCondition : public UBaseModifierCondition
{
	GENERATED_BODY()
};
