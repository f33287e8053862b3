/*
 * Holds the filter that the event-driven trackers share: tags, two player requirements and a list
 * of conditions. It is abstract, so content uses a subclass, and its fields are protected so that
 * subclasses can read them.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "MMRScoreActionValueTrackerBase.h"
#include "MMRScoreActionValueTracker_EventBased.generated.h"

class UMMRScoreEventConditionBase;

// Tracks game events by their tags, counting those whose players and conditions match.
UCLASS(Abstract, Blueprintable, BlueprintType)
class UMMRScoreActionValueTracker_EventBased : public UMMRScoreActionValueTrackerBase
{
	GENERATED_BODY()

public:
	VELMMRSCORE_API UMMRScoreActionValueTracker_EventBased();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMRScoreActionValueTracker_EventBased")
	FGameplayTagContainer _eventTags;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMRScoreActionValueTracker_EventBased")
	bool _eventInstigatorMustBeTrackedPlayer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MMRScoreActionValueTracker_EventBased")
	bool _eventTargetMustBeTrackedPlayer;

	// Instanced, so each tracker owns its conditions and a copied tracker gets copies of them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "MMRScoreActionValueTracker_EventBased")
	TArray<UMMRScoreEventConditionBase*> _eventConditions;
};
