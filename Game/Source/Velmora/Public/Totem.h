#pragma once

#include "CoreMinimal.h"
#include "Interactable.h"
#include "Totem.generated.h"

// A totem that hexes are bound to.
UCLASS(BlueprintType, Blueprintable)
class VELMORA_API ATotem : public AInteractable
{
	GENERATED_BODY()
};
