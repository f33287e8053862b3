/*
 * Notes which tab and which game manual entry a view of the onboarding screens concerned, by
 * index, and when, as text.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "OnboardingAnalytics.generated.h"

// A view of the onboarding screens.
USTRUCT(BlueprintType)
struct FOnboardingAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "OnboardingAnalytics")
	int32 TabIndex;

	// An index depends on the order of the entries, so reordering them changes what older records
	// mean.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "OnboardingAnalytics")
	int32 GameManualIndex;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "OnboardingAnalytics")
	FString EventTimestamp;
};
