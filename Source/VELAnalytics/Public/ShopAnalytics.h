/*
 * Event record that wraps one free-text shop message in the identification fields of its base.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "ShopAnalytics.generated.h"

// A log message of the shop.
USTRUCT(BlueprintType)
struct FShopAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ShopAnalytics")
	FString LogMessage;
};
