/*
 * Holds the data of one post as plain editable values, with its alternative lines nested by value.
 */
#pragma once

#include "CoreMinimal.h"
#include "EVELBarkConversationPostType.h"
#include "EVELBarkTargetObject.h"
#include "VELBarkConversationLine.h"
#include "VELBarkConversationVOPostInfo.generated.h"

// One post of a conversation: how, on which object and after which delay one of its lines is posted.
USTRUCT(BlueprintType)
struct VELBARKAUDIO_API FVELBarkConversationVOPostInfo
{
	GENERATED_BODY()

	FVELBarkConversationVOPostInfo();

	// Starts at Spatialized, whose value is 0; this enumeration has no None entry.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkConversationVOPostInfo")
	EVELBarkConversationPostType Type;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkConversationVOPostInfo")
	EVELBarkTargetObject PostTarget;

	// Stored apart from DelaySeconds, so switching it off leaves the number in place.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkConversationVOPostInfo")
	bool UseDelay;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkConversationVOPostInfo")
	float DelaySeconds;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkConversationVOPostInfo")
	float SubtitleDistance;

	// Each line starts with weight 0 and can reach 255, because its Weight is a byte.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkConversationVOPostInfo")
	TArray<FVELBarkConversationLine> Lines;
};
