/*
 * Summarises the server's movement corrections for one player in one match, ready to be reported.
 * The strings give the context, one integer keeps the largest spike, and the floats are rates per
 * minute. No arithmetic happens here: the rates have to be worked out from raw counts and the
 * elapsed time before the record is sent.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "PlayerMovementCorrectionAnalytics.generated.h"

// Records the server's corrections of one player's movement in a match.
USTRUCT(BlueprintType)
struct FPlayerMovementCorrectionAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionAnalytics")
	FString PlayerFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionAnalytics")
	FString Role;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionAnalytics")
	FString MapName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionAnalytics")
	FString CharacterName;

	// A maximum, so it stays a whole count and isn't divided by time like the fields below.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionAnalytics")
	int32 SpikeMaxServerCorrectionsCount;

	// Divide in floating point: 5 corrections in 2 minutes give 2.5, whereas integer division
	// would give 2.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionAnalytics")
	float ServerCorrectionsCountPerMinute;

	// The thresholds 5, 10 and 20 overlap: a spike of 12 is above the first two but not the third.
	// Don't add the three rates together as if they were separate groups.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionAnalytics")
	float SpikeAbove5ServerCorrectionsCountPerMinute;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionAnalytics")
	float SpikeAbove10ServerCorrectionsCountPerMinute;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionAnalytics")
	float SpikeAbove20ServerCorrectionsCountPerMinute;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionAnalytics")
	float ServerCorrectionsScorePerMinute;
};
