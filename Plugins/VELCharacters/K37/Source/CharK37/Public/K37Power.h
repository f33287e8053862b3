#pragma once

#include "CoreMinimal.h"
#include "KillerPower.h"
#include "K37Power.generated.h"

// The K37 killer's power: three forms switched in a cycle.
UCLASS(Blueprintable)
class AK37Power : public AKillerPower
{
	GENERATED_BODY()

public:
	CHARK37_API AK37Power();
};
