/*
 * Gathers what the executed and the validated cheat records have in common: who asked, from where,
 * in which role and in which match. FCheatExecutedAnalytics and FCheatValidatedAnalytics add the
 * command, its type and the outcome, so a field added here appears in both.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "BaseCheatAnalytics.generated.h"

// Intermediate base of the command and behaviour records.
USTRUCT(BlueprintType)
struct FBaseCheatAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseCheatAnalytics")
	FString Location;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseCheatAnalytics")
	FString NetMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseCheatAnalytics")
	FString Requester;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseCheatAnalytics")
	FString RequesterPlatform;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseCheatAnalytics")
	FString RequesterRole;

	// Stands next to RequesterCharacterName; the struct does not link the two, so whoever fills it
	// must keep them in step.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseCheatAnalytics")
	int32 RequesterCharacterId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseCheatAnalytics")
	FString RequesterCharacterName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseCheatAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseCheatAnalytics")
	FString MatchType;
};
