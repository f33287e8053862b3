/*
 * Counterpart of the next-form presenter, likewise without members; the separate class lets both
 * sit on one actor with different defaults.
 */
#pragma once

#include "CoreMinimal.h"
#include "K37PowerWidgetPresentationComponent.h"
#include "K37FormSwitchingAbilityPreviousFormWidgetComponent.generated.h"

// Presents the previous form in the cycle.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37FormSwitchingAbilityPreviousFormWidgetComponent : public UK37PowerWidgetPresentationComponent
{
	GENERATED_BODY()
};
