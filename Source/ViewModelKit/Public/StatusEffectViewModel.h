/*
 * Combines bindable state with two events. The fields describe the icon, level and values of an
 * effect, while the multicast delegates carry one-off requests to reset a widget or set its
 * visibility. A widget that binds late can still read the current fields, but it has missed
 * earlier broadcasts.
 */
#pragma once

#include "CoreMinimal.h"
#include "EStatusEffectType.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "StatusEffectViewModel.generated.h"

class UTexture2D;

// One status effect: its icon, level and percentage, and the events that reset
// or show its widget.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UStatusEffectViewModel : public UViewModelBase
{
	GENERATED_BODY()

public:
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FWidgetResetDelegate);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FVisibilitySetDelegate, bool, InVisibility);

	UStatusEffectViewModel();

private:
	// BlueprintAssignable lets Blueprint bind handlers; broadcasting from Blueprint would need
	// BlueprintCallable as well.
	UPROPERTY(BlueprintAssignable, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FWidgetResetDelegate _onWidgetReset;

	UPROPERTY(BlueprintAssignable, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FVisibilitySetDelegate _onVisibilitySet;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FName _id;

	// Transient and editable on instances alone, unlike the value fields around it, so it is not
	// saved and cannot be set in the class defaults.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _iconTexture;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EStatusEffectType _statusEffectType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _level;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _percentage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _displayValue;

	// A flag of its own, so hiding the value needs no reserved number and a _displayValue of 0 can
	// still be shown.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _showDisplayValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _playIntroAnimation;
};
