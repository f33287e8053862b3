/*
 * Gives mobile buttons a common set of parts: bound child widgets, the brush and text that dress
 * them, interaction handlers and events for listeners. Outside code subscribes to the events,
 * while the child widgets and handlers stay protected for subclasses. Tab buttons, friend buttons
 * and match-option items build on this class.
 */
#pragma once

#include "CoreMinimal.h"
#include "MobileBaseUserWidget.h"
#include "Styling/SlateBrush.h"
#include "UMGBaseButtonWidget.generated.h"

// Headers that include this one, such as the tab and friend buttons, use UImage and UTextBlock
// without declaring them, so removing these declarations would break them.
class UAkAudioEvent;
class UButton;
class UImage;
class UTextBlock;

// Base of the mobile buttons: the bound button, its icon and label, and a sound per interaction.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELUIVIEWSMOBILE_API UUMGBaseButtonWidget : public UMobileBaseUserWidget
{
	GENERATED_BODY()

public:
	// The events carry no parameters, so a listener bound to several buttons cannot tell from the
	// call which one fired.
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnBaseButtonClicked);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnBaseButtonPressed);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnBaseButtonReleased);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnBaseButtonLongPress);

	UUMGBaseButtonWidget();

	UPROPERTY(BlueprintAssignable, Category = "UMGBaseButtonWidget")
	FOnBaseButtonClicked OnBaseButtonClickedEvent;

	UPROPERTY(BlueprintAssignable, Category = "UMGBaseButtonWidget")
	FOnBaseButtonPressed OnBaseButtonPressedEvent;

	UPROPERTY(BlueprintAssignable, Category = "UMGBaseButtonWidget")
	FOnBaseButtonReleased OnBaseButtonReleasedEvent;

	UPROPERTY(BlueprintAssignable, Category = "UMGBaseButtonWidget")
	FOnBaseButtonLongPress OnBaseButtonLongPressEvent;

protected:
	// Optional binding: a widget Blueprint may leave out any of these children, which leaves its
	// pointer null.
	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseButtonWidget", meta = (BindWidgetOptional))
	UButton* Button;

	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseButtonWidget", meta = (BindWidgetOptional))
	UImage* IconPicture;

	UPROPERTY(BlueprintReadWrite, Category = "UMGBaseButtonWidget", meta = (BindWidgetOptional))
	UTextBlock* ButtonLabel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGBaseButtonWidget")
	FSlateBrush ButtonPictureBrush;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGBaseButtonWidget")
	FText ButtonText;

	// Each sound is a separate property and may be left unset in the editor, so a null event is a
	// normal state.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGBaseButtonWidget")
	UAkAudioEvent* OnPressSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGBaseButtonWidget")
	UAkAudioEvent* OnClickSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGBaseButtonWidget")
	UAkAudioEvent* OnLongPressSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGBaseButtonWidget")
	UAkAudioEvent* OnReleaseSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UMGBaseButtonWidget")
	UAkAudioEvent* OnHoveredSound;

	// The handlers are UFUNCTIONs because a dynamic delegate, such as UButton's OnClicked, can
	// only bind reflected functions.
	UFUNCTION(BlueprintCallable)
	void HandleButtonClickedEvent();

	// Hovering has a handler and a sound but, unlike the other four interactions, no multicast
	// event in this class.
	UFUNCTION(BlueprintCallable)
	void HandleButtonHoveredEvent();

	// UButton offers no long-press event of its own, so this handler cannot simply be bound to one
	// as the click handler can.
	UFUNCTION(BlueprintCallable)
	void HandleButtonLongPressEvent();

	UFUNCTION(BlueprintCallable)
	void HandleButtonPressedEvent();

	UFUNCTION(BlueprintCallable)
	void HandleButtonReleasedEvent();
};
