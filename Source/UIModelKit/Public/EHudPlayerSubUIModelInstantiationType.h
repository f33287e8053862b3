#pragma once

#include "CoreMinimal.h"
#include "EHudPlayerSubUIModelInstantiationType.generated.h"

// Which players a sub-model is made for.
UENUM(BlueprintType)
enum class EHudPlayerSubUIModelInstantiationType : uint8
{
	KillerSelfOnly,
	SurvivorOnly,
};
