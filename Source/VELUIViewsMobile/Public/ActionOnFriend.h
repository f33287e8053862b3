/*
 * Bundles a requested action, the friend data it concerns and the row that asked for it into one
 * value that Blueprint can pass around.
 */
#pragma once

#include "CoreMinimal.h"
#include "EActionOnFriendType.h"
#include "MarlowFriendUIData.h"
#include "ActionOnFriend.generated.h"

class UUMGBaseFriendListElement;

// One requested action on a friend.
USTRUCT(BlueprintType)
struct VELUIVIEWSMOBILE_API FActionOnFriend
{
	GENERATED_BODY()

	FActionOnFriend();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ActionOnFriend")
	EActionOnFriendType ActionToProceed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ActionOnFriend")
	FMarlowFriendUIData MarlowFriendDataToUpdate;

	// Only a pointer to the row widget, so the forward declaration is enough here; code that calls
	// into the row must include its header.
	UPROPERTY(BlueprintReadWrite, Category = "ActionOnFriend", meta = (BindWidgetOptional))
	UUMGBaseFriendListElement* ActionOwner;
};
