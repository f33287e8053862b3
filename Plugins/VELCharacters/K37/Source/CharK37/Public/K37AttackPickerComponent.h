/*
 * Adds no members to the killer attack picker; it gives K37 a component class of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerAttackPickerComponent.h"
#include "K37AttackPickerComponent.generated.h"

// Picks the K37 killer's attack.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37AttackPickerComponent : public UKillerAttackPickerComponent
{
	GENERATED_BODY()
};
