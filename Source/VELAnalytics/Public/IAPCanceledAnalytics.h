/*
 * Notes which item was being bought, and through which provider, when a purchase was cancelled.
 * Both are plain text and empty until set.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "IAPCanceledAnalytics.generated.h"

// An in-app purchase that was cancelled.
USTRUCT(BlueprintType)
struct FIAPCanceledAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IAPCanceledAnalytics")
	FString itemId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IAPCanceledAnalytics")
	FString provider;
};
