#pragma once

#include "CoreMinimal.h"
#include "ClaimableInboxMessageData.generated.h"

// A reward that a message lets the player claim. Amounts here are 64-bit, wider
// than those listed in a message body.
USTRUCT(BlueprintType)
struct FClaimableInboxMessageData
{
	GENERATED_BODY()

	INBOXKIT_API FClaimableInboxMessageData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClaimableInboxMessageData")
	FString Type;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClaimableInboxMessageData")
	int64 Amount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ClaimableInboxMessageData")
	FString Id;
};
