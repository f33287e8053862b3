/*
 * Describes one inbox message as a plain value: who it is for, what it says, which rewards come
 * with it and what has been done with it. The online messages subsystem keeps these records in an
 * array, and Blueprints can read and write every field.
 */
#pragma once

#include "CoreMinimal.h"
#include "ClaimableInboxMessageData.h"
#include "NewsAndMessagesBodyRuntimeData.h"
#include "InboxMessageData.generated.h"

// One message of the player's inbox, as received; never saved. Its strings are
// the payload's data.
USTRUCT(BlueprintType)
struct FInboxMessageData
{
	GENERATED_BODY()

	INBOXKIT_API FInboxMessageData();

	// Transient is repeated on each field because it works per property; a field added without it
	// could be written out wherever this struct is saved.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "InboxMessageData")
	int64 Id;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "InboxMessageData")
	bool IsValid;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "InboxMessageData")
	FString Origin;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "InboxMessageData")
	FString RecipientId;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "InboxMessageData")
	int64 ReceivedTimestamp;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "InboxMessageData")
	FString Subject;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "InboxMessageData")
	FNewsAndMessagesBodyRuntimeData Body;

	// One AreRewardsClaimed flag covers this whole list; single rewards carry no claimed state.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "InboxMessageData")
	TArray<FClaimableInboxMessageData> Claimable;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "InboxMessageData")
	bool AreRewardsClaimed;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "InboxMessageData")
	bool IsRead;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "InboxMessageData")
	int64 ExpireTimestamp;

	// Text rather than an EOnlineMessageFlag, so the type does not restrict it to that
	// enumeration's names, and it starts empty, not as New.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "InboxMessageData")
	FString Flag;

	// Starts as NAME_None; unlike FInboxMessageMetadata, this record has no separate flag for
	// whether an event was set.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "InboxMessageData")
	FName EventId;
};
