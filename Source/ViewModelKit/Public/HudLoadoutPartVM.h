/*
 * Holds the slot state that is common to loadout parts in a match. The offering, perk, power and
 * skill view models each point to one of these instead of inheriting from it, because each already
 * derives from its own loadout part class. A field added here therefore reaches all four kinds.
 */
#pragma once

#include "CoreMinimal.h"
#include "EProgressValueDisplayColor.h"
#include "EStatusEffectType.h"
#include "ViewModelBase.h"
#include "HudLoadoutPartVM.generated.h"

class UHudInteractionPromptViewModel;

// The in-match state of one loadout part, which the in-match loadout parts share:
// cooldowns, input prompt, progression and recharge state.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudLoadoutPartVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _cooldown;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _secondaryCooldown;

	// The prompt's content is an object of its own, while _showInput says whether to show it.
	// Setting one does not change the other, so allow for a null prompt even when the flag is
	// true.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudInteractionPromptViewModel* _inputData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _showInput;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _progression;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EProgressValueDisplayColor _progressionColor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EStatusEffectType _statusEffectType;

	// Stored apart from _isRechargeableActive; the writer keeps the pair consistent, since no
	// declared method links them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isRechargeable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isRechargeableActive;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isSpectatorPlayer;
};
