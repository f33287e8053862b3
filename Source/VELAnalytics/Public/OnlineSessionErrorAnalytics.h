/*
 * Adds a single free-text reason to the shared analytic base, so errors can be grouped only by
 * comparing that text.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "OnlineSessionErrorAnalytics.generated.h"

// An online-session error and its reason.
USTRUCT(BlueprintType)
struct FOnlineSessionErrorAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "OnlineSessionErrorAnalytics")
	FString Reason;
};
