/*
 * Adds a numeric reason, a numeric error code and free text to the shared disconnection record.
 */
#pragma once

#include "CoreMinimal.h"
#include "BaseDisconnectionAnalytics.h"
#include "KickAnalytics.generated.h"

// A player kicked from a match.
USTRUCT(BlueprintType)
struct FKickAnalytics : public FBaseDisconnectionAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KickAnalytics")
	int32 KickReason;

	// A number here, whereas the dynamic-content error record keeps its code as text.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KickAnalytics")
	int32 ErrorCode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KickAnalytics")
	FString AdditionalInfo;
};
