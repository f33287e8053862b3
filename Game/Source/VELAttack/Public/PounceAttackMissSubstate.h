/*
 * Declares an object type that blueprints can subclass and that adds no members.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PounceAttackMissSubstate.generated.h"

// A pounce that missed.
UCLASS(BlueprintType, Blueprintable)
class VELATTACK_API UPounceAttackMissSubstate : public UObject
{
	GENERATED_BODY()
};
