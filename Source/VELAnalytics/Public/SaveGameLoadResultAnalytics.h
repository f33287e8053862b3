/*
 * Plain data record that reports a load attempt as a success flag with a free-text message, on top
 * of the identification fields it inherits.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "SaveGameLoadResultAnalytics.generated.h"

// Records the result of loading the saved game.
USTRUCT(BlueprintType)
struct FSaveGameLoadResultAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SaveGameLoadResultAnalytics")
	bool LoadSuccessful;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SaveGameLoadResultAnalytics")
	FString Message;
};
