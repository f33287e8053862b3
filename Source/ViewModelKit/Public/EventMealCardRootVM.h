/*
 * Drives the event meal card from a set of plain fields: which parts to show, which meal and phase
 * it is, and how far the payoff effect has got. The effect is described by a status, a remaining
 * time and two flags, all stored separately, so whoever updates the card has to keep them in step.
 */
#pragma once

#include "CoreMinimal.h"
#include "EEventMealPayoffEffectStatus.h"
#include "EMealPhase.h"
#include "EMealType.h"
#include "ViewModelBase.h"
#include "EventMealCardRootVM.generated.h"

// The event meal card: what it shows, the meal and the state of its payoff effect.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UEventMealCardRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UEventMealCardRootVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _shouldShowHeader;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _shouldShowSideCard;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EMealType _mealType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EMealPhase _mealPhase;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EEventMealPayoffEffectStatus _payoffEffectStatus;

	// Holds the last value written and does not count down by itself.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _remainingPayoffEffectTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isCarryingFoodMorsel;

	// This flag and the next are states, not events. Writing true over true is no change and
	// notifies nobody, so a second restart is seen only if the flag went back to false in between.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _payoffEffectStarted;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _payoffEffectRestarted;
};
