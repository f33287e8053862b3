/*
 * Holds the context that disconnection and kick records share: how far the game flow had come,
 * which match and server session were involved, and which client. It has no field for the cause of
 * the event.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EGameType.h"
#include "BaseDisconnectionAnalytics.generated.h"

// Intermediate base of the disconnection and kick records.
USTRUCT(BlueprintType)
struct FBaseDisconnectionAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseDisconnectionAnalytics")
	FString UnrealMapName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseDisconnectionAnalytics")
	FString GameFlowStep;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseDisconnectionAnalytics")
	FString MatchId;

	// A second match id beside MatchId; the two are separate strings and the struct does not tie
	// them together.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseDisconnectionAnalytics")
	FString HalcyonMatchId;

	// An enum, so it takes the values of EGameType, unlike the free text of GameFlowStep.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseDisconnectionAnalytics")
	EGameType GameMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseDisconnectionAnalytics")
	FString ServerSessionId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseDisconnectionAnalytics")
	FString ServerRegion;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseDisconnectionAnalytics")
	FString ClientFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseDisconnectionAnalytics")
	FString ClientPlatform;
};
