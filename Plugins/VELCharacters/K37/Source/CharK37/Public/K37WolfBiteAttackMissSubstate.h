/*
 * Gives the pounce miss substate a wolf type of its own, without new members.
 */
#pragma once

#include "CoreMinimal.h"
#include "PounceAttackMissSubstate.h"
#include "K37WolfBiteAttackMissSubstate.generated.h"

// The wolf bite's miss substate.
UCLASS(Blueprintable)
class CHARK37_API UK37WolfBiteAttackMissSubstate : public UPounceAttackMissSubstate
{
	GENERATED_BODY()
};
