/*
 * Adds nothing to the shared K37 power widget presenter; a distinct class lets the main widget
 * have its own defaults.
 */
#pragma once

#include "CoreMinimal.h"
#include "K37PowerWidgetPresentationComponent.h"
#include "K37BatAbilityMainPowerWidgetComponent.generated.h"

// Presents the bat ability's main widget.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37BatAbilityMainPowerWidgetComponent : public UK37PowerWidgetPresentationComponent
{
	GENERATED_BODY()
};
