/*
 * Identifies the guest by id and by name, while the party itself is identified through the
 * inherited party id.
 */
#pragma once

#include "CoreMinimal.h"
#include "PartyAnalytics.h"
#include "PartyGuestJoinedAnalytics.generated.h"

// A guest joining the party.
USTRUCT(BlueprintType)
struct FPartyGuestJoinedAnalytics : public FPartyAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PartyGuestJoinedAnalytics")
	FString InviteeId;

	// Names can change or repeat, so use the id beside it to match guests.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PartyGuestJoinedAnalytics")
	FString InviteeName;
};
