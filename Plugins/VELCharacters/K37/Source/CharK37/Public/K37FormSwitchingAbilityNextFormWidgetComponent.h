/*
 * A subclass without members, so the next-form widget can be configured separately from the main
 * and previous-form ones.
 */
#pragma once

#include "CoreMinimal.h"
#include "K37PowerWidgetPresentationComponent.h"
#include "K37FormSwitchingAbilityNextFormWidgetComponent.generated.h"

// Presents the next form in the cycle.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37FormSwitchingAbilityNextFormWidgetComponent : public UK37PowerWidgetPresentationComponent
{
	GENERATED_BODY()
};
