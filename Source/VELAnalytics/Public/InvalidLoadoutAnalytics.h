/*
 * Carries the counts, character id and calling function's name that describe a loadout found
 * invalid, on top of the common identified analytic.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "InvalidLoadoutAnalytics.generated.h"

// An invalid loadout.
USTRUCT(BlueprintType)
struct FInvalidLoadoutAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InvalidLoadoutAnalytics")
	int32 SlasherPerkCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InvalidLoadoutAnalytics")
	int32 PowerAddonCount;

	// Slasher and camper counts sit side by side, so one struct can describe either side's
	// loadout.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InvalidLoadoutAnalytics")
	int32 CamperPerkCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InvalidLoadoutAnalytics")
	int32 ItemAddonCount;

	// Plain text, so no reference to the function itself is kept.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InvalidLoadoutAnalytics")
	FString CallingFunctionName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InvalidLoadoutAnalytics")
	int32 CharacterId;
};
