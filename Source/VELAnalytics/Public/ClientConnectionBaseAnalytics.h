/*
 * Gives the login and logout records one common description of the client: its role, ids,
 * platform, name and content version, with its match. FClientLoginAnalytics adds the options and
 * result of a login, FClientLogoutAnalytics the state of the game on leaving. A field changed here
 * changes in both.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "ClientConnectionBaseAnalytics.generated.h"

// Intermediate base of the client login and logout records.
USTRUCT(BlueprintType)
struct FClientConnectionBaseAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientConnectionBaseAnalytics")
	FString ClientRole;

	// A string, like ClientKillerIndex, so it must be converted before it can serve as a number.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientConnectionBaseAnalytics")
	FString ClientSurvivorIndex;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientConnectionBaseAnalytics")
	FString ClientKillerIndex;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientConnectionBaseAnalytics")
	FString ClientPlatformAccountId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientConnectionBaseAnalytics")
	FString ClientFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientConnectionBaseAnalytics")
	FString ClientPlatform;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientConnectionBaseAnalytics")
	FString ClientProvider;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientConnectionBaseAnalytics")
	FString ClientName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientConnectionBaseAnalytics")
	FString ClientContentVersion;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientConnectionBaseAnalytics")
	FString MatchId;

	// Text, unlike the EGameType in FBaseDisconnectionAnalytics, so comparing the two needs a
	// conversion.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClientConnectionBaseAnalytics")
	FString GameType;
};
