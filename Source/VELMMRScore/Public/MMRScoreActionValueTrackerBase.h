#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MMRScoreActionValueTrackerBase.generated.h"

// What a score action tracks during a match; each subclass is one kind of value.
UCLASS(Abstract, Blueprintable, BlueprintType, EditInlineNew)
class UMMRScoreActionValueTrackerBase : public UObject
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreActionValueTrackerBase();
};
