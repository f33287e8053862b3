#pragma once

#include "CoreMinimal.h"
#include "VELVOId.h"
#include "VELBarkConversationLine.generated.h"

// One line of a conversation, weighted among its siblings.
USTRUCT(BlueprintType)
struct VELBARKAUDIO_API FVELBarkConversationLine
{
	GENERATED_BODY()

	FVELBarkConversationLine();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkConversationLine")
	FVELVOId VO;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkConversationLine")
	uint8 Weight;
};
