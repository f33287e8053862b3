/*
 * Carries the sender, match and character of a remote call. Records derived from it inherit these
 * fields together with those of FUniquelyIdentifiedAnalytic, so a change here reaches them as
 * well.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "BaseRPCAnalytics.generated.h"

// Intermediate base of the remote-call records, itself a record.
USTRUCT(BlueprintType)
struct FBaseRPCAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseRPCAnalytics")
	FString Sender;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseRPCAnalytics")
	FString SenderPlatform;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseRPCAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseRPCAnalytics")
	FString MatchType;

	// Text here, whereas FBotReplacementAnalytics stores its role as an EPlayerRole.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseRPCAnalytics")
	FString Role;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseRPCAnalytics")
	int32 CharacterId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseRPCAnalytics")
	FString CharacterName;
};
