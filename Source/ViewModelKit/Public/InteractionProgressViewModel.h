/*
 * Drives the interaction progress bar along two paths. Lasting state sits in fields that bindings
 * follow, while momentary happenings go out as multicast events. The events run mostly from this
 * object to the widget; the completed hemorrhage animation is the one a Blueprint can also
 * broadcast itself.
 */
#pragma once

#include "CoreMinimal.h"
#include "EBarColor.h"
#include "EChargingState.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "InteractionProgressViewModel.generated.h"

class UStatusEffectViewModel;
class UTexture2D;

// The interaction progress bar: messages, colours, charge and progress, the item
// icon, the status effects shown as proficiencies, and the widget's events.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UInteractionProgressViewModel : public UViewModelBase
{
	GENERATED_BODY()

public:
	// Declared inside the class and ahead of the fields that use these types. The delegates are
	// dynamic, so a handler must be a UFUNCTION to be bound.
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FInputProgressUpdatedDelegate);
	// Carries the new visibility, so a listener need not read it back from this object.
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FInputProgressPromptVisibilitySetDelegate, const bool, visibility);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FHemorrhageAnimationPlayed);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FHemorrhageAnimationCompletedDelegate);

	UInteractionProgressViewModel();

	// Takes the array by value, which copies the pointers and not the view models. The const
	// covers the array only; the objects it points to can still be changed.
	UFUNCTION(BlueprintCallable)
	void CreateProficiencies(const TArray<UStatusEffectViewModel*> proficiencies);

private:
	// Blueprints can listen but not raise this event, and the same holds for the next two.
	UPROPERTY(BlueprintAssignable, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FInputProgressUpdatedDelegate _onInputProgressUpdated;

	UPROPERTY(BlueprintAssignable, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FInputProgressPromptVisibilitySetDelegate _onInputProgressPromptVisibilitySet;

	UPROPERTY(BlueprintAssignable, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FHemorrhageAnimationPlayed _onHemorrhageAnimationPlayed;

	// BlueprintCallable is what lets a widget raise this event when its animation ends; without
	// it, Blueprints could only listen.
	UPROPERTY(BlueprintAssignable, BlueprintCallable, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FHemorrhageAnimationCompletedDelegate _onHemorrhageAnimationCompleted;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _message;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _secondaryMessage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EBarColor _barColor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EBarColor _chargeBarColor;

	// Independent of the icon itself: the flag can be true while the soft reference below is unset
	// or not loaded.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _showIcon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _showIconCharge;

	// Transient, so it is not saved with the object and must be set again at run time. Being soft,
	// it does not load the texture.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _itemIcon;

	// As a UPROPERTY this array keeps the effect view models from being garbage collected while
	// they are listed. Entries left after an interaction ends stay alive until the array is
	// changed.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TArray<UStatusEffectViewModel*> _proficiencies;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _permanentProgress;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _percentageStopDischarge;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EChargingState _chargingState;

	// Stored apart from _permanentProgress and _itemCharge: no declared method combines the three,
	// so the feeder sets each one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _progress;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _speedOffset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _itemCharge;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isBlocked;

	// State that a late-bound widget can still read, unlike the visibility event above, which
	// reaches only the listeners bound when it fires.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isVisible;
};
