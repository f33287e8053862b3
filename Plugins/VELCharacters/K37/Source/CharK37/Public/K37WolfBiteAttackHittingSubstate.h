/*
 * Adds nothing to the pounce hitting substate but a type that wolf Blueprints can derive from.
 */
#pragma once

#include "CoreMinimal.h"
#include "PounceAttackHittingSubstate.h"
#include "K37WolfBiteAttackHittingSubstate.generated.h"

// The wolf bite's hitting substate.
UCLASS(Blueprintable)
class CHARK37_API UK37WolfBiteAttackHittingSubstate : public UPounceAttackHittingSubstate
{
	GENERATED_BODY()
};
