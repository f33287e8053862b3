/*
 * Sums up how interactions ended for one role, so that predicted ones can be compared with those
 * authorised or denied. All values are plain counters that the filling code must raise.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EPlayerRole.h"
#include "InteractionAnalytics.generated.h"

// Counts of interaction outcomes for one player role.
USTRUCT(BlueprintType)
struct FInteractionAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InteractionAnalytics")
	EPlayerRole Role;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InteractionAnalytics")
	int32 InterruptionSuccessCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InteractionAnalytics")
	int32 InterruptionFailureCount;

	// Predictions and authorisations are counted apart, so the gap can be measured: 20 predicted
	// with 17 authorised leaves 3.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InteractionAnalytics")
	int32 InteractionPredictedCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InteractionAnalytics")
	int32 InteractionAuthorizedCount;

	// Denials are split by cause with no stored total, so the number denied is the sum of this and
	// the next two.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InteractionAnalytics")
	int32 InteractionDeniedByRaceConditionCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InteractionAnalytics")
	int32 InteractionDeniedByTimeoutCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InteractionAnalytics")
	int32 InteractionDeniedByErrorCount;
};
