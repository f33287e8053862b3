/*
 * Describes one currency per record, so a player with three currencies needs three records.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "CurrencyBalanceAnalytics.generated.h"

// The balance of one currency.
USTRUCT(BlueprintType)
struct FCurrencyBalanceAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CurrencyBalanceAnalytics")
	FString CurrencyName;

	// An integer, so fractions of a unit cannot be stored.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CurrencyBalanceAnalytics")
	int32 CurrencyBalance;
};
