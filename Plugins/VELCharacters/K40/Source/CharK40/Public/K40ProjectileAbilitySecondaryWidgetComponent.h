#pragma once

#include "CoreMinimal.h"
#include "PowerWidgetPresentationComponent.h"
#include "K40ProjectileAbilitySecondaryWidgetComponent.generated.h"

// The secondary widget of the K40 projectile ability's display.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40ProjectileAbilitySecondaryWidgetComponent : public UPowerWidgetPresentationComponent
{
	GENERATED_BODY()

public:
	CHARK40_API UK40ProjectileAbilitySecondaryWidgetComponent();
};
