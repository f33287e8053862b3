#pragma once

#include "CoreMinimal.h"
#include "PowerWidgetPresentationComponent.h"
#include "K39TentacleSwingAbilityPowerWidgetComponent.generated.h"

// The part of the killer's power widget that presents the tentacle swing.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK39_API UK39TentacleSwingAbilityPowerWidgetComponent : public UPowerWidgetPresentationComponent
{
	GENERATED_BODY()

public:
	UK39TentacleSwingAbilityPowerWidgetComponent();
};
