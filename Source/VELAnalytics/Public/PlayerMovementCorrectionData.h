/*
 * Working state for tracking movement corrections: whole-number counters sit beside the record
 * that holds the per-minute results. Four counters share their base name with a rate in the nested
 * record, and CurrentSpikeServerCorrectionsCounts has no field of its own there. The struct isn't
 * itself an analytic, since the identity lives in the nested value.
 */
#pragma once

#include "CoreMinimal.h"
#include "PlayerMovementCorrectionAnalytics.h"
#include "PlayerMovementCorrectionData.generated.h"

// Holds one FPlayerMovementCorrectionAnalytics as a nested value and six running counters.
USTRUCT(BlueprintType)
struct FPlayerMovementCorrectionData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionData")
	FPlayerMovementCorrectionAnalytics ServerCorrectionAnalytics;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionData")
	int32 CurrentSpikeServerCorrectionsCounts;

	// The raw total behind a per-minute rate: 12 corrections over 4 minutes correspond to 3.0.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionData")
	int32 ServerCorrectionsCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionData")
	int32 SpikeAbove5ServerCorrectionsCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionData")
	int32 SpikeAbove10ServerCorrectionsCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionData")
	int32 SpikeAbove20ServerCorrectionsCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlayerMovementCorrectionData")
	int32 ServerCorrectionsScore;
};
