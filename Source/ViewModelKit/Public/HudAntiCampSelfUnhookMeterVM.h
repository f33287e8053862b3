#pragma once

#include "CoreMinimal.h"
#include "HudPlayerBaseSubVM.h"
#include "HudAntiCampSelfUnhookMeterVM.generated.h"

// The meter of a survivor's anti-camp self-unhook.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudAntiCampSelfUnhookMeterVM : public UHudPlayerBaseSubVM
{
	GENERATED_BODY()

public:
	UHudAntiCampSelfUnhookMeterVM();
};
