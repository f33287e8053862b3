/*
 * A small reusable meter: a visual state and a progress value. The self-recovery view model, for
 * one, points to such a meter instead of holding these values itself.
 */
#pragma once

#include "CoreMinimal.h"
#include "ETimedEffectMeterState.h"
#include "ViewModelBase.h"
#include "HudTimedEffectMeterVM.generated.h"

// The state of one timed-effect meter.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudTimedEffectMeterVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudTimedEffectMeterVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	ETimedEffectMeterState _visualState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float _progress;
};
