/*
 * Offers actions on a friend as separate buttons and takes the chosen one as an action type. The
 * five buttons correspond by name to InviteToParty, Mute, Unmute, RemoveFriend and
 * RemovePlayerFromParty, a subset of the enum.
 */
#pragma once

#include "CoreMinimal.h"
#include "MobileBaseUserWidget.h"
#include "EActionOnFriendType.h"
#include "UMGBaseFriendListContextualMenuWidget.generated.h"

class UAkAudioEvent;
class UUMGFriendButtonWidget;

// The contextual menu of a friends-list row; each action is a friend button.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGBaseFriendListContextualMenuWidget : public UMobileBaseUserWidget
{
	GENERATED_BODY()

public:
	UUMGBaseFriendListContextualMenuWidget();

protected:
	// Optional binding like the other buttons here, so a menu Blueprint can leave out actions it
	// does not offer; check for null.
	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseFriendListContextualMenuWidget", meta = (BindWidgetOptional))
	UUMGFriendButtonWidget* InviteToPartyButton;

	// Muting and unmuting have a button each, matching their two separate enum values, rather than
	// one toggle.
	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseFriendListContextualMenuWidget", meta = (BindWidgetOptional))
	UUMGFriendButtonWidget* MuteButton;

	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseFriendListContextualMenuWidget", meta = (BindWidgetOptional))
	UUMGFriendButtonWidget* UnmuteButton;

	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseFriendListContextualMenuWidget", meta = (BindWidgetOptional))
	UUMGFriendButtonWidget* RemoveFriendButton;

	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseFriendListContextualMenuWidget", meta = (BindWidgetOptional))
	UUMGFriendButtonWidget* RemovePlayerFromPartyButton;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGBaseFriendListContextualMenuWidget")
	UAkAudioEvent* TransitionOutAnimationSound;

	// Takes the same enum as the row's TriggerActionOnThisFriend, so an action type can pass
	// between them without conversion.
	UFUNCTION(BlueprintCallable)
	void HandleActionTriggered(EActionOnFriendType actionType);
};
