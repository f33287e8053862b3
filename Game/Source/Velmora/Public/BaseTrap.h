#pragma once

#include "CoreMinimal.h"
#include "Collectable.h"
#include "BaseTrap.generated.h"

// A collectable that a killer sets to catch players.
UCLASS(BlueprintType, Blueprintable)
class VELMORA_API ABaseTrap : public ACollectable
{
	GENERATED_BODY()
};
