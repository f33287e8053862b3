#pragma once

#include "CoreMinimal.h"
#include "NewsAndMessagesRuntimeShowcasedItem.generated.h"

// A reward listed in a received section, typed and named by the payload's strings.
USTRUCT(BlueprintType)
struct FNewsAndMessagesRuntimeShowcasedItem
{
	GENERATED_BODY()

	NEWSCOMMON_API FNewsAndMessagesRuntimeShowcasedItem();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesRuntimeShowcasedItem")
	FString Type;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesRuntimeShowcasedItem")
	FString Id;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "NewsAndMessagesRuntimeShowcasedItem")
	int32 Amount;
};
