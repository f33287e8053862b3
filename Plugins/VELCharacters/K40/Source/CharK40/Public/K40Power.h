#pragma once

#include "CoreMinimal.h"
#include "KillerPower.h"
#include "K40Power.generated.h"

// The K40 killer's power: a thrown projectile and a security system, carried by its abilities.
UCLASS(Blueprintable)
class AK40Power : public AKillerPower
{
	GENERATED_BODY()

public:
	CHARK40_API AK40Power();
};
