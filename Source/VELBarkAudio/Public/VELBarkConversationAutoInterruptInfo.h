#pragma once

#include "CoreMinimal.h"
#include "ActorPairQueryHeightRange.h"
#include "VELBarkConversationAutoInterruptInfo.generated.h"

// When a conversation interrupts itself: its actors too far apart, or out of a height range.
USTRUCT(BlueprintType)
struct VELBARKAUDIO_API FVELBarkConversationAutoInterruptInfo
{
	GENERATED_BODY()

	FVELBarkConversationAutoInterruptInfo();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkConversationAutoInterruptInfo")
	float MaxDistanceBetweenActors;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkConversationAutoInterruptInfo")
	bool UseHeightRange;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkConversationAutoInterruptInfo")
	FActorPairQueryHeightRange HeightRange;
};
