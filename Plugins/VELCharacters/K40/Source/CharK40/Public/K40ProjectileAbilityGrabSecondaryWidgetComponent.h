#pragma once

#include "CoreMinimal.h"
#include "PowerWidgetPresentationComponent.h"
#include "K40ProjectileAbilityGrabSecondaryWidgetComponent.generated.h"

// The secondary widget of the K40 projectile ability's display while grabbing.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK40_API UK40ProjectileAbilityGrabSecondaryWidgetComponent : public UPowerWidgetPresentationComponent
{
	GENERATED_BODY()

public:
	UK40ProjectileAbilityGrabSecondaryWidgetComponent();
};
