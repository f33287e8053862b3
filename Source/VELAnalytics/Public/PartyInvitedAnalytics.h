/*
 * Ties an invitation to its party through the inherited id and to the invited player through a
 * second id.
 */
#pragma once

#include "CoreMinimal.h"
#include "PartyAnalytics.h"
#include "PartyInvitedAnalytics.generated.h"

// An invitation into the party.
USTRUCT(BlueprintType)
struct FPartyInvitedAnalytics : public FPartyAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PartyInvitedAnalytics")
	FString InviteeId;

	// False still leaves a record, so count invitations and successful ones separately.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PartyInvitedAnalytics")
	bool Success;
};
