/*
 * Shows one friend from a cached copy of its data and accepts requests for actions on that friend.
 * The data table supplies the look of a status, and a named slot gives the contextual menu its
 * place in the row.
 */
#pragma once

#include "CoreMinimal.h"
#include "MobileBaseUserWidget.h"
#include "EActionOnFriendType.h"
#include "MarlowFriendUIData.h"
#include "UMGBaseFriendListElement.generated.h"

// The friend row that derives from this class relies on the UImage declaration here, so keep it
// even if this header stops using it.
class UCanvasPanel;
class UDataTable;
class UImage;
class UNamedSlot;
class UTextBlock;
class UUMGBaseButtonWidget;

// Base of the friends-list rows: a friend's name, status and picture, and where its contextual menu opens.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGBaseFriendListElement : public UMobileBaseUserWidget
{
	GENERATED_BODY()

public:
	UUMGBaseFriendListElement();

	// Public, unlike the rest of the row's members, so that other widgets can request an action
	// through the row.
	UFUNCTION(BlueprintCallable)
	void TriggerActionOnThisFriend(EActionOnFriendType actionType);

protected:
	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseFriendListElement", meta = (BindWidgetOptional))
	UImage* StatusPicture;

	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseFriendListElement", meta = (BindWidgetOptional))
	UTextBlock* FriendName;

	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseFriendListElement", meta = (BindWidgetOptional))
	UTextBlock* FriendStatus;

	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseFriendListElement", meta = (BindWidgetOptional))
	UCanvasPanel* SelectionHighlight;

	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseFriendListElement", meta = (BindWidgetOptional))
	UUMGBaseButtonWidget* ItemSelectionBaseButton;

	// A named slot holds a single child, so a menu placed here has to replace any earlier content.
	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseFriendListElement", meta = (BindWidgetOptional))
	UNamedSlot* ContextualMenuPosition;

	// Held by value, so a change to the data it was copied from does not reach the row until this
	// copy is set again.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGBaseFriendListElement")
	FMarlowFriendUIData _cachedFriendData;

	// Accepts any data table; the property does not enforce a row type such as
	// FFriendStatusUIData.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGBaseFriendListElement")
	UDataTable* FriendUIStatusDataTable;
};
