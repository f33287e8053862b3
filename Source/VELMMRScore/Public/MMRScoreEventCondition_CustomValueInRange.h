/*
 * An event condition with two owned strategies as its bounds, so a bound comes from an object and
 * not from a plain number.
 */
#pragma once

#include "CoreMinimal.h"
#include "MMRScoreEventConditionBase.h"
#include "MMRScoreEventCondition_CustomValueInRange.generated.h"

class UFloatValueStrategy;

// Passes an event whose custom value lies within the range its strategies give.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreEventCondition_CustomValueInRange : public UMMRScoreEventConditionBase
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreEventCondition_CustomValueInRange();

private:
	// Null by default, like the maximum, until content creates a strategy inline.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "MMRScoreEventCondition_CustomValueInRange",
		meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _minValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "MMRScoreEventCondition_CustomValueInRange",
		meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _maxValue;
};
