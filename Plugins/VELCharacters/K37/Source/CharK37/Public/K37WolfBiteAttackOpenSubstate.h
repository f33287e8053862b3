/*
 * Gives the pounce open substate a separate wolf type and declares no members itself.
 */
#pragma once

#include "CoreMinimal.h"
#include "PounceAttackOpenSubstate.h"
#include "K37WolfBiteAttackOpenSubstate.generated.h"

// The wolf bite's open substate.
UCLASS(Blueprintable)
class CHARK37_API UK37WolfBiteAttackOpenSubstate : public UPounceAttackOpenSubstate
{
	GENERATED_BODY()
};
