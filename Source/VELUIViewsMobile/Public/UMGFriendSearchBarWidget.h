/*
 * Combines a text field and a button, with one handler for edits to the text and one for the
 * search click.
 */
#pragma once

#include "CoreMinimal.h"
#include "MobileBaseUserWidget.h"
#include "UMGFriendSearchBarWidget.generated.h"

class UEditableTextBox;
class UUMGBaseButtonWidget;

// The friends search bar: a text field and a search button.
UCLASS(Abstract, Blueprintable, BlueprintType)
class UUMGFriendSearchBarWidget : public UMobileBaseUserWidget
{
	GENERATED_BODY()

public:
	VELUIVIEWSMOBILE_API UUMGFriendSearchBarWidget();

protected:
	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendSearchBarWidget", meta = (BindWidgetOptional))
	UEditableTextBox* InputTextField;

	UPROPERTY(BlueprintReadWrite, Category = "UMGFriendSearchBarWidget", meta = (BindWidgetOptional))
	UUMGBaseButtonWidget* SearchButton;

private:
	UFUNCTION(BlueprintCallable)
	void HandleSearchButtonClicked();

	// The const FText& parameter matches the text box's OnTextChanged event; a different signature
	// could not be bound to it.
	UFUNCTION(BlueprintCallable)
	void HandleTextInputChanged(const FText& textInput);
};
