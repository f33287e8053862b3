/*
 * Extends the base disconnection record with the map, the theme, the packet silence and the
 * failure as both a type and an error string.
 */
#pragma once

#include "CoreMinimal.h"
#include "BaseDisconnectionAnalytics.h"
#include "DisconnectionAnalytics.generated.h"

// A disconnection.
USTRUCT(BlueprintType)
struct FDisconnectionAnalytics : public FBaseDisconnectionAnalytics
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionAnalytics")
	FString MapName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionAnalytics")
	FString ThemeName;

	// A double keeps fine steps in large values: near 100000, a float can only move in steps of
	// about 0.008.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionAnalytics")
	double TimeSinceLastPacket;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionAnalytics")
	FString FailureType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DisconnectionAnalytics")
	FString ErrorString;
};
