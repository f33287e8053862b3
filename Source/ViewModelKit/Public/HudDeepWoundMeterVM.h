#pragma once

#include "CoreMinimal.h"
#include "ETimedEffectMeterState.h"
#include "HudPlayerBaseSubVM.h"
#include "HudDeepWoundMeterVM.generated.h"

class UHudTimedEffectMeterVM;

// The meter of a survivor's deep wound, shown by the timed-effect meter it refers to.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudDeepWoundMeterVM : public UHudPlayerBaseSubVM
{
	GENERATED_BODY()

public:
	UHudDeepWoundMeterVM();

	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	ETimedEffectMeterState GetVisualState() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	float GetProgress() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudTimedEffectMeterVM* _timedEffectMeterViewModel;
};
