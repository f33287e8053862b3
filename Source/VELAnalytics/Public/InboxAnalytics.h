/*
 * Records one action on a message, with room for details that matter to some actions and not to
 * others. Reward and link fields may thus hold nothing useful; read the action first.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EInboxAnalyticAction.h"
#include "EInboxLinkType.h"
#include "InboxAnalytics.generated.h"

// One action on an inbox message.
USTRUCT(BlueprintType)
struct FInboxAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InboxAnalytics")
	FName NewsMessageId;

	// Editable but not open to Blueprint, so a graph can neither read nor set the action.
	UPROPERTY(EditAnywhere, Category = "InboxAnalytics")
	EInboxAnalyticAction Action;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InboxAnalytics")
	float TimeSpentReadingSeconds;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InboxAnalytics")
	bool WasPreviouslyRead;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InboxAnalytics")
	FString RewardName;

	// Goes with RewardName and has no meaning without it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InboxAnalytics")
	int32 RewardAmount;

	UPROPERTY(EditAnywhere, Category = "InboxAnalytics")
	EInboxLinkType LinkType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InboxAnalytics")
	FString LinkDestination;
};
