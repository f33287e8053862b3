/*
 * Extends the shared client description with the options, match, game type and result of the
 * login.
 */
#pragma once

#include "CoreMinimal.h"
#include "ClientConnectionBaseAnalytics.h"
#include "ClientLoginAnalytics.generated.h"

// A client's login.
USTRUCT(BlueprintType)
struct FClientLoginAnalytics : public FClientConnectionBaseAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientLoginAnalytics")
	FString ClientOptions;

	// Separate from the inherited MatchId, so one login can hold two match ids that differ.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientLoginAnalytics")
	FString ClientMatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientLoginAnalytics")
	FString ClientGameType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientLoginAnalytics")
	FString LoginResult;
};
