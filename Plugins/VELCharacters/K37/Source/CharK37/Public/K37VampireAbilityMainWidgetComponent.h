/*
 * Gives the main widget its own component type while inheriting the tertiary-icon switch from the
 * shared K37 base.
 */
#pragma once

#include "CoreMinimal.h"
#include "K37PowerWidgetPresentationComponent.h"
#include "K37VampireAbilityMainWidgetComponent.generated.h"

// Presents the vampire ability's main widget.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37VampireAbilityMainWidgetComponent : public UK37PowerWidgetPresentationComponent
{
	GENERATED_BODY()
};
