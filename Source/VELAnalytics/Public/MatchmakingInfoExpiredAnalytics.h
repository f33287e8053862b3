#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "MatchmakingInfoExpiredAnalytics.generated.h"

// The expiry of a matchmaking session's information, identified by the session's GUID as text.
USTRUCT(BlueprintType)
struct FMatchmakingInfoExpiredAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingInfoExpiredAnalytics")
	FString MatchmakingSessionGuid;
};
