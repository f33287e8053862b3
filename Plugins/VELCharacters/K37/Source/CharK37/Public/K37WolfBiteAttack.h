#pragma once

#include "CoreMinimal.h"
#include "PounceAttack.h"
#include "K37WolfBiteAttack.generated.h"

// The wolf form's chained pounce bite; its remote calls are those of the attack base.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37WolfBiteAttack : public UPounceAttack
{
	GENERATED_BODY()
};
