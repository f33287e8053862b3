/*
 * Specialises the friend row for party members, with a switcher between a button and a status, and
 * a brush for each ready state.
 */
#pragma once

#include "CoreMinimal.h"
#include "UMGFriendElementWidget.h"
#include "UMGFriendPartyListElementWidget.generated.h"

class UWidgetSwitcher;

// The row of one party member: a cancel-invite button or a ready status.
UCLASS(Abstract, Blueprintable, BlueprintType)
class UUMGFriendPartyListElementWidget : public UUMGFriendElementWidget
{
	GENERATED_BODY()

public:
	VELUIVIEWSMOBILE_API UUMGFriendPartyListElementWidget();

protected:
	// A widget switcher shows one child at a time, chosen by index or by widget, so reordering its
	// children in the designer changes what an index shows.
	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendPartyListElementWidget", meta = (BindWidgetOptional))
	UWidgetSwitcher* ButtonOrStatusSwitcher;

	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendPartyListElementWidget", meta = (BindWidgetOptional))
	UButton* CancelInviteButton;

	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendPartyListElementWidget", meta = (BindWidgetOptional))
	UImage* PartyStatusImage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGFriendPartyListElementWidget")
	FSlateBrush IconNotReady;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGFriendPartyListElementWidget")
	FSlateBrush IconReady;

	// A UFUNCTION without parameters, which fits the signature of UButton's OnClicked event.
	UFUNCTION(BlueprintCallable)
	void HandleCancelInviteButtonClicked();
};
