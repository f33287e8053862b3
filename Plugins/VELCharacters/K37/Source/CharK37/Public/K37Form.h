#pragma once

#include "CoreMinimal.h"
#include "KillerForm.h"
#include "K37Form.generated.h"

class UCurveFloat;

// One form of the K37 killer, with the brief speed change that follows a switch into it.
UCLASS(Blueprintable)
class CHARK37_API UK37Form : public UKillerForm
{
	GENERATED_BODY()

public:
	UK37Form();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37Form", meta = (AllowPrivateAccess = "TRUE"))
	float _postFormSwitchStatusEffectDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37Form", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _postFormSwitchSpeedCurve;
};
