/*
 * Adds favourite and selection visuals to the base friend row, with handlers for both. The
 * inherited row provides the friend's data and the means to request an action.
 */
#pragma once

#include "CoreMinimal.h"
#include "UMGBaseFriendListElement.h"
#include "Styling/SlateBrush.h"
#include "UMGFriendElementWidget.generated.h"

// The party row that derives from this class uses UButton and FSlateBrush through this header, so
// it depends on this declaration and the brush include.
class UButton;

// The row of one friend, with a favourite toggle and a selection state.
UCLASS(Abstract, Blueprintable, BlueprintType)
class UUMGFriendElementWidget : public UUMGBaseFriendListElement
{
	GENERATED_BODY()

public:
	VELUIVIEWSMOBILE_API UUMGFriendElementWidget();

protected:
	// This image and FavoriteButton are separate optional bindings, so the presence of one does
	// not imply the other.
	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendElementWidget", meta = (BindWidgetOptional))
	UImage* FavoriteSlot;

	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendElementWidget", meta = (BindWidgetOptional))
	UButton* FavoriteButton;

	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendElementWidget", meta = (BindWidgetOptional))
	UImage* SelectionImage;

	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendElementWidget", meta = (BindWidgetOptional))
	UImage* SelectedPicture;

	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendElementWidget", meta = (BindWidgetOptional))
	UImage* FriendIcon;

	// The brushes are stored by value and edited on the widget, so each row Blueprint can carry
	// its own look.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGFriendElementWidget")
	FSlateBrush UnFavoriteBrush;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGFriendElementWidget")
	FSlateBrush FavoriteBrush;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGFriendElementWidget")
	FSlateBrush MutedBrush;

	UFUNCTION(BlueprintCallable)
	void HandleFavoriteButtonClicked();

	UFUNCTION(BlueprintCallable)
	void HandleSelectionButton();
};
