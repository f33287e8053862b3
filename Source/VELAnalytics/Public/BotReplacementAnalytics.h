/*
 * Describes one replacement: the match and the time in it, the role and character taken over, and
 * the difficulty of the bot. Role and difficulty are enums, so their two headers are included
 * ahead of the generated one, which must come last.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EPlayerRole.h"
#include "EAIDifficultyLevel.h"
#include "BotReplacementAnalytics.generated.h"

// Records a bot taking the place of a player.
USTRUCT(BlueprintType)
struct FBotReplacementAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BotReplacementAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BotReplacementAnalytics")
	FString HalcyonMatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BotReplacementAnalytics")
	EPlayerRole Role;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BotReplacementAnalytics")
	float MatchTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BotReplacementAnalytics")
	FString CharacterName;

	// Belongs to the one who was replaced, while BotDifficultyLevel describes the bot that took
	// over.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BotReplacementAnalytics")
	FString ReplacedCharacterFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BotReplacementAnalytics")
	EAIDifficultyLevel BotDifficultyLevel;
};
