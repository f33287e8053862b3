#pragma once

#include "CoreMinimal.h"
#include "HudPlayerBaseSubUIModel.h"
#include "HudAntiCampSelfUnhookUIModel.generated.h"

class UHudAntiCampSelfUnhookMeterVM;

// The meter of a hooked survivor's unhooking of themselves when the killer camps.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudAntiCampSelfUnhookUIModel : public UHudPlayerBaseSubUIModel
{
	GENERATED_BODY()

public:
	UHudAntiCampSelfUnhookUIModel();

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHudAntiCampSelfUnhookMeterVM* _hudAntiCampSelfUnhookMeterVM;
};
