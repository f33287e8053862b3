#pragma once

#include "CoreMinimal.h"
#include "PowerWidgetPresentationComponent.h"
#include "K39CancelTentacleSwingAbilityPowerWidgetComponent.generated.h"

// The part of the killer's power widget that presents the cancelling of a swing.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK39_API UK39CancelTentacleSwingAbilityPowerWidgetComponent : public UPowerWidgetPresentationComponent
{
	GENERATED_BODY()

public:
	UK39CancelTentacleSwingAbilityPowerWidgetComponent();
};
