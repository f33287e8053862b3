#pragma once

#include "CoreMinimal.h"
#include "PowerWidgetPresentationComponent.h"
#include "K40ProjectileAbilityMainWidgetComponent.generated.h"

// The main widget of the K40 projectile ability's display.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40ProjectileAbilityMainWidgetComponent : public UPowerWidgetPresentationComponent
{
	GENERATED_BODY()

public:
	CHARK40_API UK40ProjectileAbilityMainWidgetComponent();
};
