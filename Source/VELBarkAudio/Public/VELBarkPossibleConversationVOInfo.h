/*
 * Gathers everything that describes one candidate conversation, nesting its interrupt limits and
 * its posts by value.
 */
#pragma once

#include "CoreMinimal.h"
#include "VELBarkConversationAutoInterruptInfo.h"
#include "VELBarkConversationVOPostInfo.h"
#include "VELBarkPossibleConversationVOInfo.generated.h"

// A conversation that a start task may choose, weighted among the candidates, with its posts in order.
USTRUCT(BlueprintType)
struct VELBARKAUDIO_API FVELBarkPossibleConversationVOInfo
{
	GENERATED_BODY()

	FVELBarkPossibleConversationVOInfo();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkPossibleConversationVOInfo")
	FName Id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkPossibleConversationVOInfo")
	bool EnableAutoInterrupt;

	// Not all zero by default: the distance is 0.0, but the nested height range starts at -500 to
	// 500.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkPossibleConversationVOInfo")
	FVELBarkConversationAutoInterruptInfo AutoInterrupt;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkPossibleConversationVOInfo")
	bool PlayOnce;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkPossibleConversationVOInfo")
	uint8 Priority;

	// A 32-bit value, unlike the byte weight of a line: 300 fits here but would not fit there.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkPossibleConversationVOInfo")
	int32 Weight;

	// Copying the structure copies the posts and their lines too, so renaming a line in the copy
	// leaves the source unchanged.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELBarkPossibleConversationVOInfo")
	TArray<FVELBarkConversationVOPostInfo> Posts;
};
