/*
 * Event record for time spent as a spectator, held as a whole number and kept with the match, the
 * game mode and a text label for the kind of spectator.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EGameType.h"
#include "SpectatingAnalytics.generated.h"

USTRUCT(BlueprintType)
struct FSpectatingAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SpectatingAnalytics")
	int32 TimeSpentSpectating;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SpectatingAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SpectatingAnalytics")
	EGameType GameMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SpectatingAnalytics")
	FString SpectatorType;
};
