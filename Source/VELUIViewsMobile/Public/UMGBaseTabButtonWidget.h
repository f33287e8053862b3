/*
 * Extends the base button with what a tab needs: an index and title set in the editor, a
 * notification display and a selection image.
 */
#pragma once

#include "CoreMinimal.h"
#include "UMGBaseButtonWidget.h"
#include "UMGBaseTabButtonWidget.generated.h"

class UCanvasPanel;
class URichTextBlock;

// A tab's button: its title, its notification count and its selected state.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGBaseTabButtonWidget : public UUMGBaseButtonWidget
{
	GENERATED_BODY()

public:
	UUMGBaseTabButtonWidget();

protected:
	// A rich text block interprets markup tags in its text through its style set and decorators,
	// unlike the plain ButtonLabel of the base class.
	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseTabButtonWidget", meta = (BindWidgetOptional))
	URichTextBlock* TabText;

	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseTabButtonWidget", meta = (BindWidgetOptional))
	UTextBlock* NotificationCountText;

	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseTabButtonWidget", meta = (BindWidgetOptional))
	UCanvasPanel* NotificationPanel;

	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseTabButtonWidget", meta = (BindWidgetOptional))
	UImage* TabButtonSelected;

	// Eight bits wide, so an index has to lie between 0 and 255.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGBaseTabButtonWidget")
	uint8 TabIndex;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGBaseTabButtonWidget")
	FText TitleOfTab;

private:
	// Run-time text that is not saved; the meta flag gives Blueprint access to it although it is
	// private in C++.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "UMGBaseTabButtonWidget", meta = (AllowPrivateAccess = "TRUE"))
	FString _tabTextParameter;
};
