#pragma once

#include "CoreMinimal.h"
#include "PowerLoadoutPartVM.h"
#include "HudPowerLoadoutPartVM.generated.h"

class UHudLoadoutPartVM;

// The killer's power as the in-match display shows it: whether it is active
// and usable, and the in-match state of its slot.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudPowerLoadoutPartVM : public UPowerLoadoutPartVM
{
	GENERATED_BODY()

public:
	UHudPowerLoadoutPartVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isActivated;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isAvailableToUse;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isCountDisplayForced;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UHudLoadoutPartVM* _hudLoadoutPartVM;
};
