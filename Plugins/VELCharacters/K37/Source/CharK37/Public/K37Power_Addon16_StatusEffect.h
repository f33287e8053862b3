/*
 * Gives the timed, event-activated effect a type of its own, which the class field of
 * UK37PowerAddon16 requires.
 */
#pragma once

#include "CoreMinimal.h"
#include "ActivateOnEventTimedStatusEffect.h"
#include "K37Power_Addon16_StatusEffect.generated.h"

// The status effect of add-on 16.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37Power_Addon16_StatusEffect : public UActivateOnEventTimedStatusEffect
{
	GENERATED_BODY()
};
