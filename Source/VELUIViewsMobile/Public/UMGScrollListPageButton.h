/*
 * Declares a button widget that pairs a page index with a multicast event for its owner to bind,
 * and an image for the selected state. It is a concrete class, so it can be created without a
 * Blueprint below it.
 */
#pragma once

#include "CoreMinimal.h"
#include "MobileBaseUserWidget.h"
#include "OnScrollListPageButtonClicked.h"
#include "UMGScrollListPageButton.generated.h"

class UButton;
class UImage;

// A numbered page button of a page list; a click reports its page.
UCLASS(Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGScrollListPageButton : public UMobileBaseUserWidget
{
	GENERATED_BODY()

public:
	UUMGScrollListPageButton();

	UPROPERTY(BlueprintAssignable, Category = "UMGScrollListPageButton")
	FOnScrollListPageButtonClicked OnClicked;

	// Transient, so it is not saved and has to be set on each button at run time; it starts at 0.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "UMGScrollListPageButton")
	int32 PageIndex;

	UFUNCTION(BlueprintCallable)
	void HandleActionButtonClick();

	UFUNCTION(BlueprintCallable)
	void SetIsSelected(bool selected);

protected:
	UPROPERTY(BlueprintReadWrite, Category = "UMGScrollListPageButton", meta = (BindWidgetOptional))
	UButton* ActionButton;

	UPROPERTY(BlueprintReadWrite, Category = "UMGScrollListPageButton", meta = (BindWidgetOptional))
	UImage* SelectedImage;
};
