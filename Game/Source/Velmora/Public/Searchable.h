#pragma once

#include "CoreMinimal.h"
#include "Interactable.h"
#include "Searchable.generated.h"

// An interactable that survivors search for items.
UCLASS(BlueprintType, Blueprintable)
class VELMORA_API ASearchable : public AInteractable
{
	GENERATED_BODY()
};
