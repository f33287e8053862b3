#pragma once

#include "CoreMinimal.h"
#include "ClientConnectionBaseAnalytics.h"
#include "ClientLogoutAnalytics.generated.h"

// A client's logout, with the game state and game-flow step at that moment.
USTRUCT(BlueprintType)
struct FClientLogoutAnalytics : public FClientConnectionBaseAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientLogoutAnalytics")
	FString GameState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientLogoutAnalytics")
	FString GameFlowStep;
};
