/*
 * Derives from the plain tracker base, so it has no event tags or conditions; its settings are two
 * strategies that it owns.
 */
#pragma once

#include "CoreMinimal.h"
#include "MMRScoreActionValueTrackerBase.h"
#include "MMRScoreActionValueTracker_TimeBetweenChases.generated.h"

class UFloatValueStrategy;

// Tracks the time between chases, within the interval its strategies give.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreActionValueTracker_TimeBetweenChases : public UMMRScoreActionValueTrackerBase
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreActionValueTracker_TimeBetweenChases();

private:
	// Starts null, as does the maximum below; both are instanced, so each tracker holds its own
	// pair.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "MMRScoreActionValueTracker_TimeBetweenChases",
		meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _minTimeIntervalBetweenChase;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "MMRScoreActionValueTracker_TimeBetweenChases",
		meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _maxTimeIntervalBetweenChase;
};
