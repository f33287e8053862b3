/*
 * Describes a login by player name and provider on top of the inherited identification; unlike
 * FClientLoginAnalytics it holds no match or login result.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "CustomerSupportClientLoginAnalytics.generated.h"

// A customer-support client login.
USTRUCT(BlueprintType)
struct FCustomerSupportClientLoginAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomerSupportClientLoginAnalytics")
	FString PlayerName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CustomerSupportClientLoginAnalytics")
	FString Provider;
};
