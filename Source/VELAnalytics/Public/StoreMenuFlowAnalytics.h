/*
 * Event record in which timestamp, event name and payload are all plain strings, so the structure
 * itself enforces no time format and no payload layout.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "StoreMenuFlowAnalytics.generated.h"

// An event of the store's menu flow.
USTRUCT(BlueprintType)
struct FStoreMenuFlowAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StoreMenuFlowAnalytics")
	FString EventTimestamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StoreMenuFlowAnalytics")
	FString EventName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StoreMenuFlowAnalytics")
	FString Data;
};
