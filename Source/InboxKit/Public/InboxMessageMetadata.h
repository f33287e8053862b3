#pragma once

#include "CoreMinimal.h"
#include "InboxMessageMetadata.generated.h"

// What is known about a message besides its content; the event may be absent.
USTRUCT(BlueprintType)
struct FInboxMessageMetadata
{
	GENERATED_BODY()

	INBOXKIT_API FInboxMessageMetadata();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "InboxMessageMetadata")
	FName EventId;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, SkipSerialization, Category = "InboxMessageMetadata")
	bool EventId_IsSet;
};
