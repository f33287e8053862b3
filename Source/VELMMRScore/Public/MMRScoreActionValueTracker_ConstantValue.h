/*
 * A tracker whose value is set by content, so it derives from the plain base and has no event
 * tags, player flags or conditions.
 */
#pragma once

#include "CoreMinimal.h"
#include "MMRScoreActionValueTrackerBase.h"
#include "MMRScoreActionValueTracker_ConstantValue.generated.h"

// Tracks a fixed value.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreActionValueTracker_ConstantValue : public UMMRScoreActionValueTrackerBase
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreActionValueTracker_ConstantValue();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMRScoreActionValueTracker_ConstantValue", meta = (AllowPrivateAccess = "TRUE"))
	float _constantValue;
};
