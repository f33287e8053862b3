/*
 * Reports the result of a join attempt and whether it came from a join request, with the party id
 * inherited.
 */
#pragma once

#include "CoreMinimal.h"
#include "PartyAnalytics.h"
#include "PartyJoinedAnalytics.generated.h"

// Joining a party.
USTRUCT(BlueprintType)
struct FPartyJoinedAnalytics : public FPartyAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PartyJoinedAnalytics")
	bool Success;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PartyJoinedAnalytics")
	bool FromJoinRequest;
};
