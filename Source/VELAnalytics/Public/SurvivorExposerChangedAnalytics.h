/*
 * Event record for a step in the exposer count: it carries the change together with a count, the
 * reason, the timing and the facet concerned, so one event can be read without the ones before it.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "SurvivorExposerChangedAnalytics.generated.h"

// A change in the number of exposers.
USTRUCT(BlueprintType)
struct FSurvivorExposerChangedAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SurvivorExposerChangedAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SurvivorExposerChangedAnalytics")
	FString Reason;

	// Signed, so a fall in the count can be recorded as well as a rise, for example -1.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SurvivorExposerChangedAnalytics")
	int32 Delta;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SurvivorExposerChangedAnalytics")
	int32 NumberOfExposers;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SurvivorExposerChangedAnalytics")
	float TimeSinceStart;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SurvivorExposerChangedAnalytics")
	float PreviousStageDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SurvivorExposerChangedAnalytics")
	FString AdditionalInfo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SurvivorExposerChangedAnalytics")
	FString AffectedFacetId;
};
