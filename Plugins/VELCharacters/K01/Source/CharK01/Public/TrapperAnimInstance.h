/*
 * Offers a Blueprint base for the killer's animation and adds only a constructor to its parent.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerAnimInstance.h"
#include "TrapperAnimInstance.generated.h"

// The K01 killer's animation instance.
UCLASS(Blueprintable)
class UTrapperAnimInstance : public UKillerAnimInstance
{
	GENERATED_BODY()

public:
	CHARK01_API UTrapperAnimInstance();
};
