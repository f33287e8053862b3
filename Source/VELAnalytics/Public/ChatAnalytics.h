/*
 * Describes one message with its sender, match, context and time in the game.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "ChatAnalytics.generated.h"

// A chat message.
USTRUCT(BlueprintType)
struct FChatAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ChatAnalytics")
	FString SenderFacetId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ChatAnalytics")
	FString SenderPlayerName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ChatAnalytics")
	FString MatchId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ChatAnalytics")
	FString ChatContent;

	// Kept next to ChatContent, so a message whose text was changed can be compared with its
	// original.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ChatAnalytics")
	FString OriginalChatContent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ChatAnalytics")
	FString ChatContext;

	// Stored as text, so messages must have it parsed, or written in a sortable format, to be
	// ordered by time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ChatAnalytics")
	FString InGameTimestamp;
};
