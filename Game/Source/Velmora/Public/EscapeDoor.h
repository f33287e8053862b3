#pragma once

#include "CoreMinimal.h"
#include "Interactable.h"
#include "EscapeDoor.generated.h"

// An exit gate of the map.
UCLASS(BlueprintType, Blueprintable)
class VELMORA_API AEscapeDoor : public AInteractable
{
	GENERATED_BODY()
};
