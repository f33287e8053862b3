/*
 * Adds no members to the shared power widget presenter; its own class keeps this widget's defaults
 * apart from the other form widgets.
 */
#pragma once

#include "CoreMinimal.h"
#include "K37PowerWidgetPresentationComponent.h"
#include "K37FormSwitchingAbilityMainWidgetComponent.generated.h"

// Presents the form-switching ability's main widget.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37FormSwitchingAbilityMainWidgetComponent : public UK37PowerWidgetPresentationComponent
{
	GENERATED_BODY()
};
