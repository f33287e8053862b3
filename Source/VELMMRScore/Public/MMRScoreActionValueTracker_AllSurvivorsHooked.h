/*
 * An event-based tracker that adds a run-time list of survivors to the event filter it inherits.
 */
#pragma once

#include "CoreMinimal.h"
#include "MMRScoreActionValueTracker_EventBased.h"
#include "MMRScoreActionValueTracker_AllSurvivorsHooked.generated.h"

class ASurvivor;

// Tracks whether every survivor was hooked.
UCLASS(Blueprintable, BlueprintType)
class UMMRScoreActionValueTracker_AllSurvivorsHooked : public UMMRScoreActionValueTracker_EventBased
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreActionValueTracker_AllSurvivorsHooked();

private:
	// Transient, so the list is never saved; EditInstanceOnly keeps it off class defaults, where a
	// match's actors have no place.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "MMRScoreActionValueTracker_AllSurvivorsHooked",
		meta = (AllowPrivateAccess = "TRUE"))
	TArray<ASurvivor*> _survivorsToHook;
};
