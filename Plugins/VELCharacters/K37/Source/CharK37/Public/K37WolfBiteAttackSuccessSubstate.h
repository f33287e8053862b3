/*
 * Gives the pounce success substate a separate wolf type, leaving its behaviour to the inherited
 * code.
 */
#pragma once

#include "CoreMinimal.h"
#include "PounceAttackSuccessSubstate.h"
#include "K37WolfBiteAttackSuccessSubstate.generated.h"

// The wolf bite's success substate.
UCLASS(Blueprintable)
class CHARK37_API UK37WolfBiteAttackSuccessSubstate : public UPounceAttackSuccessSubstate
{
	GENERATED_BODY()
};
