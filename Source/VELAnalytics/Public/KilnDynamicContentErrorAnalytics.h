/*
 * Pairs an error code, kept as text, with its message for a dynamic-content failure.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "KilnDynamicContentErrorAnalytics.generated.h"

// Records a dynamic-content error.
USTRUCT(BlueprintType)
struct FKilnDynamicContentErrorAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnDynamicContentErrorAnalytics")
	FString ErrorCode;

	// This struct adds no content id, so the text is the place to name the content.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnDynamicContentErrorAnalytics")
	FString ErrorMessage;
};
