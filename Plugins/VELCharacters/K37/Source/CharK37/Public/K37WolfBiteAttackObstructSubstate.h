/*
 * Gives the pounce obstruct substate a separate wolf type; whatever it does is inherited from
 * there.
 */
#pragma once

#include "CoreMinimal.h"
#include "PounceAttackObstructSubstate.h"
#include "K37WolfBiteAttackObstructSubstate.generated.h"

// The wolf bite's obstruct substate.
UCLASS(Blueprintable)
class CHARK37_API UK37WolfBiteAttackObstructSubstate : public UPounceAttackObstructSubstate
{
	GENERATED_BODY()
};
