#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MMRScoreEventConditionBase.generated.h"

// A test that an event must pass for an event-based tracker to count it.
UCLASS(Abstract, Blueprintable, BlueprintType, EditInlineNew)
class UMMRScoreEventConditionBase : public UObject
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreEventConditionBase();
};
