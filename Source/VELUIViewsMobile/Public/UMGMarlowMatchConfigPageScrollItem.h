/*
 * Presents a selectable option as a button with an image panel, a separate default panel and an
 * opacity for each selection state. Clicks, sounds and label come from the base button.
 */
#pragma once

#include "CoreMinimal.h"
#include "UMGBaseButtonWidget.h"
#include "UMGMarlowMatchConfigPageScrollItem.generated.h"

class UCanvasPanel;

// One selectable option of the match-configuration page list, dimmed while not selected.
UCLASS(Abstract, Blueprintable, BlueprintType)
class UUMGMarlowMatchConfigPageScrollItem : public UUMGBaseButtonWidget
{
	GENERATED_BODY()

public:
	VELUIVIEWSMOBILE_API UUMGMarlowMatchConfigPageScrollItem();

protected:
	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowMatchConfigPageScrollItem", meta = (BindWidgetOptional))
	UCanvasPanel* ImagePanel;

	// Optional like ImagePanel, so code that switches between the two panels must allow for either
	// being null.
	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowMatchConfigPageScrollItem", meta = (BindWidgetOptional))
	UCanvasPanel* DefaultPanel;

	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowMatchConfigPageScrollItem", meta = (BindWidgetOptional))
	UImage* DefaultImage;

	// Widget opacity runs from 0, fully transparent, to 1, fully opaque; keep this value below
	// _selectedOpacity for an unselected option to look dimmed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGMarlowMatchConfigPageScrollItem")
	float _unselectedOpacity;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGMarlowMatchConfigPageScrollItem")
	float _selectedOpacity;
};
