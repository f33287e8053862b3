/*
 * Holds what a stamina bar needs to draw itself in independent notifying fields: visibility,
 * charge, two running flags and a state enum.
 */
#pragma once

#include "CoreMinimal.h"
#include "EStaminaBarState.h"
#include "ViewModelBase.h"
#include "StaminaBarRootVM.generated.h"

// The stamina bar; a new one allows running.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UStaminaBarRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UStaminaBarRootVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _shouldShow;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _chargePercent;

	// Permission is kept apart from activity: for a player who may run but stands still, this is
	// true and _isRunning is false.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _canRun;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isRunning;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EStaminaBarState _staminaBarState;
};
