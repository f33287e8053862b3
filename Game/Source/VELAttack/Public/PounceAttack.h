#pragma once

#include "CoreMinimal.h"
#include "VELAttack.h"
#include "PounceAttack.generated.h"

// An attack in which the killer pounces on a survivor.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELATTACK_API UPounceAttack : public UVELAttack
{
	GENERATED_BODY()
};
