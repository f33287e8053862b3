#pragma once

#include "CoreMinimal.h"
#include "HudPlayerBaseSubVM.h"
#include "HudSelfRecoveryVM.generated.h"

class UHudTimedEffectMeterVM;

// A survivor's self-recovery, shown by the meter it refers to.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudSelfRecoveryVM : public UHudPlayerBaseSubVM
{
	GENERATED_BODY()

public:
	UHudSelfRecoveryVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudTimedEffectMeterVM* _timedEffectMeterViewModel;
};
