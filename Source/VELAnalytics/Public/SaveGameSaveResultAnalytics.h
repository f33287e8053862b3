/*
 * Plain data record that reports a save attempt as a success flag and a signed response code,
 * where the load counterpart carries text.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "SaveGameSaveResultAnalytics.generated.h"

// Records the result of saving the game.
USTRUCT(BlueprintType)
struct FSaveGameSaveResultAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SaveGameSaveResultAnalytics")
	bool SaveSuccessful;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SaveGameSaveResultAnalytics")
	int32 ResponseCode;
};
