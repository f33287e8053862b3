#pragma once

#include "CoreMinimal.h"
#include "Interactable.h"
#include "Pallet.generated.h"

// A pallet that survivors drop in the killer's way.
UCLASS(BlueprintType, Blueprintable)
class VELMORA_API APallet : public AInteractable
{
	GENERATED_BODY()
};
