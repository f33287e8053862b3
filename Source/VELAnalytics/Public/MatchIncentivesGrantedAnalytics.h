/*
 * Reports the incentive that one player received in a match, with the role played.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EPlayerRole.h"
#include "MatchIncentivesGrantedAnalytics.generated.h"

// Records an incentive granted to a player.
USTRUCT(BlueprintType)
struct FMatchIncentivesGrantedAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchIncentivesGrantedAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchIncentivesGrantedAnalytics")
	FString PlayerId;

	// One role per record, so a single Incentive value is enough, where the fetched record needs
	// one for each role.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchIncentivesGrantedAnalytics")
	EPlayerRole PlayerRole;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchIncentivesGrantedAnalytics")
	int32 Incentive;
};
