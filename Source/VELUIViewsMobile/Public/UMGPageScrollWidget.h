/*
 * Holds the layout numbers, bound panels and run-time widget lists of a page list that Blueprints
 * derive from. The editable numbers describe the cells of a page and the count of pages, while the
 * two transient arrays refer to widgets and stay out of the saved form. HandlePageButtonClicked
 * takes the same single int32 that a page button's click event carries, so it fits as a binding
 * for it.
 */
#pragma once

#include "CoreMinimal.h"
#include "MobileBaseUserWidget.h"
#include "UObject/SoftObjectPtr.h"
#include "UMGPageScrollWidget.generated.h"

class UAkAudioEvent;
class UCanvasPanel;
class UHorizontalBox;
class UUMGScrollListPageButton;

// A paged grid of item widgets with a row of page buttons.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGPageScrollWidget : public UMobileBaseUserWidget
{
	GENERATED_BODY()

public:
	UUMGPageScrollWidget();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGPageScrollWidget")
	float ItemWidth;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGPageScrollWidget")
	float ItemHeight;

	// With the defaults of 2 rows and 6 columns a page has 12 cells.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGPageScrollWidget")
	int32 RowCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGPageScrollWidget")
	int32 ColumnCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGPageScrollWidget")
	int32 ItemGapDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGPageScrollWidget")
	int32 TotalPageCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGPageScrollWidget")
	float ButtonWidth;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGPageScrollWidget")
	UAkAudioEvent* OnPageChangeSound;

	UFUNCTION(BlueprintCallable)
	void HandlePageButtonClicked(int32 pageIndex);

protected:
	UPROPERTY(BlueprintReadWrite, Category = "UMGPageScrollWidget", meta = (BindWidgetOptional))
	UCanvasPanel* ContainerPanel;

	UPROPERTY(BlueprintReadWrite, Category = "UMGPageScrollWidget", meta = (BindWidgetOptional))
	UHorizontalBox* ButtonsPanel;

	// A soft reference stores the path of the class without loading it, so the class has to be
	// loaded before a button can be created from it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGPageScrollWidget")
	TSoftClassPtr<UUMGScrollListPageButton> _pageButtonWidgetClass;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "UMGPageScrollWidget")
	TArray<UCanvasPanel*> _itemArray;

	// Not Transient, unlike the arrays around it, so an index other than the default 0 is saved.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGPageScrollWidget")
	int32 _currentPageIndex;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "UMGPageScrollWidget")
	TArray<UMobileBaseUserWidget*> _activeWidgets;
};
