/*
 * Records how a player dealt with the pop-up: the button involved and how far its video got.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "NewRiftPopupAnalytics.generated.h"

// The pop-up that presents a new rift.
USTRUCT(BlueprintType)
struct FNewRiftPopupAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewRiftPopupAnalytics")
	FString ButtonId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewRiftPopupAnalytics")
	int32 VideoProgress;

	// Kept beside the numeric progress, so a reader need not know which progress value counts as
	// the end.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NewRiftPopupAnalytics")
	bool WasVideoWatchUntilEnd;
};
