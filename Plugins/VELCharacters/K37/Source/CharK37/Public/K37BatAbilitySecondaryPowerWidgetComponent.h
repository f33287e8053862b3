/*
 * A subclass without members, so the bat's secondary widget can be set up apart from the main one.
 */
#pragma once

#include "CoreMinimal.h"
#include "K37PowerWidgetPresentationComponent.h"
#include "K37BatAbilitySecondaryPowerWidgetComponent.generated.h"

// Presents the bat ability's secondary widget.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37BatAbilitySecondaryPowerWidgetComponent : public UK37PowerWidgetPresentationComponent
{
	GENERATED_BODY()
};
