/*
 * Adds an interactable and a non-interactable presentation to the base button, each in a panel of
 * its own. A flag records the state, and the non-interactable side has its own texts and a brush
 * chosen by action type.
 */
#pragma once

#include "CoreMinimal.h"
#include "UMGBaseButtonWidget.h"
#include "EFriendTypeButton.h"
#include "UMGFriendButtonWidget.generated.h"

class UCanvasPanel;

// A friend action's button: interactable, or not with an explanation, an action text and an image per action.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGFriendButtonWidget : public UUMGBaseButtonWidget
{
	GENERATED_BODY()

public:
	UUMGFriendButtonWidget();

protected:
	// The two state panels are optional bindings, so either may be null in a given widget
	// Blueprint.
	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendButtonWidget", meta = (BindWidgetOptional))
	UCanvasPanel* InteractableButtonStatePanel;

	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendButtonWidget", meta = (BindWidgetOptional))
	UCanvasPanel* NonInteractableButtonStatePanel;

	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendButtonWidget", meta = (BindWidgetOptional))
	UTextBlock* NonInteractableExplanationText;

	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendButtonWidget", meta = (BindWidgetOptional))
	UTextBlock* NonInteractableActionText;

	// Run-time state, not saved with the widget and not editable in its class defaults.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "UMGFriendButtonWidget")
	bool _isInteractable;

	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendButtonWidget", meta = (BindWidgetOptional))
	UImage* NonInteractableImage;

	// EFriendTypeButton has two values, so the map can hold at most two brushes; an action without
	// an entry needs handling on lookup.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGFriendButtonWidget")
	TMap<EFriendTypeButton, FSlateBrush> _nonInteractableImages;
};
