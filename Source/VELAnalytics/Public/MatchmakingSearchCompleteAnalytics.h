/*
 * Carries the outcome of one matchmaking search as a flat record on top of the shared analytic
 * base. Whoever fills it must keep the fields consistent, because the struct itself checks
 * nothing.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "MatchmakingSearchCompleteAnalytics.generated.h"

// The completion of a matchmaking search.
USTRUCT(BlueprintType)
struct FMatchmakingSearchCompleteAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingSearchCompleteAnalytics")
	bool Success;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingSearchCompleteAnalytics")
	int32 NumMatches;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingSearchCompleteAnalytics")
	bool UsedFallback;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingSearchCompleteAnalytics")
	FString ConnectingToUser;

	// Held as plain text, like the result settings below, so a change in the text layout gives no
	// compile error here and only shows in whatever reads it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingSearchCompleteAnalytics")
	FString SearchParams;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MatchmakingSearchCompleteAnalytics")
	FString SearchResultSettings;
};
