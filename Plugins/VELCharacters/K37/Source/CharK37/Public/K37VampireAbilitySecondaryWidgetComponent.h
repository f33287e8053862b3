/*
 * Differs from the main widget's component in type alone, so that each of the two can have its own
 * Blueprint defaults.
 */
#pragma once

#include "CoreMinimal.h"
#include "K37PowerWidgetPresentationComponent.h"
#include "K37VampireAbilitySecondaryWidgetComponent.generated.h"

// Presents the vampire ability's secondary widget.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37VampireAbilitySecondaryWidgetComponent : public UK37PowerWidgetPresentationComponent
{
	GENERATED_BODY()
};
