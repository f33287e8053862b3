/*
 * Describes the friendships around a failed join; it derives directly from the shared base, so
 * unlike the other party records it has no party id.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "PartyJoinFailureAnalytics.generated.h"

// A failure to join a party.
USTRUCT(BlueprintType)
struct FPartyJoinFailureAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PartyJoinFailureAnalytics")
	FString PartyMembersFriendshipStatus;

	// Visible to the editor but not to Blueprint, which has no uint32 type.
	UPROPERTY(EditAnywhere, Category = "PartyJoinFailureAnalytics")
	uint32 NumHalcyonConfirmedFriendsInParty;

	UPROPERTY(EditAnywhere, Category = "PartyJoinFailureAnalytics")
	uint32 NumPlatformAcceptedFriendsInParty;
};
