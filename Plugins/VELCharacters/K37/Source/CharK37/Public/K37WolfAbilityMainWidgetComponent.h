/*
 * Adds no members to its base, from which it inherits the cooldown icon flag that defaults to
 * true.
 */
#pragma once

#include "CoreMinimal.h"
#include "K37PowerWidgetPresentationComponent.h"
#include "K37WolfAbilityMainWidgetComponent.generated.h"

// Presents the wolf ability's main widget.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37WolfAbilityMainWidgetComponent : public UK37PowerWidgetPresentationComponent
{
	GENERATED_BODY()
};
